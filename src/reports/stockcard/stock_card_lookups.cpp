/*
 * Turns a lookup button of the card into a search window and returns the chosen key with the
 * control and column it belongs to. lookUp asks lookupOf for the window's settings and shows them
 * with ShowRehber. lookupOf finds the button's row in a constant table or, for the cost centre,
 * picks the row by the record's issue place; lookupFrom then adds the captions and a restriction
 * made from the record. The record is only read, so putting the answer in place is left to the
 * caller.
 */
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

/// What a lookup's window lists beside its key: the field type, the caption's number and the field.
struct Shown {
    int type = 0;
    // Zero marks an unused place in LookupSpec::shown, which lookupFrom skips.
    int caption = 0;
    const char* field = "";
};

// A new value also needs its case in restrictionOf, or the lookup lists its table without any
// condition.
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
    // Places that a row leaves out stay zero. lookupFrom holds one column more than this array,
    // for the key, so the two sizes have to change together.
    std::array<Shown, 4> shown;
    const char* control; ///< Empty when only the column takes the key.
    const char* column;  ///< Empty when only the edit takes it.
    int module = stockModule;
};

// lookupOf takes the first row whose button matches, so a second row for the same button would not
// be reached. Rows can share a table and differ in their target: both DovizRehberBtn rows list
// KUR, yet one fills ALIS_DOV_TIP and the other SAT_DOV_TIP. StokRehberBtn gives its key to the
// edit alone, UretRehBtn to the column alone.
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
// A letter's position is its row in costCentres: A stands at 2, the MALIANAG row. A new place has
// to be added to both at the same position, or the index picks another table or runs past the
// array.
constexpr std::string_view issuePlaces = "MSAGF";

/// The captions of the warehouse and price-code lookups are the working module's.
bool sessionCaption(std::string_view button) {
    return button == "DepoRehberBtn" || button == "fytkodbut";
}

// Builds the condition from the record as it stands at the call, so the list of rbYapKod follows
// the linked item and the unit lists follow the item's code. An empty result means no condition.
std::string restrictionOf(Restriction restriction, const StockRecord& record) {
    switch (restriction) {
    case Restriction::none: return {};
    case Restriction::workplace: return SqlWorkplaceMarker().str();
    case Restriction::branch: return session().KapsamKosulu().str();
    // In SQL a comparison with NULL is not true, so rows whose URETICI_KODU is NULL drop out here.
    case Restriction::manufacturer: return sql("URETICI_KODU <> {}", std::string{}).str();
    case Restriction::linkedItem: return sql("YPLNDRSTOKKOD={}", record.text("BAGLISTOKKOD")).str();
    case Restriction::itemUnits: return sql("Tip={} And Kod ={}", "S", record.text("STOK_KODU")).str();
    }
    return {};
}

// Turns a row of the tables above into a window ready to show. Control and column travel along
// unchanged, so that lookUp can name the target of the chosen key.
StockCard::Lookup lookupFrom(const LookupSpec& spec, const StockRecord& record) {
    // The two sessionCaption buttons look their numbers up in currentModule, whatever spec.module
    // says. Title and columns share the module chosen here.
    const int module = sessionCaption(spec.button) ? currentModule : spec.module;
    StockCard::Lookup lookup{.sheet = {.table = spec.table,
                                       .restriction = restrictionOf(spec.restriction, record),
                                       .caption = message(spec.title, module)},
                             .control = spec.control,
                             .column = spec.column};
    // The key takes place 0 and the shown fields follow from 1. StokRehberBtn fills places 0 and 1
    // and leaves 2 to 4 at their defaults; rbYapKod fills all five.
    std::array<TableLookupColumn, 5> columns{
        TableLookupColumn{spec.key, message(spec.keyCaption, module), spec.keyType}};
    for (std::size_t index = 0; index < spec.shown.size(); ++index) {
        const auto& [type, caption, field] = spec.shown[index];
        if (caption != 0) columns[index + 1] = {field, message(caption, module), type};
    }
    setLookupColumns(lookup.sheet, std::move(columns), 0);
    return lookup;
}

} // namespace

// Returns nothing for an unknown button, and for the cost centre's button when the record's issue
// place is not among issuePlaces.
std::optional<StockCard::Lookup> StockCard::lookupOf(const std::string& button, const StockRecord& record) const {
    if (button == "rhbrMsrfMrk") {
        // S gives 1, the STSABIT row. An empty place gives a zero letter, which is not found.
        const auto place = issuePlaces.find(letterAt(record.text("STSABITEK.AMBARCIKISYERI"), 1));
        if (place == std::string_view::npos) return std::nullopt;
        return lookupFrom(costCentres[place], record);
    }
    for (const auto& spec : lookups)
        if (spec.button == button) return lookupFrom(spec, record);
    return std::nullopt;
}

// An empty answer has three causes that the caller cannot tell apart: no lookup for the button, no
// key chosen, or a failed cost group window. Other failures reach the caller as exceptions.
std::optional<StockLookupAnswer> StockCard::lookUp(const std::string& button, const StockRecord& record) {
    const auto lookup = lookupOf(button, record);
    if (!lookup) return std::nullopt;
    std::string chosen;
    try {
        chosen = ShowRehber(lookup->sheet);
    } catch (const std::exception&) {
        // Swallowing the error leaves chosen empty, so the test below ends the call as if nothing
        // had been picked.
        if (button != "MaliGrupRehBtn") throw; // the cost group's lookup ignores its errors
    }
    if (chosen.empty()) return std::nullopt;
    return StockLookupAnswer{chosen, lookup->control, lookup->column};
}

} // namespace talvoren
