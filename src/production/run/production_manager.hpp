#pragma once

#include "production/recipes/recipe_reader.hpp"
#include "production/run/serial_numbers.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace talvoren {

/// Posts production-end rows as stock movements: a consumption for each component line, an entry for each
/// semi-finished product made on the way and one for the product, or for each product that a fictitious one brings
/// forth, each priced by the recipe reader. The caller refills Param for each row, holds the transaction and calls
/// EskiFisiSil once before the first row.
class TProductionManager {
public:
    explicit TProductionManager(TProductionParam& Param);
    ~TProductionManager();
    TProductionManager(const TProductionManager&) = delete;
    TProductionManager& operator=(const TProductionManager&) = delete;

    void EksiBakiyeOlayiAta(std::function<void(const std::string&)> Olay) { Getir.EksiBakiyeOlayi = std::move(Olay); }
    void RevizyonHataOlayiAta(RevisionFault Olay) { Getir.RevizyonHataOlayi = std::move(Olay); }
    void MaliyetHesaplaAta(bool B) { Getir.MaliyetHesapla = B; }

    /// Deletes the movements that the slip's number posted before.
    void EskiFisiSil();
    /// Posts the current row.
    void Calistir();

    /// Told of a product whose card is locked.
    std::function<void(const std::string&)> KilitliMamulOlayi;
    std::function<void(const TUretimRecete&)> KilitliStokOlayi;
    /// Told when the row would produce more for its work order than the surplus allows.
    std::function<void()> AsimOlayi;

    /// The lines of the last row.
    const RecipeItems& Sonuc() const { return Sonuc_; }

private:
    struct Movement {
        std::string StokKodu;
        char GirisCikis = 0;
        bool OtomatikSeri = false, SeriTakibi = false;
        int Tur = 0; ///< 0 consumption, 1 a semi-finished product's entry, 2 the product's.
        std::string Aciklama;
        char BelgeTipi = 0;
        std::string YapKod;
        double Miktar2 = 0, Miktar = 0;
        std::int32_t Depo = 0;
        double Fiyat = 0;
    };

    void OnKontrol();
    void AsimKontrol();
    void Yaz();
    void SeriAyarlari();
    bool DepoSeriFaturada(std::int32_t Depo);
    void KalemYaz(const TUretimRecete& K);
    void TuketimYaz(const TUretimRecete& K);
    void YariMamulGirisi(const TUretimRecete& K);
    void MamulGirisiYaz();
    void FiktifUretimYaz(const TUretimRecete& K);
    void HareketYaz(const Movement& Hareket);
    void HareketAlanlari(TXQuery& writer, const Movement& Hareket) const;
    void SeriIsle(const Movement& Hareket, std::int32_t Anahtar);
    SqlText StokursAlanlari() const;
    void StokursIsaretle();
    void StokursGuncelle();
    TXQuery& HareketSorgusu();

    TProductionParam& Param;
    TUretimReceteGetir Getir;
    RecipeItems Sonuc_;
    std::optional<TSerialManager> Seriler;
    TXQuery Sorgu;
    std::unique_ptr<TXQuery> HareketSorgusu_;
    bool GirisSeriFaturada = false, CikisSeriFaturada = false;
};

} // namespace talvoren
