#pragma once

#include "root/workflow/approval.hpp"

namespace talvoren {

bool isOnPath(const TWorkFlowTra& decision);

/// The users of the step that a decision leads to, by the path or by the acting user's delegation rule.
/// None when there is no such step.
std::vector<int> nextApprovers(const TWorkFlowTra& decision);

} // namespace talvoren
