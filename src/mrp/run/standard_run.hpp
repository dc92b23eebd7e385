#pragma once

#include "mrp/engines/order_engine.hpp"
#include "mrp/run/process_base.hpp"
#include "mrp/tree/tree_path.hpp"

namespace talvoren {

/// The standard requirements run: it explodes each product of the master plan through its bills of materials, adds
/// the requirements of each item, configuration and day into one row, nets them against the stock and the open
/// documents carried into the day, supplies what is left from the item's sources, and repeats the whole explosion
/// until every day carries the balance of the day before. Its rows and planned orders are written at the end.
class TMRP1Process : public TMRPProcessBase {
public:
    TMRP1Process();
    ~TMRP1Process() override;

    int Calistir() override;

    /// Passes needed so far; the run ends when a pass needs no further one.
    std::int32_t GerekenGecis = 1;
    std::int32_t Gecis = 1;

protected:
    std::unique_ptr<TStokUrmBaseEngine> UrunAgaciMotoruOlustur() override;
    std::unique_ptr<TSipSaticiBase> SaticiSeciciOlustur() override;

private:
    using FasonListesi = std::vector<TFasonKaydi*>;

    /// One requirement of an item, with where it comes from.
    struct Ihtiyac {
        std::string StokKodu, YapKod;
        const TBilesenRec* Bilesen = nullptr;
        TStokMas* Kalem = nullptr;
        double TedarikMiktari = 0, TedarikSuresi = 0; ///< The lead time and the quantity it is given for.
        double Miktar = 0;
        std::string UstKod, UstYapKod; ///< Empty at the top.
        double UstMiktar = 0;
    };
    /// What a requirement gave back: its row's subcontracting entries, its receipts and the production it added.
    struct Sonuc {
        FasonListesi Fasonlar;
        double Alim = 0;
        double UretimArtisi = 0;
    };

    void PlanSatiriniPatlat();
    void GecisiBitir();
    void Kumule(const Ihtiyac& ihtiyac, Sonuc& sonuc, DateTime& UstTarih, DateTime& Tarih);
    TMRPRec& SatiriHazirla(const Ihtiyac& ihtiyac, const std::string& YapKod, DateTime D, DateTime Tarih,
                           double& oncekiSip, double& oncekiIsem);
    void Aciklamalar(TMRPRec& row, const Ihtiyac& ihtiyac, DateTime Tarih);
    void Bakiyele(TMRPRec& row, TStokMas& kalem, DateTime Tarih, const std::string& YapKod, bool tumBrut);
    void DetayEkle(const Ihtiyac& ihtiyac, const TMRPRec& row, DateTime D, DateTime UstTarih, DateTime Tarih,
                   double artis);
    void AgacPatlat(const std::string& StokKodu, const std::string& YapKod, const std::string& Revizyon,
                    DateTime& UstTarih, double Miktar, DateTime& Tarih, std::int32_t BaglantiNo);
    double KaynaklaraDagit(const TStokMas& kalem, double& SiparisToplami, DateTime Tarih,
                           std::vector<std::unique_ptr<TFasonKaydi>>* Fasonlar, double& IsemriToplami, double ZodGerek);
    /// What the item brings into the day, by the plan row's balance flag.
    TDevirBakiye BakiyeBul(const std::string& StokKodu, const std::string& YapKod, DateTime Tarih) {
        return BakiyeMotoru->BakiyeHesapla(BakiyeKontrol, YapKod, StokKodu, Tarih);
    }
    bool UstSeviye() const { return BakiyeMotoru->UstSeviye; }
    void SetUstSeviye(bool value) { BakiyeMotoru->UstSeviye = value; }

    void GecisSonuTemizle();
    bool TutarlilikKontrol();
    void BakiyeYenidenHesapla();
    std::int32_t GecisSiniri() const;
    void SinirUyarisi() const;

    /// The switches that split planned orders by the customer orders that caused them, which need the ways.
    void SiparisAyrimlariniOku();
    bool DetaylarYazilir() const { return Detayli || IsemMamulBazinda || SaticiMusSipBazinda; }
    void PlanliSiparisleriOlustur();
    void PlanliSiparisleriYaz(const TXKavSet& row, TStokMas& kalem);
    double OtoReceteIhtiyaci(const TXKavSet& row) const;
    double ParentWorkOrders(const TXKavSet& row, const TXKavSet& group, bool byLine, bool production) const;
    void SatiriYaz(const TXKavSet& row, TStokMas& kalem, const TTedarikciPlanRec& satir, double miktar, bool K);
    struct PlanliSiparis {
        std::string StokKodu, YapKod, CariKodu;
        std::int32_t SiparisKont = 0;
        DateTime Haber, Yukleme, Ihtiyac;
        double Miktar = 0;
        int Nakliye = 0;
        std::string TepeSipNo, TepeYapKod, TepeMam;
        DateTime TepeTar;
        bool Uretim = false;
    };
    void MRPSipYaz(const PlanliSiparis& order);

    TBakiyeEngine& bakiye_;
    std::unique_ptr<TSipEngine> SipMotoru;
    TAgacYolu Yol;
    std::int32_t EnBuyukSira = 0;
    std::string GecerliKalem;
    std::int32_t SiraNo = 0;
    bool YeniSatir = false;
    TMRPRec staged_; ///< A new row until it is added.
    bool IsemMamulBazinda = false, SipSatirBazinda = false, SaticiMusSipBazinda = false,
         SaticiMusSipSatirBazinda = false;
};

} // namespace talvoren
