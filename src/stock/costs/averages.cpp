/*
 * Works out an item's average unit cost in two ways. The moving average replays the movements in
 * date order through one CostTotals, where entries shift the average and exits keep it. The
 * weighted average tries its sources in turn: the cost run's tables, then the database's function,
 * then a loop here over the months, which hands each month's closing totals to the next. Whichever
 * path runs, the result is a StockCost.
 */
#include "stock/costs/averages.hpp"

#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// A return comes in at its cost price, other entries at their net price. With 10 pieces worth 50
// in stock, an entry of 10 at 7 makes a value of 120 over 20 pieces, so the average moves from 5
// to 6.
void takeIn(CostTotals& stock, const PricedMovement& movement) {
    const double quantity = movement.quantity;
    const bool returned = isReturnMovement(movement.type);
    const double price = returned ? movement.costPrice : movement.netPrice;
    stock.value += quantity * price;
    stock.netQuantity = settledQuantity(stock.netQuantity + quantity);
    // A return without a cost price raises the stock on hand but not the quantity that the value
    // is divided by; otherwise it would pull the average towards zero.
    if (!returned || price != 0) stock.costingQuantity = settledQuantity(stock.costingQuantity + quantity);
}

/// An exit leaves the average as it is, unless it empties the stock.
void giveOut(CostTotals& stock, double quantity) {
    // Has to be taken before the quantities change, as it divides the value by the costing
    // quantity.
    const double average = stock.average().unitCost;
    stock.netQuantity = settledQuantity(stock.netQuantity - quantity);
    stock.costingQuantity = settledQuantity(stock.costingQuantity - quantity);
    // Once the stock is used up, the value and its quantity start again from zero, so the next
    // valued entry alone sets the average, while a negative net quantity is kept. Otherwise the
    // value follows the quantity: 20 pieces worth 120 less 5 leaves 15 * 6 = 90.
    if (stock.netQuantity <= 0)
        stock.costingQuantity = stock.value = 0;
    else if (average > 0)
        stock.value = stock.costingQuantity * average;
}

SqlText costTableStatement(const CostScope& scope) {
    const bool perBranch = SubeBazindaMaliyetMi();
    // The table that has the item's MGRUP: STMGRUP when costs are kept for each branch, STSABITEK
    // when they are not. The item's code has another column name in each.
    const auto groups = perBranch ? SqlText{"STMGRUP"} : "STSABITEK";
    const auto item = perBranch ? SqlText{"STMGRUP.STOKKODU"} : "STSABITEK.STOK_KODU";
    auto text = sql("SELECT ORTMAL, CURORTMAL, STOK_MIK, PAY_1, PAYDA_1, PAY2, PAYDA2, HANGIOLCUBIRIMI"
                    " FROM STSABIT{0}, {1}{0}, MALIYET{0}, MALIGRUP{0}{2}"
                    " WHERE {1}.MGRUP = MALIYET.KOD AND {3} = {4} AND TARIH = {5} AND {3} = STSABIT.STOK_KODU"
                    " AND MALIYET.KOD = MALIGRUP.GRUPKOD",
                    NoLockHint(), groups, perBranch ? ", MALISIRA" + NoLockHint() : SqlText{}, item, scope.StokKodu,
                    sqlDate(costPeriodKeyDate(scope.end)));
    // MALISIRA is in the FROM list only under this same condition. The join narrows the groups to
    // those of the session's branch.
    if (perBranch)
        text += sql(" AND MALISIRA.ANAKOD = MALIGRUP.ANAKOD AND MALISIRA.SUBENO = {}", session().GetSubeKodu());
    return text;
}

/// An item's average from the cost run's row of its group, with the ratios of its units.
struct CostTableRow {
    struct Ratio {
        double numerator = 0;
        double denominator = 0;
    };
    double average = 0;
    double currencyAverage = 0;
    double stock = 0;
    Ratio secondUnit;
    Ratio thirdUnit;
    int unit = 0; ///< The unit the group is costed in: 2 and 3 convert by their ratio.
};

const RecordTable<CostTableRow>& costTableColumns() {
    using R = CostTableRow;
    // The ratios lie one level deeper than a member pointer can reach, so these columns are bound
    // through functions that return a reference.
    static const RecordTable<R> table{
        {"ORTMAL", &R::average},
        {"CURORTMAL", &R::currencyAverage},
        {"STOK_MIK", &R::stock},
        {"PAY_1", [](auto& row) -> auto& { return row.secondUnit.numerator; }},
        {"PAYDA_1", [](auto& row) -> auto& { return row.secondUnit.denominator; }},
        {"PAY2", [](auto& row) -> auto& { return row.thirdUnit.numerator; }},
        {"PAYDA2", [](auto& row) -> auto& { return row.thirdUnit.denominator; }},
        {"HANGIOLCUBIRIMI", &R::unit},
    };
    return table;
}

/// Nothing when the cost run has not been there, or its tables cannot be read.
std::optional<StockCost> fromCostTables(const CostScope& scope) try {
    TXQuery row;
    if (!row.OpenSQL(costTableStatement(scope))) return std::nullopt;

    CostTableRow read;
    costTableColumns().load(row, read);
    StockCost cost{read.average, read.stock, read.currencyAverage};
    const int unit = read.unit;
    const double denominator = unit == 2 ? read.secondUnit.denominator : read.thirdUnit.denominator;
    // Only units 2 and 3 are converted, and a zero denominator leaves the average as read. An
    // average of 60 in unit 2, with PAY_1 = 1 and PAYDA_1 = 12, becomes 60 * 1 / 12 = 5.
    if ((unit == 2 || unit == 3) && denominator != 0)
        cost.unitCost *= (unit == 2 ? read.secondUnit.numerator : read.thirdUnit.numerator) / denominator;
    return cost;
} catch (const EDatabaseError&) {
    return std::nullopt;
}

StockCost fromDatabase(const CostScope& scope, bool branchStock) {
    const auto call = [&](char figure) {
        return sql("{}AGIRLIKLIORTALAMA({},{},{},{},{},{},{},{})", SqlDboPrefix(), figure, scope.StokKodu,
                   sqlDate(databaseStart(scope)), sqlDate(scope.end), switchLetter(company().LocalDepo),
                   switchLetter(branchStock), session().GetSubeKodu(), sourceLetter(scope.source));
    };
    // The columns are read by position below: 'M' fills the unit cost, 'B' the quantity and 'I'
    // the currency unit cost. The third exists only when currency costs are kept, so the read must
    // test the same condition.
    auto text = sql("SELECT {},{}", call('M'), call('B'));
    if (keepsCurrencyCosts()) text += "," + call('I');
    // Oracle wants a FROM even for a bare function call.
    if (onOracle()) text += " FROM DUAL";

    TXQuery row;
    row.OpenSQL(std::move(text));
    return {row.Fields(0).AsFloat(), row.Fields(1).AsFloat(), keepsCurrencyCosts() ? row.Fields(2).AsFloat() : 0};
}

// A negative closing quantity is carried on, but opens with no value. A closing of 8 pieces at an
// average of 4 opens with a value of 32; one of -3 opens with a net quantity of -3 and zeros
// elsewhere.
CostTotals openingOfNextMonth(const CostTotals& closing) {
    const auto average = closing.average();
    const double stock = std::max(closing.netQuantity, 0.0);
    return {stock, closing.netQuantity, stock * average.unitCost, stock * average.currencyUnitCost};
}

// The scope's start plays no part. Each opening needs the closing before it, so the chain has to
// begin at the item's first movement.
StockCost fromMovements(const CostScope& scope, bool branchStock) {
    TXQuery query;
    query.OpenSQL(sql("SELECT MIN(STHAR_TARIH) FROM STHAR WHERE STOK_KODU = {}", scope.StokKodu));
    // MIN gives a row even when the item has no movements, with a null in it; the loop then runs
    // for the month of the scope's end alone.
    const auto first = query.Fields(0).IsNull() ? scope.end : query.Fields(0).AsDateTime();

    CostTotals totals;
    auto month = scope;
    // From a first movement on 2024-01-17 to an end on 2024-03-10, the months are January 1 to 31,
    // February 1 to 29 and March 1 to 10. Dropping the time of day before adding a day lands on
    // the first of the next month.
    for (month.start = AyBasiTarihi(first); month.start <= scope.end; month.start = month.end.dateOnly() + 1) {
        month.end = std::min(LocalizationConvert::EndOfMonth(month.start), scope.end);
        totals = openingOfNextMonth(totals);
        GirisCikisToplamlari(query, month, TotalsMode::weighted, branchStock, totals);
    }
    return totals.average();
}

} // namespace

StockCost StokHareketMaliyetListesi(const CostScope& scope) {
    // A single warehouse has a cost only where the company keeps LocalDepo; elsewhere the answer
    // is all zeros.
    if (scope.Depo != 0 && !company().LocalDepo) return {};

    TXQuery query;
    CostTotals stock;
    // The result depends on the order of the rows, and INCKEYNO settles it within a date.
    for (const auto& movement :
         query.rows(sql("SELECT STHAR_GCKOD,STHAR_HTUR,STHAR_GCMIK,STHAR_NF,STHAR_IAF FROM {}"
                        " WHERE {}{} ORDER BY STOK_KODU,STHAR_TARIH,INCKEYNO",
                        movementTable(scope.source), movementsOf(scope), ofBranchOrWarehouse(scope)))) {
        const auto read = readPricedMovement(movement);
        // Carries an amount and no quantity: it changes the value of the stock, and through it the
        // average.
        if (read.type == 'E')
            stock.value += read.netPrice;
        else if (read.direction == 'G')
            takeIn(stock, read);
        else
            giveOut(stock, read.quantity);
    }
    return stock.average();
}

StockCost AgirlikliOrtalamaHesapla(const CostScope& scope, WeightedAverageOptions options) {
    const auto& firm = company();
    const bool branchStock =
        options.branchStock || (firm.stockAcrossBranches && (firm.MerkezSubeMi || firm.VarsayilanIsletmeMi()));
    const bool monthEnd = scope.end.dateOnly() == LocalizationConvert::EndOfMonth(scope.end).dateOnly();

    // The tables hold a row per month, so they can answer only for a month's last day. When they
    // give nothing, the choice goes on below.
    if (firm.OzelMaliyet && options.costTables && branchStock && monthEnd)
        if (const auto cost = fromCostTables(scope)) return *cost;
    // The database's function is not given a warehouse, so a scope that names one goes on to the
    // month loop.
    if (firm.OzelMaliyet && scope.Depo == 0 && !contains(firm.FirmaAdi, "ZELTUN"))
        return fromDatabase(scope, branchStock);
    return fromMovements(scope, branchStock);
}

} // namespace talvoren
