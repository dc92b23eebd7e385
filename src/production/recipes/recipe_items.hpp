#pragma once

#include "platform/base/date_time.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One exploded line of a bill of materials. Its class decides how quantities and costs are worked out: a raw material
// is only consumed, a semi-finished product made on the way is first produced and then consumed, a fictitious product
// passes its components through, and an alternative component is priced by its share.

namespace talvoren {

/// The decimal places of a run's figures, as the production module shows them.
struct Rounding {
    std::array<std::int16_t, 9> places{};
    int quantity() const { return places[1]; }
    int amount() const { return places[3]; }
};

/// The component code of a fictitious product's own production line.
inline constexpr std::string_view productionLineCode = "URETIM";

class TUretimRecete;
using RecipeItem = std::unique_ptr<TUretimRecete>;
using RecipeItems = std::vector<RecipeItem>;

/// The fields of a line, as the explosion reads them.
class TReceteKalem {
public:
    virtual ~TReceteKalem() = default;

    std::int32_t IncKeyNo = 0;
    std::string MamulKodu, MamulYapKod, HamKodu, HamYapKod;
    double Miktar = 0;       ///< Per recipe base quantity.
    double FireMik = 0;      ///< A scrap rate, or a quantity when 1 or more.
    double SabitFireMik = 0; ///< Fixed scrap, whatever is produced.
    char StokMaliyet = 0;    ///< 'M' keeps the line off the production-end slip.
    bool MiktarSabit = false;
    std::string OpNo;
    bool OtomatikUretim = false;
    bool HamMamulMu = false;
    double AlisFiyat1 = 0;
    std::string HamStokAdi, HamYapKodAdi, HamOlcuBr1;
    bool HamKilitli = false;
    std::string MamulStokAdi, MamulYapKodAdi;
    double FormulToplami = 0; ///< The quantity that the line quantities make.
    std::string MamulOlcuBr1;
    char AltPolitikaUsk = 0, AltPolitikaDat = 0, AltPolitikaAcf = 0;
    bool priorityMayChange = false; ///< C_YEDEK1 'E': a run's priority may choose another alternative.
    double PlanlamaOrani = 0;
    std::int16_t Oncelik = 0;
    bool Fiktif = false;         ///< The parent is fictitious.
    std::string SarfedilenMamul; ///< Whose behalf a fictitious product's line is consumed on.
    double GerekenMiktar = 0;
    std::int32_t DepoKodu = 0;
    double UretimMiktari = 0; ///< Of the parent, in this run.
    bool IsEmriRecetesi = false;
    double FiktifBirimMaliyet = 0;
    bool GirisSeri = false, CikisSeri = false, SeriGirOtomatik = false;
    Rounding Yuvarlama;
    std::int32_t UstSeviye = 0;
    std::int32_t UretimSiraNo = 0;
    bool CYedek2Hayir = false; ///< C_YEDEK2 reads 'H'. Carried along on a copy; no rule reads it.
    std::int32_t UstReceteId = 0;
    std::string OprBil;
    std::int32_t ReceteId = 0;
    bool IsEmriRec = false;
    std::string GecSonSetNo;
    std::int32_t GecerlilikTarihi = 0;
    char GecSonDurum = 0;

    double ToplamTuketim() const { return GerekenMiktar + SabitFireMik; }
    void GerekenMiktarHesapla();
    void DepoAta(bool KalemDeposu, std::int32_t Depo);
    /// Whether this is the production line of a fictitious product.
    bool isProductionLine() const;
};

/// What every item of a run adds, and the operations whose answer depends on its class.
class TUretimRecete : public TReceteKalem {
public:
    double FireOrani = 0; ///< Scrap per unit of the required quantity.
    double UretilecekMiktar = 0;
    double Bakiye = 0;
    double MamulBirimMaliyet = 0; ///< The line's cost per unit of its parent.
    double BirimMaliyet = 0;
    std::int32_t Seviye = 0;
    double UretimFiresi = 0; ///< The run's scrap of the product.

    virtual std::string StokKodu() const { return HamKodu; }
    virtual std::string MaliyetKodu() const { return HamKodu; }
    virtual std::string MaliyetYapKod() const { return HamYapKod; }
    /// What the line does to its stock: a consumption is negative.
    virtual double StokEtkisi() const { return -ToplamTuketim(); }
    virtual double TuketimMiktari() const = 0;
    virtual std::string UretimKodu() const { return MamulKodu; }
    virtual std::string UretimStokAdi() const { return MamulStokAdi; }
    virtual double UretimZodMiktari() const { return UretimMiktari - UretimFiresi; }
    virtual double UretimFireMiktari() const { return UretimFiresi; }
    virtual std::string OlcuBirimi() const { return HamOlcuBr1; }
    virtual std::string UretimYapKod() const { return MamulYapKod; }
    virtual std::string UretimYapKodAdi() const { return MamulYapKodAdi; }
    virtual double FireMiktari() const { return GerekenMiktar * FireOrani + SabitFireMik; }
    virtual double Tutar() const { return ToplamTuketim() * BirimMaliyet; }
    virtual std::string AciklamaKodu() const { return MamulKodu; }
    virtual bool OtomatikUretilir() const = 0;
    virtual void UretilecekMiktarHesapla(bool StokKullan, bool FireDus, double Bakiye) = 0;
    /// BirimMaliyet holds the unit cost of the stock already.
    virtual void MaliyetUygula(double UretimMaliyeti) = 0;
    virtual void FiktifMaliyetAktar(const RecipeItems& Liste) = 0;
    virtual void BakiyeAta(double B) { Bakiye = B; }
    virtual double BakiyeEtkisi() const = 0;
    virtual void VarsayilanMaliyet() { BirimMaliyet = AlisFiyat1; }

    double FiresizMiktar() const { return (1 - FireOrani) * GerekenMiktar; }
    void FireOraniHesapla(bool FireMikKullan, bool FireKontrol);
};

class THammaddeRecete : public TUretimRecete {
public:
    double TuketimMiktari() const override { return GerekenMiktar; }
    bool OtomatikUretilir() const override { return false; }
    void UretilecekMiktarHesapla(bool, bool, double) override { UretilecekMiktar = 0; }
    void MaliyetUygula(double UretimMaliyeti) override;
    void FiktifMaliyetAktar(const RecipeItems&) override {}
    double BakiyeEtkisi() const override { return -ToplamTuketim(); }
};

/// A component of a fictitious product.
class TFiktifHammadde : public THammaddeRecete {
public:
    std::string AciklamaKodu() const override { return SarfedilenMamul; }
    void FiktifMaliyetAktar(const RecipeItems& Liste) override;
};

class TAlternativeHammadde : public THammaddeRecete {
public:
    void MaliyetUygula(double UretimMaliyeti) override;
};

/// An alternative that covers part of the need from its stock.
class TAltBakiyeHammade : public TAlternativeHammadde {
public:
    void MaliyetUygula(double UretimMaliyeti) override;
};

/// A component that is itself produced on the way, as far as its stock does not cover the need.
class TYariMamulRecete : public TUretimRecete {
public:
    double UretimBirimMaliyeti = 0;
    double ToplamIhtiyac = 0; ///< Balance + required quantity + fixed scrap.

    double StokEtkisi() const override { return UretilecekMiktar - ToplamTuketim(); }
    double TuketimMiktari() const override { return GerekenMiktar - UretilecekMiktar; }
    std::string UretimKodu() const override { return HamKodu; }
    std::string UretimStokAdi() const override { return HamStokAdi; }
    double UretimZodMiktari() const override { return UretilecekMiktar; }
    double UretimFireMiktari() const override { return 0; }
    std::string UretimYapKod() const override { return HamYapKod; }
    std::string UretimYapKodAdi() const override { return HamYapKodAdi; }
    double Tutar() const override { return UretilecekMiktar * UretimBirimMaliyeti; }
    bool OtomatikUretilir() const override { return OtomatikUretim && !IsEmriRecetesi; }
    void UretilecekMiktarHesapla(bool StokKullan, bool FireDus, double Bakiye) override;
    void MaliyetUygula(double UretimMaliyeti) override;
    void FiktifMaliyetAktar(const RecipeItems&) override {}
    void BakiyeAta(double B) override;
    double BakiyeEtkisi() const override;

    virtual void MamulBirimMaliyetHesapla();
    virtual double EkFire() const { return SabitFireMik; }

private:
    /// The cost of what comes from stock and of what is produced, each by its share of the need.
    double averageOfStockAndProduction(double UretimMaliyeti) const;
};

/// The production line of a fictitious product: it brings forth the product on whose behalf the others are consumed.
class TFiktifUretim : public TYariMamulRecete {
public:
    std::string StokKodu() const override { return SarfedilenMamul; }
    std::string MaliyetKodu() const override { return MamulKodu; }
    std::string MaliyetYapKod() const override { return MamulYapKod; }
    double StokEtkisi() const override { return UretilecekMiktar; }
    double TuketimMiktari() const override { return GerekenMiktar; }
    std::string UretimKodu() const override { return SarfedilenMamul; }
    double UretimZodMiktari() const override { return UretimMiktari * Miktar - UretimMiktari * FireMik; }
    double UretimFireMiktari() const override { return UretimMiktari * FireMik; }
    std::string OlcuBirimi() const override { return MamulOlcuBr1; }
    double Tutar() const override { return (EkFire() + UretilecekMiktar) * FiktifBirimMaliyet; }
    void UretilecekMiktarHesapla(bool StokKullan, bool FireDus, double Bakiye) override;
    void BakiyeAta(double B) override;
    void VarsayilanMaliyet() override { BirimMaliyet = 0; }
    double EkFire() const override { return UretimMiktari * FireMik; }
};

/// A semi-finished component of a fictitious product.
class TFiktifYariMamul : public TYariMamulRecete {
public:
    std::string AciklamaKodu() const override { return SarfedilenMamul; }
    void FiktifMaliyetAktar(const RecipeItems& Liste) override;
};

class TAlternativeYariMamul : public TYariMamulRecete {
public:
    void MamulBirimMaliyetHesapla() override;
};

class TAltBakiyeYariMamul : public TAlternativeYariMamul {
public:
    void MamulBirimMaliyetHesapla() override;
};

/// The finished product of one run.
struct TMamulRecete {
    std::int32_t DepoKodu = 0; ///< Where it enters.
    double BirimMaliyet = 0;
    double Bakiye = 0; ///< After the run.
    std::string MamulKodu, YapKod, StokAdi, YapKodAdi;
    double Miktar = 0;
    double Fire = 0;
    std::string OlcuBr1;
    bool Fiktif = false, GirisSeri = false, SeriGirOtomatik = false, FireDus = false;
    Rounding Yuvarlama;

    void BakiyeGuncelle(double MevcutBakiye) { Bakiye = Miktar - Fire + MevcutBakiye; }
    double GirisMiktari() const { return FireDus ? Miktar - Fire : Miktar; }
    double Tutar() const { return BirimMaliyet * Miktar; }
    /// Surcharges in percent, compounded when `Carp` is set.
    void EkMaliyetUygula(bool Carp, double Oran1, double Oran2);
};

class TXKavSet;
class TXQuery;

/// Which class a line is made of.
namespace TReceteFactory {

/// From a row of the recipe procedure.
RecipeItem UretimKalemiOlustur(const TXKavSet& Satir, bool HepsiOtomatik);
/// The class of an existing item, for a copy of it; the fields are the caller's to fill.
RecipeItem UretimKalemiKopyasi(const TReceteKalem& Kalem, bool HepsiOtomatik);
RecipeItem AlternatifKalemi(const TReceteKalem& Kalem, bool HepsiOtomatik);
/// From a row of alternative components, by the line's policy.
RecipeItem AlternatifSatiri(const TXKavSet& Satir, char Politika, bool HepsiOtomatik);

} // namespace TReceteFactory

/// The options of one production run.
struct TUretimBaseParam {
    virtual ~TUretimBaseParam() = default;

    DateTime Tarih;
    std::int32_t Depo = 0; ///< Where it consumes.
    bool KalemDeposu = false;
    std::string IsEmriNo, MamulKodu, YapKod;
    double Miktar = 0;
    std::string SetNo;
    std::int32_t Oncelik = 0;
    /// 1: balances over the branches and warehouses that take part in production; 0: the warehouse alone.
    std::uint8_t BakiyeDepo = 0;
    bool OtoYmamStokKullan = false;
    bool Secenek1 = false, Secenek2 = false;
    TXQuery* Parametreler = nullptr; ///< On the row of URMPAR; not owned.
};

struct TProductionParam : TUretimBaseParam {
    std::string FisNo, ProjeKodu;
    std::uint8_t MamulOlcuBirimi = 0; ///< 0: the quantity is in the main unit.
    bool KayitEdilsin = false;
    std::string EkAlan, EkAlan1;
    std::int32_t SiparisKalemNo = 0;
    bool StokursIsaretle = false;
    bool YariMamulUret = true;
    double MalY1 = 0, MalY2 = 0;
    bool MaliyetCarpilsin = false;
    std::int32_t GirisDepo = 0;
    DateTime MaliyetTarihi = DateTime{-1.0}; ///< -1 takes Tarih.
    double Fire = 0;
};

} // namespace talvoren
