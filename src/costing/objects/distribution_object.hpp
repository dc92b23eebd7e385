#pragma once

#include "costing/distribution/distribution_slip.hpp"
#include "costing/objects/cost_run_object.hpp"

namespace talvoren {

/// Starts the distribution voucher of a month. Voucher and slip numbers are kept filled with zeros to 15.
class TDagFisOlus : public CostRunObject<TKavXDagFis> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDagFisOlus(TKernel& kernel, TSirket& sirket);

    void SetFisno(const std::string& number);
    /// An empty bound leaves the one before.
    void SetBasDagFisNo(const std::string& number);
    void SetBitDagFisNo(const std::string& number);
};

} // namespace talvoren
