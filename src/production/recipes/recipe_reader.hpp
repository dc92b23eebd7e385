#pragma once

#include "core/data/query.hpp"
#include "production/planning/balance_cache.hpp"
#include "production/recipes/alternatives.hpp"
#include "production/recipes/production_switches.hpp"
#include "production/recipes/recipe_costs.hpp"

#include <functional>
#include <optional>

namespace talvoren {

class TReceteEngine;

/// Turns a run of a product into the flat, priced list of what one production slip posts: every line scaled to the
/// run, replaced by its revisions and alternatives, the semi-finished components produced first as far as their stock
/// does not cover them, each line's balance followed and its cost collected bottom-up. The components of a produced
/// item come before it. One reader serves every row of a production call, so balances carry over between rows.
class TUretimReceteGetir {
public:
    explicit TUretimReceteGetir(TProductionParam& Param);
    ~TUretimReceteGetir();
    TUretimReceteGetir(const TUretimReceteGetir&) = delete;
    TUretimReceteGetir& operator=(const TUretimReceteGetir&) = delete;

    /// The lines of a run of Param's product; a product without a recipe is refused with 700. Param is as it was after.
    RecipeItems Getir();
    /// Between the rows of a call.
    void MaliyetSifirla() { Maliyet.Temizle(); }
    /// The product of the last run.
    const TMamulRecete& Mamul() const { return *Mamul_; }

    /// Called for a locked component; the run then stops without a word. Without it, the run stops with a warning.
    std::function<void(const TUretimRecete&)> KilitliStokOlayi;
    /// Told once a line of a code whose balance goes below zero.
    std::function<void(const std::string&)> EksiBakiyeOlayi;
    RevisionFault RevizyonHataOlayi;
    /// Told of a line whose own warehouse does not exist, where lines keep theirs and the company keeps warehouses.
    std::function<void(const TUretimRecete&)> DepoOlayi;
    bool MaliyetHesapla = true; ///< Price the lines and keep balances.

private:
    void Patlat(const std::string& Urun, const std::string& YapKod, bool AltSeviye, std::int32_t SiraNo,
                TReceteEngine* Motor, RecipeItems& Cikti, std::int32_t UstReceteId);
    void Kalemler(RecipeItems& Bilesenler, RecipeItems& Cikti, std::int32_t SiraNo, TReceteEngine& Motor);
    void KalemHazirla(TUretimRecete& K);
    RecipeItem KalemKopyala(const TUretimRecete& K) const;
    bool AlternatifDene(const TUretimRecete& K, RecipeItems& Cikti, std::int32_t SiraNo);
    void AlternatifHazirla(TUretimRecete& A);
    void KalemIsle(RecipeItem K, RecipeItems& Cikti, std::int32_t SiraNo, TReceteEngine* Motor);
    void KilitKontrol(const TUretimRecete& K);
    void BakiyeIsle(TUretimRecete& K);
    void AltUretim(TUretimRecete& K, RecipeItems& Cikti, TReceteEngine* Motor);
    void KalemMaliyetlendir(TUretimRecete& K);
    void SeviyeBasla(RecipeItems& Liste);
    void FiktifSiraNoVer(RecipeItems& Liste);
    void ListeBitir(RecipeItems& Cikti) const;
    void MamulKaydiOlustur(const TUretimRecete& Son);
    void SonIslem();
    void EksiBakiyeUyarisi(const TUretimRecete& K);
    void AlternatifEksikUyarisi(const TUretimRecete& K, double Kalan);
    void DepoKontrol(const TUretimRecete& K);
    bool DepoKurali(const TUretimRecete& K);
    TBalanceCache& Bakiyeler();

    TProductionParam& Param;
    const ProductionSwitches Switches;
    TXQuery Sorgu2;
    std::optional<TBalanceCache> Bakiyeler_;
    Rounding Yuvarlama;
    TXQuery Sorgu;
    std::int32_t Derinlik = 0;
    TMaliyetEngine Maliyet;
    TDepoEngine Depolar;
    bool Uyarildi = false;
    std::int32_t SonSiraNo = 1;
    std::optional<TMamulRecete> Mamul_;
    /// The products being exploded, from the run's own down, so that one leading back into itself is refused.
    std::vector<std::string> Yol;
};

} // namespace talvoren
