#pragma once

#include "costing/loop/cost_distribution.hpp"
#include "costing/run/filters.hpp"

#include <string>
#include <vector>

// What the distribution of one main group in one phase works with, shared by the files that make it up.

namespace talvoren {

class WorkRow;

namespace distribution {

/// Where each expense kind comes from in the ledger and goes to in a cost row.
struct KindColumns {
    std::string firstAccount;
    std::string secondAccount;
    std::string alias;
    std::string key;
    int unitStandard = -1; ///< Index into the group card's unit amounts; -1 for none.
    std::string groupTotal;
    std::string amount;
    std::string currency;
    std::string share;
    int element = 0; ///< The free expense element, 1 to 5.
};

const std::vector<KindColumns>& expenseKinds();

constexpr auto labour = static_cast<std::size_t>(ExpenseKind::labour);
constexpr auto secondLabour = static_cast<std::size_t>(ExpenseKind::secondLabour);

/// The sums of the group's active rows that the keys divide by.
struct GroupTotals {
    double thtut = 0;
    double tatut = 0;
    double ttut = 0;
    double tmam_mik = 0;
    double tfas_mik = 0;
    std::array<double, expenseKindCount> byKind{};
};

/// What one call works with.
struct Distribution {
    CostRun& run;
    CostCaches& caches;
    DistributionTotals& totals;
    std::string mainGroup;
    bool firstPhase = false;
    std::int16_t branch = 0;
    PeriodSql period;
    bool byProducts = false;
    bool mainGroupLevel = false;
    char rawMaterialKey = ' ';
    char packagingKey = ' ';
    std::array<char, expenseKindCount> keys{};
    AccountBalance groupRawMaterial;
    AccountBalance groupPackaging;
    AccountBalance leftRawMaterial;
    GroupTotals sums;
    int decimals = 2;
};

SqlText groupRowsOf(const Distribution& work);
/// The consumption that the collection booked to the main group as a whole, apart from the packaging.
void readGroupConsumption(Distribution& work);
/// The period's ledger amounts of each kind, in one query; the labour that is spread is both labour accounts.
void readExpenses(Distribution& work, const TXKavSet& group);
/// The sums of the group's active rows that the keys divide by.
void readGroupTotals(Distribution& work);
/// By-products valued at their average sales price take that as their material, which leaves the rest to spread.
void valueByProductsAtSalesPrice(Distribution& work);
/// The first phase spreads each consumption line of the group onto the code, with a detail row of its own for a line
/// above the threshold; the later phases spread the totals that the first gathered.
void spreadConsumptionDetail(Distribution& work, WorkRow& row);

} // namespace distribution
} // namespace talvoren
