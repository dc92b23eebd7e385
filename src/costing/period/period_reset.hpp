#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// Throws away the period's cost rows and consumption detail, makes an empty cost row for every cost group, and
/// assigns the items to their cost groups again unless each branch keeps its own assignment.
void DonemSifirla(CostRun& run);
/// Every item of kind 'Y', 'A' or 'M' whose card names an existing cost group.
void StokGrupEslestir(CostRun& run);

} // namespace talvoren
