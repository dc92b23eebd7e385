#pragma once

#include "masterdata/objects/row_object.hpp"

namespace talvoren {

/// One day's rates of one currency, in the table DOVIZ or, for a company after 2004, YTLDOVIZ.
class TKur : public RowObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKur(TKernel& kernel, TSirket& sirket);

private:
    void YeniKayitKontrol() override;
    SqlText keyCondition() override;
};

} // namespace talvoren
