/*
 * Builds the rows of MRPPLAN in memory and writes them in one go. The setters must run before
 * Olustur, which clears the dates to be planned, gathers order lines and products into plan_, and
 * then inserts each gathered row. Both sources take their minimum stock from the validities
 * PlanlananMamuller loads, and what has no validity begun by its plan date is not planned.
 * GecerliSiparisNo is shared state: keyOf reads it for each row's order number. Nothing here
 * empties plan_, so each run takes a new object.
 */
#include "mrp/plan/requirement_plan.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int planningModule = 30;
constexpr int logName = 160;
constexpr int planStarted = 577;
constexpr int planFinished = 578;
constexpr int planFailed = 579;

// Order numbers are compared as texts, so they must all have this width for the texts to sort as
// the numbers do.
constexpr int orderNumberWidth = 15;
/// The order number of rows that belong to no order.
const std::string noOrder(orderNumberWidth, '0');

void logStep(int message) {
    WriteInternalLog(ModuleMessageText(logName, planningModule), ModuleMessageText(message, planningModule));
}

bool isYes(const TXQuery& query, std::string_view column) {
    return query[column].AsChar() == 'E';
}

/// The order line's field that holds its revision, as the plan's switch names it.
SqlText revisionColumn(std::uint8_t field) {
    // Fields 3 to 12 map onto ACIKLAMA1 to ACIKLAMA10: field 7 gives 7 - 3 + 1, hence ACIKLAMA5.
    constexpr std::uint8_t firstDescription = 3;
    constexpr std::uint8_t lastDescription = 12;
    if (field == 1) return "SIPATRA.EKALAN";
    if (field == 2) return "SIPATRA.EKALAN1";
    // An empty literal keeps the REVIZYON column in the result, so openOrderLineOf can load it
    // whatever the switch says.
    if (field < firstDescription || field > lastDescription) return "''";
    const auto column = sqlName(fmt::format("ACIKLAMA{}", field - firstDescription + 1));
    // TOP 1 keeps the subquery to a single value, as SQL Server refuses one that returns several
    // rows in a select list.
    return sql("(SELECT TOP 1 A.{} FROM SSATIRAC A {} WHERE A.SUBE_KODU = {} AND A.BGTIP = SIPATRA.STHAR_FTIRSIP"
               " AND A.FATNO = SIPATRA.FISNO AND A.CKOD = SIPATRA.STHAR_ACIKLAMA AND A.SIRANO = SIPATRA.SIRA)",
               column, NoLockHint(), session().GetSubeKodu());
}

/// The products that may be planned, each with its minimum stock from each date on, the newest first. For stock alone
/// (rather than for an order line) components are left out, and without recipes an item is planned only unconfigured.
SqlText plannedProducts(bool recipeless, bool forStock) {
    // In both forms an item needs a CARISTOK row with a start date, and one result row comes back
    // for each such validity. The descending order is relied on by AsgariStok.
    if (recipeless)
        return sql("SELECT STSABIT.STOK_KODU, {} AS YAPKOD, CARISTOK.ASGARI_STOK, CARISTOK.BASTAR FROM STSABIT {}"
                   " JOIN CARISTOK {} ON CARISTOK.STOK_KODU = STSABIT.STOK_KODU"
                   " WHERE STSABIT.PLANLANACAK = 'E' AND CARISTOK.BASTAR IS NOT NULL{}"
                   " ORDER BY CARISTOK.BASTAR DESC",
                   forStock ? SqlText{"''"} : SqlText{"ISNULL(CARISTOK.YAPKOD, '')"}, NoLockHint(), NoLockHint(),
                   forStock ? SqlText{" AND ISNULL(STSABIT.YAPILANDIR, 'H') = 'H'"} : SqlText{});
    // A null configuration counts as the empty one on both sides of the join, since nulls would
    // never match each other.
    return sql("SELECT STSABIT.STOK_KODU, ISNULL(ESN.YAPKOD, '') AS YAPKOD, CARISTOK.ASGARI_STOK, CARISTOK.BASTAR"
               " FROM STSABIT {} JOIN ESNSTMAS ESN {} ON ESN.STOKKODU = STSABIT.STOK_KODU"
               " JOIN CARISTOK {} ON CARISTOK.STOK_KODU = STSABIT.STOK_KODU"
               " AND ISNULL(CARISTOK.YAPKOD, '') = ISNULL(ESN.YAPKOD, '')"
               " WHERE ESN.MAMULMU = 'E' AND STSABIT.PLANLANACAK = 'E' AND CARISTOK.BASTAR IS NOT NULL{}"
               " ORDER BY CARISTOK.BASTAR DESC",
               NoLockHint(), NoLockHint(), NoLockHint(), forStock ? SqlText{" AND ESN.BILESENMI = 'H'"} : SqlText{});
}

} // namespace

// The default range is today to twelve months on. The base date stays unset until SetBazTarihi is
// called, and PlaniTemizle tests for that.
TMrpGereksinimOlustur::TMrpGereksinimOlustur()
    : BaslangicTarihi{today()},
      BitisTarihi{today().plusMonths(12)},
      BaslangicOncesiSipTarih{today()},
      GecerliSiparisNo{noOrder} {
    TXQuery parameters;
    // Without a parameter row both switches keep their initial false.
    if (!parameters.OpenSQL("SELECT RECETESIZSTKMGPAL,SIPSATIRBAZINDAPLANLAMA,SATICIMUSSIPSATIRBAZPLAN FROM MRP2PARAM"))
        return;
    RecetesizPlanlanir = isYes(parameters, "RECETESIZSTKMGPAL");
    // Either column is enough, but the switch takes effect only together with SiparisBazindaAyrim,
    // as keyOf shows.
    SatirBazindaPlanlama =
        isYes(parameters, "SIPSATIRBAZINDAPLANLAMA") || isYes(parameters, "SATICIMUSSIPSATIRBAZPLAN");
}

// The limit is compared with FISNO as text, so "42" has to become 000000000000042. An empty text
// leaves the earlier limit standing, and while there is none the query has no lower bound.
void TMrpGereksinimOlustur::SetBaslangicSiparisNo(const std::string& number) {
    if (!number.empty()) BaslangicSiparisNo = PadLeft(number, orderNumberWidth, '0');
}

void TMrpGereksinimOlustur::SetBitisSiparisNo(const std::string& number) {
    if (!number.empty()) BitisSiparisNo = PadLeft(number, orderNumberWidth, '0');
}

/// One transaction: a failure after the range was cleared would otherwise leave the plan half built.
void TMrpGereksinimOlustur::Olustur() {
    logStep(planStarted);
    try {
        auto transaction = Transaction::unlessOpen();
        PlaniTemizle();
        // A UrunTipi outside the three known values skips both steps, yet the range is still
        // cleared and the transaction committed.
        if (UrunTipi == siparisBakiye || UrunTipi == ikisiBirden) SiparisBakiyeleriniEkle();
        if (UrunTipi == tumMamuller || UrunTipi == ikisiBirden) TumMamulleriEkle();
        PlaniYaz();
        transaction.commit();
    } catch (...) {
        // Unwinding has already destroyed the transaction object here, so this entry is not part
        // of the work it covered. The exception goes on to the caller.
        logStep(planFailed);
        throw;
    }
    logStep(planFinished);
}

/// The base date too: rows planned on it before the range would otherwise be added again by each run.
void TMrpGereksinimOlustur::PlaniTemizle() {
    auto statement =
        sql("DELETE FROM MRPPLAN WHERE (TARIH >= {} AND TARIH <= {})", sqlDate(BaslangicTarihi), sqlDate(BitisTarihi));
    if (BazTarihi.isSet()) statement += sql(" OR TARIH = {}", sqlDate(BazTarihi));
    TXQuery{}.ExecSQL(statement);
}

/// The open lines of sales orders in the range, in a fixed order, so that two runs read them alike.
SqlText TMrpGereksinimOlustur::AcikSiparisSatirlari() const {
    // Any other value of Siparis, such as the default 2, matches neither constant and adds no
    // condition on C_YEDEK6.
    constexpr std::uint8_t plannedOrders = 0;
    constexpr std::uint8_t firmOrders = 1;
    auto lines = sql("SELECT SIPATRA.FISNO, SIPATRA.STOK_KODU, SIPATRA.YAPKOD, SIPATRA.STRA_SIPKONT,"
                     " SIPATRA.IRSALIYE_TARIH, SIPATRA.STHAR_GCMIK - SIPATRA.FIRMA_DOVTUT AS ACIK, {} AS REVIZYON"
                     " FROM SIPATRA {}",
                     revisionColumn(SiparisRevizyonTutSaha), NoLockHint());
    // The header of the line's own kind: a purchase order may carry the same number.
    if (SadeceOnayliSiparisler)
        lines += sql(" JOIN SIPAMAS {} ON SIPAMAS.FATIRS_NO = SIPATRA.FISNO AND SIPAMAS.FTIRSIP = SIPATRA.STHAR_FTIRSIP"
                     " AND SIPAMAS.TIPI IN (2, 6)",
                     NoLockHint());
    // Lines before the range come in only through this earlier lower bound; PlanTarihiBul then
    // moves them to the range's start or the base date.
    lines += sql(" WHERE SIPATRA.IRSALIYE_TARIH >= {} AND SIPATRA.IRSALIYE_TARIH <= {}",
                 sqlDate(OncekiSiparislerDahil ? BaslangicOncesiSipTarih : BaslangicTarihi), sqlDate(BitisTarihi));
    // A null STHAR_HTUR is left out too, because a comparison with null is not true in SQL.
    lines += " AND SIPATRA.STHAR_GCKOD = 'C' AND SIPATRA.STHAR_HTUR <> 'K'";
    if (!BaslangicSiparisNo.empty()) lines += sql(" AND SIPATRA.FISNO >= {}", BaslangicSiparisNo);
    if (!BitisSiparisNo.empty()) lines += sql(" AND SIPATRA.FISNO <= {}", BitisSiparisNo);
    if (Siparis == plannedOrders) lines += " AND SIPATRA.C_YEDEK6 = 'P'";
    if (Siparis == firmOrders) lines += " AND SIPATRA.C_YEDEK6 = 'K'";
    // A line of 100 with 30 in FIRMA_DOVTUT counts as 70 open. Lines with nothing left are
    // dropped, so no negative balance lowers a row's sum. The order decides which revision a
    // merged row keeps.
    return lines + " AND SIPATRA.STHAR_GCMIK - SIPATRA.FIRMA_DOVTUT > 0"
                   " ORDER BY SIPATRA.FISNO, SIPATRA.STRA_SIPKONT, SIPATRA.INCKEYNO";
}

namespace {

/// An open order line, as the plan takes it.
struct OpenOrderLine {
    DateTime dispatchDate;
    std::string item;
    std::string config;
    std::string orderNo;
    std::int32_t lineNo = 0;
    double open = 0;
    std::string revision;
};

OpenOrderLine openOrderLineOf(const TXKavSet& row) {
    using L = OpenOrderLine;
    // Built once and used for every row. The names must match the select list of
    // AcikSiparisSatirlari, including its aliases ACIK and REVIZYON.
    static const RecordTable<L> table{
        {"IRSALIYE_TARIH", &L::dispatchDate},
        {"STOK_KODU", &L::item},
        {"YAPKOD", &L::config},
        {"FISNO", &L::orderNo},
        {"STRA_SIPKONT", &L::lineNo},
        {"ACIK", &L::open},
        {"REVIZYON", &L::revision},
    };
    OpenOrderLine line;
    table.load(row, line);
    // Trimmed as in plannedProductOf, because AsgariStok matches whole texts: a configuration with
    // trailing blanks would not find its product.
    line.config = trim(line.config);
    return line;
}

/// A planned product's validity.
struct PlannedProduct {
    std::string item;
    std::string config;
    DateTime start;
    double minimumStock = 0;
};

PlannedProduct plannedProductOf(const TXKavSet& row) {
    using P = PlannedProduct;
    static const RecordTable<P> table{
        {"STOK_KODU", &P::item},
        {"YAPKOD", &P::config},
        {"BASTAR", &P::start},
        {"ASGARI_STOK", &P::minimumStock},
    };
    PlannedProduct product;
    table.load(row, product);
    product.config = trim(product.config);
    return product;
}

} // namespace

void TMrpGereksinimOlustur::SiparisBakiyeleriniEkle() {
    const auto products = PlanlananMamuller(false);
    TXQuery query;
    for (const auto& row : query.rows(AcikSiparisSatirlari())) {
        const auto line = openOrderLineOf(row);
        // The validity is looked up for the plan date, not the dispatch date, so a line moved to
        // another day takes the minimum stock of that day.
        const auto date = PlanTarihiBul(line.dispatchDate);
        const auto minimumStock = AsgariStok(products, line.item, line.config, date);
        if (!minimumStock) continue;
        // Must come before keyOf, which reads it. Without the separation the number stays all
        // zeros, and lines of several orders for one item and day fall into one row.
        if (SiparisBazindaAyrim) GecerliSiparisNo = line.orderNo;
        PlanSatiriYaz(keyOf(date, line.item, line.config, line.lineNo), line.open, *minimumStock, line.revision);
    }
}

/// Each product once, on the base date and without a quantity, unless the orders have planned it there already.
void TMrpGereksinimOlustur::TumMamulleriEkle() {
    const auto products = PlanlananMamuller(true);
    // The map has one entry for each validity, so upper_bound jumps past the rest of the same
    // product: three validities still give one step.
    for (auto at = products.begin(); at != products.end(); at = products.upper_bound(at->first)) {
        const auto& [item, config] = at->first;
        if (const auto minimumStock = AsgariStok(products, item, config, BazTarihi))
            plan_.try_emplace(keyOf(BazTarihi.dateOnly(), item, config, 0), PlanRow{.MINSTOK = *minimumStock});
    }
}

void TMrpGereksinimOlustur::PlaniYaz() {
    TXQuery writer;
    writer.TableName = "MRPPLAN";
    writer.RightChecking = false; // The right to look at the plan is the right to build it.
    // The condition is never true: the query brings the table's columns for the inserts but none
    // of its rows.
    writer.OpenSQL("SELECT * FROM MRPPLAN WHERE 1 = 2");
    for (const auto& [key, row] : plan_) {
        writer.InsertRecord();
        writer["TARIH"] = key.TARIH;
        writer["SIPNO"] = key.SIPNO;
        writer["MAMUL_KODU"] = key.MAMUL_KODU;
        writer["YAPKOD"] = key.YAPKOD;
        // Assigned only when order lines are kept apart; otherwise the column is left untouched.
        if (key.SIPKONT) writer["SIPKONT"] = *key.SIPKONT;
        writer["MIKTAR"] = row.MIKTAR;
        // All three quantities start out equal; a product added without orders writes 0 to each.
        writer["MUSSIPMIK"] = row.MIKTAR;
        writer["MUSSIPBAK"] = row.MIKTAR;
        writer["MINSTOK"] = row.MINSTOK;
        writer["YEDEK"] = row.Yedek;
        writer.Post();
        writer.ClearChangeFlags();
    }
}

TMrpGereksinimOlustur::Validities TMrpGereksinimOlustur::PlanlananMamuller(bool forStock) {
    Validities products;
    TXQuery query;
    for (const auto& row : query.rows(plannedProducts(RecetesizPlanlanir, forStock))) {
        auto product = plannedProductOf(row);
        // A multimap inserts behind the entries of an equal key, so the query's newest-first order
        // survives within each product.
        products.emplace(std::tuple{std::move(product.item), std::move(product.config)},
                         std::pair{product.start, product.minimumStock});
    }
    return products;
}

/// That of the newest validity that has begun by the date; nothing for an item that is not planned then.
std::optional<double> TMrpGereksinimOlustur::AsgariStok(const Validities& products, const std::string& item,
                                                        const std::string& config, DateTime date) const {
    const auto [first, last] = products.equal_range({item, config});
    // With validities from 1 June (50) and 1 January (20), 15 March skips the first and gives 20,
    // while 1 June itself gives 50. A date before 1 January gives nothing. An older validity
    // standing first would hide the newer one.
    for (auto at = first; at != last; ++at)
        if (at->second.first <= date) return at->second.second;
    return std::nullopt;
}

// With base date 1 March and range start 5 March, a delivery on 27 February goes to 1 March, one
// on 3 March to 5 March, and one on 9 March stays. The time of day is cut off, so that deliveries
// of one day share a key.
DateTime TMrpGereksinimOlustur::PlanTarihiBul(DateTime delivery) const {
    constexpr std::uint8_t onBaseDate = 1;
    if (PlanlamaTipi == onBaseDate || delivery < BazTarihi) return BazTarihi.dateOnly();
    return std::max(delivery, BaslangicTarihi).dateOnly();
}

TMrpGereksinimOlustur::PlanKey TMrpGereksinimOlustur::keyOf(DateTime date, const std::string& item,
                                                            const std::string& config, std::int32_t lineKey) const {
    // A line number means little without its order, so both switches are needed; otherwise lines
    // differing only in number share a row.
    const bool byLine = SatirBazindaPlanlama && SiparisBazindaAyrim;
    return {date, GecerliSiparisNo, item, config, byLine ? std::optional{lineKey} : std::nullopt};
}

void TMrpGereksinimOlustur::PlanSatiriYaz(const PlanKey& key, double quantity, double minimumStock,
                                          const std::string& description) {
    // Open quantities of 30 and 20 under one key become 50. The minimum stock stays that of the
    // first line, and the last revision that is not empty wins.
    auto [at, added] = plan_.try_emplace(key, PlanRow{quantity, minimumStock, description});
    if (added) return;
    at->second.MIKTAR += quantity;
    if (!description.empty()) at->second.Yedek = description;
}

} // namespace talvoren
