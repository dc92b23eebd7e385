#pragma once

#include "mrp/engines/order_engine.hpp"
#include "mrp/run/process_base.hpp"
#include "mrp/tree/tree_path.hpp"

#include <array>
#include <map>
#include <unordered_set>

namespace talvoren {

/// A day row of MRP: the item's zod requirement on the day.
struct DayRequirement {
    std::string item;
    std::string variant;
    DateTime day;
    double zod = 0;
};

/// What one customer order caused of a requirement, from MRP_DETAIL.
struct CustomerShare {
    std::string top;
    std::string topVariant;
    DateTime topDate;
    std::string topOrder;
    std::int32_t topLine = 0; ///< Only when planned by order line.
    double caused = 0;
};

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
    /// Whether each requirement is exploded at once, in the plan's order, rather than each item after all its
    /// parents. Capacity shares and the working calendar's moved days depend on the order in which requirements are
    /// met, and so do the parent days of the ways, so those runs keep the plan's order.
    virtual bool PlanSirasiyla() const;

private:
    using FasonListesi = std::vector<TFasonKaydi*>;

    /// One requirement of an item, with where it comes from.
    struct Ihtiyac {
        std::string StokKodu, YapKod;
        bool YeniRevizyon = false; ///< Of its component record, which the requirement need not keep.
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

    /// The plan row that a requirement comes from, as its explosion hands it to the engines and writes it in its ways.
    struct PlanBaglami {
        std::string Mamul, YapKod, SipNo, EkAlan, Revizyon;
        DateTime Tarih;
        std::int32_t SipKont = 0;
        bool BakiyeKontrol = false;
    };
    /// An item on the way down from the top product, shared by the requirements below it, and their place in the
    /// plan's order up to their own line: the plan row, then the line and component at each level and the slot of
    /// the production that exploded them.
    struct YolAdimi {
        std::string Ad;
        std::shared_ptr<const YolAdimi> Ust;
        std::vector<std::int32_t> Sira;
    };
    /// A requirement waiting for its item's turn: it keeps its dates, its plan row, its way down, and its place in the
    /// plan's order, by which it meets its day's row. A large run holds hundreds of thousands of them, so the codes
    /// are the run's texts kept once (`Kodlar`), and the place is the way's and the requirement's own line and
    /// component below it.
    struct Bekleyen {
        const std::string *StokKodu = nullptr, *YapKod = nullptr, *UstKod = nullptr, *UstYapKod = nullptr;
        TStokMas* Kalem = nullptr;
        double TedarikMiktari = 0, TedarikSuresi = 0, Miktar = 0, UstMiktar = 0;
        DateTime UstTarih, Tarih;
        std::int32_t Plan = 0;
        std::int32_t BaglantiNo = 0;
        std::int32_t Gun = 0;                   ///< The day of its row.
        std::array<std::int32_t, 2> SiraSonu{}; ///< The plan row alone at the top, else the line and component.
        std::uint8_t SiraUzunlugu = 0;
        bool Ust = false;
        bool YeniRevizyon = false;
        std::shared_ptr<const YolAdimi> Yol;
        const std::string* Anahtar = nullptr; ///< Item and configuration, upper-cased: the rows it meets are these.

        /// Its place in the plan's order, whole.
        std::vector<std::int32_t> Sira() const;
        static bool SiraOnce(const Bekleyen& left, const Bekleyen& right);
    };

    void PlanSatiriniPatlat();
    /// Each item after all its parents, and its requirements by day and then in the plan's order: every row then
    /// takes the balance of the day before as it stands at the end, so a pass meets what the passes in the plan's
    /// order converge to.
    void DerinlikSirasiylaPatlat();
    void DerinlikBul(const std::string& StokKodu, const std::string& YapKod, const std::string& Revizyon,
                     std::int32_t BaglantiNo, std::int32_t derinlik, std::map<std::string, std::int32_t>& walked);
    void Beklet(const Ihtiyac& ihtiyac, Bekleyen bekleyen, std::int32_t enAz);
    const std::string* Kod(const std::string& text);
    Ihtiyac BekleyenIhtiyaci(const Bekleyen& bekleyen) const;
    void BekleyeniIsle(Bekleyen& bekleyen, std::int32_t derinlik);
    void BilesenleriBeklet(const Bekleyen& ust, std::int32_t derinlik, const std::string& YapKod, double Miktar,
                           DateTime Tarih, std::int32_t yuva);
    void PlanBaglaminaGec(std::int32_t plan);
    void UstuPatlat(const Ihtiyac& need, DateTime parentDate, DateTime planDate, std::int32_t plan);
    void PlanSirasiylaPatlat();
    Ihtiyac BilesenIhtiyaci(const TBilesenRec& part, TStokMas& item, const std::string& StokKodu,
                            const std::string& YapKod, double Miktar) const;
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
    /// What the tree is asked for a line's components under the plan row's product, on the day and for the quantity.
    TSatirIstegi satirIstegi(const std::string& revision, DateTime date, double quantity) const {
        return {.RevNo = revision,
                .BakiyeKontrol = BakiyeKontrol,
                .UstYapKod = TepeYapKod,
                .UstMamul = TepeMamul,
                .Tarih = date,
                .Carpan = quantity};
    }
    double KaynaklaraDagit(const TStokMas& kalem, double& SiparisToplami, DateTime Tarih,
                           SparseList<std::unique_ptr<TFasonKaydi>>* Fasonlar, double& IsemriToplami, double ZodGerek);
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
    void PlanliSiparisleriYaz(const DayRequirement& row, TStokMas& kalem);
    double OtoReceteIhtiyaci(const DayRequirement& row) const;
    double ParentWorkOrders(const DayRequirement& row, const CustomerShare& group, bool byLine, bool production) const;
    void SatiriYaz(const DayRequirement& row, TStokMas& kalem, const TTedarikciPlanRec& satir, double miktar, bool K);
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
    std::unordered_set<std::string> YazilanSiparisler; ///< The planned orders written, by siparisAnahtari.

    TBakiyeEngine& bakiye_;
    std::unique_ptr<TSipEngine> SipMotoru;
    TAgacYolu Yol;
    std::int32_t EnBuyukSira = 0;
    std::string GecerliKalem;
    std::int32_t SiraNo = 0;
    bool YeniSatir = false;
    TMRPRec staged_; ///< A new row until it is added.
    std::vector<PlanBaglami> Planlar;
    std::vector<std::vector<Bekleyen>> Kuyruk;       ///< By the depth of their item.
    std::unordered_set<std::string> Kodlar;          ///< The codes and keys of the waiting requirements.
    std::map<std::string, std::int32_t> Derinlikler; ///< An item's deepest place below a plan row's product.
    std::int32_t GuncelPlan = -1;
    bool derinliklerBulundu_ = false;
    bool SiraSecenekleri = false; ///< A line of the recipes has alternatives or set-number revisions.
    bool IsemMamulBazinda = false, SipSatirBazinda = false, SaticiMusSipBazinda = false,
         SaticiMusSipSatirBazinda = false;
};

} // namespace talvoren
