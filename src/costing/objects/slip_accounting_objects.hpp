#pragma once

#include "costing/objects/cost_run_object.hpp"
#include "costing/slips/warehouse_slip_accounting.hpp"
#include "costing/slips/warehouse_transfer_accounting.hpp"

namespace talvoren {

/// Starts the accounting of a period's warehouse slips.
class TAmbarFisMuh : public CostRunObject<TKavXAmbMuhFis> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TAmbarFisMuh(TKernel& kernel, TSirket& sirket);
};

/// Starts the accounting of a month's warehouse transfers.
class TDepTransMuh : public CostRunObject<TKavXDepTransMuh> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDepTransMuh(TKernel& kernel, TSirket& sirket);

    /// Only an account of the chart that takes postings; else error 199, and the code stays as it was.
    void SetFarkTransferMuhKodu(std::string code);
};

} // namespace talvoren
