#pragma once

#include "costing/run/cost_run.hpp"
#include "costing/run/ledger_sums.hpp"

#include <array>

namespace talvoren {

struct CostCaches;

/// The expense kinds that a main group spreads over its cost codes, in the order in which they are read and spread.
enum class ExpenseKind : std::uint8_t {
    labour,
    secondLabour,
    energy,
    depreciation,
    services,
    spareParts,
    expense1,
    expense2,
    expense3,
    expense4,
    expense5,
};
inline constexpr std::size_t expenseKindCount = 11;

/// What a main group's distribution keeps from one phase to the next.
struct DistributionTotals {
    /// The period's ledger amounts of each kind: read in the first phase, kept for the later ones.
    std::array<AccountBalance, expenseKindCount> expenses{};
    /// The consumption of the main group as a whole, gathered with its first cost code in the first phase.
    AccountBalance packaging;
    AccountBalance rawMaterial;
    AccountBalance semiFinished;
    bool firstCode = true;

    /// At the start of each main group.
    void startGroup() {
        packaging = rawMaterial = semiFinished = {};
        firstCode = true;
    }
};

/// The main group's cost rows of the period: its consumption booked to the group and its ledger expenses spread over
/// its cost codes by the key that it sets for each, each code's unit cost, and the group's consumption detail
/// spread onto the codes.
void AnaGrupMaliyetDagit(CostRun& run, CostCaches& caches, DistributionTotals& totals, std::string_view mainGroup,
                         bool firstPhase, std::int16_t branch);

/// The distribution threshold: lines of a smaller consumption amount get no detail of their own.
double SarfEsikDegeri(const CostRun& run);

} // namespace talvoren
