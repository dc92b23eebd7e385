/*
 * Reads the figures behind a stock card's information pages and keeps the item's free text and the
 * serial defaults. The longer statements are put together from pieces by helpers, which switch on
 * the database dialect, the company's configuration setting and the distribution switch; the
 * StockInformation methods run them and load the rows into plain records. Totals and warehouse
 * balances are limited to the session's branch. The two summary reports are not started here but
 * through the opener given to the constructor.
 */
#include "reports/stockcard/information.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "reports/stockcard/prices.hpp"

namespace talvoren {
namespace {

constexpr int stockModule = 4;

std::string message(int number) {
    return ModuleMessageText(number, stockModule);
}

/// Customer deliveries: with distribution slips kept apart, less what their lines (kind 6) handed out.
SqlText customerDeliveries(bool separate, std::int16_t branch, const std::string& code) {
    // Both beginnings leave one parenthesis open, which the shared tail closes just before the
    // column name MUS_TOP_TESLIM. A change to either beginning must keep that balance.
    auto text = separate ? sql("( SELECT (SUM(STHAR.STHAR_GCMIK) - (SELECT SUM(F_YEDEK3+F_YEDEK4) FROM TBLSIPATRA {} "
                               "WHERE (STOK_KODU={}) AND (STHAR_FTIRSIP = '6') AND (SUBE_KODU={})))",
                               NoLockHint(), code, branch)
                         : SqlText{"( SELECT (SUM(STHAR.STHAR_GCMIK))"};
    // The conditions on STHAR also remove order lines that have no matching movement, so the outer
    // join returns no more rows than an inner one would. A movement belongs to an order line when
    // order number, line number and direction all agree.
    return text + sql("  FROM TBLSIPATRA {}  LEFT OUTER JOIN STHAR ON ((TBLSIPATRA.FISNO = STHAR.STHAR_SIPNUM AND "
                      "TBLSIPATRA.SIRA = STHAR.STRA_SIPKONT) AND TBLSIPATRA.STHAR_GCKOD=STHAR.STHAR_GCKOD)"
                      "  WHERE STHAR.STOK_KODU ={} AND (TBLSIPATRA.SUBE_KODU={}) AND STHAR.STHAR_GCKOD = 'C' AND "
                      "STHAR.STHAR_HTUR <>'N') MUS_TOP_TESLIM,",
                      NoLockHint(), code, branch);
}

// Builds one SELECT whose main row is the item's tblSTOKPH record of warehouse 0 in the branch;
// the order and delivery sums are subqueries beside it. If that record is missing, the whole
// result is empty, sums included. The pieces carry their own commas, so their order matters for
// the syntax, though totals() reads the columns by name.
SqlText totalsStatement(bool separate, std::int16_t branch, const std::string& code) {
    const auto nullFunction = SqlNullFuncName();
    // Sums the ordered quantity of one direction, C for customer orders and G for supplier orders.
    // The null function turns a missing EXPORTMIK into 0; otherwise the addition would be null and
    // SUM would skip the whole line.
    const auto orders = [&](const char* side) {
        return sql("(SELECT SUM(STHAR_GCMIK+{}(EXPORTMIK,0)) FROM SIPATRA WHERE STOK_KODU={} AND STHAR_GCKOD = {} AND "
                   "STHAR_BGTIP ='I')",
                   nullFunction, code, side);
    };
    auto text = SqlText{"SELECT TOP_GIRIS_MIK, TOP_CIKIS_MIK, (TOP_GIRIS_MIK - TOP_CIKIS_MIK) TOPBAK, TOP_GIRIS_TUT, "
                        "TOP_CIKIS_TUT, SON_GIR_ZOD_FIAT, SON_GIR_BR_FIAT, STOK_DAGITIM, "};
    text += orders("C") + SqlText{" MUS_TOP_SIPARIS, "};
    text += customerDeliveries(separate, branch, code);
    text += orders("G") + SqlText{" SAT_TOP_SIPARIS, "};
    text += sql("( SELECT SUM(STHAR.STHAR_GCMIK+{}(STHAR.EXPORTMIK,0))  FROM TBLSIPATRA {}  LEFT OUTER JOIN STHAR ON "
                "((TBLSIPATRA.FISNO = STHAR.STHAR_SIPNUM AND TBLSIPATRA.SIRA = STHAR.STRA_SIPKONT) AND "
                "TBLSIPATRA.STHAR_GCKOD=STHAR.STHAR_GCKOD)  WHERE STHAR.STOK_KODU ={} AND (TBLSIPATRA.SUBE_KODU={}) "
                "AND STHAR.STHAR_GCKOD = 'G' AND STHAR.STHAR_HTUR <>'N') SAT_TOP_TESLIM,",
                nullFunction, NoLockHint(), code, branch);
    text += sql(" YOLMIK FROM tblSTOKPH WHERE (SUBE_KODU = {}) AND (STOK_KODU = {}) AND (DEPO_KODU = 0)", branch, code);
    return text;
}

// With configurations there is one row per warehouse and configuration; without them, one per
// warehouse, counting only records whose YAPKOD is null. The column list, the joins and the GROUP
// BY follow the same flag and must change together, because a selected column that is not summed
// has to be grouped.
SqlText warehouseStatement(bool flexible, std::int16_t branch, const std::string& code) {
    auto text = SqlText{"SELECT STOKPH.DEPO_KODU,SUM(TOP_GIRIS_MIK) as giris,SUM(TOP_CIKIS_MIK)  as cikis,"};
    text += flexible ? SqlText{" SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK) as bakiye , DEPO_ISMI,STOKPH.YAPKOD,YAPACIK"}
                     : SqlText{" SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK) as bakiye , DEPO_ISMI"};
    // Oracle gets its outer joins as (+) in the WHERE clause, the other databases as LEFT OUTER
    // JOIN. In both forms a balance stays in the result when its warehouse has no STOKDP record;
    // the name is then null.
    if (onOracle()) {
        text += flexible ? SqlText{" FROM  STOKPH,STOKDP,ESNYAPMAS"} : SqlText{" FROM STOKPH,STOKDP"};
        text +=
            sql(" WHERE STOK_KODU ={} AND STOKPH.SUBE_KODU ={} AND STOKPH.DEPO_KODU=STOKDP.DEPO_KODU(+)", code, branch);
        text += flexible ? SqlText{" AND STOKPH.YAPKOD=ESNYAPMAS.YAPKOD(+)"} : SqlText{" AND (STOKPH.YAPKOD IS NULL)"};
        text += flexible ? SqlText{" GROUP BY STOKPH.YAPKOD,YAPACIK,STOKPH.DEPO_KODU,DEPO_ISMI"}
                         : SqlText{" GROUP BY STOKPH.DEPO_KODU,DEPO_ISMI"};
    } else {
        text += SqlText{" FROM STOKPH LEFT  OUTER JOIN STOKDP ON (STOKPH.DEPO_KODU=STOKDP.DEPO_KODU)"};
        if (flexible) text += SqlText{" LEFT OUTER JOIN ESNYAPMAS ON(STOKPH.YAPKOD=ESNYAPMAS.YAPKOD)"};
        text += sql(" WHERE STOK_KODU ={} AND STOKPH.SUBE_KODU ={}", code, branch);
        if (!flexible) text += SqlText{" AND (STOKPH.YAPKOD IS NULL)"};
        text += flexible ? SqlText{" GROUP BY STOKPH.YAPKOD,YAPACIK,STOKPH.DEPO_KODU, DEPO_ISMI"}
                         : SqlText{" GROUP BY STOKPH.DEPO_KODU, DEPO_ISMI"};
    }
    return text + SqlText{" ORDER BY STOKPH.DEPO_KODU"};
}

// Both forms return two columns, amount in and then amount out, which currencyTotals reads by
// position. Currency 0 takes the amounts already summed in the warehouse 0 record. Another
// currency is worked out from its movements as price times quantity: 10 pieces in at 2.5 and 4 out
// at 3 give 25 and 12.
SqlText currencyStatement(std::int32_t currency, const std::string& code) {
    if (currency == 0)
        return sql("SELECT SUM(TOP_GIRIS_TUT), SUM(TOP_CIKIS_TUT) FROM STOKPH WHERE DEPO_KODU=0 AND (STOKPH.YAPKOD IS "
                   "NULL) AND STOK_KODU = {}",
                   code);
    const auto sums = onOracle()
                          ? SqlText{"SUM(decode(STHAR_GCKOD,'G',STHAR_DOVFIAT * STHAR_GCMIK,0)),"
                                    "SUM(decode(STHAR_GCKOD,'C',STHAR_DOVFIAT * STHAR_GCMIK,0))"}
                          : SqlText{"SUM(CASE WHEN STHAR_GCKOD='G' THEN STHAR_DOVFIAT * STHAR_GCMIK ELSE 0 END),"
                                    "SUM(CASE WHEN STHAR_GCKOD='C' THEN STHAR_DOVFIAT * STHAR_GCMIK ELSE 0 END)"};
    return sql("SELECT {} FROM STHAR WHERE STOK_KODU = {} AND STHAR_DOVTIP = {}", sums, code, currency);
}

std::string currencyNameOf(TXQuery& query, std::int32_t currency) {
    // A currency without a name gives an empty text, so its sums are still listed. Currency 0 has
    // no lookup; its name is a message that depends on YTLSirket().
    if (currency != 0) return KurIsmiAl(query, currency).value_or("");
    return session().YTLSirket() ? message(2248) : ModuleMessageText(-829, stockModule);
}

// The currencies are collected completely before returning, because the caller reopens the same
// query for the sums. The list stops at maxListedCurrencies. An item without movements gets the
// single entry 0, so its page still has a row.
std::vector<std::int32_t> movementCurrencies(TXQuery& query, const std::string& code) {
    std::vector<std::int32_t> currencies;
    query.OpenSQL(sql("SELECT DISTINCT(STHAR_DOVTIP) FROM STHAR WHERE STOK_KODU = {}", code));
    for (; !query.Eof() && std::ssize(currencies) < maxListedCurrencies; query.MoveNext())
        currencies.push_back(query.Fields(0).AsInteger());
    if (currencies.empty()) currencies.push_back(0);
    return currencies;
}

} // namespace

StockInformation::StockInformation(StockSummaryOpener openSummary) : openSummary_{std::move(openSummary)} {}

// The switch is read at the first call and kept for the life of the object; a missing row counts
// as false and is kept too. If the read throws, nothing is stored and the exception reaches the
// caller.
bool StockInformation::separateDistribution() {
    if (!separateDistribution_) {
        TXQuery row;
        separateDistribution_ =
            row.OpenSQL(sql("SELECT DAT_TESAYRI FROM SFATUPRM WHERE {}", session().KapsamKosulu())) &&
            letterAt(row.Fields(0).AsString(), 1) == 'E';
    }
    return *separateDistribution_;
}

StockTotals StockInformation::totals(const std::string& code) {
    TXQuery row;
    row.OpenSQL(AddNoLockHint(totalsStatement(separateDistribution(), session().GetSubeKodu(), code)));
    // Without a warehouse 0 record the caller gets an untouched StockTotals; found is set only
    // when a row was read, which tells a missing item from one whose figures are all 0.
    if (row.Eof()) return {};
    const auto value = [&row](const char* column) { return row[column].AsFloat(); };
    return {.TOP_GIRIS_MIK = value("TOP_GIRIS_MIK"),
            .TOP_CIKIS_MIK = value("TOP_CIKIS_MIK"),
            .TOPBAK = value("TOPBAK"),
            .TOP_GIRIS_TUT = value("TOP_GIRIS_TUT"),
            .TOP_CIKIS_TUT = value("TOP_CIKIS_TUT"),
            .SON_GIR_ZOD_FIAT = value("SON_GIR_ZOD_FIAT"),
            .SON_GIR_BR_FIAT = value("SON_GIR_BR_FIAT"),
            .STOK_DAGITIM = value("STOK_DAGITIM"),
            .MUS_TOP_SIPARIS = value("MUS_TOP_SIPARIS"),
            .MUS_TOP_TESLIM = value("MUS_TOP_TESLIM"),
            .SAT_TOP_SIPARIS = value("SAT_TOP_SIPARIS"),
            .SAT_TOP_TESLIM = value("SAT_TOP_TESLIM"),
            .YOLMIK = value("YOLMIK"),
            .found = true};
}

std::vector<WarehouseBalance> StockInformation::warehouses(const std::string& code) {
    using W = WarehouseBalance;
    // The column tables are static, so they are built at the first call and shared by later ones.
    static const RecordTable<W> balanceColumns{
        {"DEPO_KODU", &W::DEPO_KODU}, {"DEPO_ISMI", &W::DEPO_ISMI}, {"GIRIS", &W::giris},
        {"CIKIS", &W::cikis},         {"BAKIYE", &W::bakiye},
    };
    // With configurations each balance is of one configuration too.
    static const RecordTable<W> configurationColumns{{"YAPKOD", &W::YAPKOD}, {"YAPACIK", &W::YAPACIK}};
    // The flag is read once, so that the statement and the loading agree: YAPKOD and YAPACIK may
    // be loaded only when the statement selected them.
    const bool flexible = company().EsnekYapi;
    std::vector<WarehouseBalance> balances;
    TXQuery rows;
    rows.OpenSQL(warehouseStatement(flexible, session().GetSubeKodu(), code));
    for (; !rows.Eof(); rows.MoveNext()) {
        auto& balance = balances.emplace_back();
        balanceColumns.load(rows, balance);
        if (flexible) configurationColumns.load(rows, balance);
    }
    return balances;
}

std::vector<PriceListRow> StockInformation::priceList(const std::string& code) {
    return currentPriceList(code);
}

std::vector<ConfigurationRow> StockInformation::configurations(const std::string& code) {
    std::vector<ConfigurationRow> found;
    TXQuery rows;
    // The outer join keeps a configuration of the item that has no ESNYAPMAS record; its
    // description is then null.
    rows.OpenSQL(sql(" SELECT ESNSTMAS.*,ESNYAPMAS.YAPACIK FROM ESNSTMAS  LEFT OUTER JOIN ESNYAPMAS ON "
                     "(ESNSTMAS.YAPKOD=ESNYAPMAS.YAPKOD) WHERE (ESNSTMAS.STOKKODU={})",
                     code));
    using C = ConfigurationRow;
    static const RecordTable<C> columns{
        {"YAPKOD", &C::YAPKOD},
        {"YAPACIK", &C::YAPACIK},
        {"MAMULMU", &C::MAMULMU},
        {"BILESENMI", &C::BILESENMI},
        {"XFORMUL_TOPLAMI", &C::XFORMUL_TOPLAMI},
        {"OTOREC", &C::OTOREC},
    };
    for (; !rows.Eof(); rows.MoveNext()) columns.load(rows, found.emplace_back());
    return found;
}

// A failure at any currency discards the sums gathered so far and returns nothing, so the caller
// never sees a partial list and can tell a failed read from a result.
std::optional<std::vector<CurrencyTotal>> StockInformation::currencyTotals(const std::string& code) {
    try {
        TXQuery query;
        std::vector<CurrencyTotal> totals;
        for (const auto currency : movementCurrencies(query, code)) {
            query.OpenSQL(currencyStatement(currency, code));
            // SUM without GROUP BY returns one row even when no record matches; the Eof tests
            // cover a result without that row.
            CurrencyTotal total{.currency = currency,
                                .entries = query.Eof() ? 0 : query.Fields(0).AsFloat(),
                                .exits = query.Eof() ? 0 : query.Fields(1).AsFloat()};
            // The name comes last because currencyNameOf passes on the same query; both sums must
            // have been read from it by then.
            total.name = currencyNameOf(query, currency);
            totals.push_back(std::move(total));
        }
        return totals;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void StockInformation::openMonthlySummary(const std::string& code) {
    // The opener is optional. Without one the user gets a readable message instead of the error
    // that calling an empty function would raise.
    if (!openSummary_) throw Exception{"Stok aylık icmal raporu açılamadı: rapor bu kurulumda yok."};
    openSummary_(monthlySummaryReport, code);
}

void StockInformation::openMovementSummary(const std::string& code) {
    if (!openSummary_) throw Exception{"Stok hareket icmal raporu açılamadı: rapor bu kurulumda yok."};
    openSummary_(movementSummaryReport, code);
}

// Gathers the fixed texts of the pages; no item is read here. The grid titles come from the stock
// module's messages, while the labels are written out in the code.
StockInformationSheet stockInformationSheet() {
    StockInformationSheet sheet;
    sheet.flexible = company().EsnekYapi;
    // The seven titles cover the five balance columns and the two of the configuration. They are
    // given whether or not configurations are in use; flexible tells the two cases apart.
    sheet.warehouseTitles = {message(2359), message(2360), message(556), message(646),
                             message(793),  message(794),  message(559)};
    sheet.priceListTitles = {message(1359), message(1229), message(511), message(512), message(513),
                             message(514),  message(953),  message(954), message(603)};
    sheet.configurationTitles = {message(2032), message(2033), message(2034),
                                 message(2035), message(2036), message(2037)};
    sheet.currencyTitles = {message(2240), message(1046), message(2241), message(2244)};
    // Each entry is a name, an equals sign and the caption. The figures that totals() fills appear
    // under their field names, so renaming one there means renaming it here.
    sheet.labels = {"StokTutMikTabSheet=Tutar/Miktar Bilgileri",
                    "DepoSheet=Lokal Depo Bak. Bil.",
                    "fiatsheet=Fiyat Bilgileri",
                    "EsnekTab=Diğer Bilgiler",
                    "DovizBilgileri=Döviz Bilgileri",
                    "TOP_GIRIS_MIK=Toplam Giriş Miktarı",
                    "TOP_CIKIS_MIK=Toplam Çıkış Miktarı",
                    "TOPBAK=Bakiye",
                    "TOP_GIRIS_TUT=Toplam Giriş Tutarı",
                    "TOP_CIKIS_TUT=Toplam Çıkış Tutarı",
                    "SON_GIR_ZOD_FIAT=Son Giriş Zod Fiyatı",
                    "SON_GIR_BR_FIAT=Son Giriş Brüt Fiyatı",
                    "STOK_DAGITIM=Dağıtım",
                    "MUS_TOP_SIPARIS=Müşteri Siparişi",
                    "MUS_TOP_TESLIM=Müşteriye Teslim",
                    "neMusBakiye=Açık Müşteri Siparişi",
                    "SAT_TOP_SIPARIS=Satıcı Siparişi",
                    "SAT_TOP_TESLIM=Satıcıdan Teslim",
                    "neSatBakiye=Açık Satıcı Siparişi",
                    "YOLMIK=Yoldaki Miktar",
                    "BIRIM_MALIYET=Birim Maliyet",
                    "CURBIRIM_MALIYET=Güncel Birim Maliyet",
                    "stayicmbtn=Aylık İcmal",
                    "stharicmbtn=Hareket İcmali",
                    "dovtip=Döviz",
                    "dovisim=Döviz Adı",
                    "alact=Giriş",
                    "borct=Çıkış",
                    "bak=Fark"};
    return sheet;
}

// An item without a record and one with an empty text both give an empty string. The code is
// trimmed as in saveFreeText, so both use the same key.
std::string loadFreeText(const std::string& code) {
    TXQuery row;
    return row.OpenSQL(sql("select bilgi from stokbil where stok_kodu = {}", trim(code))) ? row.Fields(0).AsString()
                                                                                          : std::string{};
}

// The lookup decides between UPDATE and INSERT, so saving again changes the existing record
// instead of adding one. An empty text is stored like any other; the record is not deleted. The
// INSERT names no columns and therefore relies on STOKBIL having exactly two, the stock code
// first.
void saveFreeText(const std::string& code, const std::string& text) {
    const auto key = trim(code);
    TXQuery row;
    if (row.OpenSQL(sql("select bilgi from stokbil where stok_kodu = {}", key)))
        TXQuery{}.ExecSQL(sql("UPDATE STOKBIL SET BILGI = {} WHERE STOK_KODU = {}", text, key));
    else
        TXQuery{}.ExecSQL(sql("INSERT INTO STOKBIL VALUES ({},{})", key, text));
}

// Derives the card's serial switches from the first Seriparam record, or nothing when there is
// none. With URUN_BAZINDA and GIRIS_OTOMATIK at E, CIKIS_OTOMATIK at N and SERI_BAK at H, the
// entry switch becomes E with its box enabled, and the exit switch H with its box disabled.
std::optional<SerialDefaults> serialDefaults(const std::string& SERI_BAK) {
    TXQuery row;
    if (!row.OpenSQL(AddNoLockHint(sql("Select * From Seriparam")))) return std::nullopt;
    struct Switches {
        std::string entry;
        std::string exit;
        std::string byItem;
    };
    static const RecordTable<Switches> columns{
        {"GIRIS_OTOMATIK", &Switches::entry}, {"CIKIS_OTOMATIK", &Switches::exit}, {"URUN_BAZINDA", &Switches::byItem}};
    Switches read;
    columns.load(row, read);
    SerialDefaults defaults;
    const auto entry = trim(read.entry);
    const auto exit = trim(read.exit);
    // These two carry the parameters as read, trimmed only, and are filled even when the early
    // return below turns the item's own switches off.
    defaults.GIRIS_SERI = entry;
    defaults.CIKIS_SERI = exit;
    // Anything but E, an empty value included, means no setting by item: both switches go to H and
    // both boxes are locked, whatever the other two columns say.
    if (trim(read.byItem) != "E") {
        defaults.SERI_GIR_OT = defaults.SERI_CIK_OT = "H";
        defaults.entryBoxEnabled = defaults.exitBoxEnabled = false;
        return defaults;
    }
    defaults.SERI_GIR_OT = entry == "E" ? entry : "H";
    defaults.entryBoxEnabled = entry == "E";
    // The exit side is derived only when SERI_BAK is H. For another value SERI_CIK_OT and
    // exitBoxEnabled keep the initial values of SerialDefaults.
    if (trim(SERI_BAK) == "H") {
        defaults.SERI_CIK_OT = exit == "E" ? exit : "H";
        defaults.exitBoxEnabled = exit == "E";
    }
    return defaults;
}

} // namespace talvoren
