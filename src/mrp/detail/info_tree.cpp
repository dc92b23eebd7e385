/*
 * Keeps the demands of an order-detail run in lists by item and configuration, and undoes cover
 * when a demand arrives too early. A demand enters through IhtiyacEkle or HataliKullanimDuzelt;
 * its list owns it, and a register by identity lets a parent reach its children. An early demand
 * starts a chain: later demands of its list are taken back, their children are deleted, and the
 * lists that lost children are taken back from that place in turn. The shared YenidenIslenecekler
 * holds the places to process again. Heads judged final can wait on a file, and the register
 * refuses them until takeHeadBack.
 */
#include "mrp/detail/info_tree.hpp"

#include "core/services/process.hpp"
#include "mrp/rules/keys.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace talvoren {
namespace {

/// Open work orders and open lines stand in a list but are neither indexed nor taken back as a whole.
bool isOpenDocument(const TMRPSipBaseData& talep) {
    return talep.Tip() == 2 || talep.Tip() == 4;
}

DateTime dayOf(const TMRPSipBaseData& talep) {
    return talep.IhtiyacTarihi.dateOnly();
}

bool tookOver(const TMRPSipBaseData& talep) {
    return std::ranges::any_of(talep.Baglantilar, &TBaglantiBaseData::Devralindi);
}

/// A demand set aside was written off as final: one of its item due before it would be planned otherwise than the
/// whole list would have been.
void refuseBeforeHead(const TMRPSipInfoList& list, const TMRPSipBaseData& talep) {
    // Equality passes: the head is put back in front and the final sort by day is stable, so a
    // demand of the same day still comes after it. With keptUntil on day 10, a demand of day 10 is
    // accepted and one of day 9 refused.
    if (list.headSetAside() && dayOf(talep) < list.keptUntil)
        throw Exception{"A demand of " + talep.StokKodu.str() + " is due before the demands of its item that the " +
                        "order-detail run had set aside as final"};
}

// Asked first, as a demand is added twice a message that is then made for nothing.
void debug(std::string_view what, const TMRPSipBaseData& talep) {
    if (!IsDebugMode()) return;
    DebugOutput(what, "Stok kodu:" + talep.StokKodu.str() + " Yapkod : " + talep.YapKod.str());
}

} // namespace

std::int32_t TMRPSipInfoList::Sayi() const {
    return narrow<std::int32_t>(Ihtiyaclar.size());
}

std::int32_t TMRPSipInfoList::Sirasi(const TMRPSipBaseData& talep) const {
    // The remembered place is a hint that an insert or erase may have made stale, so the address
    // in the slot is compared before it is used; otherwise the whole list is searched.
    if (sonBakilan_ >= 0 && sonBakilan_ < Sayi() && Ihtiyaclar[sonBakilan_].get() == &talep) return sonBakilan_;
    const auto found = std::ranges::find(Ihtiyaclar, &talep, &std::unique_ptr<TMRPSipBaseData>::get);
    if (found == Ihtiyaclar.end()) return -1;
    return sonBakilan_ = narrow<std::int32_t>(found - Ihtiyaclar.begin());
}

void TMRPSipInfoList::Koy(std::int32_t i, std::unique_ptr<TMRPSipBaseData> talep) {
    Ihtiyaclar.at(static_cast<std::size_t>(i)) = std::move(talep);
}

void TMRPSipInfoList::Sikistir() {
    std::erase(Ihtiyaclar, nullptr);
}

// With a count of 3, an index entry at place 2 goes, one at place 5 moves to 2, and a minimum
// stock at place 4 moves to 1. Entries of the head must go before the shift, or their places would
// turn negative.
void TMRPSipInfoList::dropHead(std::int32_t count) {
    Ihtiyaclar.erase(Ihtiyaclar.begin(), Ihtiyaclar.begin() + count);
    std::erase_if(TarihIndeksi, [&](const auto& entry) { return entry.Sira < count; });
    for (auto& entry : TarihIndeksi) entry.Sira -= count;
    AsgariStokSirasi = AsgariStokSirasi < count ? -1 : AsgariStokSirasi - count;
}

// The first place given for a date stands. With days 10 and 12 indexed, day 11 goes between them,
// while another demand of day 12 changes nothing.
void TMRPSipInfoList::index(DateTime date, std::int32_t sira) {
    // Demands mostly come in date order, and so mostly on or after the last date; the index rises strictly.
    if (TarihIndeksi.empty() || TarihIndeksi.back().Tarih < date) {
        TarihIndeksi.push_back({date, sira});
        return;
    }
    if (TarihIndeksi.back().Tarih == date) return;
    // The last date is later than the one sought, so the search cannot end past the index and its
    // result can be read without a test.
    const auto later = std::ranges::lower_bound(TarihIndeksi, date, {}, &TarihGirdisi::Tarih);
    if (later->Tarih == date) return;
    TarihIndeksi.insert(later, {date, sira});
}

bool TMRPSipInfoList::Ekle(std::unique_ptr<TMRPSipBaseData> talep) {
    debug("NORMAL IHTIYAC EKLENIYOR", *talep);
    const bool wasEmpty = Ihtiyaclar.empty();
    const auto sira = Sayi();
    auto& added = *Ihtiyaclar.emplace_back(std::move(talep));
    // An open document takes a place in the list but no date entry, so a demand due before it is
    // not taken for an early one on its account.
    if (!isOpenDocument(added)) index(dayOf(added), sira);
    if (added.AsgariStokSatiri) AsgariStokSirasi = sira;
    debug("NORMAL IHTIYAC EKLENDI", added);
    return wasEmpty;
}

void TMRPSipInfoList::TarihEkle(const TMRPSipBaseData& talep) {
    index(dayOf(talep), Sirasi(talep));
}

bool TMRPSipInfoList::TarihOncesiMi(const TMRPSipBaseData& talep) const {
    // Whole days are compared: a demand due on the last indexed day itself is not early, and
    // nothing is early while the index is empty.
    return !TarihIndeksi.empty() && dayOf(talep) < TarihIndeksi.back().Tarih;
}

// With day 10 indexed at place 0 and day 12 at place 3, a demand of day 11 goes in at place 3 and
// the index becomes day 10 at 0, day 11 at 3. The later entries go because the tree takes back the
// demands behind the new one next.
std::int32_t TMRPSipInfoList::HataliKullanimEkle(std::unique_ptr<TMRPSipBaseData> talep) {
    const auto date = dayOf(*talep);
    const auto later = std::ranges::find_if(TarihIndeksi, [&](const auto& entry) { return entry.Tarih > date; });
    talep->Listede = 1;
    if (later == TarihIndeksi.end()) {
        // Nothing covered lies later, so its place is at the end; dropping it would lose the demand.
        const auto sira = Sayi();
        Ekle(std::move(talep));
        return sonBakilan_ = sira;
    }
    const auto place = narrow<std::int32_t>(later - TarihIndeksi.begin());
    auto sira = later->Sira;
    auto at = [this](std::int32_t i) { return Ihtiyaclar.begin() + i; };

    const auto asgari = AsgariStokSirasi;
    // Suppose the minimum stock is at place 2 and the target is 3. Taking it out lowers the target
    // to 2, it goes back in there with the new demand's date, and the new demand's own insert then
    // pushes it to 3, the place recorded beforehand.
    if (asgari >= 0 && asgari < Sayi() && Ihtiyaclar[asgari] && dayOf(*Ihtiyaclar[asgari]) > date) {
        debug("HATALI KULLANIM ASGARI EKLENIYOR", *Ihtiyaclar[asgari]);
        auto minimum = std::move(Ihtiyaclar[asgari]);
        Ihtiyaclar.erase(at(asgari));
        // Taken out from before the place, it would otherwise land one further on.
        if (asgari < sira) --sira;
        minimum->IhtiyacTarihi = talep->IhtiyacTarihi;
        Ihtiyaclar.insert(at(sira), std::move(minimum));
        AsgariStokSirasi = sira + 1;
        debug("HATALI KULLANIM ASGARI EKLENDI", *Ihtiyaclar[sira]);
    } else if (asgari >= sira) {
        // The minimum stock stays where it is but stands at or behind the target, so the insert
        // below shifts it by one.
        ++AsgariStokSirasi;
    }
    debug("HATALI KULLANIM EKLENIYOR", *talep);
    auto& inserted = **Ihtiyaclar.insert(at(sira), std::move(talep));
    debug("HATALI KULLANIM EKLENDI", inserted);

    TarihIndeksi.erase(TarihIndeksi.begin() + place, TarihIndeksi.end());
    // An entry of the same day may have survived in front of the cut; it already names the first
    // demand of that day and must stay.
    if (TarihIndeksi.empty() || TarihIndeksi.back().Tarih != date) {
        debug("IHTIYAC TARIH EKLENIYOR", inserted);
        TarihIndeksi.push_back({date, sira});
        debug("IHTIYAC TARIH EKLENDI", inserted);
    }
    return sonBakilan_ = sira;
}

void TMRPSipInfoList::TarihIndeksiYenile() {
    TarihIndeksi.clear();
    // A date just indexed is in the index: demands of the same need in a row add nothing.
    std::optional<DateTime> last;
    for (std::int32_t i = 0; i < Sayi(); ++i) {
        const auto* talep = Ihtiyaclar[i].get();
        // A demand whose cover was taken back has an open need again and so drops out of the
        // index: its date no longer makes other demands early.
        if (!talep || isOpenDocument(*talep) || !(std::abs(talep->AcikIhtiyac()) < 0.0001)) continue;
        if (last == talep->IhtiyacTarihi) continue;
        last = talep->IhtiyacTarihi;
        index(dayOf(*talep), i);
    }
}

void TMRPSipInfoList::AsgariStokBul() {
    // A stale place would move some other demand as if it were the minimum stock.
    const auto found =
        std::ranges::find_if(Ihtiyaclar, [](const auto& talep) { return talep && talep->AsgariStokSatiri; });
    AsgariStokSirasi = found == Ihtiyaclar.end() ? -1 : narrow<std::int32_t>(found - Ihtiyaclar.begin());
}

void TMRPSipInfoList::Sirala() {
    // Slots are read without a null test, so the list must have been packed by Sikistir before
    // this is called.
    std::ranges::stable_sort(Ihtiyaclar, {}, [](const auto& talep) { return dayOf(*talep); });
}

void TDemandsByIdentity::put(TMRPSipBaseData& talep) {
    // A demand read back from the file is listed again under its old identity, so its mark is
    // cleared; the block of marks is freed with the last one in it.
    if (const auto aside = setAside_.find(talep.Kimlik() >> pageBits); aside != setAside_.end()) {
        aside->second.reset(talep.Kimlik() & (pageSize - 1));
        if (aside->second.none()) setAside_.erase(aside);
    }
    // The high bits choose the page and the low 12 the slot: identity 10000 is in page 2 at slot
    // 1808, as 2 × 4096 is 8192.
    auto& page = pages_[talep.Kimlik() >> pageBits];
    auto& slot = page.slots[talep.Kimlik() & (pageSize - 1)];
    // Listing a demand again must not count twice, or the page would outlive its last demand.
    if (!slot) ++page.listed;
    slot = &talep;
}

void TDemandsByIdentity::erase(DemandIdentity kimlik) {
    const auto page = pages_.find(kimlik >> pageBits);
    if (page == pages_.end()) return;
    auto& slot = page->second.slots[kimlik & (pageSize - 1)];
    if (!slot) return;
    slot = nullptr;
    if (--page->second.listed == 0) pages_.erase(page);
}

TMRPSipBaseData* TDemandsByIdentity::find(DemandIdentity kimlik) const {
    const auto page = pages_.find(kimlik >> pageBits);
    auto* found = page == pages_.end() ? nullptr : page->second.slots[kimlik & (pageSize - 1)];
    // Null would read as deleted, and callers skip what is deleted, so a demand that is merely on
    // the file has to stop the run instead.
    if (!found && isSetAside(kimlik))
        throw Exception{"The order-detail run reached demand " + std::to_string(kimlik) +
                        " after it had set it aside as final"};
    return found;
}

void TDemandsByIdentity::setAside(DemandIdentity kimlik) {
    erase(kimlik);
    setAside_[kimlik >> pageBits].set(kimlik & (pageSize - 1));
}

bool TDemandsByIdentity::isSetAside(DemandIdentity kimlik) const {
    const auto aside = setAside_.find(kimlik >> pageBits);
    return aside != setAside_.end() && aside->second.test(kimlik & (pageSize - 1));
}

std::string TMRPSipInfoTree::Anahtar(const TMRPSipBaseData& talep) {
    return BelgeListesiAnahtari(talep.StokKodu, talep.YapKod);
}

// Codes of the same kept text are the same text, whose key is the same.
TMRPSipInfoList* TMRPSipInfoTree::lastFound(const TMRPSipBaseData& talep) const {
    const auto* found = found_.find(talep.StokKodu, talep.YapKod);
    return found ? *found : nullptr;
}

TMRPSipInfoList* TMRPSipInfoTree::remember(const TMRPSipBaseData& talep, TMRPSipInfoList* list) const {
    // A miss is not remembered: a list for these codes may be made later, and the map is then the
    // place to find it.
    if (list) found_.remember(talep.StokKodu, talep.YapKod, list);
    return list;
}

TMRPSipInfoList* TMRPSipInfoTree::ListeBul(const TMRPSipBaseData& talep) const {
    if (auto* list = lastFound(talep)) return list;
    const auto found = lists_.find(Anahtar(talep));
    return remember(talep, found == lists_.end() ? nullptr : found->second.get());
}

TMRPSipBaseData& TMRPSipInfoTree::track(TMRPSipBaseData& talep) {
    talep.Listede = 1;
    byIdentity_.put(talep);
    return talep;
}

TMRPSipBaseData& TMRPSipInfoTree::IhtiyacEkle(std::unique_ptr<TMRPSipBaseData> talep) {
    auto* list = lastFound(*talep);
    if (!list) {
        auto& listed = lists_[Anahtar(*talep)];
        // A new key gets its list at once, so a list enters order_ a single time, when its item is
        // first met.
        if (!listed) order_.push_back((listed = std::make_unique<TMRPSipInfoList>()).get());
        list = remember(*talep, listed.get());
    }
    // Asked before the demand is handed over, so a refusal leaves the list unchanged.
    refuseBeforeHead(*list, *talep);
    auto& added = *talep;
    list->Ekle(std::move(talep));
    return track(added);
}

void TMRPSipInfoTree::TarihGuncelle(const TMRPSipBaseData& talep) {
    if (auto* list = ListeBul(talep)) list->TarihEkle(talep);
}

bool TMRPSipInfoTree::HataliKullanimMi(const TMRPSipBaseData& talep) const {
    const auto* list = ListeBul(talep);
    return list && list->TarihOncesiMi(talep);
}

bool TMRPSipInfoTree::IlkIhtiyacMi(const TMRPSipBaseData& talep) const {
    const auto* list = ListeBul(talep);
    if (!list) return true;
    // Only demands of those kinds are set aside.
    if (list->headSetAside()) return false;
    // The first slot that is neither empty nor an open document decides. A list holding nothing
    // else makes the asked demand the first.
    for (const auto& each : list->Ihtiyaclar)
        if (each && !isOpenDocument(*each)) return each.get() == &talep;
    return true;
}

TMRPSipBaseData& TMRPSipInfoTree::HataliKullanimDuzelt(std::unique_ptr<TMRPSipBaseData> talep, TIhtiyacGeriAlan& bakiye,
                                                       YenidenIslenecekler& yenidenIslenecekler) {
    // The engine is kept in the member first, because the deletions and take-backs below reach it
    // there.
    BakiyeMotoru = &bakiye;
    auto* list = ListeBul(*talep);
    if (!list) return IhtiyacEkle(std::move(talep));
    refuseBeforeHead(*list, *talep);
    auto& inserted = *talep;
    list->HataliKullanimEkle(std::move(talep));
    track(inserted);
    // The demand has to be in the list by now, as the take-back starts right behind its place; the
    // indexes are rebuilt only after the whole chain.
    SonrakileriGeriAl(*list, inserted, yenidenIslenecekler);
    indexShrunkLists();
    return inserted;
}

// Nothing in a chain of deletions reads a list's date index or its minimum stock's place, and a list's demands change
// in it only by its own deletions and the take-backs that follow each (the chain goes down the recipes, and no item is
// below itself), so indexing a list once the chain is over finds what indexing it after its last deletion found.
void TMRPSipInfoTree::indexShrunkLists() {
    for (auto* list : shrunk_) {
        list->TarihIndeksiYenile();
        list->AsgariStokBul();
    }
    shrunk_.clear();
}

void TMRPSipInfoTree::deleteChildren(const TMRPSipBaseData& talep, YenidenIslenecekler& yeniden) {
    for (const auto& kimlik : talep.AltKayitlar)
        if (auto* child = byIdentity_.find(kimlik)) IhtiyacSil(*child, yeniden);
}

void TMRPSipInfoTree::takeBack(TMRPSipBaseData& talep, YenidenIslenecekler& yeniden) {
    // The children are deleted while AltKayitlar still names them, and the list of them is cleared
    // afterwards. A demand of type 2 loses its children but keeps its links.
    deleteChildren(talep, yeniden);
    if (talep.Tip() != 2) {
        talep.BaglantilariTemizle(true);
        BakiyeMotoru->IhtiyacGeriAl(talep);
    }
    talep.AltKayitlar.clear();
    ++talep.GeriAlinma;
}

void TMRPSipInfoTree::ListeyiBirak(TMRPSipInfoList& liste) {
    for (const auto& talep : liste.Ihtiyaclar) {
        if (!talep) continue;
        byIdentity_.erase(talep->Kimlik());
    }
    // The list is emptied in place rather than removed, since lists_, order_ and found_ still hold
    // its address.
    liste = TMRPSipInfoList{};
}

std::int32_t TMRPSipInfoTree::finalHead(const TMRPSipInfoList& liste, DateTime bound) const {
    const auto count = static_cast<std::size_t>(liste.Sayi());
    const auto& demands = liste.Ihtiyaclar;
    std::size_t end = 0;
    for (; end < count; ++end) {
        const auto* talep = demands[end].get();
        if (!talep || isOpenDocument(*talep) || tookOver(*talep) || !(dayOf(*talep) < bound)) break;
        // A parent identity of 0 means no parent. A parent still in memory could be taken back,
        // which would delete this demand, so the head ends here.
        if (talep->UstKimlik != 0 && !byIdentity_.isSetAside(talep->UstKimlik)) break;
    }
    // The least day of the demands from each place on.
    std::vector<DateTime> restFrom(count + 1, DateTime{1e7});
    for (auto i = count; i-- > 0;)
        restFrom[i] = demands[i] ? std::min(restFrom[i + 1], dayOf(*demands[i])) : restFrom[i + 1];
    auto headUntil = liste.keptUntil;
    std::size_t head = 0;
    // The head may end only where no day left behind is earlier than a day inside it. For days 5,
    // 3, 7 it cannot end after the 5, as 3 follows, but it can after the 3, since 5 is not later
    // than 7.
    for (std::size_t i = 0; i < end; ++i) {
        headUntil = std::max(headUntil, dayOf(*demands[i]));
        if (headUntil <= restFrom[i + 1]) head = i + 1;
    }
    return narrow<std::int32_t>(head);
}

void TMRPSipInfoTree::setHeadAside(TMRPSipInfoList& liste, std::int32_t count) {
    if (count <= 0) return;
    const std::span head{liste.Ihtiyaclar.data(), static_cast<std::size_t>(count)};
    // The demands must be on the file before dropHead frees them, and marked as set aside before
    // then too, as their identities are read from them.
    liste.keptHead.push_back(kept_.keep(head));
    for (const auto& talep : head) {
        liste.keptUntil = std::max(liste.keptUntil, dayOf(*talep));
        byIdentity_.setAside(talep->Kimlik());
    }
    liste.dropHead(count);
}

void TMRPSipInfoTree::takeHeadBack(TMRPSipInfoList& liste) {
    std::vector<std::unique_ptr<TMRPSipBaseData>> demands;
    // The parts are read in the order they were kept, which restores the head's order. The date
    // index and the minimum stock's place are not shifted for it, so this belongs after the
    // planning.
    for (const auto& part : liste.keptHead)
        for (auto& talep : kept_.read(part)) byIdentity_.put(*demands.emplace_back(std::move(talep)));
    liste.keptHead.clear();
    liste.Ihtiyaclar.insert(liste.Ihtiyaclar.begin(), std::make_move_iterator(demands.begin()),
                            std::make_move_iterator(demands.end()));
}

TMRPSipBaseData* TMRPSipInfoTree::Bul(DemandIdentity kimlik) const {
    return byIdentity_.find(kimlik);
}

bool TMRPSipInfoTree::Canli(DemandIdentity kimlik) const {
    return byIdentity_.find(kimlik) != nullptr;
}

void TMRPSipInfoTree::SonrakileriGeriAl(TMRPSipInfoList& liste, const TMRPSipBaseData& talep,
                                        YenidenIslenecekler& yeniden) {
    // A demand not in the list gives -1, so the walk would start at 0 and the test ends it at
    // once. The size is read again at each step, as the take-backs may shorten lists.
    for (auto i = liste.Sirasi(talep) + 1; i > 0 && i < liste.Sayi(); ++i)
        if (auto* later = liste.Ihtiyac(i); later && later->Tip() != 4) takeBack(*later, yeniden);
    liste.Sikistir();
}

void TMRPSipInfoTree::AraligiGeriAl(TMRPSipInfoList& liste, std::int32_t bas, std::int32_t bit,
                                    YenidenIslenecekler& yeniden) {
    // Unlike SonrakileriGeriAl, this passes over open documents of both types.
    for (auto i = bas; i <= bit && i < liste.Sayi(); ++i)
        if (auto* each = liste.Ihtiyac(i); each && !isOpenDocument(*each)) takeBack(*each, yeniden);
}

void TMRPSipInfoTree::IhtiyacSil(TMRPSipBaseData& talep, YenidenIslenecekler& yeniden) {
    deleteChildren(talep, yeniden);
    auto* list = ListeBul(talep);
    const auto sira = list ? list->Sirasi(talep) : -1;
    BakiyeMotoru->IhtiyacGeriAl(talep);
    // The identity is read here because Koy frees the demand two steps on; nothing may touch talep
    // after that.
    byIdentity_.erase(talep.Kimlik());
    if (sira < 0) return;
    list->Koy(sira, nullptr);
    list->Sikistir();
    YenidenIslenecekEkle(*list, sira, yeniden);
    if (std::ranges::find(shrunk_, list) == shrunk_.end()) shrunk_.push_back(list);
}

void TMRPSipInfoTree::YenidenIslenecekEkle(TMRPSipInfoList& liste, std::int32_t sira, YenidenIslenecekler& yeniden) {
    const auto last = liste.Sayi() - 1;
    const auto entry = std::ranges::find(yeniden, &liste, &YenidenIslenecekler::value_type::first);
    if (entry == yeniden.end()) {
        yeniden.emplace_back(&liste, sira);
        // The place is noted before the take-back, which can come back here and grow the vector;
        // entry may not be used after it.
        AraligiGeriAl(liste, sira, last, yeniden);
    } else if (sira < entry->second) {
        // Demands from the noted place on were taken back already. With 5 noted, a deletion at 2
        // takes back places 2 to 5, and one at 7 does nothing.
        const auto earlier = entry->second;
        entry->second = sira;
        AraligiGeriAl(liste, sira, std::min(earlier, last), yeniden);
    }
}

} // namespace talvoren
