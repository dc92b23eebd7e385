#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// Writes the main cost group into the account column of every consumption movement of the period, from what its
/// description names (a main group, a cost group or the produced item), so that the collection finds a main group's
/// consumption with one condition.
void SarfAnaGrupIsaretle(CostRun& run);

} // namespace talvoren
