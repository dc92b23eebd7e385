#pragma once

#include "mrp/records/item_planning.hpp"
#include "mrp/records/result_rows.hpp"
#include "mrp/suppliers/supplier_caches.hpp"

#include <string>
#include <vector>

namespace talvoren {

class TMrpParametreleri;

/// Decides which suppliers get how much of a requirement. "O" splits it by the lines' distribution ratios, which the
/// run does itself; "K" fills each supplier up to its free capacity in the period of the delivery, here, and gives
/// the rest to the item's last line.
class TSipSaticiBase {
public:
    /// The method of SATICISECMEYONTEMI: "K", or else "O".
    explicit TSipSaticiBase(const TMrpParametreleri& parametreler);
    virtual ~TSipSaticiBase();

    /// What the run has planned with the supplier in the period; that record becomes the one MiktarEkle adds to.
    virtual double PlanlananMiktar(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                                   const std::string& YapKod) = 0;
    virtual void MiktarEkle(double Miktar) = 0;
    /// Forgets what the run has planned, at the start of each pass.
    virtual void Temizle() = 0;

    /// Leaves in Paylar a copy of each line that gets a share: Ayrilan what it orders, Karsilanan the part of it that
    /// covers the requirement. The row's own entries, when given, keep what each supplier had of it before, so a row
    /// worked again asks a supplier only for the increase.
    void KapasiteyeGoreDagit(const std::vector<std::unique_ptr<TTedarikciPlanRec>>& Satirlar,
                             const std::string& StokKodu, std::vector<TSaticiPayi>* SatirPaylari, double ZodGerek,
                             DateTime Tarih, const std::string& YapKod);

    double IsemriToplami() const;
    double SiparisToplami() const;
    double Toplam() const { return IsemriToplami() + SiparisToplami(); }

    std::vector<TTedarikciPlanRec> Paylar;
    TSaticiSipEngine SaticiSipMotoru;
    const std::string Yontem;

private:
    double kapasiteyeGore(const TTedarikciPlanRec& satir, const std::string& StokKodu,
                          std::vector<TSaticiPayi>* SatirPaylari, double R, DateTime Tarih, const std::string& YapKod);
};

/// The selector of the standard run: what it has planned lives for one pass.
class TSipSatici : public TSipSaticiBase {
public:
    using TSipSaticiBase::TSipSaticiBase;

    double PlanlananMiktar(const std::string& CariKodu, const std::string& StokKodu, int Donem, int Yil,
                           const std::string& YapKod) override;
    void MiktarEkle(double Miktar) override;
    void Temizle() override { planlanan_.Clear(); }

private:
    TStokSaticiEngine planlanan_;
};

} // namespace talvoren
