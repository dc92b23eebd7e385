#pragma once

#include "root/objects/data2.hpp"

namespace talvoren {

/// One row of STHAR, read and written as it is given. Its kept totals in STOKPH move with it, as with any other row.
class TStokHareket : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TStokHareket(TKernel& kernel, TSirket& sirket);

    /// Refused unless the company gives its items configurations.
    void SetYapKod(const std::string& YapKod);
};

} // namespace talvoren
