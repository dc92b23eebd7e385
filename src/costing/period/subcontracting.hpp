#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// Where a cost element is named "DETAYLI FASON": the period's subcontracting services bought for each cost group,
/// less those returned, into that element of its cost row, with the subcontracted quantity.
void FasonMaliyetleriniYaz(CostRun& run);

} // namespace talvoren
