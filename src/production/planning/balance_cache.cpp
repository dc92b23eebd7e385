/*
 * Keeps stock balances and warehouse records in memory for a production run. Reads and changes of
 * a balance go through entry(), which loads it on first use; later changes touch the copy in
 * memory alone, so the order in which lines are applied decides what the next one sees.
 * TDepoEngine does the same for the rows of STOKDP.
 */
#include "production/planning/balance_cache.hpp"

#include "core/data/query.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "production/planning/planning_queries.hpp"
#include "production/recipes/recipe_items.hpp"

#include <algorithm>

namespace talvoren {

TBalanceCache::TProductBalance& TBalanceCache::entry(const std::string& StokKodu, const std::string& YapKod,
                                                     int Depo) const {
    auto key = StokKodu + "&&" + YapKod + "&&" + std::to_string(Depo);
    // The list holds pointers, so a reference handed out earlier stays valid when the vector
    // grows.
    const auto found = std::ranges::find_if(Liste, [&](const auto& known) { return sameText(known.first, key); });
    if (found != Liste.end()) return *found->second;
    auto balance = std::make_unique<TProductBalance>();
    // Loaded before it is listed: if the query throws, no empty balance stays behind to be taken
    // for a real one.
    Yukle(*balance, StokKodu, YapKod, Depo);
    return *Liste.emplace_back(std::move(key), std::move(balance)).second;
}

void TBalanceCache::Yukle(TProductBalance& balance, const std::string& StokKodu, const std::string& YapKod,
                          int Depo) const {
    balance.Bakiye = PlanlamaStokBakiyesiHesapla({.StokKodu = StokKodu,
                                                  .YapKod = YapKod,
                                                  .IsEmriNo = Param.IsEmriNo,
                                                  .Parametreler = Param.Parametreler,
                                                  .Depo = Depo,
                                                  .KapsamKullan = Param.BakiyeDepo == 1});
    balance.Yuklendi = true;
}

double TBalanceCache::KalemBakiyesi(const TUretimRecete& K) const {
    return Bakiye(K.StokKodu(), K.HamYapKod, K.DepoKodu);
}

double TBalanceCache::Bakiye(const std::string& StokKodu, const std::string& YapKod, int Depo) const {
    return entry(StokKodu, YapKod, Depo).Bakiye;
}

void TBalanceCache::Uygula(const TUretimRecete& K) {
    // The first use reads the stored balance and then adds the line's effect: 10 with an effect of
    // -4 leaves 6.
    entry(K.StokKodu(), K.HamYapKod, K.DepoKodu).Bakiye += K.StokEtkisi();
}

void TBalanceCache::BakiyeYaz(const std::string& StokKodu, const std::string& YapKod, double Deger, int Depo) {
    entry(StokKodu, YapKod, Depo).Bakiye = Deger;
}

TDepoEngine::TDepoEngine() : Sorgu{std::make_unique<TXQuery>()} {}

TDepoEngine::~TDepoEngine() = default;

// On false, Son still points to the record of the last successful call, so read it only after
// true.
bool TDepoEngine::Bul(int Depo) {
    const auto key = std::to_string(Depo);
    if (!Kayitlar.Locate(key)) {
        if (!Sorgu->OpenSQL(sql("SELECT DEPO_KODU,EKSIBAKIYE FROM STOKDP {} WHERE DEPO_KODU = {}", NoLockHint(), Depo)))
            return false;
        Kayitlar.AddRecord(key, {Sorgu->Fields(0).AsInteger(), Sorgu->Fields(1).AsChar('E')});
    }
    Son = &Kayitlar.CurrentRecord();
    return true;
}

} // namespace talvoren
