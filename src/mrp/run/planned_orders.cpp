// The last step of the standard run: its rows are written, and each zod requirement becomes planned orders.

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/rules/lot_size.hpp"
#include "mrp/rules/order_date.hpp"
#include "mrp/run/standard_run.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren {
namespace {

// Writes the finished requirement rows to the database and turns them into planned orders in
// MRPSIP. PlanliSiparisleriOlustur stores MRP and MRP_DETAIL first, because the later steps read
// those tables and not the trees in memory. PlanliSiparisleriYaz divides a day's requirement over
// the item's supply lines, SatiriYaz dates a line's quantity and may split it by customer order,
// and MRPSipYaz inserts the result or adds it to an equal order. The flags from
// SiparisAyrimlariniOku decide on the splits, and YazilanSiparisler remembers keys already
// inserted.
const std::string noOrder(15, '0');
const std::string generalVariant(15, '9');

// A bare comparison with NULL is not true in SQL, so the column passes through SqlIsNull before it
// is compared.
SqlText variantIs(std::string_view column, const std::string& variant) {
    return SqlIsNull(trustedSql(std::string{column}), TFieldType::ftString) + " = " + SqlQuote(variant);
}

DayRequirement requirementOf(const TXKavSet& row) {
    using R = DayRequirement;
    static const RecordTable<R> table{
        {"STOK_KODU", &R::item}, {"YAPKOD", &R::variant}, {"TARIH", &R::day}, {"ZOD_GEREK", &R::zod}};
    DayRequirement requirement;
    table.load(row, requirement);
    return requirement;
}

/// A row of groupsOf; TEPESIPKONT is there only by order line.
CustomerShare customerGroupOf(const TXKavSet& row, bool byLine) {
    using G = CustomerShare;
    static const RecordTable<G> table{{"TEPEMAM", &G::top},
                                      {"TEPEMAMYAPKOD", &G::topVariant},
                                      {"TEPETAR", &G::topDate},
                                      {"TEPESIPNO", &G::topOrder},
                                      {"S", &G::caused}};
    // Kept apart from the other columns because groupsOf selects TEPESIPKONT only when it groups
    // by order line; the shorter result has no such column to load.
    static const RecordTable<G> line{{"TEPESIPKONT", &G::topLine}};
    CustomerShare group;
    table.load(row, group);
    if (byLine) line.load(row, group);
    return group;
}

/// The rows of MRP_DETAIL of the item, configuration and day.
SqlText detailOf(const DayRequirement& row) {
    return sql(" HAMKOD = {} AND {} AND HAMTAR = {}", row.item, variantIs("HAMYAPKOD", row.variant), sqlDate(row.day));
}

// The leading comma lets the same piece be appended to the SELECT, GROUP BY and ORDER BY lists;
// when empty, it leaves them as they are.
SqlText groupColumns(bool byLine) {
    return byLine ? SqlText{", TEPESIPKONT"} : SqlText{};
}

/// The customer orders that caused the row's requirement, with what each caused.
SqlText groupsOf(const DayRequirement& row, bool byLine) {
    const auto line = groupColumns(byLine);
    return SqlText{"SELECT TEPEMAM, TEPETAR, TEPESIPNO, SUM(ISEMMIK) S, TEPEMAMYAPKOD"} + line + " FROM MRP_DETAIL " +
           NoLockHint() + " WHERE" + detailOf(row) + " GROUP BY TEPEMAM, TEPEMAMYAPKOD, TEPETAR, TEPESIPNO" + line +
           " ORDER BY TEPEMAM, TEPEMAMYAPKOD, TEPETAR, TEPESIPNO" + line;
}

// Counts the groups that groupsOf returns, so both must filter and group alike. SatiriYaz compares
// the count with its running number to know the last group.
SqlText groupCount(const DayRequirement& row, bool byLine) {
    const auto line = groupColumns(byLine);
    return SqlText{"SELECT COUNT(*) FROM (SELECT TEPEMAM, TEPETAR, TEPESIPNO, SUM(ISEMMIK) S, TEPEMAMYAPKOD"} + line +
           " FROM MRP_DETAIL WHERE" + detailOf(row) + " GROUP BY TEPEMAM, TEPEMAMYAPKOD, TEPETAR, TEPESIPNO" + line +
           ") T";
}

/// The values by which a planned order meets one written before, as loosely as the search compares them.
std::string siparisAnahtari(const auto& order, char kind) {
    // The closing 0x01 character keeps neighbouring values apart: without it AB followed by C and
    // A followed by BC would give one key. Case and trailing blanks are evened out so that a key
    // missing from YazilanSiparisler really means that the search would find nothing.
    const auto text = [](const std::string& value) { return upperAscii(trimRight(value)) + '\x01'; };
    return text(sqlDate(order.Yukleme).str()) + text(order.StokKodu) + text(order.YapKod) + text(order.CariKodu) +
           kind + text(sqlDate(order.Ihtiyac).str()) + text(order.TepeMam) + text(sqlDate(order.TepeTar).str()) +
           text(order.TepeYapKod) + text(order.TepeSipNo) + std::to_string(order.SiparisKont);
}

/// To the nearest whole number, halves to even.
double roundedShare(double share) {
    return std::nearbyint(share);
}

} // namespace

// The order-level flags are read before the line-level ones, which hold only together with them:
// with ISEMMAMULBAZINDA off, SIPSATIRBAZINDAPLANLAMA has no effect.
void TMRP1Process::SiparisAyrimlariniOku() {
    IsemMamulBazinda = Parametreler.Evet("ISEMMAMULBAZINDA");
    SipSatirBazinda = Parametreler.Evet("SIPSATIRBAZINDAPLANLAMA") && IsemMamulBazinda;
    SaticiMusSipBazinda = Parametreler.Evet("SATICIMUSSIPBAZPLAN");
    SaticiMusSipSatirBazinda = Parametreler.Evet("SATICIMUSSIPSATIRBAZPLAN") && SaticiMusSipBazinda;
}

void TMRP1Process::PlanliSiparisleriOlustur() {
    YazilanSiparisler.clear();
    MRPYaz();
    // The splits read their customer orders from MRP_DETAIL, so either one makes the rows be
    // written even when the run is not detailed.
    DetayYaz(IsemMamulBazinda || SaticiMusSipBazinda);

    // The day rows of a whole run, read once: a packet at a time. The loop writes only the planned orders.
    TXQuery rows;
    rows.ForwardOnly = true;
    for (const auto& found : rows.rows(AddNoLockHint("SELECT * FROM MRP ORDER BY TARIH,STOK_KODU"))) {
        const auto row = requirementOf(found);
        if (row.zod == 0) continue;
        // StokBul also moves Guncel to the item it finds, and the next line depends on that.
        if (!StokMotoru->StokBul(row.item, row.variant)) continue;
        PlanliSiparisleriYaz(row, *StokMotoru->Guncel);
    }
}

// Without capacity planning a line is asked for its ratio of what is left, measured against the
// ratios not yet used. For 100 with ratios 60 and 40 the first line is asked for 100 * 60 / 100 =
// 60; if its lot size makes that 75, then 25 is left and the second is asked for 25 * 40 / 40 =
// 25. A lot that covers the whole remainder leaves nothing for later lines.
void TMRP1Process::PlanliSiparisleriYaz(const DayRequirement& row, TStokMas& kalem) {
    double requirement = row.zod;
    if (!IsemMamulBazinda && !SipSatirBazinda && kalem.OtoRec) requirement = OtoReceteIhtiyaci(row);
    if (requirement == 0) return;

    const bool byCapacity = SaticiSecici->Yontem == "K";
    std::vector<const TTedarikciPlanRec*> lines;
    if (byCapacity) {
        SaticiSecici->KapasiteyeGoreDagit(kalem.TedarikSatirlari, row.item, nullptr, requirement, row.day, row.variant);
        // The pointers lead into Paylar, so they hold as long as no new allocation refills it;
        // SatiriYaz reads only the total from the selector.
        for (const auto& share : SaticiSecici->Paylar) lines.push_back(&share);
    } else {
        for (const auto& line : kalem.TedarikSatirlari) lines.push_back(line.get());
    }

    double left = requirement;
    double share = 100;
    for (const auto* line : lines) {
        double quantity = line->Ayrilan;
        if (!byCapacity) {
            quantity = 0;
            if (left > 0) {
                // Rounded to ten places so that the residue of the division does not pass for a
                // quantity still to be ordered.
                const double asked = RoundDecimal(10, left * line->DagitimOrani / share);
                quantity = RoundDecimal(
                    10, PartiMiktari(line->SiparisPolitikasi, 0, line->LotMiktari, line->MinSiparisMiktari, asked));
                left = RoundDecimal(10, left - quantity);
            }
            share -= line->DagitimOrani;
        }
        if (quantity > 0) SatiriYaz(row, kalem, *line, quantity, byCapacity);
    }
}

// An automatic recipe's item is made with its parent's work order: what is left to plan is what its own production
// caused, and what parents caused whose recipe line makes it by a work order of its own.
double TMRP1Process::OtoReceteIhtiyaci(const DayRequirement& row) const {
    const auto& item = row.item;
    const auto conditions = detailOf(row);
    // DetayEkle stores a plan row's product as its own parent, and HAMKOD = MAMKOD picks out those
    // rows. The second branch adds the rows of parents whose recipe line for this item yields E;
    // the join narrows STOKURM to parents met for this item and day.
    const auto statement =
        SqlText{"SELECT SUM(ISEMMIK) S FROM MRP_DETAIL WHERE"} + conditions + " AND ( HAMKOD = MAMKOD " +
        " OR ( MAMKOD IN ( SELECT MAMUL_KODU FROM STOKURM " + " INNER JOIN ( " +
        "SELECT MAMKOD FROM MRP_DETAIL WHERE " + conditions + " AND HAMKOD <> MAMKOD " +
        " ) MD ON (MD.MAMKOD = STOKURM.MAMUL_KODU )" +
        sql(" WHERE STOKURM.HAM_KODU ={} AND {}={})))", item,
            SqlIsNull(TStokUrmBaseEngine::OtoRecIsEmriUretme(), TFieldType::ftString), SqlQuote("E"));
    TXQuery query;
    return query.OpenSQL(statement) ? query["S"].AsFloat() : 0;
}

// What parents' work orders bring of an automatic recipe's item for one customer order: a production line leaves it
// to them by default, and otherwise so does every parent whose recipe line does not make it by a work order of its own.
double TMRP1Process::ParentWorkOrders(const DayRequirement& row, const CustomerShare& group, bool byLine,
                                      bool production) const {
    // The rule is an SQL expression placed in the SELECT. When it is the quoted literal 1 it says
    // the same for every parent, so no recipe line is read.
    const auto rule = TStokUrmBaseEngine::OtoRecIsEmriUretme();
    const bool byDefault = rule.str() == SqlQuote("1").str();
    auto statement = SqlText{"SELECT MAMKOD,SUM(ISEMMIK) S FROM MRP_DETAIL "} + NoLockHint() + " WHERE " +
                     variantIs("HAMYAPKOD", row.variant) +
                     sql(" AND HAMKOD = {} AND HAMTAR = {} AND TEPEMAM = {} AND TEPETAR = {} AND TEPESIPNO = {}",
                         row.item, sqlDate(row.day), group.top, sqlDate(group.topDate), group.topOrder);
    if (byLine) statement += sql(" AND TEPESIPKONT = {}", group.topLine);
    struct Parent {
        std::string product;
        double caused = 0;
    };
    static const RecordTable<Parent> columns{{"MAMKOD", &Parent::product}, {"S", &Parent::caused}};
    double brought = 0;
    TXQuery parents;
    Parent parent;
    for (const auto& found : parents.rows(statement + " GROUP BY MAMKOD")) {
        columns.load(found, parent);
        if (byDefault) {
            if (production) brought += parent.caused;
            continue;
        }
        TXQuery line;
        // A parent without a recipe line for the item counts as not making it by a separate work
        // order, so its amount is taken as brought.
        const bool ownWorkOrder =
            line.OpenSQL(SqlText{"SELECT "} + rule +
                         sql(" FROM STOKURM WHERE  MAMUL_KODU = {} AND HAM_KODU ={}", parent.product, row.item)) &&
            line.Fields(0).AsChar() == 'E';
        if (!ownWorkOrder) brought += parent.caused;
    }
    return brought;
}

// Orders at most miktar: a part is capped at what is left, and amounts brought by parents' work
// orders reduce the rest too. Without a split the loop is skipped and the whole quantity becomes
// one order at the end.
void TMRP1Process::SatiriYaz(const DayRequirement& row, TStokMas& kalem, const TTedarikciPlanRec& satir, double miktar,
                             bool K) {
    const auto day = row.day;
    const auto supplier = trim(satir.CariKodu.str());
    const auto dates =
        SiparisTarihiBul(satir, miktar, day, Parametreler.Evet("SIPARISTAKVIMKONTROL"), SaticiGunleri(supplier));
    PlanliSiparis order{.StokKodu = row.item,
                        .YapKod = row.variant,
                        .CariKodu = satir.Uretim ? std::string{} : supplier,
                        .Haber = dates.Haber,
                        .Yukleme = dates.Yukleme,
                        .Ihtiyac = day,
                        .Nakliye = satir.Uretim ? 0 : satir.NakliyeSuresi,
                        .Uretim = satir.Uretim};
    // A production order's notice day is counted back from Yukleme by the item's own lead time, in
    // place of the one SiparisTarihiBul gave.
    if (satir.Uretim)
        order.Haber = UretimSuresiUygula(false, miktar, kalem.TedarikMiktari, kalem.TedarikSuresi, dates.Yukleme);

    const bool split =
        satir.Uretim ? IsemMamulBazinda || SipSatirBazinda : SaticiMusSipBazinda || SaticiMusSipSatirBazinda;
    const bool byLine = satir.Uretim ? SipSatirBazinda : SaticiMusSipSatirBazinda;
    double left = miktar;
    if (split) {
        int groups = 0;
        if (K) {
            TXQuery count;
            count.OpenSQL(groupCount(row, byLine));
            groups = count.Fields(0).AsInteger();
        }
        const double allocations = SaticiSecici->Toplam();
        TXQuery query;
        int counted = 0;
        for (const auto& found : query.rows(groupsOf(row, byLine))) {
            const auto group = customerGroupOf(found, byLine);
            const auto& top = group.top;
            // A group under another top product gets no order of its own here; what parents' work
            // orders bring for it is taken off the quantity instead.
            if (kalem.OtoRec && upperAscii(trim(top)) != upperAscii(trim(order.StokKodu))) {
                left -= ParentWorkOrders(row, group, byLine, satir.Uretim);
                if (left <= 0) break;
                continue;
            }
            ++counted;
            const double caused = group.caused;
            // By ratio, a group that caused 50 gives a line with ratio 60 an order of 30. By
            // capacity, a line holding 40 of 100 allocated gets 40 / 100 * 25 = 10 for a group
            // that caused 25, and the last group takes what is left, rounding differences
            // included. With nothing allocated, caused is used as it is, which avoids dividing by
            // zero.
            double quantity = caused * satir.DagitimOrani / 100;
            if (K)
                quantity = counted >= groups  ? left
                           : allocations == 0 ? caused
                                              : roundedShare(satir.Ayrilan / allocations * caused);
            if (quantity <= 0) continue;
            auto part = order;
            part.Miktar = std::min(quantity, left);
            part.TepeMam = top;
            part.TepeTar = group.topDate;
            part.TepeSipNo = group.topOrder;
            part.TepeYapKod = group.topVariant;
            part.SiparisKont = group.topLine;
            MRPSipYaz(part);
            left -= part.Miktar;
            if (left <= 0) break;
        }
    }
    // What no customer group took, such as the excess of a lot size, becomes an order with the
    // item as its own top product and the zero order number.
    if (left <= 0) return;
    order.Miktar = left;
    order.TepeSipNo = noOrder;
    order.TepeMam = order.StokKodu;
    order.TepeYapKod = order.YapKod;
    order.TepeTar = order.Yukleme;
    MRPSipYaz(order);
}

// A planned order equal in every key to one already written adds to it.
void TMRP1Process::MRPSipYaz(const PlanliSiparis& order) {
    // UrmPar may be null, so it is tested before its field is read; without it a purchase becomes
    // S.
    const char kind = order.Uretim                                                                        ? 'I'
                      : (BakiyeMotoru->UrmPar && (*BakiyeMotoru->UrmPar)["MRPTALEPOLUS"].AsChar() == 'E') ? 'T'
                                                                                                          : 'S';
    // An equals sign does not match NULL in SQL, so an order without a supplier is searched with
    // IS NULL.
    const auto supplier = order.CariKodu.empty() ? SqlText{" IS NULL "} : sql(" = {} ", order.CariKodu);
    auto conditions = sql("Tarih = {} And Stok_Kodu = {} And {} And Satici_Kodu {}And Sip_Isemri = {} And SipTar = {}",
                          sqlDate(order.Yukleme), order.StokKodu, variantIs("YAPKOD", order.YapKod), supplier,
                          std::string(1, kind), sqlDate(order.Ihtiyac));
    const bool hasTop = !trim(order.TepeMam).empty() && order.TepeTar.isSet();
    if (hasTop)
        conditions += sql(" And TepeMam = {} And TepeTar = {} And {}", order.TepeMam, sqlDate(order.TepeTar),
                          variantIs("TepeMamYapKod", order.TepeYapKod));
    if (!order.TepeSipNo.empty()) conditions += sql(" And TepeSipNo = {}", order.TepeSipNo);
    conditions += sql(" And TepeSipKont = {}", order.SiparisKont);

    // An order that names its top order in full can only meet one written before with the same values, compared
    // without regard to case or trailing blanks; when none was, the search would find nothing.
    const bool fullKey = hasTop && !order.TepeSipNo.empty();
    auto key = fullKey ? siparisAnahtari(order, kind) : std::string{};
    TXQuery query;
    if ((!fullKey || YazilanSiparisler.contains(key)) &&
        query.OpenSQL(AddNoLockHint(SqlText{"Select * from MRPSIP Where "} + conditions))) {
        // The same query object runs the update, so the search is closed first. The update repeats
        // the search's conditions and raises only SipMik; the dates and flags of the first order
        // stay.
        query.CloseIfActive();
        query.ExecSQL(sql("Update MrpSip set SipMik = SipMik + {} Where ", order.Miktar) + conditions);
        return;
    }
    if (fullKey) YazilanSiparisler.insert(std::move(key));
    const auto flag = order.YapKod == generalVariant ? "H" : "E";
    const auto delivery = order.Yukleme + order.Nakliye;
    // A day before the run's start sets its flag to E; the start day itself gives H.
    const auto startDate = BasTar();
    query.ExecSQL(sql("Insert Into MRPSIP (isletme_kodu,Tarih, Stok_Kodu, SipMik, Satici_Kodu, OFlag, Sip_Isemri, "
                      "SipTar, TesTar, HaberTar, YukleGec, HaberGec, TepeMam, TepeTar, TepeSipNo, TepeSipKont, YAPKOD, "
                      "TEPEMAMYAPKOD) Values ({},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{})",
                      company().IsletmeKodu, sqlDate(order.Yukleme), order.StokKodu, order.Miktar,
                      SQLDegerVeyaNull(order.CariKodu), std::string{flag}, std::string(1, kind), sqlDate(order.Ihtiyac),
                      sqlDate(delivery), sqlDate(order.Haber), std::string{order.Yukleme < startDate ? "E" : "H"},
                      std::string{order.Haber < startDate ? "E" : "H"},
                      hasTop ? SqlQuote(order.TepeMam) : NullSqlLiteral(),
                      hasTop ? sqlDate(order.TepeTar) : NullSqlLiteral(), order.TepeSipNo, order.SiparisKont,
                      SQLDegerVeyaNull(order.YapKod), hasTop ? SQLDegerVeyaNull(order.TepeYapKod) : NullSqlLiteral()));
}

} // namespace talvoren
