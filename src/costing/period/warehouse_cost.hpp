#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// Where the company keeps a warehouse cost: spreads the period's balance of its accounts over the cost groups that
/// have a reflection account for it, by their average stock weight in the cost warehouse, into the fifth expense of
/// their cost rows, and books it as one incoming movement of each cost row.
void DepoMaliyetiDagit(CostRun& run);

} // namespace talvoren
