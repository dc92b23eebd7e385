#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

// A main group's cost rows of the period move to the work table while its costs are worked out, and back when they
// are done; the consumption detail goes to MALISARF at the end of the calculation.

/// Only the rows that have quantities to cost.
void MaliyetSatirlariniCalismaTablosunaAl(CostRun& run, std::string_view mainGroup);
void MaliyetSatirlariniGeriYaz(CostRun& run);
void SarfSatirlariniAktar(CostRun& run);

} // namespace talvoren
