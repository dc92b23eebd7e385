/*
 * Turns rows of the line, notes and details tables into a TGnlKalem. KalemiVeriKumesindenOku is
 * the centre: it copies the plain columns, then works out the quantities and the first discount,
 * which depend on fields just copied or on the session. Notes and details are looked up by keys
 * taken from the line, so the line's own row must be read before them.
 */
#include "documents/storage/line_rows.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

// Since the currency reform an amount may be tiny, so a rate is stored tinier still.
constexpr double rateScale = 100'000;
constexpr double oldRateScale = 100;
constexpr double wholeRate = 100;

/// Read with the line, and written by rules of their own.
constexpr RecordColumn<TGnlKalem> loadedColumns[] = {
    column<&TGnlKalem::INCKEYNO>("INCKEYNO"),
    column<&TGnlKalem::rest, &LineRest::VADE_TARIHI>("VADE_TARIHI"),
};

// A stored value up to wholeRate / scale is a rate, a larger one an amount. When YTLSirket holds
// the limit is 0.001, so 0.00018 becomes a rate of 18 while 25 stays an amount of 25 and sets
// Isk_Flag. Otherwise the limit is 1, and 0.18 becomes 18. Rounding to ten significant digits
// removes what the multiplication adds in floating point.
void readFirstDiscount(double stored, TGnlKalem& line) {
    constexpr int rateDecimals = 10;
    const double scale = session().YTLSirket() ? rateScale : oldRateScale;
    const bool scaled = stored <= wholeRate / scale;
    line.SatIsk[1] = scaled ? roundSignificant(stored * scale, rateDecimals) : stored;
    line.rest.edit().Isk_Flag = session().YTLSirket() ? !scaled : line.SatIsk[1] > wholeRate;
}

void readQuantities(const TXKavSet& row, TGnlKalem& line) {
    // BolgeFark and loadedGCMik2 keep the stored figure, even where StHar_GCMik2 is reduced below.
    line.rest.edit().StHar_GCMik2 = line.rest.edit().BolgeFark = line.loadedGCMik2 = row["STHAR_GCMIK2"].AsFloat();
    if (line.rest->KoliStok) {
        line.rest.edit().KKMalF = row["KKMALF"].AsFloat();
        line.rest.edit().StHar_GCMik2 -= line.rest->KKMalF;
        return;
    }
    // A billed dispatch note moves no stock any more, and has parked its quantities.
    const bool parked = isBilledDispatchNote(BelgeTipiIndeksi(line.rest->StHar_FtIrSip, spareLetter::none, false));
    // STHAR_MALFISK has to be read first, as the stored quantity includes it: 12 stored with 2 of
    // them in STHAR_MALFISK gives a StHar_GCMik of 10.
    line.rest.edit().StHar_MalFisk = row[parked ? "F_YEDEK4" : "STHAR_MALFISK"].AsFloat();
    line.rest.edit().StHar_GCMik = row[parked ? "F_YEDEK3" : "STHAR_GCMIK"].AsFloat() - line.rest->StHar_MalFisk;
}

void readDescriptions(const TXKavSet& row, TGnlKalem& line) {
    // The movement query adds these columns only under certain parameters and kinds, so each may
    // be absent.
    if (const auto name = row.FindField("CLC_DEPO_ISMI");
        name && line.rest->documentLetter == spareLetter::localTransfer)
        line.rest.edit().CLC_DEPO_ISMI = name->AsString();
    if (const auto description = row.FindField("CLC_YAPACIK")) line.rest.edit().CLC_YAPACIK = description->AsString();
}

// The condition is never true, so the query knows the table's columns but holds no row.
void openEmpty(TXQuery& query, const std::string& table, std::vector<std::string> keys) {
    query.TableName = table;
    query.MasterFields = std::move(keys);
    query.OpenSQL(sql("Select * FROM {} Where 1=2", sqlName(table)));
}

} // namespace

// The inverse of readFirstDiscount: a rate of 18 is stored as 0.00018, or as 0.18 when YTLSirket
// does not hold. In the first case Isk_Flag alone marks an amount, in the second any value above
// 100 is one.
double storedFirstDiscount(const TGnlKalem& line) {
    const double discount = line.SatIsk[1];
    if (session().YTLSirket()) return line.rest->Isk_Flag ? discount : discount / rateScale;
    return discount > wholeRate ? discount : discount / oldRateScale;
}

void KalemiVeriKumesindenOku(const TXKavSet& row, TGnlKalem& line, bool clear) {
    if (clear) line = {};
    readColumns(row, line, plainLineColumns());
    // Needs STHAR_FTIRSIP from the columns above, and KoliStok as the caller left it, since that
    // is set from the row only further down.
    readQuantities(row, line);
    readFirstDiscount(row["STHAR_SATISK"].AsFloat(), line);
    readColumns(row, line, loadedColumns);
    line.Yed_Bf = line.StHar_BF;
    line.rest.edit().KoliStok = line.parcelLink == parcelHeadLink;
    if (company().EsnekYapi) line.rest.edit().YAPKOD = row["YAPKOD"].AsString();
    if (line.flags.has(LineFlag::joinedColumns)) readDescriptions(row, line);
    // Replaces the name from the stock card, so it must come after the card has been read.
    if (line.rest->EKALAN_NEDEN == '1') line.card.edit().MALADI = line.rest->EKALAN;
}

// When no row matches, the line is left as it was.
bool KalemOkuIncKeyNo(TXQuery& query, bool ofOrders, TGnlKalem& line, std::int32_t key) {
    if (!query.OpenSQL(sql("Select * From {}\r\nWhere IncKeyNo = {}\r\nAnd {}", sqlName(ofOrders ? "SipaTra" : "StHar"),
                           key, session().KapsamKosulu())))
        return false;
    KalemiVeriKumesindenOku(query, line);
    return true;
}

void SatirAciklamaOku(TXQuery& query, TGnlKalem& line) {
    line.notes.clear();
    if (query.OpenSQL(sql("Select * From SSATIRAC\r\nWhere Sube_Kodu={}\r\nAnd BgTip = {}\r\nAnd FatNo = {}\r\n"
                          "And CKod = {}\r\nAnd SiraNo = {}",
                          line.Sube_Kodu, line.rest->StHar_FtIrSip, line.rest->FisNo, line.rest->StHar_Aciklama,
                          line.Sira)))
        readColumns(query, line.notes.edit(), lineNoteColumns());
    // Every line of such a document has a row, most of them empty.
    line.notes.dropIfEmpty();
}

// TabloTipi is part of the key because RefIncKeyNo alone could match a line of another table. The
// record is opened for editing only once a row is found, so a line without one keeps empty
// details.
void KalemDetayOku(TXQuery& query, TGnlKalem& line) {
    const auto table = KalemDetayTabloTipi(line.rest->StHar_FtIrSip);
    line.details.clear();
    if (!query.OpenSQL(
            sql("Select * From KALEMDETAY\r\nWhere Sube_Kodu={}\r\nAnd TabloTipi = {}\r\nAnd RefIncKeyNo = {}",
                line.Sube_Kodu, table, line.INCKEYNO)))
        return;
    auto& details = line.details.edit();
    details.TABLOTIPI = table;
    details.INCKEYNO = query["INCKEYNO"].AsInteger();
    details.REFINCKEYNO = line.INCKEYNO;
    readColumns(query, details, lineDetailColumns());
}

void openLineNotes(TXQuery& query) {
    openEmpty(query, "SSATIRAC", {"Sube_Kodu", "BgTip", "FatNo", "CKod", "SiraNo"});
}

void openLineDetails(TXQuery& query) {
    openEmpty(query, "KALEMDETAY", {"Sube_Kodu", "TabloTipi", "REFINCKEYNO"});
}

} // namespace talvoren
