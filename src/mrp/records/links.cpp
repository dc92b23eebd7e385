#include "mrp/records/links.hpp"

#include "mrp/records/item_planning.hpp"

#include <memory>

namespace talvoren {

void TBaglantiBaseData::Assign(const TBaglantiBaseData& other) {
    Miktar = other.Miktar;
    Tarih = other.Tarih;
    YeniBelgeNo = other.YeniBelgeNo;
    // A copy never counts as taken over, whatever the other link says. tur_ stays as well, so the
    // fields below are copied only when both links are of a fitting kind.
    Devralindi = false;
    if (Belgeye() && other.Belgeye()) PlanKaydi = other.PlanKaydi;
    if (tur_ == 'I' && other.tur_ == 'I') IsEmriNo = other.IsEmriNo;
    if (Satira() && other.Satira()) {
        SiparisInckey = other.SiparisInckey;
        CariKodu = other.CariKodu;
    }
}

TStokBaglantiData::TStokBaglantiData(bool devralindi, double miktar, DateTime tarih) : TBaglantiBaseData{'D'} {
    Miktar = miktar;
    Tarih = tarih;
    YeniBelgeNo = -1;
    Devralindi = devralindi;
}

namespace {

char lineKind(BelgeTuru tur) {
    return tur == BelgeTuru::talep ? 'T' : 'S';
}

void fill(TBaglantiBaseData& link, std::int32_t yeniBelgeNo, double miktar, DateTime tarih, bool devralindi) {
    link.YeniBelgeNo = yeniBelgeNo;
    link.Miktar = miktar;
    link.Tarih = tarih;
    link.Devralindi = devralindi;
}

} // namespace

LinkList::~LinkList() {
    clear();
    std::allocator<TBaglantiBaseData>{}.deallocate(items_, capacity_);
}

void LinkList::grow() {
    // Exact while short, as most lists stay; by half as much again beyond, so that a long one is not copied each time.
    constexpr std::uint32_t shortList = 4;
    // The result is above capacity_ each time: 0, 1, 2, 3, 4, then 6, 9, 13.
    const std::uint32_t wanted = capacity_ < shortList ? capacity_ + 1 : capacity_ + capacity_ / 2;
    std::allocator<TBaglantiBaseData> room;
    auto* grown = room.allocate(wanted);
    std::uninitialized_move(begin(), end(), grown);
    std::destroy(begin(), end());
    room.deallocate(items_, capacity_);
    items_ = grown;
    capacity_ = wanted;
}

// The link comes by value, so one copied from this very list survives the move in grow. The
// returned reference can go stale once the list grows or erases.
TBaglantiBaseData& LinkList::emplace_back(TBaglantiBaseData link) {
    if (size_ == capacity_) grow();
    return *std::construct_at(items_ + size_++, std::move(link));
}

LinkList::iterator LinkList::erase(iterator first, iterator last) {
    if (first == last) return first;
    // The tail moves down over the gap and the leftover places are destroyed: of 5 links, erasing
    // places 1 and 2 moves 3 and 4 there and destroys the last two.
    auto* kept = std::move(last, end(), first);
    std::destroy(kept, end());
    size_ = static_cast<std::uint32_t>(kept - items_);
    return first;
}

void LinkList::clear() {
    std::destroy(begin(), end());
    size_ = 0;
}

TBaglantiBaseData TBaglantiDataFactory::BaglantiOlustur(const TSonucMRPProcessBaseData& belge, std::int32_t yeniBelgeNo,
                                                        double miktar, DateTime tarih, const std::string& aciklama,
                                                        bool devralindi) {
    // The kinds of document are closed: a work order is told by its kind, and any other is a line.
    const bool workOrder = belge.Tur() == BelgeTuru::isemri;
    TBaglantiBaseData link{workOrder ? 'I' : lineKind(belge.Tur())};
    if (workOrder) {
        link.IsEmriNo = static_cast<const TSonucMRPProcessIEData&>(belge).IsEmriNo;
    } else {
        const auto& line = static_cast<const TSonucMRPProcessSipTalepBaseData&>(belge);
        // A positive yeniBelgeNo marks a document the run planned, so the link gets -1 whatever
        // key the line holds.
        link.SiparisInckey = yeniBelgeNo > 0 ? -1 : line.IncKeyNo;
        link.CariKodu = aciklama;
    }
    fill(link, yeniBelgeNo, miktar, tarih, devralindi);
    return link;
}

TBaglantiBaseData TBaglantiDataFactory::YeniBelgeBaglantisi(std::int32_t yeniBelgeNo, bool devralindi, double miktar,
                                                            const std::string& tur, const TTedarikciPlanRec& planKaydi,
                                                            DateTime tarih, double yeniBelgeMiktari) {
    TBaglantiBaseData link{planKaydi.Uretim ? 'I' : lineKind(tur == "T" ? BelgeTuru::talep : BelgeTuru::siparis)};
    if (!planKaydi.Uretim) {
        link.SiparisInckey = 0;
        link.CariKodu = planKaydi.CariKodu.str();
    }
    fill(link, yeniBelgeNo, miktar, tarih, devralindi);
    // Only the address is kept, so the plan record has to outlive the link.
    link.PlanKaydi = &planKaydi;
    link.YeniBelgeMiktari = yeniBelgeMiktari;
    return link;
}

} // namespace talvoren
