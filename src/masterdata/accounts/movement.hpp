#pragma once

#include "root/objects/data2.hpp"

namespace talvoren {

/// A debit or credit of a current account, written as it is given: nothing is posted to the ledger for it.
class TCariHareket : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCariHareket(TKernel& kernel, TSirket& sirket);
};

} // namespace talvoren
