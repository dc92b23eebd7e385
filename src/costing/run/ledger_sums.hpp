#pragma once

#include "costing/run/cost_run.hpp"

#include <string>
#include <vector>

namespace talvoren {

enum class LedgerCurrency { local = 0, second = 1 };

/// The signed sum of ledger lines that the expense queries take: inflation adjustments never count, and in local
/// currency accounting neither do the lines of accounts that are kept in a foreign currency.
SqlText GiderTutarIfadesi(LedgerCurrency currency);
/// The month columns of the branch account totals that the period covers: one, or all twelve in a yearly run.
SqlText BorcAyKolonu(const CostRun& run);
SqlText AlacakAyKolonu(const CostRun& run);

/// An expense account, or all that begin so ('?' stands for any one character), whose period sums a step reads.
struct ExpenseAccount {
    std::string prefix;
    std::string localAlias;
    std::string currencyAlias;
    std::int16_t branch = 0; ///< 0 is all.
    std::string referenceCode;
};

/// Appends the account's two sums, as a derived table, to a query that reads several at once. An account without a
/// prefix or an alias adds nothing.
void GiderHesabiSorgusunaEkle(const CostRun& run, SqlText& query, const ExpenseAccount& account);
/// The accounts of the period's lines under these accounts that the sums leave out, having no row in the chart.
std::vector<std::string> accountsMissingFromChart(const CostRun& run, const std::vector<ExpenseAccount>& accounts);

/// The period's balance of the accounts that begin so, debit less credit, added to the two totals. The second
/// currency counts only in the accounting modes that keep it ('F', 'I'); elsewhere its total becomes 0. With a
/// reference code, or in those modes, the ledger lines are summed; else the branch account totals.
struct AccountBalance {
    double local = 0;
    double currency = 0;
};
void HesapBakiyesiEkle(const CostRun& run, std::string_view prefix, std::string_view referenceCode,
                       AccountBalance& balance);

} // namespace talvoren
