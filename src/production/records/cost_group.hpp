#pragma once

#include "root/objects/data2.hpp"

namespace talvoren {

/// A row of MALIGRUP: items whose production is costed together, how their costs are shared and where they are posted.
class TMaliGrup : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TMaliGrup(TKernel& kernel, TSirket& sirket);
};

} // namespace talvoren
