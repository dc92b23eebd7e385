#pragma once

#include "costing/objects/cost_run_object.hpp"
#include "costing/stock_cost/stock_cost_run.hpp"

namespace talvoren {

/// Starts the stock cost run, and tells its sink OnInfo of each progress text, which Message then holds.
class TStokMaliyet : public CostRunObject<TKavXStokMaliyet> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TStokMaliyet(TKernel& kernel, TSirket& sirket);

    StockCardFilter& filter() { return worker().filter; }
};

} // namespace talvoren
