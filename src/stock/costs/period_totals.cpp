/*
 * Adds a period's movements to a CostTotals with sums made by the database, not row by row.
 * PeriodSums builds the shared FROM and WHERE once, and each step appends its own condition and
 * adds to or deducts from the caller's totals, which may already hold an opening stock. The
 * weighted mode gathers currency values as well.
 */
#include "core/parameters/company.hpp"
#include "stock/costs/averages.hpp"

namespace talvoren {
namespace {

// A warehouse comes before everything else. The weighted mode over all branches then has no branch
// condition, and leaves out transfers, which only move stock within the company.
SqlText branchCondition(const CostScope& scope, TotalsMode mode, bool branchStock) {
    SqlText noTransfers = " AND (STHAR_HTUR<>'B')";
    if (scope.Depo != 0) return ofBranchOrWarehouse(scope);
    if (mode == TotalsMode::weighted && branchStock) return noTransfers;

    const auto branch = " AND " + session().KapsamKosulu();
    if (company().stockAcrossBranches && branchStock) return branch + noTransfers;
    // Leaves out just the transfers marked 'D'. A null C_YEDEK6 has to be replaced first, since
    // NOT over a comparison with null would drop the row.
    return branch + sql(" AND (NOT ((STHAR_HTUR = 'B') AND ({} = 'D')))", SqlIsNull("C_YEDEK6", TFieldType::ftString));
}

class PeriodSums {
public:
    PeriodSums(TXQuery& query, const CostScope& scope, TotalsMode mode, bool branchStock, CostTotals& totals)
        : query_{query},
          totals_{totals},
          weighted_{mode == TotalsMode::weighted},
          from_{sql(" FROM {} WHERE {}{}", movementTable(scope.source), movementsOf(scope),
                    branchCondition(scope, mode, branchStock))} {}

    void addAll() {
        addNetQuantity();
        addEntries();
        deductPurchaseReturns();
        // Type 'E' carries an amount without a quantity, so it changes the value alone.
        addValue(1, "STHAR_NF", "FIRMA_DOVTUT", " AND (STHAR_HTUR='E') AND (STHAR_NF <> 0)");
        if (weighted_ && session().DovizliMuhasebe == 'I') {
            addRevaluation("DEGERLEME", "FIRMA_DOVTUT", "FIRMA_DOVMAL");
            addRevaluation("IADE DEGERLEME", "FIRMA_DOVMAL", "FIRMA_DOVTUT");
        }
        // Rounded after the last sum, because average() tests the costing quantity against zero:
        // 0.3 - 0.1 - 0.2 leaves a tiny negative remainder in binary, which settles to 0.
        totals_.netQuantity = settledQuantity(totals_.netQuantity);
        totals_.costingQuantity = settledQuantity(totals_.costingQuantity);
    }

private:
    // The steps all reuse one query, so a result has to be read before the next select replaces
    // it.
    TXQuery& select(const SqlText& columns, const SqlText& condition) {
        return query_.rows(AddNoLockHint(sql("SELECT {}{}{}", columns, from_, condition)));
    }

    double sumOf(const SqlText& expression, const SqlText& condition) {
        return select(sql("SUM({})", expression), condition).Fields(0).AsFloat();
    }

    void addValue(int sign, const SqlText& value, const SqlText& currencyValue, const SqlText& condition) {
        const auto& sums =
            select(weighted_ ? sql("SUM({}),SUM({})", value, currencyValue) : sql("SUM({})", value), condition);
        totals_.value += sign * sums.Fields(0).AsFloat();
        if (weighted_) totals_.currencyValue += sign * sums.Fields(1).AsFloat();
    }

    void addNetQuantity() {
        // Other exits than returns count here alone; they leave the value and the costing quantity
        // as they are.
        for (const auto& row : select("STHAR_GCKOD,SUM(STHAR_GCMIK)", " AND (STHAR_HTUR<>'E') GROUP BY STHAR_GCKOD"))
            totals_.netQuantity += (row.Fields(0).AsChar() == 'G' ? 1 : -1) * row.Fields(1).AsFloat();
    }

    /// A customer's return counts at its cost, and not at all while it has none.
    void addEntries() {
        const auto entries = sql(" AND (STHAR_GCKOD='G') AND (STHAR_HTUR<>'E'){}",
                                 weighted_ ? SqlText{" AND (STHAR_NF>=0)"} : SqlText{});
        // The decimal point keeps the division from being done in whole numbers, which would make
        // the limit 0.
        const SqlText costed = "(STHAR_IAF>(1/1000000.0))";
        // This condition has to cover exactly the rows that the two sums below value. An entry of
        // 10 at 5, a return of 2 at a cost of 4 and a return of 3 without one give a quantity of
        // 12 and a value of 58.
        totals_.costingQuantity += sumOf("STHAR_GCMIK", sql("{} AND (NOT {} OR {})", entries, returns_, costed));
        addValue(1, "STHAR_GCMIK*STHAR_NF", "STHAR_GCMIK*FIRMA_DOVTUT", sql("{} AND NOT {}", entries, returns_));
        addValue(1, "STHAR_GCMIK*STHAR_IAF", "STHAR_GCMIK*FIRMA_DOVMAL",
                 sql("{} AND {} AND {}", entries, returns_, costed));
    }

    // Goods sent back leave at their net price and take their quantity along. From 58 over 12,
    // sending back 2 at 5 leaves 48 over 10.
    void deductPurchaseReturns() {
        const auto sentBack = sql(" AND (STHAR_GCKOD='C') AND {}", returns_);
        addValue(-1, "STHAR_GCMIK*STHAR_NF", "STHAR_GCMIK*FIRMA_DOVTUT", sentBack);
        totals_.costingQuantity -= sumOf("STHAR_GCMIK", sentBack);
    }

    // Changes the currency value only. The caller swaps the two columns between the descriptions,
    // and an exit counts negative: 30 on an entry and 10 on an exit add 20.
    void addRevaluation(std::string_view description, const SqlText& ofEntry, const SqlText& ofExit) {
        const auto amount = onOracle() ? sql("DECODE(STHAR_GCKOD,'G',{},-1*{})", ofEntry, ofExit)
                                       : sql("CASE STHAR_GCKOD WHEN 'G' THEN {} ELSE -1 * {} END", ofEntry, ofExit);
        totals_.currencyValue +=
            sumOf(amount, sql(" AND STHAR_NF = 0 AND STHAR_HTUR='E' AND STHAR_ACIKLAMA = {}", description));
    }

    TXQuery& query_;
    CostTotals& totals_;
    bool weighted_;
    SqlText from_;
    // The parentheses matter, as the text is placed after NOT and between ANDs.
    SqlText returns_ = "(STHAR_HTUR='L' OR STHAR_HTUR='M')";
};

} // namespace

void GirisCikisToplamlari(TXQuery& query, const CostScope& scope, TotalsMode mode, bool branchStock,
                          CostTotals& totals) {
    // The totals stay as the caller passed them.
    if (scope.Depo != 0 && !company().LocalDepo) return;
    PeriodSums{query, scope, mode, branchStock, totals}.addAll();
}

StockCost StokDonemOrtalamaMaliyet(const CostScope& scope) {
    TXQuery query;
    CostTotals totals;
    GirisCikisToplamlari(query, scope, TotalsMode::period, false, totals);
    return totals.average();
}

} // namespace talvoren
