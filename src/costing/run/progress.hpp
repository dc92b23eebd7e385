#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// Keeps the kind and the text on the run and tells the owner, when it listens.
void IlerlemeBildir(CostRun& run, ProgressKind kind, const std::string& text);
/// The same at most once in two seconds, for reports made in tight loops.
void IlerlemeBildirSeyrek(CostRun& run, ProgressKind kind, const std::string& text);

} // namespace talvoren
