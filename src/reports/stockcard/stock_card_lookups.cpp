#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/environment.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/numbers.hpp"
#include "reports/stockcard/stock_card.hpp"

#include <array>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr int invoiceModule = 1;
// Field types of the class library, by which a lookup's search reads what is typed.
constexpr int textField = 1;
constexpr int smallField = 2;
constexpr int dateField = 9;

std::string message(int number, int module = stockModule) {
    return ModuleMessageText(number, module);
}

bool rowFound(const SqlText& statement) {
    return TXQuery{}.OpenSQL(AddNoLockHint(statement));
}

/// What a lookup's window lists beside its key: the field type, the caption's number and the field.
struct Shown {
    int type = 0;
    int caption = 0;
    const char* field = "";
};

enum class Restriction { none, workplace, branch, manufacturer, linkedItem, itemUnits };

/// One lookup button of the card: its table and key, what it shows and where the chosen key goes.
struct LookupSpec {
    const char* button;
    const char* table;
    const char* key;
    int keyCaption;
    int keyType;
    Restriction restriction;
    int title;
    std::array<Shown, 4> shown;
    const char* control; ///< Empty when only the column takes the key.
    const char* column;  ///< Empty when only the edit takes it.
    int module = stockModule;
};

constexpr LookupSpec lookups[] = {
    {"StokRehberBtn",
     "STSABIT",
     "STOK_KODU",
     506,
     textField,
     Restriction::workplace,
     498,
     {{{1, 507, "STOK_ADI"}}},
     "STOK_KODUDB",
     ""},
    {"CariRehberBtn",
     "CASABIT",
     "CARI_KOD",
     587,
     textField,
     Restriction::none,
     497,
     {{{1, 1044, "CARI_ISIM"}}},
     "SATICI_KODU",
     "SATICI_KODU"},
    {"MuhDetayRehberBtn",
     "STMUHDETAY",
     "MUH_DETAYKOD",
     1045,
     smallField,
     Restriction::branch,
     496,
     {{{1, 772, "SATIS_HESABI"}, {1, 770, "ALIS_HESABI"}, {1, 1746, "S_YEDEK1"}}},
     "MUH_DETAYKODU",
     "MUH_DETAYKODU"},
    {"StokGrpRehberBtn",
     "STGRUP",
     "GRUP_KOD",
     521,
     textField,
     Restriction::none,
     495,
     {{{1, 828, "GRUP_ISIM"}}},
     "GRUP_KODU",
     "GRUP_KODU"},
    {"StokKod1RehberBtn",
     "STOKKOD1",
     "GRUP_KOD",
     522,
     textField,
     Restriction::none,
     494,
     {{{1, 682, "GRUP_ISIM"}}},
     "KOD_1",
     "KOD_1"},
    {"StokKod2RehberBtn",
     "STOKKOD2",
     "GRUP_KOD",
     523,
     textField,
     Restriction::none,
     493,
     {{{1, 684, "GRUP_ISIM"}}},
     "KOD_2",
     "KOD_2"},
    {"SpeedButton3",
     "STOKKOD3",
     "GRUP_KOD",
     1749,
     textField,
     Restriction::none,
     1934,
     {{{1, 1750, "GRUP_ISIM"}}},
     "KOD_3",
     "KOD_3"},
    {"SpeedButton2",
     "STOKKOD4",
     "GRUP_KOD",
     1751,
     textField,
     Restriction::none,
     1935,
     {{{1, 1752, "GRUP_ISIM"}}},
     "KOD_4",
     "KOD_4"},
    {"SpeedButton4",
     "STOKKOD5",
     "GRUP_KOD",
     1753,
     textField,
     Restriction::none,
     1936,
     {{{1, 1754, "GRUP_ISIM"}}},
     "KOD_5",
     "KOD_5"},
    {"SpeedButton1",
     "STHACIM",
     "GRUP_KOD",
     1496,
     textField,
     Restriction::none,
     1500,
     {{{1, 828, "GRUP_ISIM"}}},
     "dbHacimKodu",
     "S_YEDEK2"},
    {"DovizRehberBtn1",
     "KUR",
     "SIRA",
     590,
     smallField,
     Restriction::none,
     499,
     {{{1, 1046, "ISIM"}}},
     "ALIS_DOV_TIP",
     "ALIS_DOV_TIP"},
    {"DovizRehberBtn2",
     "KUR",
     "SIRA",
     590,
     smallField,
     Restriction::none,
     499,
     {{{1, 1046, "ISIM"}}},
     "SAT_DOV_TIP",
     "SAT_DOV_TIP"},
    {"UretRehBtn",
     "STSABIT",
     "URETICI_KODU",
     519,
     textField,
     Restriction::manufacturer,
     1076,
     {{{1, 506, "STOK_KODU"}}},
     "",
     "URETICI_KODU"},
    {"MaliGrupRehBtn",
     "MALIGRUP",
     "GRUPKOD",
     486,
     textField,
     Restriction::none,
     485,
     {{{1, 487, "ISIM"}}},
     "",
     "STSABITEK.MGRUP"},
    {"DepoRehberBtn",
     "STOKDP",
     "DEPO_KODU",
     556,
     smallField,
     Restriction::branch,
     492,
     {{{1, 646, "DEPO_ISMI"}}},
     "DEPO_KODU",
     "DEPO_KODU"},
    {"fytkodbut",
     "STOKFIATKOD",
     "FIYATKODU",
     1202,
     textField,
     Restriction::none,
     1212,
     {{{1, 592, "ACIKLAMA"}}},
     "fiyatkodu",
     "FIYATKODU"},
    {"rbBagliStokKod",
     "ESNYAPSTSABIT",
     "STOK_KODU",
     506,
     textField,
     Restriction::workplace,
     498,
     {{{1, 507, "STOK_ADI"}}},
     "dbBagliStokKod",
     "BAGLISTOKKOD"},
    {"rbYapKod",
     "ESNYAPMASEKR",
     "YAPKOD",
     1983,
     textField,
     Restriction::linkedItem,
     1988,
     {{{1, 1987, "CLC_STOK_ADI"},
       {dateField, 1986, "GECBITTAR"},
       {dateField, 1985, "GECBASTAR"},
       {1, 1984, "YAPACIK"}}},
     "dbYapKod",
     "YAPKOD"},
    {"NROlcuBirimi",
     "STBIRIM",
     "OLCUBIRIMI",
     757,
     textField,
     Restriction::itemUnits,
     2074,
     {{{1, 592, "ACIKLAMA"}}},
     "OlcuBirimi",
     ""},
    {"NROlcuBr1",
     "STBIRIM",
     "OLCUBIRIMI",
     757,
     textField,
     Restriction::itemUnits,
     2074,
     {{{1, 592, "ACIKLAMA"}}},
     "neOlcuBr1",
     ""},
    {"NROlcuBr2",
     "STBIRIM",
     "OLCUBIRIMI",
     757,
     textField,
     Restriction::itemUnits,
     2074,
     {{{1, 592, "ACIKLAMA"}}},
     "neOlcuBr2",
     ""},
};

// The cost centre's lookup follows the issue place, in the order of its list.
constexpr LookupSpec costCentres[] = {
    {"rhbrMsrfMrk",
     "MASRAF",
     "MKOD",
     1171,
     textField,
     Restriction::none,
     1805,
     {{{1, 1461, "SATMUHKOD"}, {1, 1173, "MUHKOD"}, {1, 731, "ACIKLAMA"}}},
     "dbedtMsrfMrk",
     "STSABITEK.AMBARMASRAF",
     invoiceModule},
    {"rhbrMsrfMrk",
     "STSABIT",
     "STOK_KODU",
     1039,
     textField,
     Restriction::none,
     1806,
     {{{1, 1575, "STOK_ADI"}}},
     "dbedtMsrfMrk",
     "STSABITEK.AMBARMASRAF",
     invoiceModule},
    {"rhbrMsrfMrk",
     "MALIANAG",
     "ANAKOD",
     1937,
     textField,
     Restriction::none,
     1807,
     {{{1, 1938, "ANAISMI"}}},
     "dbedtMsrfMrk",
     "STSABITEK.AMBARMASRAF",
     invoiceModule},
    {"rhbrMsrfMrk",
     "MALIGRUP",
     "GRUPKOD",
     862,
     textField,
     Restriction::none,
     1808,
     {{{1, 841, "ISIM"}}},
     "dbedtMsrfMrk",
     "STSABITEK.AMBARMASRAF",
     invoiceModule},
    {"rhbrMsrfMrk",
     "CASABIT",
     "CARI_KOD",
     943,
     textField,
     Restriction::none,
     1804,
     {{{1, 1122, "CARI_ISIM"}}},
     "dbedtMsrfMrk",
     "STSABITEK.AMBARMASRAF",
     invoiceModule},
};
constexpr std::string_view issuePlaces = "MSAGF";

/// The captions of the warehouse and price-code lookups are the working module's.
bool sessionCaption(std::string_view button) {
    return button == "DepoRehberBtn" || button == "fytkodbut";
}

std::string restrictionOf(Restriction restriction, const StockRecord& record) {
    switch (restriction) {
    case Restriction::none: return {};
    case Restriction::workplace: return SqlWorkplaceMarker().str();
    case Restriction::branch: return session().KapsamKosulu().str();
    case Restriction::manufacturer: return sql("URETICI_KODU <> {}", std::string{}).str();
    case Restriction::linkedItem: return sql("YPLNDRSTOKKOD={}", record.text("BAGLISTOKKOD")).str();
    case Restriction::itemUnits: return sql("Tip={} And Kod ={}", "S", record.text("STOK_KODU")).str();
    }
    return {};
}

StockCard::Lookup lookupFrom(const LookupSpec& spec, const StockRecord& record) {
    const int module = sessionCaption(spec.button) ? currentModule : spec.module;
    StockCard::Lookup lookup{.sheet = {.table = spec.table,
                                       .restriction = restrictionOf(spec.restriction, record),
                                       .caption = message(spec.title, module)},
                             .control = spec.control,
                             .column = spec.column};
    std::array<TableLookupColumn, 5> columns{
        TableLookupColumn{spec.key, message(spec.keyCaption, module), spec.keyType}};
    for (std::size_t index = 0; index < spec.shown.size(); ++index) {
        const auto& [type, caption, field] = spec.shown[index];
        if (caption != 0) columns[index + 1] = {field, message(caption, module), type};
    }
    setLookupColumns(lookup.sheet, std::move(columns), 0);
    return lookup;
}

std::int32_t sessionPlant() {
    return company().IsletmeKodu;
}

/// Adds a group code that was typed but is missing: with the session's plant and branch, else, for a table without
/// branches, with its plant alone. The second failure is raised.
void addGroupCode(const std::string& table, const std::string& code) {
    try {
        TXQuery{}.ExecSQL(sql("INSERT INTO {} (GRUP_KOD,ISLETME_KODU,SUBE_KODU) VALUES ({},{},{})", sqlName(table),
                              code, sessionPlant(), std::int32_t{session().GetSubeKodu()}));
    } catch (const EDatabaseError&) {
        TXQuery{}.ExecSQL(
            sql("INSERT INTO {} (GRUP_KOD,ISLETME_KODU) VALUES ({},{})", sqlName(table), code, sessionPlant()));
    }
}

std::string groupName(const std::string& table, const std::string& code) {
    TXQuery row;
    return row.OpenSQL(
               AddNoLockHint(sql("SELECT GRUP_KOD,Grup_isim FROM {} WHERE (GRUP_KOD = {})", sqlName(table), code)))
               ? row["Grup_isim"].AsString()
               : std::string{};
}

std::string supplierName(const std::string& code) {
    TXQuery row;
    return row.OpenSQL(AddNoLockHint(sql("SELECT CARI_KOD,CARI_ISIM FROM CASABIT WHERE (CARI_KOD = {})", code)))
               ? trim(row["CARI_ISIM"].AsString())
               : std::string{};
}

/// The report code's table by the control: KOD_1 is STOKKOD1.
std::string reportCodeTable(const std::string& control) {
    return "STOKKOD" + control.substr(4);
}

bool isReportCode(const std::string& control) {
    return control.size() == 5 && control.starts_with("KOD_") && control[4] >= '1' && control[4] <= '5';
}

} // namespace

std::optional<StockCard::Lookup> StockCard::lookupOf(const std::string& button, const StockRecord& record) const {
    if (button == "rhbrMsrfMrk") {
        const auto place = issuePlaces.find(letterAt(record.text("STSABITEK.AMBARCIKISYERI"), 1));
        if (place == std::string_view::npos) return std::nullopt;
        return lookupFrom(costCentres[place], record);
    }
    for (const auto& spec : lookups)
        if (spec.button == button) return lookupFrom(spec, record);
    return std::nullopt;
}

std::optional<StockLookupAnswer> StockCard::lookUp(const std::string& button, const StockRecord& record) {
    const auto lookup = lookupOf(button, record);
    if (!lookup) return std::nullopt;
    std::string chosen;
    try {
        chosen = ShowRehber(lookup->sheet);
    } catch (const std::exception&) {
        if (button != "MaliGrupRehBtn") throw; // the cost group's lookup ignores its errors
    }
    if (chosen.empty()) return std::nullopt;
    return StockLookupAnswer{chosen, lookup->control, lookup->column};
}

bool StockCard::detailCodeValid(std::int32_t detail) {
    if (companyLetter("LOKAL_MUH", lokalMuh_) == 'E') return true;
    return rowFound(sql("SELECT MUH_DETAYKOD FROM STMUHDETAY WHERE (MUH_DETAYKOD = {})", detail));
}

bool StockCard::issuePlaceValid(const std::string& place, const std::string& code) {
    if (code.empty()) return true;
    switch (letterAt(place, 1)) {
    case 'A': return rowFound(sql("Select AnaKod, AnaIsmi From MaliAnag\r\nWhere AnaKod = {}", code));
    case 'G': return rowFound(sql("Select GRUPKOD, Isim From MaliGrup\r\nWhere GrupKod = {}", code));
    case 'M': return rowFound(sql("Select MKod, MuhKod , ACIKLAMA From Masraf\r\nWhere MKod = {}", code));
    case 'S': return rowFound(sql("Select Stok_Kodu, Stok_Adi From StSabit\r\nWhere Stok_Kodu = {}", code));
    case 'F': return true;
    default: return false;
    }
}

char StockCard::companyLetter(const char* column, char& cache) {
    if (cache != 0) return cache;
    TXQuery row;
    try {
        const auto found =
            row.OpenSQL(sql("SELECT {} FROM SFATUPRM WHERE {}", sqlName(column), session().KapsamKosulu()));
        const auto letter = found ? upperAscii(letterAt(trim(row.Fields(0).AsString()), 1)) : '\0';
        cache = letter == '\0' ? 'H' : letter;
    } catch (const EDatabaseError&) {
        return 'H'; // answered for this call alone
    }
    return cache;
}

StockFieldCheck StockCard::leaveGroup(const std::string& table, const std::string& code, bool entryForm) {
    StockFieldCheck check;
    TXQuery row;
    if (row.OpenSQL(
            AddNoLockHint(sql("SELECT GRUP_KOD,Grup_isim FROM {} WHERE (GRUP_KOD = {})", sqlName(table), code)))) {
        check.name = row["Grup_isim"].AsString();
        return check;
    }
    if (entryForm) {
        check.openGroupEntry = true;
        return check;
    }
    addGroupCode(table, code);
    return check;
}

StockFieldCheck StockCard::leave(const std::string& control, const std::string& typed, const StockRecord& record) {
    const auto text = trim(typed);
    StockFieldCheck check;
    const auto refused = [] { return StockFieldCheck{.accepted = false}; };
    if (control == "MUH_DETAYKODU") {
        if (text.empty() || text == "0") return check;
        const auto detail = tryParseInteger(text);
        if (!detail || !std::in_range<std::int32_t>(*detail) || !detailCodeValid(static_cast<std::int32_t>(*detail)))
            return refused();
    } else if (control == "SATICI_KODU") {
        if (text.empty() || !context_->stock().isOn("SATICI")) return check;
        if (!rowFound(sql("SELECT CARI_KOD,CARI_ISIM FROM CASABIT WHERE (CARI_KOD = {})", text))) return refused();
        check.name = supplierName(text);
    } else if (control == "GRUP_KODU") {
        if (text.empty()) return check;
        return leaveGroup("STGRUP", text, context_->stock().isOn("ING_ISIM"));
    } else if (isReportCode(control)) {
        if (text.empty()) return check;
        try {
            return leaveGroup(reportCodeTable(control), text, false);
        } catch (const EDatabaseError& error) {
            check.message = message(1764) + "\r\n" + error.what();
        }
    } else if (control == "dbHacimKodu") {
        if (text.empty()) return check;
        if (!rowFound(sql("SELECT GRUP_KOD FROM STHACIM WHERE (GRUP_KOD = {})", text))) addGroupCode("STHACIM", text);
    } else if (control == "MGRUP") {
        const auto kind = letterAt(record.text("STSABITEK.TUR"), 1);
        if (text.empty() || (kind != 'Y' && kind != 'M')) return check;
        if (!rowFound(sql("SELECT GRUPKOD FROM MALIGRUP WHERE (GRUPKOD = {})", text))) return refused();
    } else if (control == "ALIS_DOV_TIP" || control == "SAT_DOV_TIP") {
        if (text.empty() || text == "0") return check;
        const auto currency = tryParseInteger(text);
        TXQuery query;
        const auto name =
            currency && std::in_range<int>(*currency) ? KurIsmiAl(query, static_cast<int>(*currency)) : std::nullopt;
        if (!name) return refused();
        check.name = *name;
    } else if (control == "dbBagliStokKod") {
        const auto linked = record.text("BAGLISTOKKOD");
        if (linked.empty() || !company().EsnekYapi) return check;
        if (!rowFound(sql("SELECT STOK_KODU FROM ESNYAPSTSABIT WHERE STOK_KODU={}", linked) + SqlWorkplaceMarker()))
            return refused();
    } else if (control == "dbYapKod") {
        const auto configuration = record.text("YAPKOD");
        if (configuration.empty() || !company().EsnekYapi) return check;
        if (!rowFound(sql("SELECT YAPKOD FROM ESNYAPMASEKR WHERE YAPKOD={}\r\nAND YPLNDRSTOKKOD={}", configuration,
                          record.text("BAGLISTOKKOD"))))
            return refused();
    } else if (control == "dbedtMsrfMrk") {
        if (!issuePlaceValid(record.text("STSABITEK.AMBARCIKISYERI"), text)) return refused();
    } else if (control == "ToplamPuan") {
        const auto unit = record.number("L_YEDEK9");
        const auto value = record.number("F_YEDEK4");
        if (unit != 0 && value != 0 && unit > value) return refused();
    }
    return check;
}

std::vector<std::pair<std::string, std::string>> StockCard::codeNames(const StockRecord& record) {
    std::vector<std::pair<std::string, std::string>> names;
    const auto supplier = record.text("SATICI_KODU");
    names.emplace_back("SATICI_ISIM", supplier.empty() ? std::string{} : supplierName(supplier));
    const auto group = record.text("GRUP_KODU");
    names.emplace_back("GRUP_ISIM", group.empty() ? std::string{} : groupName("STGRUP", group));
    for (int number = 1; number <= 5; ++number) {
        const auto control = "KOD_" + std::to_string(number);
        const auto code = record.text(control);
        names.emplace_back(control + "_ISIM", code.empty() ? std::string{} : groupName(reportCodeTable(control), code));
    }
    return names;
}

} // namespace talvoren
