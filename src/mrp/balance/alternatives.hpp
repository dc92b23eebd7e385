#pragma once

#include "mrp/tree/product_tree.hpp"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace talvoren {

class TBakiyeBaseEngine;
class TXQuery;
template <typename R>
class RecordTable;

/// Chooses which of a line's main component and its alternatives cover its requirement, by the line's policy: what
/// their balances allow ('B'), the first that covers all ('Y') or fixed planning ratios ('O'); and where a revision
/// replaces the component, what the old one's balance still covers. Balances booked for one line do not carry over.
class TMrpAlterNative : public TAlternatifDagitici {
public:
    TMrpAlterNative(TStokUrmBaseEngine& Agac, TBakiyeBaseEngine& BakiyeMotoru);
    ~TMrpAlterNative() override;

    bool AlternatifDagit(const TBilesenRec& Satir, TBilesenListesi& Sonuc, bool RevizyonAtla,
                         const TSatirIstegi& istek) override;
    bool RevizyonDagit(const TBilesenRec& Satir, TBilesenListesi& Sonuc, const TSatirIstegi& istek) override;
    void SetDetayStokMotoru(TStokCariEngine* value) override { DetayStokMotoru = value; }
    void SetDetayVerisi(const TMRPSipBaseData* value) override { DetayVerisi = value; }

private:
    struct AltSatir {
        std::string AltKodu, AltYapKod, OpNo;
        double Miktar = 0, PlanlamaOrani = 0;
        double Fire = 0;         ///< F_YEDEK7: the fixed waste quantity that the alternative brings.
        char MiktarKatSabit = 0; ///< 'S' when MIKTAR is per the line's quantity.
        std::int32_t Oncelik = 0;

        bool KatSabit() const { return MiktarKatSabit == 'S'; }
    };
    static const RecordTable<AltSatir>& alternativeColumns();
    /// A source the search met: the main component, or an alternative row.
    struct Kaynak {
        const AltSatir* satir = nullptr;
    };

    void Basla(const TBilesenRec& Satir, TBilesenListesi& Sonuc, const TSatirIstegi& istek);
    bool AlternatifleriOku(const TBilesenRec& line);
    bool RevizyonaGore(const TSatirIstegi& istek);
    void PolitikayaGore();
    void BakiyeyeGore();
    void YeterliOlan();
    void OranaGore();
    void RevizyonBakiye(std::unique_ptr<TBilesenRec> yeni, bool anaKullanir);
    void Kalan();

    bool AnaBilesenDene(bool tamami);
    bool AlternatifDene(const AltSatir& row, bool tamami);
    void Ekle(std::unique_ptr<TBilesenRec> r, double kullanilabilir, const Kaynak& kaynak);
    double KullanilabilirBakiye(const std::string& kod, const std::string& yapKod);
    /// What the detailed balance engine has free for a demand of the component under the one being exploded.
    std::optional<double> DetayliBakiye(const std::string& kod, const std::string& yapKod, DateTime gun);
    double GerekenMiktar() const;
    double AlternatifMiktari(const AltSatir& row, double X) const;
    std::unique_ptr<TBilesenRec> AlternatifKaydi(const AltSatir& row) const;

    TStokUrmBaseEngine& Agac;
    TBakiyeBaseEngine& BakiyeMotoru;
    std::unique_ptr<TXQuery> AltSorgu;
    TBilesenRec Satir;
    TBilesenListesi* Sonuc = nullptr;
    /// The rows of the line at hand, in the order read.
    const std::vector<AltSatir>* Alternatifler = nullptr;
    /// Every line's rows read so far, by the filter and the line's codes.
    std::map<std::string, std::vector<AltSatir>> okunanlar_;
    double Carpan = 0;
    DateTime Tarih;
    bool BakiyeKontrol = false;
    std::map<std::string, double> Bakiyeler;
    double R = 0; ///< What is still to be covered, in the main component's units.
    bool anaDenendi_ = false;
    std::optional<Kaynak> ilkKaynak_; ///< The first source the search met.
    TBilesenRec* ilkKayit_ = nullptr; ///< The first record added.
    const TMRPSipBaseData* DetayVerisi = nullptr;
    TStokCariEngine* DetayStokMotoru = nullptr;
};

} // namespace talvoren
