/*
 * Keeps what covers a demand in two forms, the links themselves and running totals by kind.
 * BaglantiEkle changes both together, while ToplamDus lowers the totals alone and
 * BaglantilariTemizle can clear the links and leave the totals, so a total need not equal the sum
 * of its links. The lookups walk the links in their stored order, and parents and children name
 * each other by identity.
 */
#include "mrp/records/demands.hpp"

#include <algorithm>
#include <atomic>

namespace talvoren {
namespace {

std::string workOrderOf(const TBaglantiBaseData& link) {
    return link.Tur() == 'I' ? link.IsEmriNo.str() : std::string{};
}

// The key decides which list a link falls in: linesOf takes keys above 0 and -1,
// BekleyenBaglantilar takes exactly 0. So 57 and -1 go to the first, 0 to the second, and -5 to
// neither.
std::int32_t lineKeyOf(const TBaglantiBaseData& link) {
    return link.Satira() ? link.SiparisInckey : 0;
}

/// A demand's identity outlives it in the bookings, links and buckets that name it; an address would be given again
/// to a later demand, which would then meet the bookings of a freed one, as the heap happened to lie.
std::uint64_t nextIdentity() {
    // Counting starts at 1, which leaves 0 free for a demand without a parent.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

void DemandIdentities::push_back(DemandIdentity kimlik) {
    if (size_ == capacity_) {
        capacity_ = capacity_ == 0 ? 2 : capacity_ * 2;
        auto grown = std::make_unique_for_overwrite<DemandIdentity[]>(capacity_);
        // begin() still gives the old array here, so items_ is replaced only after the copy. Room
        // grows 2, 4, 8: the third entry moves the first two, and earlier pointers from begin()
        // are lost.
        std::copy(begin(), end(), grown.get());
        items_ = std::move(grown);
    }
    items_[size_++] = kimlik;
}

// The base is built before the members, so Miktar and IhtiyacTarihi already hold the given values
// when the Ilk fields copy them.
TMRPSipBaseData::TMRPSipBaseData(TalepTanimi tanim)
    : TalepTanimi{std::move(tanim)}, IlkMiktar{Miktar}, IlkIhtiyacTarihi{IhtiyacTarihi}, kimlik_{nextIdentity()} {}

TMRPSipBaseData::TMRPSipBaseData(TalepTanimi tanim, DemandIdentity kimlik)
    : TalepTanimi{std::move(tanim)}, IlkMiktar{Miktar}, IlkIhtiyacTarihi{IhtiyacTarihi}, kimlik_{kimlik} {}

double TMRPSipBaseData::AcikIhtiyac() const {
    return std::max(Miktar - Karsilanan, 0.0);
}

double TMRPSipBaseData::DevralinanMiktar() const {
    double taken = 0;
    for (const auto& link : Baglantilar)
        if (link.Devralindi && link.YeniBelgeNo <= 0) taken += link.Miktar;
    return taken;
}

// IsemriToplam is left out, so a work order link lowers the result only where DevralinanMiktar
// counts it. A need of 100 with 30 from stock, 50 ordered and 40 requisitioned leaves -20.
double TMRPSipBaseData::KalanIhtiyac() const {
    return Miktar - (DevralinanMiktar() + StokKarsilama + SiparisToplam + TalepToplam);
}

TMRPSipBaseData::Totals TMRPSipBaseData::totalsOf(char tur) {
    switch (tur) {
    case 'I': return {&IsemriToplam, &IsemriYeniToplam};
    case 'S': return {&SiparisToplam, &SiparisYeniToplam};
    case 'T': return {&TalepToplam, &TalepYeniToplam};
    default: return {nullptr, nullptr};
    }
}

// An 'S' link of 40 with YeniBelgeNo 7 adds 40 to both SiparisToplam and SiparisYeniToplam, with 0
// only to the first. A 'D' link counts in StokKarsilama alone.
void TMRPSipBaseData::BaglantiEkle(TBaglantiBaseData baglanti) {
    const auto& link = Baglantilar.emplace_back(std::move(baglanti));
    if (link.Tur() == 'D') StokKarsilama += link.Miktar;
    const auto totals = totalsOf(link.Tur());
    if (!totals.all) return;
    *totals.all += link.Miktar;
    if (link.YeniBelgeNo > 0) *totals.planned += link.Miktar;
}

void TMRPSipBaseData::ToplamDus(char tur, bool yeniDahil, double miktar) {
    const auto totals = totalsOf(tur);
    if (!totals.all) return;
    *totals.all = std::max(*totals.all - miktar, 0.0);
    if (yeniDahil) *totals.planned = std::max(*totals.planned - miktar, 0.0);
}

TBaglantiBaseData* TMRPSipBaseData::BaglantiBul(char tur, const std::string& anahtar) {
    // Without this, an empty key would match the first work order link that has no number.
    if (anahtar.empty()) return nullptr;
    for (auto& link : Baglantilar) {
        if (link.Tur() != tur) continue;
        const auto key = tur == 'I' ? workOrderOf(link) : std::to_string(lineKeyOf(link));
        if (key == anahtar) return &link;
    }
    return nullptr;
}

std::vector<const TBaglantiBaseData*> TMRPSipBaseData::linesOf(char tur, double& toplam) const {
    std::vector<const TBaglantiBaseData*> links;
    for (const auto& link : Baglantilar) {
        const auto key = lineKeyOf(link);
        if (link.Tur() != tur || (key <= 0 && key != -1)) continue;
        links.push_back(&link);
        toplam += link.Miktar;
    }
    return links;
}

std::vector<const TBaglantiBaseData*> TMRPSipBaseData::SiparisBaglantilari(double& toplam) const {
    return linesOf('S', toplam);
}

std::vector<const TBaglantiBaseData*> TMRPSipBaseData::TalepBaglantilari(double& toplam) const {
    return linesOf('T', toplam);
}

std::vector<const TBaglantiBaseData*> TMRPSipBaseData::IsemriBaglantilari() const {
    std::vector<const TBaglantiBaseData*> links;
    for (const auto& link : Baglantilar)
        if (link.Tur() == 'I') links.push_back(&link);
    return links;
}

std::vector<const TBaglantiBaseData*> TMRPSipBaseData::BekleyenBaglantilar() const {
    std::vector<const TBaglantiBaseData*> links;
    for (const auto& link : Baglantilar)
        if (link.Satira() && lineKeyOf(link) == 0) links.push_back(&link);
    return links;
}

void TMRPSipBaseData::BaglantilariTemizle(bool toplamlarDahil) {
    Karsilanan = 0;
    Baglantilar.clear();
    if (!toplamlarDahil) return;
    StokKarsilama = TalepToplam = TalepYeniToplam = SiparisToplam = SiparisYeniToplam = IsemriToplam =
        IsemriYeniToplam = 0;
}

void TMRPSipBaseData::AltKayitEkle(TMRPSipBaseData& cocuk) {
    AltKayitlar.push_back(cocuk.Kimlik());
    cocuk.UstKimlik = kimlik_;
}

} // namespace talvoren
