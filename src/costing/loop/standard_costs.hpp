#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// Costing at standard: every cost code of the main group takes its unit cost from its standard row, and its cost
/// elements as its production times the standard's. A code without a standard row gets 0.
void TahminiMaliyetUygula(CostRun& run, std::string_view mainGroup);

} // namespace talvoren
