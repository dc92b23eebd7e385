/*
 * Carries out the members of a line that do more than store a value. A put or a method call first
 * passes invoke, which turns away changes to a component of an unsaved parcel. The members then
 * reach the line, its engine and its invoice through the reference, which looks the line up anew
 * and raises once it is gone. The two parcel methods have the engine work out the components
 * inside a session; building them also links, flags and moves the new lines.
 */
#include "invoice/views/line.hpp"

#include "documents/parcels/mixed_parcels.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/views/line_details.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// The engine appends components to the list, but a save finds them right behind their head.
void moveBehindHead(LineSequence& lines, int head, int firstComponent) {
    // Already in place, so the list and its positions stay as the engine left them.
    if (firstComponent == head + 1) return;
    // With the head at 0 and components at 3 and 4, the first moves to 1 and the second to 2, so
    // they keep their order. Taking a line out and putting it in further up leaves those after it
    // at their old index, so the loop can simply go on.
    for (int index = firstComponent; index < lines.size(); ++index) {
        // A copy, because the erase destroys the original.
        const auto component = lines[index];
        lines.erase(index);
        lines.insert(++head, component);
    }
    // The move shifted the lines in between, so all of them are numbered anew from 1.
    int position = 0;
    for (auto& line : lines) line.Sira = ++position;
}

} // namespace

Variant TFatKalem::invoke(MemberId id, InvokeKind kind, Arguments arguments) {
    // Everything but a get counts as a change, so a component refuses method calls too, even
    // SeriOku, which just reads.
    if (kind != InvokeKind::Get && id != specialTaxPriceId && id != regionalDiscountId) BilesenDegisiklikKontrol();
    return Object::invoke(id, kind, arguments);
}

void TFatKalem::BilesenDegisiklikKontrol() const {
    // Such a component carries the provisional key that KarmaKoliIsle gives its head.
    if (line().parcelLink == unsavedParcelLink)
        invoice().HataVer(ErrorCode::ruleBroken, "Kalem hazırlama işleminde hata oluştu.",
                          "Karmakoli bileşenlerinin özellik değerleri değiştirilemez.");
}

void TFatKalem::SetSira(std::int32_t position) {
    // The parameter is wider than the range allowed, so that 32768 arrives whole and can be
    // refused by name instead of wrapping to a negative position.
    if (!std::in_range<std::int16_t>(position))
        invoice().refuse(ErrorCode::valueNotAllowed,
                         fmt::format(R"("{}" kodlu kalem için girilen "Sira" değeri ({})  geçersizdir.)",
                                     line().rest->Stok_Kodu.str(), position));
    line().Sira = position;
}

void TFatKalem::SetSTra_ODEGUN(std::int16_t days) {
    auto& own = line();
    own.StHar_OdeGun = days;
    // Counts from the header's date as it is now: 30 days from 1 March give 31 March. A later
    // change of that date does not pass through here.
    own.rest.edit().VADE_TARIHI = invoice().header().TARIH + days;
    own.rest.edit().takesHeadersDays = false;
}

void TFatKalem::SetVadetar(DateTime date) {
    // Both dates lose their time of day first, so that it cannot alter the number of days.
    SetSTra_ODEGUN(wholeDays(date.dateOnly() - invoice().header().TARIH.dateOnly()));
    // Must come after the call above, which writes a due date of its own; this puts back the exact
    // one given.
    line().rest.edit().VADE_TARIHI = date;
}

void TFatKalem::SetYapKod(const std::string& code) {
    EsnekYapilandirmaKontrol(invoice());
    // Goes by the card that the line holds now, which a put of StokKodu does not replace.
    if (!line().card->EsnekMi)
        invoice().HataVer(ErrorCode::ruleBroken, "Esnek Yapılandırma",
                          "Aktif stok kodu esnek yapılandırmaya uygun değil");
    line().rest.edit().YAPKOD = code;
}

// Both the get and the put of a note come through here, so neither reaches the array with an index
// outside it.
int TFatKalem::noteNumber(int index) const {
    invoice().requireLineNotes();
    if (index < 1 || index > decltype(SatirAciklamaKaydi::ACIKLAMA)::size())
        invoice().HataVer(ErrorCode::valueNotAllowed, "Satır bazı açıklama", "Index değeri 1-10 arasında olmalıdır");
    return index;
}

double TFatKalem::BRCevrim(int Index) const {
    const auto& factors = line().card->BrCevrim;
    if (Index < 1 || Index > factors.size()) throw ERangeError{};
    return factors[Index];
}

// Hands over a copy of the reference, so the details stay usable after this view is released. It
// does not look the line up; a missing line shows when a member of the details is used.
Ref<TKalemDetay> TFatKalem::EkBilgiler() const {
    return makeObject<TKalemDetay>(reference_);
}

void TFatKalem::KarmaKoliStokKontrol() const {
    if (!line().rest->KoliStok)
        invoice().HataVer(ErrorCode::ruleBroken, "Karmakoli oluşturma işleminde hata.",
                          "Karmakoli olmayan stoklar için KarmaKoliIsle yöntemi çağırılamaz.");
}

void TFatKalem::KarmaKoliIsle() {
    KarmaKoliStokKontrol();
    const auto bracket = invoice().enterSession();
    auto& document = reference_.document();
    auto& lines = document.Kalemler.Liste;
    auto& head = line();
    // Components are appended, so the old size is the index of the first one.
    const int firstComponent = lines.size();
    // The name needs its namespace, as inside the class it would find this method instead of the
    // engine's function.
    invoice().reportingAsCollected(
        [&] { talvoren::KarmaKoliIsle(document, head, ParcelMode::build, document.kind()); });

    head.parcelLink = parcelHeadLink;
    head.INCKEYNO = unsavedParcelLink;
    // Done before the move, while the new lines are still the tail of the list.
    for (int index = firstComponent; index < lines.size(); ++index) lines[index].flags.add(LineFlag::added);
    moveBehindHead(lines, lines.indexOf(head.id()), firstComponent);
}

// Leaves the order, links and flags of the lines alone, unlike KarmaKoliIsle.
void TFatKalem::KarmaKoliGuncelle() {
    KarmaKoliStokKontrol();
    const auto bracket = invoice().enterSession();
    auto& document = reference_.document();
    invoice().reportingAsCollected(
        [&] { talvoren::KarmaKoliIsle(document, line(), ParcelMode::update, document.kind()); });
}

// The line must not be one of the scratch engine's own, since that list is emptied before the copy
// is made. The view takes the id of the appended copy, not that of the source.
Ref<TFatKalem> viewOfCopy(TFatura& invoice, TGnlFat& scratch, const TGnlKalem& line) {
    scratch.Kalemler.Temizle();
    auto& lines = scratch.Kalemler.Liste;
    return makeObject<TFatKalem>(LineReference{invoice, scratch, lines, lines.append(line).id()});
}

void TFatKalem::memberFailed(const std::exception& failure) noexcept {
    // Uses owner() because invoice() raises when the line is gone, and an exception leaving a
    // noexcept function ends the program. A view of no line has nobody to tell.
    if (auto* invoice = reference_.owner()) invoice->memberFailed(failure);
}

} // namespace talvoren
