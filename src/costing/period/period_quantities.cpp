/*
 * Sums the period's stock movements into the MALIYET rows by correlated updates that the database
 * carries out. UretimMiktarlariniOlustur settles the scope of the call, and the helpers build SQL
 * text from it: conditions that pick movements, sums over them, and assignments of those sums to
 * columns. The rows must exist beforehand, since nothing here inserts them. A call for the whole
 * company goes on to average prices and warehouse stock, which a call for one main group leaves
 * alone.
 */
#include "costing/period/period_quantities.hpp"

#include "core/sql/dialect.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// What one call sums: the whole company, or the incoming movements of one main group and branch.
struct Scope {
    CostRun& run;
    // Trimmed, and used in conditions only when groupCall is set.
    std::string mainGroup;
    // In a group call the branch asked for, else the fixed branch of the settings, which may be
    // empty.
    std::optional<std::int16_t> branch;
    bool groupCall = false;
    // Start and end bound the movements, while key is the date that the cost rows bear; one cannot
    // stand in for the other.
    PeriodSql period;
    /// Incoming transfers on the day of the first one ever are left out.
    SqlText notFirstTransferDay;
};

// Turns a quantity into the unit that the cost group asks for. With hangiolcubirimi 2, pay_1 10
// and payda_1 2, a quantity of 4 becomes 4 * 5 = 20; with 4 and a unit weight of 3 it becomes 12.
// A zero divisor or weight, or another unit number, gives the factor 1. The enclosing statement
// must have stsabit and maligrup in its FROM.
SqlText inGroupUnit(const SqlText& quantity) {
    return "(" + quantity +
           ") * (Case when maligrup.hangiolcubirimi=2 Then (Case when stsabit.payda_1<>0 Then "
           "stsabit.pay_1/stsabit.payda_1 Else 1 End) when maligrup.hangiolcubirimi=3 Then (Case when "
           "stsabit.payda2<>0 Then stsabit.pay2/stsabit.payda2 Else 1 End) when maligrup.hangiolcubirimi=4 Then "
           "(Case when stsabit.birim_agirlik<>0 Then stsabit.birim_agirlik Else 1 End) Else 1 End)";
}

/// The movements of the cost row's group: costed items whose main group the sequence lists for the movement's
/// branch. EXISTS, so that a main group listed for two branches counts a movement once.
SqlText itemsOfRow(const Scope& scope) {
    // MALIYET is not in this FROM: it is the row of the enclosing update, so the text works only
    // inside a statement on MALIYET.
    auto items = sql(" FROM STHAR{0},STSABIT{0},STSABITEK{0},STMGRUP{0},MALIGRUP{0} WHERE "
                     "(Sthar.Stok_Kodu = StSabit.Stok_Kodu) AND (STHAR.STOK_KODU = STSABITEK.STOK_KODU) AND "
                     "(STSABITEK.TUR IN ('M','Y','A')) AND (STMGRUP.STOKKODU = STHAR.STOK_KODU) AND "
                     "(STMGRUP.MGRUP = MALIYET.KOD) AND (MALIGRUP.GRUPKOD = MALIYET.KOD) AND EXISTS (SELECT 1 FROM "
                     "MALISIRA{0} WHERE MALISIRA.ANAKOD = MALIGRUP.ANAKOD AND (MALISIRA.SUBENO = 0 OR "
                     "MALISIRA.SUBENO = STHAR.SUBE_KODU))",
                     NoLockHint());
    if (scope.groupCall) items += sql(" AND (MALIGRUP.ANAKOD = {})", scope.mainGroup);
    return items;
}

/// The sum over the row's movements that meet the condition in the range and the branch; 0 for none.
SqlText summed(const Scope& scope, const SqlText& value, const SqlText& condition) {
    // SUM over no rows is NULL, and a column plus NULL would be NULL too, hence the replacement by
    // 0. The condition is joined by a bare AND, so one that holds an OR must bring its own
    // parentheses.
    return sql("{}((SELECT SUM({}){} AND {} AND (sthar.sthar_tarih between {} and {}){}), 0)", SqlNullFuncName(), value,
               itemsOfRow(scope), condition, scope.period.start, scope.period.end, SubeFiltresi(scope.branch));
}

// Called with IN and with not IN on the same subquery, so that a return invoice's line is valued
// by aReturn() and left out by incomingValue(), not counted in both.
SqlText returnDocument(const SqlText& membership) {
    return sql("sthar.FISNO {} (SELECT FATIRS_NO FROM FATUIRS WHERE FTIRSIP IN ('4', '5') AND STHAR.FISNO = "
               "FATIRS_NO AND STHAR.STHAR_ACIKLAMA = CARI_KODU AND STHAR.STHAR_FTIRSIP = FTIRSIP)",
               membership);
}

SqlText aReturn() {
    return "(sthar.sthar_gckod='G') and (sthar.sthar_htur in ('L','M') or " + returnDocument("IN") + ")";
}

// The second argument is empty or starts with a comma: ",'G','A'" makes the list end in
// 'K','G','A'.
SqlText purchases(const Scope& scope, const SqlText& more) {
    return sql("('I',{},'K'{})", scope.run.settings().purchaseKinds, more);
}

SqlText production() {
    return "(sthar.sthar_gckod='G') and (sthar.sthar_htur='C')";
}

// Uses the same kinds as a purchase; only the direction 'C' makes it a sale.
SqlText sales(const Scope& scope) {
    return "(sthar.sthar_gckod='C') and (sthar.sthar_htur in " + purchases(scope, "") + ")";
}

SqlText exportOnly(const SqlText& condition) {
    return condition + sql(" AND {}='I' ", SqlIsNull("Sthar.C_YEDEK6", TFieldType::ftString));
}

SqlText transfersOut() {
    return "(sthar.sthar_gckod='C') and (sthar.sthar_htur='A')";
}

// Counts returns among the quantities, kinds 'L' and 'M' as well. incomingValue() leaves them out,
// because their value is added later at the cost price STHAR_IAF and not at STHAR_NF.
SqlText incomingQuantity(const Scope& scope) {
    return sql("(sthar.sthar_gckod='G') and ((sthar.sthar_htur in {}){}){}", purchases(scope, ",'G','L','M','A'"),
               DepoTransferFiltresi(scope.run, scope.branch), scope.notFirstTransferDay);
}

SqlText incomingValue(const Scope& scope) {
    return sql("(sthar.sthar_gckod='G') and ((sthar.sthar_htur in {}){}) and {}{}", purchases(scope, ",'G','A'"),
               DepoTransferFiltresi(scope.run, scope.branch), returnDocument("not IN"), scope.notFirstTransferDay);
}

/// The stock up to the range's end, not only within the range.
SqlText stockQuantity(const Scope& scope) {
    // With 100 received in an earlier year and 30 issued in this period the result is 70; a lower
    // bound on the date would make it -30.
    return sql("{}((SELECT SUM({}){} AND (sthar.sthar_tarih <= {}){}), 0)", SqlNullFuncName(),
               inGroupUnit("Case when sthar.sthar_gckod='G' Then sthar_gcmik Else -sthar_gcmik End"), itemsOfRow(scope),
               scope.period.end, SubeFiltresi(scope.branch));
}

using Assignments = std::vector<SqlText>;

// Production is added to what the row holds, while the sales and stock columns are overwritten. A
// second company call on the same rows would therefore count production twice; rows newly made by
// DonemSifirla avoid that.
Assignments producedAndSold(const Scope& scope) {
    Assignments columns{
        "uretmik = uretmik + " + summed(scope, inGroupUnit("sthar_gcmik"), production()),
    };
    if (scope.run.switches().secondQuantityIsWaste)
        columns.push_back("yedek7 = yedek7 + " + summed(scope, inGroupUnit("sthar_gcmik2"), production()));
    columns.push_back("satis_mik = " + summed(scope, inGroupUnit("sthar_gcmik"), sales(scope)));
    columns.push_back("satis_tut = " + summed(scope, "sthar_gcmik*sthar_nf", sales(scope)));
    columns.push_back("cursatis_tut = " + summed(scope, "sthar_gcmik*FIRMA_DOVTUT", sales(scope)));
    columns.push_back("stok_mik = " + stockQuantity(scope));
    // Exports are written as a part of the sales, not taken out of them: satis_mik still includes
    // EXPSATISMIK.
    if (scope.run.switches().exportsApart) {
        const auto exported = exportOnly(sales(scope));
        columns.push_back("EXPSATISMIK = " + summed(scope, inGroupUnit("sthar_gcmik"), exported));
        columns.push_back("EXPSATISTUT = " + summed(scope, "sthar_gcmik*sthar_nf", exported));
        columns.push_back("CUREXPSATISTUT = " + summed(scope, "sthar_gcmik*FIRMA_DOVTUT", exported));
    }
    return columns;
}

Assignments incoming(const Scope& scope) {
    // Plain assignments, which start the three totals anew at each call. The steps that add and
    // subtract have to follow, or their work would be overwritten.
    return {
        "iademik = " + summed(scope, inGroupUnit("sthar_gcmik"), incomingQuantity(scope)),
        "iadetut = " + summed(scope, "sthar_gcmik*sthar_nf", incomingValue(scope)),
        "curiadetut = " + summed(scope, "sthar_gcmik*FIRMA_DOVTUT", incomingValue(scope)),
    };
}

Assignments lessTransfersAndPlusReturns(const Scope& scope) {
    return {
        "iademik = iademik - " + summed(scope, inGroupUnit("sthar_gcmik"), transfersOut()),
        "iadetut = iadetut + " + summed(scope, "sthar_gcmik*sthar_iaf", aReturn()),
    };
}

Assignments returnsApart(const Scope& scope) {
    return {
        "yedek4 = " + summed(scope, "sthar_gcmik*sthar_iaf", aReturn()),
        "yedek5 = " + summed(scope, "sthar_gcmik*FIRMA_DOVMAL", aReturn()),
        "yedek6 = " + summed(scope, inGroupUnit("sthar_gcmik"), aReturn()),
    };
}

Assignments returnsInCurrency(const Scope& scope) {
    return {"curiadetut = curiadetut + " + summed(scope, "sthar_gcmik*FIRMA_DOVMAL", aReturn())};
}

/// With the weighted average a transfer out takes its value with it; layers keep it.
Assignments transferValueOut(const Scope& scope) {
    // An empty list makes writeColumns() run no statement for this step, so under FIFO or LIFO
    // only the quantity goes down by the transfers out.
    if (FifoLifoMu(scope.run)) return {};
    return {
        "iadetut = iadetut - " + summed(scope, "sthar_gcmik*sthar_nf", transfersOut()),
        "curiadetut = curiadetut - " + summed(scope, "sthar_gcmik*FIRMA_DOVTUT", transfersOut()),
    };
}

SqlText rowsOf(const Scope& scope) {
    auto rows = sql(" where (maliyet.kod in(Select STMGRUP.MGrup From STMGRUP{0},maligrup{0},STSABITEK{0} Where "
                    "(Maliyet.Kod = STMGRUP.MGrup) and (STMGRUP.STOKKODU = STSABITEK.STOK_KODU) AND "
                    "(STMGRUP.mgrup = maligrup.grupkod) and ",
                    NoLockHint());
    // Without this condition a group call would also reach the rows of other main groups, for
    // which itemsOfRow() finds nothing, and would set their incoming totals to 0.
    if (scope.groupCall) rows += sql("(maligrup.anakod = {}) And ", scope.mainGroup);
    return rows + sql("(stsabitek.tur in ({},{},{})))) and (maliyet.tarih={})", 'M', 'Y', 'A', scope.period.key);
}

/// One statement for each column, in the order that each later one builds on.
void writeColumns(CostRun& run, const Scope& scope) {
    // For example, 100 units come in, 95 bought at 10 and 5 returned with STHAR_IAF 8, and 30 go
    // out by transfer at 10. In a group unit with factor 1, iademik goes from 100 to 70, and
    // iadetut from 950 to 990 with the returns and to 690 without the transfers. A group call
    // skips production, sales and the separate return columns, which keep their values.
    std::vector<Assignments> steps;
    if (!scope.groupCall) steps.push_back(producedAndSold(scope));
    steps.push_back(incoming(scope));
    steps.push_back(lessTransfersAndPlusReturns(scope));
    if (!scope.groupCall) steps.push_back(returnsApart(scope));
    steps.push_back(returnsInCurrency(scope));
    steps.push_back(transferValueOut(scope));
    const auto rows = rowsOf(scope);
    // An UPDATE reads a column as it was before the statement, so a total that is set and then
    // corrected needs a statement for each step.
    for (const auto& step : steps)
        for (const auto& assignment : step) run.work().ExecSQL("Update MALIYET Set " + assignment + rows);
}

/// The sales average, or else the standard row's; 0 without either.
SqlText OrtalamaSatisFiyatiSql(const SqlText& amount, const SqlText& column) {
    // Sales of 500 for 20 units give 25. Without a sold quantity the row of the same group under
    // the standard cost date supplies the price; the alias FORECAST tells that row from the one
    // being updated.
    return sql("(CASE WHEN SATIS_MIK <> 0  THEN {0}({1}/satis_mik, 0) ELSE {0}(( SELECT {2} FROM MALIYET FORECAST "
               "WHERE FORECAST.KOD = MALIYET.KOD AND FORECAST.TARIH = {3}), 0) END)",
               SqlNullFuncName(), amount, column, SqlQuote(DateToDbStr(StandartMaliyetTarihi())));
}

void writeAverageSalesPrice(CostRun& run, const Scope& scope) {
    // Reads satis_mik and the sales amounts, so it has to come after writeColumns(). It covers all
    // rows of the period, also those of groups without a costed item.
    run.work().ExecSQL(sql("update maliyet set ortsfiat={},curortsfiat={} where maliyet.tarih = {}",
                           OrtalamaSatisFiyatiSql("satis_tut", "ORTSFIAT"),
                           OrtalamaSatisFiyatiSql("cursatis_tut", "CURORTSFIAT"), scope.period.key));
}

SqlText warehouseStockWeight(const CostRun& run, const SqlText& dateCondition) {
    // Counts by unit weight whatever unit the group has, unlike inGroupUnit(); an item without a
    // weight counts as 1 per unit. The group is taken from the enclosing update of maligrup.
    return sql("(Select {}(sum((case when sthar_gckod={} Then sthar_gcmik Else -1*sthar_gcmik End)*(Case when "
               "stsabit.birim_agirlik<>0 Then stsabit.birim_agirlik Else 1 End)),0) from sthar{},stsabit{} where "
               "(sthar.stok_kodu in (Select StSabitEk.Stok_Kodu From StSabitEk, STMGRUP Where (STSABITEK.STOK_KODU "
               "= STMGRUP.STOKKODU) AND (Maligrup.GrupKod = STMGRUP.MGrup) And (stsabitek.tur in ({},{},{})))) and "
               "(Sthar.Stok_Kodu=StSabit.Stok_Kodu) and {} and (sthar.depo_kodu={}))",
               SqlNullFuncName(), 'G', NoLockHint(), NoLockHint(), 'M', 'Y', 'A', dateCondition,
               run.settings().costWarehouse);
}

/// The cost warehouse's stock weight of each group before the period and at its end. The end is the range's last
/// day: the key date, the 30th, would leave the 31st's movements out of this month and put them into the next's.
void writeWarehouseStock(CostRun& run, const Scope& scope) {
    // These columns bear no date: they hold one period at a time, and the next run for another
    // period overwrites them.
    run.work().ExecSQL(sql("update maligrup set aybasistok={},aysonustok={} where (maligrup.grupkod in(Select "
                           "STMGRUP.MGrup From STMGRUP, StSabitEk Where (StSabitEk.stok_kodu = STMGRUP.stokkodu) And "
                           "(maligrup.grupkod = STMGRUP.MGrup) and (stsabitek.tur in ({},{},{}))))",
                           warehouseStockWeight(run, sql("(sthar.sthar_tarih<{})", scope.period.start)),
                           warehouseStockWeight(run, sql("(sthar.sthar_tarih<={})", scope.period.end)), 'M', 'Y', 'A'));
}

/// Only the movements that an earlier run wrote for the warehouse cost: a real price difference stays.
void removeWarehouseCostMovements(CostRun& run, const Scope& scope) {
    run.work().ExecSQL(sql("delete from sthar where (sthar_htur={}) and (sthar.depo_kodu={}) and (sthar_aciklama={}) "
                           "AND (sthar.STHAR_TARIH between {} and {})",
                           'E', run.settings().costWarehouse, "DEPO MALİYET", scope.period.start, scope.period.end));
}

SqlText firstTransferDay(std::optional<std::int16_t> branch) {
    auto first = SqlText{"SELECT MIN(STHAR_TARIH) FROM STHAR WHERE STHAR_HTUR  = 'A' AND STHAR_GCKOD = 'G' "};
    if (branch) first += sql("AND SUBE_KODU = {}", *branch);
    TXQuery query;
    query.OpenSQL(first);
    // MIN returns one row even when there is no transfer, with NULL in it, so the test is on the
    // field and not on the number of rows. The empty text then adds no condition.
    if (query.Fields(0).IsNull()) return {};
    return sql(" And ((sthar.sthar_htur <> 'A') Or ((sthar.sthar_htur = 'A') And (sthar.sthar_tarih <> {})))",
               SqlQuote(DateToDbStr(query.Fields(0).AsDateTime())));
}

} // namespace

void UretimMiktarlariniOlustur(CostRun& run, std::string_view mainGroup, std::int16_t branch) {
    IlerlemeBildir(run, ProgressKind::text,
                   fmt::format("Üretim Miktar/Tutar bilgileri olusuyor {}-{}", mainGroup, branch));
    // Both parts are needed: "A" with branch 2 is a group call, and so is "A" with branch 0, but
    // "A" with -1 counts as the whole company.
    const bool groupCall = !trim(mainGroup).empty() && branch >= 0;
    Scope scope{.run = run,
                .mainGroup = trim(mainGroup),
                .branch = groupCall ? std::optional{branch} : run.settings().fixedBranch,
                .groupCall = groupCall,
                .period = DonemSql(run)};
    // Set after the initialisation because it depends on the branch settled there. The day is
    // looked up over all dates, not only in the period.
    scope.notFirstTransferDay = firstTransferDay(scope.branch);
    writeColumns(run, scope);
    if (groupCall) return;
    writeAverageSalesPrice(run, scope);
    if (run.switches().keepsStorageCost) writeWarehouseStock(run, scope);
    removeWarehouseCostMovements(run, scope);
}

} // namespace talvoren
