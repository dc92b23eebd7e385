/*
 * Keeps the serial numbers of a line, which are held in the invoice's map by line id and not in
 * the line itself. Adding and removing enter the session, check that the line is tracked and then
 * change its list through changeList, which turns the list's exceptions into refusals by the
 * invoice. Counting and reading go through SeriListesiBul and leave the map as it is.
 */
#include "invoice/serials/line_serials.hpp"

#include "core/parameters/company.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/serials/serial_object.hpp"
#include "invoice/views/line.hpp"

namespace talvoren {
namespace {

// Applies where the company keeps local warehouses. A transfer needs both: warehouse 1 with
// receiving warehouse 0 is refused, while any other kind passes with warehouse 1 alone.
void requireWarehouses(TFatura& invoice, const TGnlKalem& line) {
    if (company().LocalDepo &&
        (line.rest->Depo_Kodu == 0 || (isTransfer(invoice.kind()) && line.rest->receivingWarehouse == 0)))
        invoice.HataVer(ErrorCode::ruleBroken, "Seri ekleme işleminde hata",
                        "Seriekle yöntemi çağırılmadan önce depo kodu ataması yapılmalıdır.");
}

// Returns the sides so that SeriEkle can store them in the entry; SeriSil calls it for the check
// alone.
SerialSides requireTracking(TFatura& invoice, const TGnlKalem& line) {
    const auto sides = SeriDepoDurumu(invoice, line);
    if (sides == SerialSides::none)
        invoice.refuse(ErrorCode::ruleBroken, "Seri takibi kapalı ya da stok seri bağlantısı yok.");
    return sides;
}

auto changeList(TFatura& invoice, const TGnlKalem& line, const auto& change) {
    try {
        // The index operator creates an empty list for a line that has none, so the first serial
        // number needs no special case.
        return change(invoice.serials[line.id()]);
    } catch (const Exception& failure) {
        // Relies on refuse to raise, since there is no value to return from here.
        invoice.refuse(ErrorCode::ruleBroken, failure.what());
    }
}

// Uses find, because the index operator would add an empty list on a mere read. Null means that
// the line has no list.
const TSeriObjList* SeriListesiBul(const TFatura& invoice, const TGnlKalem& line) {
    const auto found = invoice.serials.find(line.id());
    return found == invoice.serials.end() ? nullptr : &found->second;
}

} // namespace

int TFatKalem::SeriEkle(std::string Seri1, std::string Seri2, std::string Aciklama1, std::string Aciklama2,
                        double Miktar) {
    const auto bracket = invoice().enterSession();
    // Comes before the entry is made, so a missing warehouse stops the call with nothing added. A
    // line that is not tracked skips this and goes on to requireTracking.
    if (KalemSeriTakipliMi(invoice(), line())) requireWarehouses(invoice(), line());
    const TSeriObj entry{std::move(Seri1),     std::move(Seri2), std::move(Aciklama1),
                         std::move(Aciklama2), Miktar,           requireTracking(invoice(), line())};
    // Passes on the number that the list returns from put.
    return changeList(invoice(), line(), [&](TSeriObjList& list) { return list.put(entry); });
}

void TFatKalem::SeriSil(int SeriIndex) {
    const auto bracket = invoice().enterSession();
    requireTracking(invoice(), line());
    changeList(invoice(), line(), [&](TSeriObjList& list) { list.Sil(SeriIndex); });
}

int TFatKalem::SeriSayisi() const {
    const auto* list = SeriListesiBul(invoice(), line());
    return list ? list->Sayi() : 0;
}

Ref<TKalemSeri> TFatKalem::SeriOku(int Index) const {
    const auto* list = SeriListesiBul(invoice(), line());
    // No list gives a null reference, which the client sees as Nothing; with a list, its Oku
    // decides about the index.
    if (!list) return nullptr;
    return makeObject<TKalemSeri>(list->Oku(Index));
}

} // namespace talvoren
