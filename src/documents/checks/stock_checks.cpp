/*
 * Answers stock questions about a document from the database: an item's balance, what its contract
 * has left, whether tracked lines have their serial numbers and whether quality control has
 * accepted a line. The serial check first settles whether serials belong on this document at all,
 * and only then queries line by line. The two quality-control readers catch database errors and
 * fall back to opposite answers, true for where serials are entered and false for a line's
 * acceptance.
 */
#include "documents/checks/stock_checks.hpp"

#include "core/parameters/company.hpp"
#include "documents/storage/lookups.hpp"
#include "stock/commitments/contracts.hpp"
#include "stock/serials/quality_control.hpp"

namespace talvoren {
namespace {

// A document that is not an invoice gets the account alone, without note numbers. The code follows
// the invoice's side, so a sales invoice looks for sales dispatch notes.
BilledDispatchNotes billedNotesOf(const TGnlFat& document) {
    BilledDispatchNotes notes{document.Ust.CARI_KODU, 0, {}};
    if (!isInvoice(document.kind())) return notes;

    notes.code = codeOf(SatisBelgesiMi(document.kind()) ? DocumentKind::salesDispatch : DocumentKind::purchaseDispatch);
    for (auto& note : document.Kalemler.IrsaliyeListesi(SourceKind::dispatchNote))
        notes.numbers.push_back(std::move(note.number));
    return notes;
}

bool checksSerials(TGnlFat& document) {
    // A kept dispatch note hands its serial numbers over only after its invoice is saved.
    const bool takesThemLater = document.has(DocumentOption::convertingDispatchNote) && document.Prm.IrsSaklansin.on();
    // The quality-control lookup stands last, so its query runs only when the conditions held in
    // memory are met.
    return company().tracksSerials && document.CariListesi && !takesThemLater &&
           KaliteKontrolSeriBelgedeMi(document.Query, document.kind(), document.Ust.TIPI);
}

// Free and export quantities count as well as StHar_GCMik, so a line whose goods all stand in
// EXPORTMIK still needs serials, while one without any quantity does not. The SERITRA query comes
// last and runs only for tracked lines.
bool lacksSerials(TGnlFat& document, const TGnlKalem& line) {
    return line.card->SeriTakibi == 'E' &&
           line.rest->StHar_GCMik + line.rest->StHar_MalFisk + line.rest->EXPORTMIK > 0 &&
           DepoYedekKoduGetir(document.Query, line.rest->Depo_Kodu, document.Prm.SERIFATURADAMI.off()) &&
           !document.Query.OpenSQL(sql("SELECT SERI_NO FROM SERITRA WHERE STRA_INC = {}", line.INCKEYNO));
}

} // namespace

double StokBakiyesiGetir(const TGnlFat& document, TXQuery& query, const StockPlace& place, BalanceOptions options) {
    // Replaces any decimals that the caller has set in the options.
    options.decimals = document.Nds[TNDSTip::ndsMiktar];
    return StokBakiyesiGetir(query, place, options);
}

double BaglantiKalanTutari(TGnlFat& document) {
    TXQuery query;
    const CommitmentScope scope{
        .direction = directionOf(document.kind()), .contract = document.Ust.Bag_Tutar, .directTables = true};
    return BaglantiKalanTutari(query, scope, true, billedNotesOf(document));
}

// LineIndex is written only when the result is false. It is then the zero-based index of the first
// line that lacks serials, and later lines are not examined.
bool SeriNumaralariTamMi(TGnlFat& document, int& LineIndex) {
    if (!checksSerials(document)) return true;
    for (int index = 0; index < document.Kalemler.KalemSayisi(); ++index) {
        if (!lacksSerials(document, document.Kalemler.Liste[index])) continue;
        LineIndex = index;
        return false;
    }
    return true;
}

bool KaliteKontrolSeriBelgedeMi(TXQuery& query, DocumentKind kind, TFaturaTipi TIPI) try {
    const bool returned = kind == DocumentKind::purchaseInvoice && TIPI == ft_Iade;
    if (kind != DocumentKind::purchaseDispatch && !returned) return true;
    if (!query.OpenSQL("SELECT KKSERINEREDE,IADEDEKK FROM KKPARAM")) return true;
    // With 'K' in KKSERINEREDE a purchase dispatch gives false, but a returned purchase invoice
    // does so only if IADEDEKK is 'E' too.
    return (returned && query["IADEDEKK"].AsChar() != 'E') || query["KKSERINEREDE"].AsChar() != 'K';
} catch (const EDatabaseError&) {
    return true;
}

bool KaliteKontrolKalemDenetle(const TGnlKalem& line, TFaturaTipi TIPI) try {
    TXQuery query;
    const bool applies = query.OpenSQL(
        sql("SELECT * FROM KKPARAM WHERE {}='E'", TIPI == ft_Iade ? SqlText{"IADEDEKK"} : "SATINALMADAKK"));
    if (!applies || !KaliteKontrolDeposuMu(line.rest->Depo_Kodu) ||
        KaliteKontrolMuafMi(line.rest->StHar_Aciklama, line.rest->Stok_Kodu))
        return true;
    return query.OpenSQL(sql("SELECT KKNO FROM KKMAS LEFT OUTER JOIN KKREDKABUL ON  KABULREDKODU=KABULRED"
                             " WHERE KABULRED='K' AND  IRSALIYENO={} AND  STOKKODU={} AND  STHAR_ACIKLAMA={}"
                             " AND  STHAR_HTUR='H' AND  INCKEYNO={}",
                             line.rest->IRSALIYE_NO, line.rest->Stok_Kodu, line.rest->StHar_Aciklama, line.INCKEYNO));
} catch (const EDatabaseError&) {
    // An acceptance that cannot be read counts as none, so the line is held back.
    return false;
}

} // namespace talvoren
