#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

struct CostCaches;

/// A main group with by-products: their period receipts at their average sales price are taken off the cost of the
/// products that gave them, in the cost element named "YAN URUN"; in the last phase also as negative consumption
/// detail of those products.
void YanUrunDus(CostRun& run, CostCaches& caches, std::string_view mainGroup, std::int16_t branch, bool lastPhase);

} // namespace talvoren
