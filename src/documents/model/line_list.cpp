/*
 * Fills, copies, compares and empties an engine's two line lists. A line enters through KalemEkle,
 * which completes its descriptions, lets the event refuse it, shares its item card and then stores
 * a copy in Liste. KalemleriYedekle copies Liste into EskiListe under the same ids, and by these a
 * deletion finds the partner of a line. An Exception raised while a line is added, or by the event
 * of a deletion, goes no further: its text lands in the owner's HataForm and the caller gets
 * false.
 */
#include "core/parameters/company.hpp"
#include "documents/model/document.hpp"
#include "documents/storage/configurations.hpp"
#include "documents/storage/lookups.hpp"
#include "platform/base/date_text.hpp"

#include <tuple>
#include <unordered_set>

namespace talvoren {
namespace {

TGnlKalem* lineOrNull(LineSequence& lines, int index) {
    return index >= 0 && index < lines.size() ? &lines[index] : nullptr;
}

/// The copy of a line that the next save deletes must add to no total.
void countAsNothing(TGnlKalem& copy) {
    // Taking the record through edit() gives the copy one of its own, so that the line in Liste
    // keeps its quantities.
    auto& rest = copy.rest.edit();
    rest.StHar_GCMik = rest.StHar_GCMik2 = rest.StHar_MalFisk = rest.KKMalF = rest.EXPORTMIK = 0;
    copy.StHar_BF = copy.Yed_Bf = copy.StHar_NF = copy.StHar_IAF = copy.StHar_DovFiat = 0;
    copy.REDMIK = copy.Otvtut = 0;
    copy.SatIsk = {};
}

/// What a line says itself.
auto ownValues(const TGnlKalem& l) {
    // The tuple holds references: comparing two copies no text, and neither may outlive its line.
    // A field missing here can differ without KalemAyniMi noticing.
    return std::tie(
        l.rest->Stok_Kodu, l.rest->FisNo, l.rest->StHar_GCMik, l.rest->StHar_GCMik2, l.rest->Cevrim,
        l.rest->StHar_Tarih, l.StHar_NF, l.StHar_BF, l.StHar_IAF, l.StHar_KDV, l.SatIsk, l.rest->StHar_MalFisk,
        l.rest->StHar_HTur, l.rest->StHar_DovTip, l.rest->Promasyon_Kodu, l.StHar_DovFiat, l.StHar_OdeGun,
        l.rest->StHar_Kod1, l.rest->StHar_Kod2, l.rest->StHar_SipNum, l.rest->StHar_Sip_Turu, l.rest->Plasiyer_Kodu,
        l.rest->EKALAN_NEDEN, l.rest->EKALAN, l.rest->EKALAN1, l.REDMIK, l.rest->REDNEDEN, l.Sira, l.Stra_SipKont,
        l.rest->AMBAR_KABULNO, l.rest->FIRMA_DOVTIP, l.rest->FIRMA_DOVTUT, l.rest->FIRMA_DOVMAL, l.rest->UPDATE_KODU,
        l.rest->IRSALIYE_NO, l.rest->IRSALIYE_TARIH, l.rest->KOSULKODU, l.rest->ECZA_FAT_TIP, l.rest->STHAR_TESTAR,
        l.rest->OLCUBR, l.rest->VADE_TARIHI, l.rest->LISTE_NO, l.rest->BAGLANTI_NO, l.card->BrCevrim, l.Yed_Bf,
        l.rest->StHar_BgTip, l.rest->Muh_Kodu, l.rest->referenceCode, l.rest->documentLetter, l.rest->Proje_Kodu);
}

/// What differs between the two halves of a transfer.
auto documentValues(const TGnlKalem& l) {
    return std::tie(l.rest->StHar_FtIrSip, l.rest->StHar_CariKod, l.rest->StHar_GCKod, l.rest->Depo_Kodu,
                    l.rest->receivingWarehouse, l.rest->StHar_Aciklama, l.rest->OnayTipi, l.rest->OnayNum, l.Sube_Kodu,
                    l.card->Stok_IsletmeKod, l.card->Stok_SubeKod, l.rest->EXPORTTYPE);
}

} // namespace

TGnlKalemler::TGnlKalemler(TGnlFat& owner, TXQuery* sharedQuery) : owner_{owner}, sharedQuery_{sharedQuery} {}

TGnlKalem* TGnlKalemler::Kalem(int index) {
    return lineOrNull(Liste, index);
}

TGnlKalem* TGnlKalemler::EskiKalem(int index) {
    return lineOrNull(EskiListe, index);
}

int TGnlKalemler::KalemIndeksi(const TGnlKalem& line) const {
    // The address is compared as well as the id, because a copy in EskiListe has the id of its
    // line and would otherwise pass for it.
    return Liste.find(line.id()) == &line ? Liste.indexOf(line.id()) : -1;
}

void TGnlKalemler::KalemleriYedekle() {
    if (Liste.empty()) return;
    EskiListe.clear();
    for (const auto& line : Liste) {
        // The id is handed over because append would otherwise give a new one, and copyOf and
        // lineOf would find nothing.
        auto& copy = EskiListe.append(line, line.id());
        // Only the copy loses its amounts. Once the flag is taken off the line, the next snapshot
        // has them again.
        if (line.flags.has(LineFlag::deleted)) countAsNothing(copy);
    }
}

void TGnlKalemler::Temizle() {
    Liste.clear();
    EskiListe.clear();
    itemCards_.clear();
}

// With append false the line is completed and shown to the event but not stored. What is stored is
// a copy under a new id, so later changes to the caller's line do not reach Liste.
bool TGnlKalemler::KalemEkle(TGnlKalem& line, const TXKavSet* source, bool append) {
    try {
        if (!line.flags.has(LineFlag::joinedColumns)) lookUpDescriptions(line);
        if (OnKalemEkle) OnKalemEkle(line, source, append);
    } catch (const Exception& error) {
        owner_.HataForm.addError(std::string{error.what()} + "\r\nKalem kayıtlarında hata");
        return false;
    }
    // This comes after the event, which may still change the item code or the card, and before the
    // append, so that the stored copy shares the card too.
    shareItemCard(line);
    if (append) Liste.append(line);
    return true;
}

void TGnlKalemler::lookUpDescriptions(TGnlKalem& line) {
    const bool configured = company().EsnekYapi && line.card->EsnekMi && !line.rest->YAPKOD.empty();
    line.rest.set(&LineRest::CLC_YAPACIK,
                  configured ? YapilandirmaAciklamasiGetir(descriptions_, line.rest->YAPKOD, line.rest->Stok_Kodu)
                             : "");
    if (!owner_.has(DocumentOption::automated))
        line.rest.set(&LineRest::CLC_DEPO_ISMI,
                      company().LocalDepo ? DepoAdi(descriptions_, line.rest->Depo_Kodu) : "");
}

void TGnlKalemler::shareItemCard(TGnlKalem& line) {
    auto& known = itemCards_[line.rest->Stok_Kodu.str()];
    // Only the latest card of an item is remembered. If lines of one item bring cards A, A, B, A,
    // the second shares with the first, while the fourth is compared with B and keeps its own.
    line.card.shareIfEqual(known);
    known = line.card;
}

bool TGnlKalemler::KalemSilIndeks(int index) {
    auto* line = Kalem(index);
    if (!line) return false;
    try {
        // The event comes before any change, so a refusal leaves both lists as they were.
        if (OnKalemSil) OnKalemSil(index, *line);
    } catch (const Exception& error) {
        owner_.HataForm.addError(std::string{error.what()} + "\r\n Kalem silinemedi");
        return false;
    }
    owner_.HataForm.inform(line->rest->Stok_Kodu.str() + " Kalem silindi.");
    // The copy is sought by id, as its index differs once either list is sorted. Liste is erased
    // last, because line points into it and is still read here.
    if (const int copy = EskiListe.indexOf(line->id()); copy >= 0) EskiListe.erase(copy);
    Liste.erase(index);
    return true;
}

void TGnlKalemler::BayrakliKalemleriSil(LineFlag flag) {
    for (int index = Liste.size() - 1; index >= 0; --index)
        if (Liste[index].flags.has(flag)) KalemSilIndeks(index);
}

void TGnlKalemler::BayrakAyarla(LineSequence& lines, int index, LineFlag flag, bool on) {
    // everyLine is tested first, since as an index it is out of range, and any such index changes
    // nothing.
    if (index == everyLine)
        for (auto& line : lines) line.flags.set(flag, on);
    else if (auto* line = lineOrNull(lines, index))
        line->flags.set(flag, on);
}

bool TGnlKalemler::KalemAyniMi(const TGnlKalem& line, const TGnlKalem& other, Comparison comparison) const {
    if (owner_.YeniBelgeMi() || ownValues(line) != ownValues(other)) return false;
    return comparison == Comparison::withoutDocument || documentValues(line) == documentValues(other);
}

std::vector<SourceDocument> TGnlKalemler::IrsaliyeListesi(SourceKind kind) const {
    std::vector<SourceDocument> sources;
    std::unordered_set<std::string> known{""};
    const auto isNew = [&](const std::string& number) { return known.insert(number).second; };

    for (const auto& line : Liste) {
        // The kind is tested before isNew, which records each number it is asked about.
        if (kind == SourceKind::order && isNew(line.rest->StHar_SipNum))
            sources.push_back({line.rest->StHar_SipNum, ""});
        if (kind == SourceKind::dispatchNote && isNew(line.rest->IRSALIYE_NO))
            sources.push_back({line.rest->IRSALIYE_NO, dateToText(line.rest->IRSALIYE_TARIH, currentFormats())});
    }
    // These are added whatever the kind. As they come last, a number that a line has already given
    // is skipped and the date from the line stands.
    for (int index = 0; index < EkNumaralar.Count(); ++index)
        if (!EkNumaralar.isDeleted(index) && isNew(EkNumaralar.Key(index)))
            sources.push_back({EkNumaralar.Key(index), EkNumaralar.Records(index)});
    return sources;
}

} // namespace talvoren
