#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

struct CostCaches;

/// Whether a yearly run works on the annual rows.
enum class AnnualPass : bool { no, yes };

/// Each cost code of the main group: the period's weighted average cost from the previous closing stock, the
/// production at unit cost and the returns, kept in the last phase, and carried onto its issues at once, so that a
/// main group later in the sequence consumes it at the new average. With FIFO or LIFO the layers give the average.
void OrtalamaMaliyetHesapla(CostRun& run, CostCaches& caches, std::string_view mainGroup, bool lastPhase,
                            char byProducts, std::int16_t branch, AnnualPass annual);
/// The pass at the end over every cost code of the period: cards, receipts and cost prices of issues.
void BilgiAmacliSahalariDuzelt(CostRun& run, CostCaches& caches, AnnualPass annual);

} // namespace talvoren
