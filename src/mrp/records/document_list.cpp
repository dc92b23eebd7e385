#include "mrp/records/document_list.hpp"

#include "mrp/records/demands.hpp"
#include "mrp/rules/keys.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {

bool spentFor(std::uint8_t mask, const TSonucMRPProcessBaseData& belge) {
    return ((mask & spentByOrder) && belge.TepeSipNo != noCustomerOrder) ||
           ((mask & spentByRemainder) && !(belge.KullanilabilirMiktar() > 0)) ||
           ((mask & spentByBooking) && !belge.unused());
}

void ItemDocuments::reopened(const TSonucMRPProcessBaseData& belge) const {
    const auto last = begin() + std::min<std::size_t>(std::ranges::max(spent_), size());
    auto from = begin();
    // In date order the document is among those of its place.
    if (datesInOrder())
        from =
            std::partition_point(begin(), last, [&](const auto& each) { return each->SiraTarihi < belge.SiraTarihi; });
    const auto found = std::find_if(from, last, [&](const auto& each) { return each.get() == &belge; });
    if (found != last) reopenedFrom(static_cast<std::size_t>(found - begin()));
}

void ItemDocuments::noteUnused(const TSonucMRPProcessBaseData& belge) const {
    if (mayHoldUnused_ || !belge.BelgeAnahtari().empty()) return;
    mayHoldUnused_ = true;
    if (unusedLists_) ++*unusedLists_;
}

std::size_t ItemDocuments::placeOf(const TSonucMRPProcessBaseData& belge) const {
    const auto isIt = [&](const auto& each) { return each.get() == &belge; };
    auto from = begin();
    // In date order the document is among those of its place.
    if (datesInOrder())
        from =
            std::partition_point(begin(), end(), [&](const auto& each) { return each->SiraTarihi < belge.SiraTarihi; });
    auto found = std::find_if(from, end(), isIt);
    // A date moved untold puts it elsewhere.
    if (found == end() && (found = std::find_if(begin(), from, isIt)) == from) return size();
    return static_cast<std::size_t>(found - begin());
}

void TBelgeList::KullanimlariBirak(TMRPSipBaseData& talep) {
    const bool booked =
        std::ranges::any_of(talep.bookedDocuments, [&](const auto* belge) { return holdsKind(*belge); });
    if (!booked && unusedLists_ == 0) return;
    const auto* found = listOf(talep.StokKodu, talep.YapKod);
    if (!found) return;
    auto& belgeler = const_cast<Belgeler&>(*found); // one of this list's own
    if (belgeler.mayHoldUnused_)
        releaseAll(talep, belgeler);
    else if (booked)
        releaseBooked(talep, belgeler);
}

void TBelgeList::releaseAll(TMRPSipBaseData& talep, Belgeler& belgeler) {
    // The runs of spent documents end before the first that gives something back or goes.
    auto first = belgeler.size();
    auto kept = belgeler.begin();
    const auto kimlik = talep.Kimlik();
    for (auto each = belgeler.begin(); each != belgeler.end(); ++each) {
        auto& belge = **each;
        const bool gaveBack = belge.mayBeBookedBy(kimlik) && belge.KullanimSil(talep);
        // The key of an existing document is the text of its number: asked only of one that nothing uses.
        const bool unused = belge.Kullanilan == 0 && belge.BelgeAnahtari().empty();
        if (gaveBack || unused) first = std::min(first, static_cast<std::size_t>(each - belgeler.begin()));
        if (unused) {
            drop(talep, *each);
            continue;
        }
        if (kept != each) *kept = std::move(*each);
        ++kept;
    }
    belgeler.erase(kept, belgeler.end());
    belgeler.reopenedFrom(first);
    belgeler.mayHoldUnused_ = false;
    --unusedLists_;
}

// Every other planned document is used, as none is left unused but by a take-back, which drops it.
void TBelgeList::releaseBooked(TMRPSipBaseData& talep, Belgeler& belgeler) {
    // Each document once: a take-back gives back one booking of each.
    releasing_.clear();
    for (auto* belge : talep.bookedDocuments)
        if (holdsKind(*belge) && std::ranges::find(releasing_, belge) == releasing_.end()) releasing_.push_back(belge);
    auto first = belgeler.size();
    going_.clear();
    const auto kimlik = talep.Kimlik();
    for (auto* belge : releasing_) {
        if (belge->dropped) {
            talep.bookedDocuments.eraseAll(belge);
            continue;
        }
        const auto place = belgeler.placeOf(*belge);
        if (place == belgeler.size()) continue; // another list's
        const bool gaveBack = belge->mayBeBookedBy(kimlik) && belge->KullanimSil(talep);
        // None of its bookings is left here.
        if (!gaveBack) talep.bookedDocuments.eraseAll(belge);
        const bool unused = belge->Kullanilan == 0 && belge->BelgeAnahtari().empty();
        if (gaveBack || unused) first = std::min(first, place);
        if (unused) going_.push_back(place);
    }
    // From the last, so that the places of the others hold.
    std::ranges::sort(going_, std::greater{});
    for (const auto place : going_) {
        drop(talep, belgeler[place]);
        belgeler.erase(belgeler.begin() + static_cast<std::ptrdiff_t>(place));
    }
    belgeler.reopenedFrom(first);
}

void TBelgeList::drop(TMRPSipBaseData& talep, std::unique_ptr<TSonucMRPProcessBaseData>& belge) {
    if (belge.get() == Son) Son = nullptr;
    talep.bookedDocuments.eraseAll(belge.get());
    if (belge->Kullanimlar.empty()) {
        belge.reset();
        return;
    }
    belge->dropped = true;
    dropped_.push_back(std::move(belge));
}

void TBelgeList::forgetUses(std::string_view stokKodu, std::string_view yapKod,
                            std::span<const DemandIdentity> kimlikler) {
    const auto found = items_.find(BelgeListesiAnahtari(stokKodu, yapKod));
    if (found == items_.end()) return;
    for (const auto& belge : found->second) {
        auto& uses = belge->Kullanimlar;
        const auto dropped =
            std::erase_if(uses, [&](const auto& entry) { return std::ranges::binary_search(kimlikler, entry.first); });
        if (dropped == 0) continue;
        belge->keptUses += static_cast<std::uint32_t>(dropped);
        uses.shrink_to_fit();
    }
}

TSonucMRPProcessBaseData& TBelgeList::Ekle(std::unique_ptr<TSonucMRPProcessBaseData> belge) {
    const bool planned = belge->BelgeAnahtari().empty();
    ++Toplam;
    if (!planned) ++Anahtarli;
    Son = belge.get();
    kinds_ |= kindBit(belge->Tur());
    // A planned document has its demand's codes, which found the list before.
    auto* known = const_cast<Belgeler*>(listOf(belge->StokKodu, belge->YapKod));
    auto& list = known ? *known : items_[BelgeListesiAnahtari(belge->StokKodu, belge->YapKod)];
    // Codes that found no list may find this one.
    if (!known) {
        ++made_;
        list.unusedLists_ = &unusedLists_;
    }
    const auto sortDate = [](const auto& each) { return each->SiraTarihi.days(); };
    if (belge->SiraTarihi != belge->Tarih) list.dateMoved();
    if (!planned) {
        if (!list.empty() && sortDate(list.back()) > sortDate(belge)) list.inOrder_ = false;
        list.push_back(std::move(belge));
        return *Son;
    }
    // A list in order takes a planned document after those of its date, where sorting it whole would put it; one that
    // a document's moved date put out of order is sorted whole. Out of order with every document added in order, a
    // date was moved that the list was not told of.
    if (std::ranges::is_sorted(list, {}, sortDate)) {
        const auto place = std::ranges::upper_bound(list, belge->SiraTarihi.days(), {}, sortDate);
        list.reopenedFrom(static_cast<std::size_t>(place - list.begin()));
        list.insert(place, std::move(belge));
    } else {
        if (list.inOrder_) list.dateMoved();
        list.push_back(std::move(belge));
        std::ranges::stable_sort(list, {}, sortDate);
        list.reopenedFrom(0);
    }
    list.inOrder_ = true;
    list.mayBeUnused(*Son);
    return *Son;
}

void TBelgeList::Birak(std::string_view stokKodu, std::string_view yapKod) {
    const auto found = items_.find(BelgeListesiAnahtari(stokKodu, yapKod));
    if (found == items_.end()) return;
    for (const auto& codes : found->second.askedBy_) asked_.forget(codes);
    if (std::ranges::any_of(found->second, [&](const auto& belge) { return belge.get() == Son; })) Son = nullptr;
    if (found->second.mayHoldUnused_) --unusedLists_;
    items_.erase(found);
}

// Codes of the same kept text are the same text, whose key is the same.
const TBelgeList::Belgeler* TBelgeList::listOf(const Code& stokKodu, const Code& yapKod) const {
    if (const auto* known = asked_.find(stokKodu, yapKod); known && (known->list || known->made == made_))
        return known->list;
    const auto found = items_.find(BelgeListesiAnahtari(stokKodu, yapKod));
    const Belgeler* list = found == items_.end() ? nullptr : &found->second;
    if (list) list->askedBy_.push_back(CodePairs<Asked>::keyOf(stokKodu, yapKod));
    return asked_.remember(stokKodu, yapKod, {.list = list, .made = made_}).list;
}

const TBelgeList::Belgeler* TBelgeList::Liste(std::string_view stokKodu, std::string_view yapKod) const {
    const auto found = items_.find(BelgeListesiAnahtari(stokKodu, yapKod));
    return found == items_.end() ? nullptr : &found->second;
}

double TBelgeList::AralikToplami(std::string_view stokKodu, std::string_view yapKod, DateTime bas, DateTime bit) const {
    double total = 0;
    if (const auto* list = Liste(stokKodu, yapKod)) {
        for (const auto& belge : *list) {
            if (!belge->BelgeAnahtari().empty() && belge->Tarih > bas && belge->Tarih <= bit)
                total += belge->AcikMiktar();
            if (belge->Tarih > bit) break;
        }
    }
    return total;
}

TSonucMRPProcessBaseData* TBelgeList::findFirst(std::string_view stokKodu, std::string_view yapKod,
                                                auto&& matches) const {
    const auto* list = Liste(stokKodu, yapKod);
    if (!list) return nullptr;
    const auto found = std::ranges::find_if(*list, [&](const auto& belge) { return matches(*belge); });
    return found == list->end() ? nullptr : found->get();
}

TSonucMRPProcessBaseData* TBelgeList::AnahtarlaBul(std::string_view stokKodu, std::string_view yapKod,
                                                   const std::string& anahtar) const {
    return findFirst(stokKodu, yapKod, [&](const auto& belge) { return belge.BelgeAnahtari() == anahtar; });
}

TSonucMRPProcessBaseData* TBelgeList::NoIleBul(std::string_view stokKodu, std::string_view yapKod,
                                               std::int32_t no) const {
    return findFirst(stokKodu, yapKod, [&](const auto& belge) { return belge.YeniBelgeNo == no; });
}

std::int32_t TPlanList::Ekle(TPlanData plan) {
    const auto index = narrow<std::int32_t>(lines_.size());
    plan.Sira = index;
    lines_.push_back(std::move(plan));
    return index;
}

} // namespace talvoren
