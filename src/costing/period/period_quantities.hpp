#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// The whole company: the main group empty and the branch −1.
inline constexpr std::int16_t allBranches = -1;

/// Fills the period's movement totals into the cost rows, in each cost group's unit: production, sales, incoming
/// movements and returns, the stock and the average sales price, and the cost warehouse's opening and closing stock
/// for the warehouse cost. Called for one main group and branch, it refreshes only the incoming totals of that
/// branch.
void UretimMiktarlariniOlustur(CostRun& run, std::string_view mainGroup, std::int16_t branch);

} // namespace talvoren
