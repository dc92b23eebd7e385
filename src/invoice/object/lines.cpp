/*
 * Gives clients views of the header, parameters and lines, and adds, removes and clears lines in
 * the engine's list. A view stores no line data but refers back to the engine, so changes made
 * here show through it. Adding and removing open a session first and turn engine failures into
 * errors.
 */
#include "invoice/calculation/lines.hpp"

#include "documents/parcels/mixed_parcels.hpp"
#include "documents/storage/stock_card.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/views/header.hpp"
#include "invoice/views/line.hpp"
#include "invoice/views/parameters.hpp"

namespace talvoren {
namespace {

// An export type that shows taxes keeps VAT on a sales document, but a purchase invoice, dispatch
// or order of that type is still free of it.
bool isFreeOfVat(const TGnlFat& document) {
    using enum DocumentKind;
    const auto& header = document.Ust;
    const bool showsTaxes = exportType::showsTaxes(header.EXPORTTYPE) &&
                            !isAnyOf(header.Tip, purchaseInvoice, purchaseDispatch, purchaseOrder);
    return (isExport(header.TIPI) && !showsTaxes) || DepoBelgesiMi(header.Tip) || vatIsSuspended(document);
}

} // namespace

Ref<TFatUst> TFatura::Ust() {
    return makeObject<TFatUst>(*this, *document_);
}

Ref<TFatParametre> TFatura::Parametreler() {
    return makeObject<TFatParametre>(*this);
}

Ref<TFatKalem> TFatura::Kalem(int Index) {
    return viewOf(lines(), Index);
}

Ref<TFatKalem> TFatura::YedekKalem(int Index) {
    return viewOf(document_->Kalemler.EskiListe, Index);
}

// The index serves only to find the line's id, so the view keeps to its line when sorting moves
// it.
Ref<TFatKalem> TFatura::viewOf(LineSequence& lines, int index) {
    return makeObject<TFatKalem>(LineReference{*this, *document_, lines, lines[index].id()});
}

Ref<TFatKalem> TFatura::kalemYeni(const std::string& StokKodu) {
    const auto bracket = enterSession();
    collector_.clear();
    TGnlKalem line;
    if (!StokKartiniKaleme(*document_, StokKodu, line, {.priceNumber = header().Cari.LISTE_FIATI})) {
        const auto reason = HataMetniOlustur(collector_);
        HataVer(ErrorCode::valueNotAllowed, "Geçersiz kalem bilgisi",
                "Kalem  :" + StokKodu + (reason.empty() ? "" : crlf + reason));
    }
    // The card gave the code as it is kept, as the header takes the account's: "k001" is saved as "K001".
    line.Sira = lines().empty() ? 1 : narrow<std::int16_t>(document_->Kalemler.SonKalem().Sira + 1);
    // Has to follow the card, which fills the line first.
    if (isFreeOfVat(*document_)) line.StHar_KDV = 0;
    if (parameters().linesHaveReference.on()) line.rest.edit().referenceCode = parameters().RefKod;
    line.flags.add(LineFlag::added);

    requireSuccess(document_->Kalemler.KalemEkle(line));
    // The count already includes the new line, so with three lines this is index 2.
    return Kalem(KalemAdedi() - 1);
}

void TFatura::kalemSil(int KalemSiraNo) {
    const auto bracket = enterSession();
    reportingAs(ErrorCode::ruleBroken, "Fatura nesnesinde kalem silme", [&] { removeLine(KalemSiraNo); });
}

void TFatura::removeLine(int index) {
    if (!document_->YeniBelgeMi())
        RaiseWarning("Kalem silme işlemi sadece yeni belgelerde yapılmaktadır, daha önceden saklanmış belgeler için "
                     "çalıştırılmaz.");
    // The parcel's own line is tested first and goes through KarmaKoliSil; a component of an
    // unsaved parcel cannot be removed by itself.
    const auto& line = lines()[index];
    if (line.rest->KoliStok)
        KarmaKoliSil(*document_, index);
    else if (line.parcelLink == unsavedParcelLink)
        HataVer(ErrorCode::ruleBroken, "Kalem silme işleminde hata oluştu.", "Karmakoli bileşenleri silinemez.");
    else
        requireSuccess(document_->Kalemler.KalemSilIndeks(index));
}

void TFatura::requireLineNotes() {
    if (!document_->keepsLineNotes())
        HataVer(ErrorCode::valueOutOfRange, "Satır bazı açıklama",
                "Satır bazı açıklama kullanmak için belge tipi ya da parametreler geçersiz");
}

// The check comes first, so a refusal leaves all notes as they were.
void TFatura::SatirBaziAcikTemizle() {
    requireLineNotes();
    for (auto& line : lines()) line.notes.clear();
}

} // namespace talvoren
