/*
 * Turns the current row of an item's planning data into the item's record or into one of its
 * source lines. Columns are read by position, so PlanningColumn, the names below and the row
 * itself must keep one order. Many values come in an A, a B and a C column; a source line takes
 * them from the first set that is filled in, while the item's record uses C alone. Nothing here
 * moves the row, which the caller has to place.
 */
#include "mrp/engines/planning_rows.hpp"

#include "core/data/dataset.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {

// clang-format off
const std::array<const char*, OTOREC + 1> planningColumnNames{
    "ADAGITIM_ORANI", "AMINSIPARISMIKTARI", "ALOT_SIZE", "ASIPARIS_POLITIKA", "BMINSIPARISMIKTARI", "BLOT_SIZE",
    "BSIPARIS_POLITIKA", "CMINSIPARISMIKTARI", "CLOT_SIZE", "CSIPARIS_POLITIKA", "EMAMULMU", "BCARI_KOD",
    "ANAKLIYE_SURESI", "BNAKLIYE_SURESI", "CNAKLIYE_SURESI", "CASGARI_STOK", "ESNMAMULMU", "ESNSTOK_PLANLANACAK",
    "ESNFORMUL_TOPLAMI", "AYUKLEME_PERIYOD_TIPI", "BYUKLEME_PERIYOD_TIPI", "CYUKLEME_PERIYOD_TIPI", "AYUKLEME_GUNU",
    "BYUKLEME_GUNU", "CYUKLEME_GUNU", "ATEDARIK_SURESI", "BTEDARIK_SURESI", "CTEDARIK_SURESI", "CTEDARIK_SURESI",
    "AHABER_PERIYOD_TIPI", "BHABER_PERIYOD_TIPI", "CHABER_PERIYOD_TIPI", "YAPKOD", "AEXTRAINFO", "BEXTRAINFO",
    "CEXTRAINFO", "BASTARA", "BASTARB", "BASTARC", "ONCELIKA", "ONCELIKB", "ONCELIKC", "KAPASITEPERYOTTIPIA",
    "KAPASITEPERYOTTIPIB", "KAPASITEPERYOTTIPIC", "KAPASITEA", "KAPASITEB", "KAPASITEC", "AZAMI_STOK",
    "ATEDARIK_MIKTARI", "BTEDARIK_MIKTARI", "CTEDARIK_MIKTARI", "AFASON", "OTOREC"};
// clang-format on

namespace {

/// The columns of one value in the A, B and C sets.
struct Sets {
    int a, b, c;
    int of(int set) const { return set == 0 ? a : set == 1 ? b : c; }
};

double number(const TXKavSet& row, int column) {
    return row.Fields(column).AsFloat();
}
std::string text(const TXKavSet& row, int column) {
    return row.Fields(column).AsString();
}
char letter(const TXKavSet& row, int column, char fallback) {
    return FirstCharOf(text(row, column), fallback);
}
/// A whole number of days; ERangeError outside 0 to 255.
std::uint8_t byteOf(const TXKavSet& row, int column) {
    return narrow<std::uint8_t>(row.Fields(column).AsInteger());
}

// Zero means not filled in: 0, 12 and 5 give 12, and a 0 in A cannot override a value in C.
double firstNonZero(const TXKavSet& row, Sets sets) {
    for (int set = 0; set < 3; ++set)
        if (const auto value = number(row, sets.of(set)); value != 0) return value;
    return 0;
}

// Only the chosen column is narrowed to a byte, so a value over 255 in a later set does no harm
// once an earlier one is taken.
std::uint8_t firstNonZeroByte(const TXKavSet& row, Sets sets) {
    for (int set = 0; set < 3; ++set)
        if (row.Fields(sets.of(set)).AsFloat() != 0) return byteOf(row, sets.of(set));
    return 0;
}

/// The first set that the test picks, else C.
int setWhere(auto&& picks) {
    // C is not tested, since it is the answer when A and B fail; its values are then used even if
    // they are empty.
    for (int set = 0; set < 2; ++set)
        if (picks(set)) return set;
    return 2;
}

char orderPolicy(const TXKavSet& row) {
    // An "S" in A or B wins. Any other letter there is ignored and C decides: "K", "L" and "P"
    // give 'P'.
    if (text(row, ASIPARIS_POLITIKA) == "S" || text(row, BSIPARIS_POLITIKA) == "S") return 'S';
    return letter(row, CSIPARIS_POLITIKA, 'K');
}

void readShipping(const TXKavSet& row, TTedarikciPlanRec& line) {
    const Sets type{AYUKLEME_PERIYOD_TIPI, BYUKLEME_PERIYOD_TIPI, CYUKLEME_PERIYOD_TIPI};
    const Sets day{AYUKLEME_GUNU, BYUKLEME_GUNU, CYUKLEME_GUNU};
    const Sets calendar{AEXTRAINFO, BEXTRAINFO, CEXTRAINFO};
    // Period type, day and calendar are taken from one set, so they belong together. A type alone
    // does not choose a set: with day 0 and no calendar in A and day 3 in B, all three values come
    // from B.
    const int set =
        setWhere([&](int each) { return number(row, day.of(each)) != 0 || !text(row, calendar.of(each)).empty(); });
    line.YuklemePeriyotTipi = letter(row, type.of(set), 'G');
    line.YuklemeGunu = byteOf(row, day.of(set));
    line.EkBilgi = text(row, calendar.of(set));
}

void readLeadTime(const TXKavSet& row, TTedarikciPlanRec& line) {
    const Sets type{AHABER_PERIYOD_TIPI, BHABER_PERIYOD_TIPI, CHABER_PERIYOD_TIPI};
    const Sets days{ATEDARIK_SURESI, BTEDARIK_SURESI, CTEDARIK_SURESI};
    const Sets quantity{ATEDARIK_MIKTARI, BTEDARIK_MIKTARI, CTEDARIK_MIKTARI};
    // The days alone choose the set, and the quantity follows them. With 0 days and quantity 50 in
    // A, and 7 days and quantity 20 in B, the line gets 7 and 20.
    const int set = setWhere([&](int each) { return number(row, days.of(each)) != 0; });
    line.HaberPeriyotTipi = letter(row, type.of(set), 'G');
    line.TedarikSuresi = number(row, days.of(set));
    line.TedarikMiktari = number(row, quantity.of(set));
}

void readCapacity(const TXKavSet& row, TTedarikciPlanRec& line) {
    const Sets type{KAPASITEPERYOTTIPIA, KAPASITEPERYOTTIPIB, KAPASITEPERYOTTIPIC};
    const Sets capacity{KAPASITEA, KAPASITEB, KAPASITEC};
    for (int set = 0; set < 3; ++set) {
        // A capacity counts only together with its period type. Here C is no default: if no set
        // has both, the line keeps the values it was made with.
        if (number(row, capacity.of(set)) == 0 || text(row, type.of(set)).empty()) continue;
        line.KapasitePeriyotTipi = letter(row, type.of(set), 'A');
        line.Kapasite = number(row, capacity.of(set));
        return;
    }
}

std::uint8_t methodOf(const TXKavSet& row, std::string_view column) {
    // These columns are not in PlanningColumn and are looked up by name; a row without the column
    // gives 0.
    const auto field = row.FindField(column);
    return field ? YontemKodu(FirstCharOf(field->AsString(), 'V')) : 0;
}

} // namespace

TStokMas StokKaydiOku(const TXKavSet& row) {
    TStokMas item;
    item.Mamul = letter(row, ESNMAMULMU, 'H');
    item.Planlanacak = letter(row, ESNSTOK_PLANLANACAK, 'E');
    // A total of 0 is taken as 1.
    item.FormulToplami = number(row, ESNFORMUL_TOPLAMI) == 0 ? 1 : number(row, ESNFORMUL_TOPLAMI);
    item.AsgariStok = number(row, CASGARI_STOK);
    item.AzamiStok = number(row, AZAMI_STOK);
    // Two columns bear the name CTEDARIK_SURESI, so only the position tells the item's own from
    // the one that readLeadTime uses.
    item.TedarikSuresi = number(row, CTEDARIK_SURESI_KALEM);
    item.TedarikMiktari = number(row, CTEDARIK_MIKTARI);
    item.YapKod = text(row, YAPKOD);
    // Mamul must have been read by now, because the mark counts only for an item whose Mamul is
    // 'E'.
    item.OtoRec = text(row, OTOREC) == "E" && item.Mamul == 'E';
    item.IsemriYontemi = methodOf(row, "ISEMRI_YONTEM");
    item.SatSipYontemi = methodOf(row, "SAT_SIP_YONTEM");
    // A value such as 300 does not fit a byte and throws ERangeError, so the whole record fails to
    // load.
    item.NakliyeSuresi = byteOf(row, CNAKLIYE_SURESI);
    item.YuklemePeriyotTipi = letter(row, CYUKLEME_PERIYOD_TIPI, 'G');
    item.YuklemeGunu = byteOf(row, CYUKLEME_GUNU);
    item.EkBilgi = text(row, CEXTRAINFO);
    return item;
}

std::unique_ptr<TTedarikciPlanRec> TedarikciSatiriOku(const TXKavSet& row) {
    auto line = std::make_unique<TTedarikciPlanRec>();
    line->DagitimOrani = number(row, ADAGITIM_ORANI);
    line->CariKodu = text(row, BCARI_KOD);
    line->MinSiparisMiktari = firstNonZero(row, {AMINSIPARISMIKTARI, BMINSIPARISMIKTARI, CMINSIPARISMIKTARI});
    line->SiparisPolitikasi = orderPolicy(row);
    line->LotMiktari = firstNonZero(row, {ALOT_SIZE, BLOT_SIZE, CLOT_SIZE});
    // This column holds a number, unlike ESNMAMULMU, which holds a letter.
    line->Uretim = number(row, EMAMULMU) == 1;
    line->NakliyeSuresi = firstNonZeroByte(row, {ANAKLIYE_SURESI, BNAKLIYE_SURESI, CNAKLIYE_SURESI});
    readShipping(row, *line);
    readLeadTime(row, *line);
    readCapacity(row, *line);
    line->Fason = letter(row, AFASON, 'H') == 'E';
    return line;
}

} // namespace talvoren
