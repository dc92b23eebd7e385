/*
 * Turns a cost code's row into prices and writes them to the period's movements in sthar for each
 * item of that code. MaliyetSatiriFiyatlari reads the prices; MaliyetleriHareketlereYaz then takes
 * one of two paths. Average costing multiplies the known costs by the item's unit factor and
 * writes them by stored procedure or by plain statements. FIFO or LIFO costing first prices the
 * production receipts, then asks the database for the average and stores it in the row and in
 * TBLMALIYET. Where branches keep separate stock, transfer receipts are priced last, from the
 * lines that sent them. One WriteBack value carries the shared inputs through all of this.
 */
#include "costing/loop/cost_write_back.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/run/filters.hpp"
#include "platform/base/checked.hpp"

#include <fmt/core.h>

#include <functional>

namespace talvoren {
namespace {

// Sums the columns named in conversionCostColumns; the prefix picks the currency, empty for local
// and "CUR" for the second one.
double conversionOf(const TXKavSet& row, std::string_view prefix) {
    double total = 0;
    for (const auto column : conversionCostColumns) total += row[fmt::format("{}{}", prefix, column)].AsFloat();
    return total;
}

/// What one call works with: the branch it costs, and the item's movements of the period in it.
struct WriteBack {
    CostRun& run;
    // The caller's own row. The layered path writes the new average through this reference, even
    // though the WriteBack itself is passed as const.
    CostCodePrices& row;
    WriteBackMode mode;
    bool byProducts = false;
    // Empty when neither the run nor the sequence names a branch; calls to stored procedures then
    // pass 0 together with a letter that says so.
    std::optional<std::int16_t> branch;
    PeriodSql period;
};

char letter(bool on) {
    return on ? 'E' : 'H';
}

// True only when a branch is set, which is what allows priceTransfersBetweenBranches to
// dereference it unchecked.
bool byEachBranch(const WriteBack& call) {
    return call.branch && !call.run.settings().stockIncludesBranches && company().SubeSayisi() > 0;
}

// Returns a complete where clause, so that callers can append further conditions with "and".
SqlText movementsOf(const WriteBack& call, std::string_view item) {
    return sql(" where (stok_kodu = {}) and (sthar_tarih between {} and {}){}", item, call.period.start,
               call.period.end, SubeFiltresi(call.branch));
}

void procedureCall(const WriteBack& call, std::string_view item, double f) {
    const auto& row = call.row;
    // The arguments are positional and must keep the order of the procedure's parameters. The
    // prices go in per costing unit with the factor f beside them, whereas the plain statements
    // multiply by f themselves.
    call.run.work().ExecSQL(sql("EXEC MALIYETLERI_HAREKETLERE_TASI {},{},{},{},{},{},{},{},{},{},{},{},{},{},{}",
                                letter(call.mode == WriteBackMode::informational), f, row.OrtMal, row.CurOrtMal,
                                row.MalFiat, row.CurMalFiat, item, company().FirmaDovizTipi, call.period.start,
                                call.period.end, letter(call.branch.has_value()), call.branch.value_or(0),
                                company().SubeSayisi(), letter(call.run.settings().stockIncludesBranches),
                                letter(call.run.switches().productionLineOnly710)));
}

void update(const WriteBack& call, std::string_view item, const SqlText& assignments, const SqlText& kinds) {
    // Every line written here also gets the company's currency type, so that the currency amounts
    // set with it can be read. The assignments must not end in a comma, since one follows them.
    call.run.work().ExecSQL(sql("update sthar set {}, firma_dovtip={}{} and {}", assignments, company().FirmaDovizTipi,
                                movementsOf(call, item), kinds));
}

/// The procedure's work as plain statements, for the databases that do not have it.
void statements(const WriteBack& call, std::string_view item, double f) {
    const auto& row = call.row;
    const bool informational = call.mode == WriteBackMode::informational;
    const bool unitCost = call.run.switches().productionLineOnly710;
    // Transfers move at the average cost, or at the unit cost when the productionLineOnly710
    // switch is on. The factor turns a price per costing unit into one per item unit: an average
    // of 12 with a factor of 0.5 gives 6.
    const double transfer = (unitCost ? row.MalFiat : row.OrtMal) * f;
    const double curTransfer = (unitCost ? row.CurMalFiat : row.CurOrtMal) * f;
    if (informational) {
        // The item's card always takes the average, whichever cost the transfers use.
        call.run.work().ExecSQL(sql("UPDATE TBLSTSABITEK SET BIRIM_MALIYET={}, CURBIRIM_MALIYET={} WHERE STOK_KODU={}",
                                    row.OrtMal * f, row.CurOrtMal * f, item));
        // Kinds C, D and F: incoming lines that take the unit cost rather than the average. E
        // falls inside the range and is excluded by name.
        update(call, item, sql("sthar_nf={0},sthar_bf={0},firma_dovtut={1}", row.MalFiat * f, row.CurMalFiat * f),
               "(sthar_gckod='G') and (sthar_htur<>'E') and (sthar_htur between 'C' and 'F')");
        auto transfers = SqlText{"(sthar_gckod='G') and (sthar_htur='B')"};
        // With separate stock per branch, only incoming transfers marked 'D' take this cost. Those
        // with a blank or 'X' mark are left to priceTransfersBetweenBranches, which gives them the
        // sender's price.
        if (byEachBranch(call)) transfers += sql(" and {}={}", SqlIsNull("C_YEDEK6", TFieldType::ftString), 'D');
        update(call, item, sql("sthar_nf={0},sthar_bf={0},firma_dovtut={1}", transfer, curTransfer), transfers);
        // Writes the average as the cost price of issues; the next two updates replace parts of
        // it, so the order of the three matters.
        update(call, item, sql("sthar_iaf={},firma_dovmal={}", row.OrtMal * f, row.CurOrtMal * f),
               "(sthar_gckod='C') and (sthar_htur<>'E') and (sthar_htur<>'A')");
        // Replaces the average just written with the unit cost for kinds up to F. Kind A is not
        // excluded here, and the update after this one sets its values again.
        if (unitCost)
            update(call, item, sql("sthar_iaf={},firma_dovmal={}", transfer, curTransfer),
                   "(sthar_gckod='C') and (sthar_htur<>'E') and (sthar_htur<='F')");
        // Issues of kind A take their own price as local cost, while the currency cost is the
        // average. This has to stay after the update for kinds up to F, which would otherwise
        // overwrite it.
        update(call, item, sql("sthar_iaf=sthar_nf,firma_dovmal={}", row.CurOrtMal * f),
               "(sthar_gckod='C') and (sthar_htur='A')");
        return;
    }
    // During the loop one update covers the issues of kinds B, C, D and F. Price and currency
    // price take the transfer cost, but firma_dovmal takes the average, so the two differ when the
    // unit cost is in use.
    update(call, item,
           sql("sthar_nf={0},sthar_bf={0},firma_dovmal={1},firma_dovtut={2}", transfer, row.CurOrtMal * f, curTransfer),
           "(sthar_gckod='C') and (sthar_htur<>'E') and (sthar_htur between 'B' and 'F')");
}

void averageCosting(const WriteBack& call, CostCaches& caches) {
    for (const auto& item : caches.groupItems.StokKodlari(call.row.code)) {
        // The factor belongs to the item, since items of one cost code may be kept in units other
        // than the code's.
        const double f = BirimKatsayisi(caches.cards, item, call.row.unit);
        if (onSqlServer())
            procedureCall(call, item, f);
        else
            statements(call, item, f);
    }
}

// Builds a correlated subquery that sums an expression over the day's production lines, for use
// inside an update of STHAR; the alias A keeps its own lines apart from the line being updated.
// Issues ('C') are found by the product code in their STHAR_ACIKLAMA, receipts ('G') by their own
// item code. A day without lines gives 0 instead of null.
SqlText GunlukSarfToplamiSql(const WriteBack& call, const SqlText& expression, char direction) {
    auto total = onSqlServer() ? sql("SELECT  CONVERT(NUMERIC(28, 8),SUM({})) FROM STHAR A ", expression)
                               : sql("SELECT SUM({}) FROM STHAR A ", expression);
    total += direction == 'C' ? SqlText{" WHERE A.STHAR_ACIKLAMA = STHAR.STOK_KODU "}
                              : SqlText{" WHERE A.STOK_KODU = STHAR.STOK_KODU "};
    total += sql(" AND A.STHAR_GCKOD = {} AND A.STHAR_HTUR = 'C'  AND A.STHAR_TARIH = STHAR.STHAR_TARIH ", direction);
    if (call.branch) total += sql("AND A.SUBE_KODU = {}", *call.branch);
    return sql(" ({}(({}), 0)) ", SqlNullFuncName(), total);
}

/// The same day's material consumed for the product, per unit produced that day.
SqlText GunlukBirimSarfSql(const WriteBack& call, bool local) {
    // If materials worth 40 and 60 were consumed for the product on a day that produced 20 units,
    // the result is 100 / 20 = 5. The local figure values the quantity at STHAR_NF, the other one
    // at FIRMA_DOVTUT.
    return sql("({}/{})",
               GunlukSarfToplamiSql(
                   call, local ? SqlText{"STHAR_GCMIK * STHAR_NF"} : SqlText{"STHAR_GCMIK * FIRMA_DOVTUT"}, 'C'),
               GunlukSarfToplamiSql(call, "STHAR_GCMIK", 'G'));
}

SqlText OracleIfadeSarmala(const SqlText& expression) {
    // Oracle gets the expression as a scalar select from DUAL; the other databases take it as it
    // is.
    return onOracle() ? sql("(SELECT ({}) FROM DUAL)", expression) : expression;
}

constexpr std::string_view productionReceipts = "(sthar_gckod='G') and (sthar_htur='C')";

/// A by-product comes in at its average sales price; any other product at the material that the same day's
/// production consumed for it, per unit, and its conversion cost.
void priceProductionReceipts(const WriteBack& call, CostCaches& caches, std::string_view item, double f) {
    const auto& row = call.row;
    const auto receipts = trustedSql(std::string{productionReceipts});
    // The item is looked up only when the group has by-products. Kind 'A' marks the by-product,
    // whose receipts take the sales price and skip the calculation below.
    if (call.byProducts && caches.items.KayitAl(item, call.branch.value_or(0)).kind == 'A') {
        update(call, item, sql("sthar_nf={0},sthar_bf={0},firma_dovtut={1}", row.OrtsFiat * f, row.CurOrtsFiat * f),
               receipts);
        return;
    }
    // With nothing produced the conversion share is 0 and the receipt is priced at its material
    // alone. Otherwise a conversion cost of 500 over 100 units gives 5, and a factor of 0.5 adds
    // 2.5 to the price of each item unit.
    const double perUnit = row.UretMik != 0 ? row.conversion / row.UretMik : 0;
    const double curPerUnit = row.UretMik != 0 ? row.curConversion / row.UretMik : 0;
    update(call, item,
           sql("sthar_nf={0},sthar_bf={0},firma_dovtut={1}",
               OracleIfadeSarmala(sql("{} + {}", GunlukBirimSarfSql(call, true), f * perUnit)),
               OracleIfadeSarmala(sql("{} + {}", GunlukBirimSarfSql(call, false), f * curPerUnit))),
           receipts);
}

/// What LIFOFIFO answers: the item's average of what is left, in its unit.
struct LayeredPrice {
    double local = 0;
    double currency = 0;
};

const RecordTable<LayeredPrice>& layeredPriceColumns() {
    static const RecordTable<LayeredPrice> table{{"FIYAT", &LayeredPrice::local},
                                                 {"CURFIYAT", &LayeredPrice::currency}};
    return table;
}

/// The database's layers cost the item's issues of the period and give the average of what is left. They are the
/// cost branch's alone, as the write-back's are, or the whole company's: LIFOFIFO takes 'E' for all branches.
void layeredAverage(const WriteBack& call, std::string_view item, double f) {
    const auto arguments =
        sql("{},{},{},{},{},{},{},{},{},{},{},{}", sql("Stok_Kodu = {}", item).str(), call.period.start,
            call.period.end, 'M', 0, letter(call.run.settings().method == StockCostMethod::fifo), 0,
            call.branch.value_or(0), letter(!call.branch.has_value()), letter(company().LocalDepo),
            std::string(1, session().DovizliMuhasebe), company().FirmaDovizTipi);
    auto& query = call.run.work();
    // On the other databases the procedure leaves its answer in OUTTABLE, so it has to run before
    // that table is read. SQL Server returns the answer directly from the call.
    if (!onSqlServer()) query.ExecSQL(sql("Begin LifoFifo({}); End;", arguments));
    // Without an answer the row keeps the average that it had.
    if (!query.OpenSQL(onSqlServer() ? "--Select\r\nExec LIFOFIFO " + arguments : SqlText{"SELECT * FROM OUTTABLE"}))
        return;
    LayeredPrice price;
    layeredPriceColumns().load(query, price);
    // The reverse of the multiplication used when writing prices: 6 per item unit with a factor of
    // 0.5 is 12 per costing unit, the unit in which the row keeps its costs.
    call.row.OrtMal = divide(price.local, f);
    call.row.CurOrtMal = divide(price.currency, f);
}

void layeredCosting(const WriteBack& call, CostCaches& caches) {
    for (const auto& item : caches.groupItems.StokKodlari(call.row.code)) {
        const double f = BirimKatsayisi(caches.cards, item, call.row.unit);
        // Receipts are priced before the layers are computed, because the layers are valued at
        // what came in.
        priceProductionReceipts(call, caches, item, f);
        layeredAverage(call, item, f);
    }
    // The later steps read the average from the table, so it is stored there too. A code without
    // items gets its old values back unchanged.
    call.run.work().ExecSQL(sql("UPDATE TBLMALIYET SET  ORTMAL = {}, CURORTMAL = {} WHERE TARIH = {} AND KOD = {}",
                                call.row.OrtMal, call.row.CurOrtMal, call.period.key, call.row.code));
}

SqlText BosDegerListesiSql() {
    // A blank mark may be stored as the database's empty value or as a single space; the list
    // accepts both.
    return sql(" ({},{}) ", SqlEmptyValue(TFieldType::ftString, false), " ");
}

SqlText blankMark(std::string_view column) {
    // Nulls are replaced before the comparison, as a comparison with null is never true in SQL.
    return SqlIsNull(trustedSql(std::string{column}), TFieldType::ftString);
}

/// The sending line of the same transfer document.
SqlText sendingLine(const SqlText& first) {
    // The caller supplies the select head, so the same conditions serve both for fetching a price
    // and for the EXISTS test. The sender is matched on item, line number and document number, and
    // both lines must have a blank mark.
    return sql(" {} From STHAR A Where A.Stok_Kodu = Sthar.Stok_Kodu And A.SIRA = STHAR.SIRA And A.Sthar_Htur = 'B' "
               "And A.Sthar_HTur = Sthar.Sthar_HTur And {} = {} And {} In {} And A.Sthar_FtIrSIP = '8' And "
               "A.Sthar_GCKod = 'C' And A.FISNO = Sthar.FISNO",
               first, blankMark("A.C_Yedek6"), blankMark("Sthar.C_Yedek6"), blankMark("A.C_Yedek6"),
               BosDegerListesiSql());
}

/// The sending line of an item of the same producer, sent from the branch to a production line.
SqlText producersSendingLine(const SqlText& first, std::int16_t branch) {
    // Here the items may differ as long as they share a producer code, so several lines can match.
    // The price subquery may return just one row, which RowNum ensures on Oracle and Top 1 on SQL
    // Server.
    return sql(" {} From STHAR A, STSABIT ST Where A.STOK_KODU = ST.STOK_KODU {}AND STHAR.STOK_KODU IN (SELECT "
               "X.STOK_KODU FROM STSABIT X WHERE X.URETICI_KODU = ST.URETICI_KODU) And A.Sthar_Htur = 'B' And "
               "A.Sthar_HTur = Sthar.Sthar_HTur And {} = {} And {} = {} And A.Sthar_FtIrSIP = '8' And A.Sthar_GCKod "
               "= 'C' And A.Sube_Kodu = {} And A.Sthar_Aciklama <> {} And A.FISNO = Sthar.FISNO",
               first, onOracle() ? SqlText{"AND RowNum < 2 "} : SqlText{}, blankMark("A.C_Yedek6"),
               blankMark("Sthar.C_Yedek6"), blankMark("A.C_Yedek6"), 'X', branch, std::to_string(branch));
}

SqlText firstOf(const SqlText& column) {
    return onSqlServer() ? "Select Top 1 " + column : "Select " + column;
}

using LineOf = std::function<SqlText(const SqlText& first)>;

/// A receipt without a matching sending line keeps its prices.
SqlText pricesFrom(const LineOf& line) {
    // The line is built once for each column, since every assigned value needs a subquery of its
    // own.
    auto prices = sql("STHAR_NF = ({}), STHAR_BF = ({})", line(firstOf("Sthar_NF")), line(firstOf("Sthar_BF")));
    const char mode = session().DovizliMuhasebe;
    // The currency price and its type are copied only in these two accounting modes; in the others
    // the receipt keeps its own.
    if (mode == 'F' || mode == 'I')
        prices +=
            sql(", FIRMA_DOVTUT = ({}), FIRMA_DOVTIP = {}", line(firstOf("Firma_DovTut")), company().FirmaDovizTipi);
    return prices;
}

// Widens the condition from one item to all items with the same producer code, which
// producersSendingLine relies on to match across items.
SqlText sameProducer(std::string_view item) {
    return sql(" AND STOK_KODU In (Select UretStok.Stok_Kodu From StSabit UretStok Where UretStok.Uretici_Kodu In "
               "(Select Uret.Uretici_Kodu From StSabit Uret Where Uret.Stok_Kodu = {}))",
               item);
}

SqlText transferReceipts(const WriteBack& call, std::int16_t branch, std::string_view item) {
    // Picks incoming transfer lines that are booked in a branch other than the costed one and fall
    // within the period.
    return sql(" WHERE SUBE_KODU <> {} AND STHAR_GCKOD = 'G' AND STHAR_FTIRSIP = '9' AND STHAR_HTUR = 'B' AND "
               "STHAR_TARIH BETWEEN {} And {} AND STHAR_BGTIP = 'I'",
               branch, call.period.start, call.period.end) +
           sameProducer(item);
}

/// Receipts of other branches' transfers into this branch take the price of the line that sent them.
void priceTransfersBetweenBranches(const WriteBack& call, CostCaches& caches) {
    const auto branch = *call.branch;
    const LineOf sent = [](const SqlText& first) { return sendingLine(first); };
    const LineOf producers = [branch](const SqlText& first) { return producersSendingLine(first, branch); };
    for (const auto& item : caches.groupItems.StokKodlari(call.row.code)) {
        // First the receipts with a blank mark, priced from the same item's line. The EXISTS test
        // repeats the conditions of the price subquery; without it a receipt with no sender would
        // have its price overwritten with null.
        call.run.work().ExecSQL(
            "UPDATE STHAR SET " + pricesFrom(sent) + transferReceipts(call, branch, item) +
            sql(" AND {} In {} AND FISNO IN (SELECT FATIRS_NO FROM FATUIRS WHERE FTIRSIP='9' AND SUBE_KODU <> {} AND "
                "STHAR.FISNO = FATIRS_NO AND {} In {} AND GELSUBE_KODU = {}) AND EXISTS ({})",
                blankMark("C_YEDEK6"), BosDegerListesiSql(), branch, blankMark("YEDEK"), BosDegerListesiSql(), branch,
                sent("Select 1")));
        // Then the receipts marked 'X' whose STHAR_ACIKLAMA holds the branch number as text. The
        // marks keep the two updates from touching the same line.
        call.run.work().ExecSQL("UPDATE STHAR SET " + pricesFrom(producers) + transferReceipts(call, branch, item) +
                                sql(" AND STHAR_ACIKLAMA = {} AND {} = {} AND EXISTS ({})", std::to_string(branch),
                                    blankMark("C_YEDEK6"), 'X', producers("Select 1")));
    }
}

/// The columns of a MALIYET row that every pass reads alike.
const RecordTable<CostCodePrices>& costRowColumns() {
    using P = CostCodePrices;
    // The unit cost and the conversion cost are missing here because their column names depend on
    // the pass or the currency; MaliyetSatiriFiyatlari adds them.
    static const RecordTable<P> table{
        {"KOD", &P::code},          {"YEDEK11", &P::unit},
        {"ORTMAL", &P::OrtMal},     {"CURORTMAL", &P::CurOrtMal},
        {"ORTSFIAT", &P::OrtsFiat}, {"CURORTSFIAT", &P::CurOrtsFiat},
        {"URETMIK", &P::UretMik},
    };
    return table;
}

std::optional<std::int16_t> branchOf(const CostRun& run, std::int16_t sequenceBranch) {
    // The run's fixed branch wins over the sequence's. Without one, a sequence branch of 3 is used
    // as it is, and 0 means no single branch.
    if (run.settings().fixedBranch) return run.settings().fixedBranch;
    if (sequenceBranch > 0) return sequenceBranch;
    return std::nullopt;
}

} // namespace

double MaliyetFiyatiAlani(const TXKavSet& row, bool annual, bool local) {
    // The annual prefix comes before the currency one: the annual currency cost is YSCURMALFIAT,
    // the monthly local cost plain MALFIAT.
    return row[fmt::format("{}{}MALFIAT", annual ? "YS" : "", local ? "" : "CUR")].AsFloat();
}

CostCodePrices MaliyetSatiriFiyatlari(const TXKavSet& row, bool annual) {
    CostCodePrices prices;
    costRowColumns().load(row, prices);
    // Only the unit cost follows the annual flag; averages, quantities and conversion costs come
    // from the same columns in both cases.
    prices.MalFiat = MaliyetFiyatiAlani(row, annual, true);
    prices.CurMalFiat = MaliyetFiyatiAlani(row, annual, false);
    prices.conversion = conversionOf(row, "");
    prices.curConversion = conversionOf(row, "CUR");
    return prices;
}

void MaliyetleriHareketlereYaz(CostRun& run, CostCaches& caches, CostCodePrices& row, WriteBackMode mode,
                               bool byProducts, std::int16_t branch) {
    const WriteBack call{.run = run,
                         .row = row,
                         .mode = mode,
                         .byProducts = byProducts,
                         .branch = branchOf(run, branch),
                         .period = DonemSql(run)};
    if (!FifoLifoMu(run)) {
        // When both averages are zero nothing is written and the movements keep their prices,
        // transfer receipts included. One nonzero currency is enough to go on. The layered path
        // has no such test, since its average is only found there.
        if (row.OrtMal == 0 && row.CurOrtMal == 0) return;
        averageCosting(call, caches);
    } else {
        layeredCosting(call, caches);
    }
    // Runs last because the receipts copy the price of the sending line, which the steps above may
    // just have changed.
    if (byEachBranch(call)) priceTransfersBetweenBranches(call, caches);
}

} // namespace talvoren
