#pragma once

#include "masterdata/objects/row_object.hpp"

namespace talvoren {

/// A project, whose code the movements carry. Only a new one is checked.
class TProje : public RowObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TProje(TKernel& kernel, TSirket& sirket);

private:
    void YeniKayitKontrol() override;
    SqlText keyCondition() override;
    void checkReferenceCode();
};

} // namespace talvoren
