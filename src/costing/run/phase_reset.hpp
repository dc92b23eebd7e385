#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

enum class DistributedRows : bool { remove, keep };

/// Between phases: a main group's consumption detail of the period, in the work table, for its cost groups and
/// itself. The rows that the distribution made stay unless all are to go.
void SarfKayitlariniSil(CostRun& run, std::string_view mainGroup, int phase, DistributedRows distributed);

} // namespace talvoren
