#pragma once

#include "core/containers/keyed_tree.hpp"
#include "mrp/balance/balance_engine.hpp"
#include "mrp/engines/item_engine.hpp"
#include "mrp/records/day_rows.hpp"
#include "mrp/records/parameters.hpp"
#include "mrp/rules/lead_times.hpp"
#include "mrp/suppliers/supplier_selection.hpp"
#include "mrp/tree/product_tree.hpp"

#include <memory>
#include <string>
#include <vector>

namespace talvoren {

class TXQuery;

/// A row of the master plan, as PlanSorgusuAc reads it.
struct PlanLine {
    std::string product, variant, revision, order;
    std::string balanceCheck; ///< Only where the company's plan has the column.
    double quantity = 0;
    DateTime day;
    std::int32_t orderLine = 0;
};

/// What every planning run shares: its options, the planning parameters, the engines over items, balances, suppliers
/// and bills of materials, the working calendar, and the rows of MRP and MRP_DETAIL that it collects and writes at
/// the end. A run is made, given its options, run once and dropped.
class TMRPProcessBase {
public:
    /// The balance engine carries most options, so the run gives it first.
    explicit TMRPProcessBase(std::unique_ptr<TBakiyeBaseEngine> bakiyeMotoru);
    virtual ~TMRPProcessBase();
    TMRPProcessBase(const TMRPProcessBase&) = delete;
    TMRPProcessBase& operator=(const TMRPProcessBase&) = delete;

    void SetBakKont(bool value) { BakiyeMotoru->BakKont = value; }
    void SetBasTar(DateTime value) { BakiyeMotoru->BasTar = value; }
    DateTime BasTar() const { return BakiyeMotoru->BasTar; }
    void SetGnlYapKodDestek(bool value);
    void SetIsEmrHaricNoBas(const std::string& value) { BakiyeMotoru->AcikBelgeler.IsEmrHaricNoBas = value; }
    void SetIsEmrHaricNoBit(const std::string& value) { BakiyeMotoru->AcikBelgeler.IsEmrHaricNoBit = value; }
    void SetIsEmriKont(bool value) { BakiyeMotoru->AcikBelgeler.IsEmriKont = value; }
    void SetIsEmriNoBas(const std::string& value) { BakiyeMotoru->AcikBelgeler.IsEmriNoBas = value; }
    void SetIsEmriNoBit(const std::string& value) { BakiyeMotoru->AcikBelgeler.IsEmriNoBit = value; }
    void SetMamKont(bool value) { BakiyeMotoru->MamKont = value; }
    void SetMinStokBak(bool value) { BakiyeMotoru->MinStokBak = value; }
    void SetSipKont(bool value) { BakiyeMotoru->AcikBelgeler.SipKont = value; }
    void SetTalepKontrol(bool value) { BakiyeMotoru->AcikBelgeler.TalepKontrol = value; }
    /// On the row of URMPAR, which the caller keeps open for the run.
    void SetUrmPar(TXQuery* value) { BakiyeMotoru->UrmPar = value; }
    /// Only the companies that the server knows are kept.
    void SirketListesi(const std::vector<std::string>& sirketler) { BakiyeMotoru->SetSirketListesi(sirketler); }

    /// Requirements are planned with the general configuration code.
    bool GenelYapKodKullan() const { return GnlYapKodDestek && !YapKodKontrolEdilmesin; }
    /// The general configuration code is neither planned nor supported.
    bool GenelYapKodHaric() const { return !GnlYapKodDestek && !YapKodKontrolEdilmesin; }
    /// 2 when transfers between warehouses need approval, else 1.
    std::uint8_t GetDepTransOnayli() const;

    /// 1 when it wrote its results, 0 when the master plan is empty.
    virtual int Calistir() = 0;

    DateTime BitTar;
    bool YapKodKontrolEdilmesin = false;
    bool Detayli = false;
    std::int32_t Sayac = 0;

protected:
    virtual std::unique_ptr<TStokUrmBaseEngine> UrunAgaciMotoruOlustur() = 0;
    virtual std::unique_ptr<TSipSaticiBase> SaticiSeciciOlustur() = 0;
    virtual void TablolariTemizle();
    virtual void PlanSorgusuAc();
    /// The plan query's current row.
    PlanLine planLine() const;
    /// Makes the run's engines and result trees.
    virtual void Hazirla();

    /// Empties the result tables and writes the run's header.
    void MGPMasYaz();
    void GenelTakvimYukle(DateTime Bitis, DateTime Baslangic);
    bool TakvimKontrol() const { return Parametreler.Evet("ISEMRITAKVIMKONTROL"); }
    /// A production lead time from the date, backwards (Ileri false) or forwards.
    DateTime UretimSuresiUygula(bool Ileri, double Miktar, double PartiMiktari, double Sure, DateTime Tarih) const;
    /// A purchase lead time through the supplier's working days.
    DateTime SaticiSuresiUygula(const std::string& CariKodu, bool Geri, double Miktar, double PartiMiktari, double Sure,
                                DateTime Tarih);
    SaticiCalismaGunu SaticiGunleri(const std::string& CariKodu);
    void MRPYaz();
    /// Writes the rows when the run is detailed or the caller needs them; empties the tree either way.
    void DetayYaz(bool Istenen);

    TMrpParametreleri Parametreler;
    TGenelTakvim Takvim;
    TSatTkvmEngine SaticiTakvimi;
    std::unique_ptr<TBakiyeBaseEngine> BakiyeMotoru;
    bool GnlYapKodDestek = false;
    std::string GenelYapKod;
    std::unique_ptr<TXQuery> Sorgu;
    std::unique_ptr<TStokCariEngine> StokMotoru;
    std::unique_ptr<TSipSaticiBase> SaticiSecici;
    std::unique_ptr<TStokCariEngine> GenelStokMotoru;
    std::string TepeMamul, TepeYapKod;
    DateTime TepeTarih;
    std::string TepeSipNo;
    std::int32_t TepeSipKont = 0;
    bool BakiyeKontrol = false;
    std::string PlanEkAlani;
    std::unique_ptr<TStokUrmBaseEngine> UrunAgaci;
    TRecordTree<TMRPDetayRec> DetayAgaci;
    TMRPSatirlari MRPAgaci;
    bool BakiyeKontrolKolonuVar = false;
};

} // namespace talvoren
