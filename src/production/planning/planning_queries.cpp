/*
 * Builds and runs the SQL behind planning's quantity questions: stock balance, produced quantity,
 * surplus rate, alternatives and producible sets. For a balance, the request is first checked
 * against the cache, then sent either to the work order's own movements or to a general sum, whose
 * table and conditions depend on the warehouses asked for and on the production scope. The small
 * helpers return pieces of SQL that start with their own AND, so they can be appended to a WHERE
 * in turn. The production scope is kept for the whole process.
 */
#include "production/planning/planning_queries.hpp"

#include "core/containers/process_cache.hpp"
#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// The branches and warehouses of a database that take part in production.
struct ProductionScope {
    std::vector<int> branches;
    std::vector<int> warehouses;
};

std::string databaseName(const std::string& given) {
    if (!given.empty()) return given;
    return onOracle() ? session().VeriTabaniKullanicisi : session().VeriTabaniAdi;
}

/// Read once for each database in a process: a change of URMSUBEDEPO counts from the program's next start.
ProductionScope productionScope(TXQuery& query, const std::string& database) {
    // The database name is only the key. The rows come from the database that the query is set to,
    // so the caller must make the two agree, or one database's scope is kept under another's name.
    static ProcessCache<ProductionScope> scopes;
    return scopes.findOrLoad(upperAscii(database), [&] {
        ProductionScope scope;
        for (const auto& row : query.rows(sql("Select * From URMSUBEDEPO {}", NoLockHint())))
            (row["SUBEDEPO"].AsInteger() == 0 ? scope.branches : scope.warehouses).push_back(row["SDKOD"].AsInteger());
        return scope;
    });
}

// Gives no text for an empty vector, which would leave IN () in the statement; callers test for
// that first.
SqlText codeList(const std::vector<int>& codes) {
    SqlText list;
    for (const int code : codes) list.add(",", sql("{}", code));
    return list;
}

// A blank variant adds no condition, so the sum then runs over all variants of the item.
SqlText variantCondition(const std::string& variant) {
    if (isBlank(variant)) return {};
    return sql(" AND {}={}", SqlIsNull("YAPKOD", TFieldType::ftString), variant);
}

double firstNumber(TXQuery& query, SqlText statement) {
    return query.OpenSQL(std::move(statement)) ? query.Fields(0).AsFloat() : 0;
}

// A list of warehouses takes precedence: Depo is not looked at when Depolar has entries.
SqlText warehouseCondition(const SqlText& column, const PlanningBalanceRequest& request) {
    if (!request.Depolar.empty()) return sql(" AND {} IN {}", column, DepoListesiMetni(request.Depolar));
    return sql(" AND {} = {}", column, request.Depo);
}

/// What production took of the item for the work order and what was brought to it, less what it keeps reserved.
double workOrderBalance(TXQuery& query, const PlanningBalanceRequest& request, const SqlText& variant) {
    // A movement belongs to the work order in one of two ways: by Sthar_SipNum on type 'C' rows,
    // or by Irsaliye_No on rows of kind 8 or 9. 'G' rows add and others subtract, so 10 in and 4
    // out give 6.
    double balance = firstNumber(
        query, sql("Select Sum(Case When Sthar_Gckod = 'G' Then Sthar_Gcmik Else (-1) * Sthar_Gcmik End) From Sthar {}"
                   " Where Stok_Kodu = {}{} And ((Sthar_Htur = 'C' and Sthar_SipNum = {} and sthar_bgtip in ('U', 'V'))"
                   " Or (Sthar_Ftirsip In ('8', '9') and Irsaliye_No = {})){} And {}",
                   NoLockHint(), request.StokKodu, variant, request.IsEmriNo, request.IsEmriNo,
                   warehouseCondition("Depo_Kodu", request), query.KapsamKosulu()));
    if (RezervStokKullan()) {
        auto reserved = sql("SELECT SUM(MIKTAR) FROM TBLISEMRIREZERVESTOK WHERE ISEMRINO={} AND STOK_KODU ={}",
                            request.IsEmriNo, request.StokKodu);
        if (!request.YapKod.empty()) reserved += sql(" AND YAPKOD = {}", request.YapKod);
        balance += firstNumber(query, reserved + warehouseCondition("GIR_DEPO", request));
    }
    return balance;
}

struct QuantityQuery {
    // Matters only when the totals are read; a sum of movements uses the conditions and ignores
    // the table.
    SqlText table = "TBLSTOKPH";
    SqlText conditions;
};

/// Over the production scope: its branches' totals and its own warehouses.
void limitToScope(QuantityQuery& quantities, const ProductionScope& scope, bool fromTotals, const SqlText& condition) {
    const bool branches = !scope.branches.empty();
    const bool warehouses = !scope.warehouses.empty();
    // With warehouses alone the default table stays, as their own rows are summed. Branch totals,
    // or an empty scope, need the rows with DEPO_KODU 0 of the other table.
    if (fromTotals && (branches || !warehouses)) quantities.table = "STOKESNEKTOPLAM";
    // A database that has no scope rows falls back to the query's general condition instead of
    // matching nothing.
    if (!branches && !warehouses) {
        quantities.conditions = sql(" AND {}{}", condition, fromTotals ? SqlText{" AND DEPO_KODU = 0"} : SqlText{});
        return;
    }
    // With both kinds, this part opens a parenthesis that the warehouse part closes, so change
    // them together. Branches 1 and 2 with warehouse 5 give, from the totals, AND (( SUBE_KODU IN
    // (1,2) AND DEPO_KODU = 0) OR DEPO_KODU IN (5)). Without the outer pair the OR would let in
    // other items' rows.
    if (branches) {
        const auto branchTotals = fromTotals ? SqlText{" AND DEPO_KODU = 0"} : SqlText{};
        quantities.conditions = warehouses ? sql(" AND (( SUBE_KODU IN ({}){})", codeList(scope.branches), branchTotals)
                                           : sql(" AND (SUBE_KODU IN ({}){})", codeList(scope.branches), branchTotals);
    }
    if (warehouses)
        quantities.conditions += branches ? sql(" OR DEPO_KODU IN ({}))", codeList(scope.warehouses))
                                          : sql(" AND DEPO_KODU IN ({})", codeList(scope.warehouses));
}

QuantityQuery quantityConditions(TXQuery& query, const PlanningBalanceRequest& request, bool overScope) {
    QuantityQuery quantities;
    // The first case that fits decides. Over the scope, neither Depolar nor Depo narrows the sum;
    // next come the named warehouses, and only a request without either gets the overall balance.
    if (overScope) {
        limitToScope(quantities, productionScope(query, databaseName(request.VeriTabani)), request.StokPHKullan,
                     query.KapsamKosulu());
    } else if (!request.Depolar.empty() || request.Depo != 0) {
        quantities.conditions = warehouseCondition("DEPO_KODU", request);
    } else if (request.StokPHKullan) {
        quantities.table = "STOKESNEKTOPLAM";
        quantities.conditions = sql(" AND DEPO_KODU = 0 AND {}", query.KapsamKosulu());
    } else {
        quantities.conditions = sql(" AND {}", query.KapsamKosulu());
    }
    return quantities;
}

SqlText movementSum(const PlanningBalanceRequest& request, const SqlText& variant) {
    // Unless the switch is on, EXPORTMIK counts in the direction of its movement: an incoming 5
    // with 2 in EXPORTMIK gives 7, an outgoing one -7. With the switch on they give 5 and -5.
    const bool inTransit = !IsSwitchOn("URETIM", "BAKIYEDE_DAT_ONAYINA_BAK");
    auto statement =
        sql("Select Sum(Case When Sthar_Gckod = 'G' Then (Sthar_Gcmik{}) Else ((-1) * STHAR_GCMIK){} END)"
            " FROM STHAR {} WHERE STOK_KODU = {}{}",
            inTransit ? SqlText{"+EXPORTMIK"} : SqlText{}, inTransit ? SqlText{" + ((-1) * EXPORTMIK)"} : SqlText{},
            NoLockHint(), request.StokKodu, variant);
    // Both dates are inclusive and independent of each other, so one alone leaves the other end
    // open.
    if (request.BaslangicTarihi.isSet()) statement += sql(" AND Sthar_Tarih >= {}", sqlDate(request.BaslangicTarihi));
    if (request.BitisTarihi.isSet()) statement += sql(" AND Sthar_Tarih <= {}", sqlDate(request.BitisTarihi));
    return statement;
}

bool followsWorkOrders(TXQuery& parameters) {
    // A dataset that is not open counts as not following work orders, and 'H' is the default for
    // the flag.
    return parameters.Active() && parameters["USK_ISEMRIBAKTAKIP"].AsChar('H') == 'E';
}

// Holds neither work order, dates, database nor scope, so one cache may only serve requests that
// agree in all of these.
std::string cacheKey(const PlanningBalanceRequest& request) {
    return request.StokKodu + request.YapKod + std::to_string(request.Depo);
}

} // namespace

double PlanlamaStokBakiyesiHesapla(const PlanningBalanceRequest& request) {
    const auto key = cacheKey(request);
    auto* cache = request.Onbellek;
    // In read mode a miss is calculated but not stored. In write mode the lookup is skipped, so
    // each general balance is calculated anew and replaces the stored one.
    if (cache && cache->mode == PlanningBalanceCache::Mode::read)
        if (const auto known = cache->entries.find(key); known != cache->entries.end()) return known->second;

    TXQuery query;
    TXQuery ownParameters;
    TXQuery* parameters = request.Parametreler;
    // Must come before the first use of the query, since the scope is read through it too. The
    // parameters of the other database then replace those that the caller passed.
    if (!request.VeriTabani.empty()) {
        query.SetDatabase(request.VeriTabani);
        ownParameters.SetDatabase(request.VeriTabani);
        ownParameters.OpenSQL(sql("Select * From UrmPar {}", NoLockHint()));
        parameters = &ownParameters;
    }
    const auto variant = variantCondition(request.YapKod);
    // This way out comes before the store at the end, so balances of a work order never enter the
    // cache.
    if (!request.IsEmriNo.empty() && parameters && followsWorkOrders(*parameters))
        return workOrderBalance(query, request, variant);

    bool overScope = request.KapsamKullan;
    // A single warehouse widens to the scope only if it is listed there by itself. With warehouses
    // 5 and 7 in the scope, Depo 5 gets the balance of the whole scope, while Depo 9 keeps to its
    // own stock.
    if (overScope && request.Depo > 0) {
        const auto scope = productionScope(query, databaseName(request.VeriTabani));
        overScope = std::ranges::find(scope.warehouses, request.Depo) != scope.warehouses.end();
    }
    const auto quantities = quantityConditions(query, request, overScope);
    // Both forms must end inside their WHERE, because the conditions are appended to whichever was
    // chosen.
    const auto statement =
        request.StokPHKullan ? sql(" SELECT SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK + YOLMIK) FROM {} WHERE STOK_KODU = {}{}",
                                   quantities.table, request.StokKodu, variant)
                             : movementSum(request, variant);
    const double balance = firstNumber(query, statement + quantities.conditions);
    if (cache && cache->mode == PlanningBalanceCache::Mode::write) cache->entries[key] = balance;
    return balance;
}

bool RezervStokKullan() {
    // Being switched on is not enough: the setting's text must also equal the name of the
    // session's database, or of its user on Oracle.
    if (!IsSwitchOn("URETIM", "KONTROLSETMIKTAR")) return false;
    const auto database = onOracle() ? session().VeriTabaniKullanicisi : session().VeriTabaniAdi;
    return session().CustomPrm.ReadString("URETIM", "KONTROLSETMIKTAR") == database;
}

double FazlaUretimOrani(const std::string& StokKodu, TXQuery* Sorgu, double Varsayilan) {
    TXQuery own;
    auto& query = Sorgu ? *Sorgu : own;
    // The NVL columns do not disturb the IS NULL test below, since WHERE sees the table's column
    // and not its alias. A stored rate of 0 is filtered out, so it gives Varsayilan just as a
    // missing row does.
    const auto columns = onOracle()
                             ? SqlText{" Select NVL(CARI_KOD, ' ') CARI_KOD, NVL(STOK_KODU, ' ') STOK_KODU, FAZLAURORAN"
                                       " FROM CARISTOK "}
                             : sql(" Select CARI_KOD, STOK_KODU, FAZLAURORAN FROM CARISTOK {}", NoLockHint());
    if (!query.OpenSQL(columns + sql(" WHERE FAZLAURORAN <> 0.0 AND STOK_KODU = {} AND CARI_KOD IS NULL"
                                     " ORDER BY CARI_KOD DESC,STOK_KODU DESC",
                                     StokKodu)))
        return Varsayilan;
    return query["FAZLAURORAN"].AsFloat();
}

bool withinSurplus(double quantity, double ordered, double surplusPercent) {
    constexpr int decimals = 10;
    // The limit itself is allowed: with 100 ordered and 5 percent, 105 passes and 105.01 does not.
    // Both sides need the same rounding, or binary noise would decide at the limit.
    return RoundDecimal(decimals, quantity) <= RoundDecimal(decimals, (surplusPercent + 100) / 100 * ordered);
}

double UretilenMiktar(const std::string& StokKodu, const std::string& IsEmriNo, TXQuery* Sorgu,
                      const std::string& HaricFisNo, int HaricIncKeyNo) {
    TXQuery own;
    // A dataset passed in is reused for this statement, so the caller loses the result it had open
    // there.
    auto& query = Sorgu ? *Sorgu : own;
    auto statement = sql("SELECT SUM(STHAR_GCMIK) FROM STHAR {} WHERE (STOK_KODU = {}) AND (STHAR_HTUR = 'C') AND"
                         " (STHAR_GCKOD = 'G') AND (STHAR_BGTIP = 'U') AND (STHAR_SIPNUM = {}) AND {}",
                         NoLockHint(), StokKodu, IsEmriNo, query.KapsamKosulu());
    // The two exclusions are joined by AND, so a movement drops out as soon as either its key or
    // its slip matches.
    if (HaricIncKeyNo > 0) statement += sql(" AND INCKEYNO<>{}", HaricIncKeyNo);
    if (!HaricFisNo.empty()) statement += sql(" AND FISNO<>{}", HaricFisNo);
    return firstNumber(query, statement);
}

void AlternatifBilesenleriOku(TXQuery& Sorgu, const std::string& MamulKodu, const std::string& MamulYapKod,
                              bool OncelikSarti, int Oncelik, const std::string& OpNo, const std::string& BilesenYapKod,
                              const std::string& BilesenKodu) {
    // Makes two missing variants compare as equal; in plain SQL null = null is not true and the
    // row would be lost.
    const auto nullable = [](const char* column) { return SqlIsNull(trustedSql(column), TFieldType::ftString); };
    // Builds one branch of the union. The tag is selected as column a, which breaks ties between
    // equal priorities.
    const auto part = [&](char tag, const SqlText& place) {
        auto text = sql("SELECT {} a, AltKodu, Planlama_Orani, Oncelik, Miktar, Miktar_Kat_Sabit, FireMiktar, F_Yedek7,"
                        " ALTYAPKOD, MALIYET_KAT_SABIT, OPNO, MAMULKODU, MAMYAPKOD, BILESENKODU, DEPO_KODU"
                        " FROM StokUrmAlt {} JOIN ESNSTMAS {} ON ALTKODU = STOKKODU AND {} = {}"
                        " WHERE BilesenKodu = {} AND {} = {} AND {}",
                        tag, NoLockHint(), NoLockHint(), nullable("AltYapKod"), nullable("YAPKOD"), BilesenKodu,
                        nullable("BILYAPKOD"), BilesenYapKod, place);
        // A positive Oncelik asks for exactly that priority; OncelikSarti decides whether a
        // priority or a planning rate must be present.
        if (Oncelik > 0) text += sql(" And Oncelik = {}", Oncelik);
        return text + (OncelikSarti ? SqlText{" And Oncelik > 0"} : SqlText{" And Planlama_Orani > 0"});
    };
    const auto ownProduct = sql("MamulKodu = {} AND {} = {}", MamulKodu, nullable("MAMYAPKOD"), MamulYapKod);
    // From the narrowest match to the widest: own product and operation, own product without
    // operation, operation without product, neither. Priority sorts first, so priority 1 from part
    // d comes before priority 2 from part a, but after priority 1 from part a.
    Sorgu.SetSQL(part('a', sql("{} AND {} = {}", ownProduct, nullable("OpNo"), OpNo)) + " union " +
                 part('b', sql("{} AND OpNo IS NULL", ownProduct)) + " union " +
                 part('c', sql("MamulKodu IS NULL AND OpNo = {} AND MAMYAPKOD IS NULL", OpNo)) + " union " +
                 part('d', "MamulKodu IS NULL AND OpNo IS NULL AND MAMYAPKOD IS NULL") + " Order By Oncelik,a");
}

// The needed components are the left side of the join, so one without any reservation counts as 0
// sets and brings the minimum to 0. An inner join would pass over it and report too many.
double UretilebilirSetMiktari(const ProducibleSetRequest& request, TXQuery* Sorgu) {
    TXQuery own;
    auto& query = Sorgu ? *Sorgu : own;
    const auto reserved =
        sql("ISNULL(REZERVE_MIKTAR, 0){}", request.YoldakiDahil ? SqlText{" + ISNULL(YOLDAKI_MIKTAR, 0)"} : SqlText{});
    // The parentheses are needed because this text also stands after a minus sign. With 10
    // reserved and 4 used, a row gives 6 under KalanDus and 10 otherwise; once use reaches the
    // reservation it gives 0 either way.
    const auto used = SqlText{"(ISNULL(URETIM_MIKTARI, 0) + ISNULL(CIKIS_MIKTARI, 0))"};
    // Outside mode 1, a scope row with SUBEDEPO 0 brings in all warehouses of its branch, and
    // other rows bring in the warehouse they name.
    const auto place = request.DepoModu == 1
                           ? sql(" AND REZERVE.DEPO_KODU = {}", request.Depo)
                           : SqlText{" AND REZERVE.DEPO_KODU IN (SELECT D.DEPO_KODU FROM TBLURMSUBEDEPO U"
                                     " JOIN STOKDP D ON (U.SUBEDEPO = 0 AND D.SUBE_KODU = U.SDKOD)"
                                     " OR (U.SUBEDEPO <> 0 AND D.DEPO_KODU = U.SDKOD))"};
    // The fixed amount comes off once, before the division by the need per set. With 12 reserved,
    // 1 fixed and 4 per set, 11 / 4 is 2.75: rounding gives 3 sets, FLOOR gives 2.
    const auto sets = IsSwitchOn("URETIM", "REZERVEKUSURATYUVARLA")
                          ? SqlText{" ROUND((ISNULL(REZERVETBL.REZERVEMIKTAR, 0) - ISNULL(TBLGEREKMIK.SABITFIREMIKTARI,"
                                    " 0)) / TBLGEREKMIK.MIKTAR, 0) "}
                          : SqlText{" FLOOR((ISNULL(REZERVETBL.REZERVEMIKTAR, 0) - ISNULL(TBLGEREKMIK.SABITFIREMIKTARI,"
                                    " 0)) / TBLGEREKMIK.MIKTAR) "};
    // The component that runs short first decides how many sets can be made.
    return firstNumber(query,
                       sql("SELECT MIN(SETMIK) FROM ( SELECT (CASE WHEN ISNULL(REZERVETBL.REZERVEMIKTAR, 0) >"
                           " ISNULL(TBLGEREKMIK.SABITFIREMIKTARI, 0) THEN {} ELSE 0 END) SETMIK"
                           " FROM {}KVF_MAMULGEREKMIKGETIR({},{},{},{},{},1) TBLGEREKMIK LEFT JOIN ("
                           " SELECT STOK_KODU, YAPKOD, SUM(CASE WHEN {} > {} THEN {} ELSE 0 END) REZERVEMIKTAR"
                           " FROM ISEMRISTOKBAKIYE REZERVE WHERE ISEMRINO = {}{} GROUP BY STOK_KODU, YAPKOD) REZERVETBL"
                           " ON {} = {} AND TBLGEREKMIK.HAM_KODU = REZERVETBL.STOK_KODU ) V",
                           sets, SqlDboPrefix(), request.MamulKodu, request.YapKod, request.IsEmriNo, request.RevNo,
                           request.Kaynak, reserved, used, request.KalanDus ? reserved + " - " + used : reserved,
                           request.IsEmriNo, place, SqlIsNull("TBLGEREKMIK.HAMYAPKOD", TFieldType::ftString),
                           SqlIsNull("REZERVETBL.YAPKOD", TFieldType::ftString)));
}

// An empty vector gives "()", which SQL does not accept after IN, so test for entries before using
// it in a condition.
SqlText DepoListesiMetni(const std::vector<int>& Liste) {
    SqlText list;
    for (const int code : Liste) list.add(", ", sql("{}", code));
    return "(" + list + ")";
}

} // namespace talvoren
