#pragma once

#include "masterdata/objects/row_object.hpp"

namespace talvoren {

/// A currency of the installation, in the table KUR. The database numbers a new one; the object is not told how.
class TDoviz : public RowObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDoviz(TKernel& kernel, TSirket& sirket);

    void DovizKurGuncelle(DateTime DovTarih);

private:
    void YeniKayitKontrol() override;
    SqlText keyCondition() override;
};

} // namespace talvoren
