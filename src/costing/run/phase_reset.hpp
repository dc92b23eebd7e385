#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

enum class DistributedRows : bool { remove, keep };

/// Between phases: a main group's consumption detail of the period, in the work table, for its cost groups and
/// itself. The rows that the distribution made stay unless all are to go.
void SarfKayitlariniSil(CostRun& run, std::string_view mainGroup, int phase, DistributedRows distributed);

/// Between phases: the computed costs of a main group's active cost rows of the period go back to 0. The expense
/// that detailed subcontracting fills, and the warehouse cost, stay.
void GrupMaliyetleriniSifirla(CostRun& run, std::string_view mainGroup, int phase);

} // namespace talvoren
