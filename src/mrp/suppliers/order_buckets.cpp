/*
 * Books quantities per supplier, item, configuration and period, so that one requirement's share
 * can be withdrawn later. Asking for a planned total also selects the bucket the next booking
 * lands in, so the lookup for the chosen supplier and period must come last before adding.
 */
#include "mrp/suppliers/order_buckets.hpp"

#include "mrp/records/demands.hpp"
#include "mrp/rules/keys.hpp"
#include "platform/base/errors.hpp"

#include <algorithm>

namespace talvoren {

void TSaticiSiparisData::MiktarEkle(const TMRPSipBaseData& Talep, double Miktar) {
    Miktarlar.push_back({Talep.Kimlik(), Miktar});
    Toplam += Miktar;
}

void TSaticiSiparisData::MiktarSil(const TMRPSipBaseData& Talep) {
    // The total falls inside the predicate, which runs once per entry: with 5 and 3 from one
    // requirement and 4 from another, removing the first takes 12 to 4.
    std::erase_if(Miktarlar, [&](const Ekleme& each) {
        if (each.Talep != Talep.Kimlik()) return false;
        Toplam -= each.Miktar;
        return true;
    });
}

TSaticiSiparisData& TStokSaticiSiparisCache::Bul(const std::string& Tedarikci, const std::string& StokKodu, int Donem,
                                                 int Yil, const std::string& YapKod) {
    auto [at, added] = buckets_.try_emplace(SaticiDonemAnahtari(Tedarikci, StokKodu, YapKod, Yil, Donem));
    if (added)
        at->second = {.Tedarikci = Tedarikci, .StokKodu = StokKodu, .YapKod = YapKod, .Yil = Yil, .Donem = Donem};
    // Map insertions don't move existing nodes, so this pointer stays valid as buckets are added.
    Guncel = &at->second;
    return *Guncel;
}

void TStokSaticiSiparisCache::MiktarEkle(const TMRPSipBaseData& Talep, double Miktar) {
    if (Guncel) Guncel->MiktarEkle(Talep, Miktar);
}

void TStokSaticiSiparisCache::TalebiSil(const TMRPSipBaseData& Talep) {
    // The key doesn't hold the requirement, so every bucket is searched.
    for (auto& [key, bucket] : buckets_) bucket.MiktarSil(Talep);
}

double TDetailSipSatici::PlanlananMiktar(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                                         const std::string& YapKod) {
    return cache_.Bul(CariKodu, StokKodu, Donem, Yil, YapKod).Toplam;
}

void TDetailSipSatici::MiktarEkle(double Miktar) {
    if (!Talep) RaiseWarning("Tedarikçi payı bir ihtiyaç olmadan eklenemez.");
    cache_.MiktarEkle(*Talep, Miktar);
}

} // namespace talvoren
