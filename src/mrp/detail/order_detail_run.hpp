#pragma once

#include "mrp/detail/detailed_balance.hpp"
#include "mrp/detail/info_tree.hpp"
#include "mrp/records/document_list.hpp"
#include "mrp/records/final_rows.hpp"
#include "mrp/records/options.hpp"
#include "mrp/run/process_base.hpp"
#include "mrp/tree/reach.hpp"
#include "mrp/tree/tree_path.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace talvoren {

class TDetailSipSatici;
class TXQuery;

/// The run that follows each customer-order line: every requirement is a demand of its own, covered first come first
/// served from stock, open documents and planned documents, exploded demand by demand, and kept in need-date order for
/// each item. At the end each demand's share of MRP and MRP_DETAIL is collected and written, and what covers it becomes
/// planned orders tied to the run's headers and linked to the documents that cover them.
class TOrderDetailMGPEngine : public TMRPProcessBase {
public:
    explicit TOrderDetailMGPEngine(const TMRPProcessOptions& secenekler);
    ~TOrderDetailMGPEngine() override;

    /// Always 1, also for an empty master plan.
    int Calistir() override;

protected:
    std::unique_ptr<TStokUrmBaseEngine> UrunAgaciMotoruOlustur() override;
    std::unique_ptr<TSipSaticiBase> SaticiSeciciOlustur() override;
    void Hazirla() override;
    /// Whether demands that no later line can reach wait on a file: a run that keeps them all writes the same rows.
    virtual bool setsDemandsAside() const { return true; }

private:
    // Planning (order_detail_run.cpp).
    void PlanlariIsle();
    bool PlanSatiriIsle(TPlanData plan);
    /// A demand of kind 0, 1 (minimum stock) or another (exploded under an open work order's).
    std::unique_ptr<TMRPSipBaseData> IhtiyacOlustur(TalepTanimi tanim, std::uint8_t tur, bool uretilen) const;
    /// Covers the demand, and explodes what production must still make of it. A fresh demand is given with its owner.
    void IhtiyacPatlat(TMRPSipBaseData& talep, std::unique_ptr<TMRPSipBaseData> yeni, TStokMas& kalem);
    /// True when the demand was covered in place, a fresh one then owned by the tree; false when its item's demands had
    /// to be covered again.
    bool IhtiyacIsle(TMRPSipBaseData& talep, std::unique_ptr<TMRPSipBaseData>&& yeni, TStokMas& kalem);
    void AsgariStokIhtiyaci(const TMRPSipBaseData& talep, TStokMas& kalem);
    void AltIhtiyaclariOlustur(TMRPSipBaseData& talep, const std::string& revizyon, TStokMas& kalem);
    void YenidenIsle(TMRPSipInfoList& liste, std::int32_t bas);
    void AcikBelgeleriKullan(TMRPSipBaseData& talep, TStokMas& kalem);
    void AcikIsemirleriniKullan(TMRPSipBaseData& talep, TStokMas& kalem);
    void AcikSiparisTalepKullan(TMRPSipBaseData& talep, BelgeSirasi tur);
    const TPlanData& PlanSatiri(std::int32_t sira) const;
    std::string Revizyon(const std::string& yedek) const;

    // Demands that no later line of the plan can reach wait on a file until their list is written
    // (order_detail_output.cpp).
    void prepareReach();
    /// The codes that the plan and the recipes below it name, each with the configurations named with it.
    struct ReachLines {
        std::unordered_map<std::string, std::vector<std::string>> variants;
        std::unordered_set<std::string> met;
    };
    ReachLines readReachLines();
    std::optional<RecipeReach::Item> reachItem(const std::string& code, std::vector<std::string>& variants);
    /// Before the plan's line `next`, of a day other than the line before.
    void setFinalHeadsAside(std::size_t next);
    /// The documents of the list's item forget the bookings of its first demands, which no later one takes back.
    void forgetUses(const TMRPSipInfoList& liste, std::int32_t count);

    // Output (order_detail_output.cpp).
    void SonuclariYaz();
    void CalismaBasliklari();
    std::int32_t BaslikEkle(char tur);
    void IhtiyacListeleriniYaz();
    void IsemriBilesenleriniDagit();
    void IsemriTuketimleriniDagit(TMRPSipBaseData& isemriTalebi);
    void BilesenPayiAyir(TMRPSipBaseData& child, const TMRPSipBaseData& consumer, double share);
    void MRPSatiriGuncelle(const TMRPSipBaseData& talep);
    void DetaySatiriEkle(const TMRPSipBaseData& talep);
    void StokSatiriYaz(const TMRPSipBaseData& talep);
    void IsemriSatiriYaz(TMRPSipBaseData& talep);
    void SiparisTalepSatirlariYaz(const TMRPSipBaseData& talep);
    void YeniBelgeSatirlariYaz(const TMRPSipBaseData& talep);
    void KalanBelgeleriEkle(const std::string& StokKodu, const std::string& YapKod, DateTime son);
    /// A list alone makes and changes the rows of MRP and MRP_DETAIL of its item and configuration: once it is done,
    /// they wait for the end outside memory.
    void setListRowsAside();
    void BelgeMRPEkle(const TSonucMRPProcessBaseData& belge);
    /// What covers a need, as a row of the planned orders.
    struct PlanliSiparis {
        char Tur = 0;
        std::string CariKodu;
        double Miktar = 0;
        DateTime Ilk, Ihtiyac, Varis, Siparis; ///< Shipped, needed, arriving, to be ordered.
        bool YuklemeGecti = false, HaberGecti = false;
    };
    std::int32_t MRPSipEkle(const TMRPSipBaseData& talep, PlanliSiparis siparis);
    std::int32_t EkranSatiriEkle(std::int32_t planliSiparis, std::int32_t baslik);
    void BagDataYaz(std::int32_t ekranSatiri, const TBaglantiBaseData& baglanti);
    void MRPKayitlariYaz();
    void DetayKayitlariYaz();
    /// The item's row before the day, in the date index.
    TMRPRec* OncekiSatir(const std::string& StokKodu, const std::string& YapKod, DateTime gun);
    TMRPRec& SatirEkle(TMRPRec row, DateTime anahtarGunu);
    double Aralik(const TBelgeList& liste, const TMRPSipBaseData& talep, DateTime bas) const;

    TMRPSipInfoTree SipInfoTree;
    TPlanList PlanListesi;
    TPlanData GecerliPlan;
    TDetailedBalanceEngine& DetayBakiye;
    TDetailSipSatici* DetaySatici = nullptr;
    std::unique_ptr<TXQuery> YazmaSorgusu;
    std::int32_t SiparisBaslikNo = 0, IsemriBaslikNo = 0, TalepBaslikNo = 0;
    std::string CalismaDamgasi;
    /// The write caches: a repeated key becomes an update of the row written first.
    struct Anahtarlar {
        std::unordered_map<std::string, std::int32_t> PlanliSiparisler;
        std::unordered_map<std::int32_t, std::int32_t> EkranSatirlari;
        std::unordered_set<std::string> BagliBelgeler; ///< Planned documents linked once, by kind and number.
        std::unordered_map<std::string, std::int32_t> Baglantilar;
        /// The planned orders, screen rows and links of a list are of its item, which no later list meets, and so
        /// are the planned documents they link.
        void ListeBitti() {
            PlanliSiparisler.clear();
            EkranSatirlari.clear();
            BagliBelgeler.clear();
            Baglantilar.clear();
        }
    };
    std::unique_ptr<Anahtarlar> Yazilanlar;
    /// The MRP rows by item, configuration and the need date that made them, to the row's own key.
    std::map<std::string, std::string> TarihAgaci;
    FinalRows<TMRPRec> finalDays;
    FinalRows<TMRPDetayRec> finalWays;
    TMRPProcessOptions Secenekler;
    RecipeReach Reach;
    bool reachKnown = false;
    bool BelgeKullan = false;
    TAgacYolu Yol;
};

} // namespace talvoren
