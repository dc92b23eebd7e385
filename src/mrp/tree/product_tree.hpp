#pragma once

#include "core/sql/sql_text.hpp"
#include "mrp/tree/component_record.hpp"
#include "platform/base/date_time.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace talvoren {

class TMRPSipBaseData;
class TStokCariEngine;
class TXKavSet;
class TXQuery;

/// What a line's components are asked for: the revision in force, the plan row above it and the parent quantity.
struct TSatirIstegi {
    std::string RevNo;
    bool BakiyeKontrol = false; ///< The plan row's balance flag.
    std::string UstYapKod, UstMamul;
    DateTime Tarih;
    double Carpan = 0; ///< The parent quantity.
    /// In the order-detail run: the demand being exploded and the run's item records, by which the alternatives ask the
    /// detailed balance engine what a component has free for it. None in the standard run.
    const TMRPSipBaseData* DetayVerisi = nullptr;
    TStokCariEngine* DetayStokMotoru = nullptr;
};

/// Chooses the components that stand for a line with alternatives. The tree engine asks it, and it asks the tree engine
/// for revisions, so it is known here only by this face.
class TAlternatifDagitici {
public:
    virtual ~TAlternatifDagitici() = default;
    /// False when the line has no alternatives, and the caller takes the line as it is; else Sonuc holds the choice.
    virtual bool AlternatifDagit(const TBilesenRec& Satir, TBilesenListesi& Sonuc, bool RevizyonAtla,
                                 const TSatirIstegi& istek) = 0;
    /// Only the revision's take-over: false when the line has none of a policy that weighs balances.
    virtual bool RevizyonDagit(const TBilesenRec& Satir, TBilesenListesi& Sonuc, const TSatirIstegi& istek) = 0;
    /// Given before every line.
    virtual void SetDetayStokMotoru(TStokCariEngine* value) = 0;
    virtual void SetDetayVerisi(const TMRPSipBaseData* value) = 0;
};

/// The bills of materials of a run, one level of a product at a time, each read once and kept for the run; and for a
/// line the components that really apply after its revisions and alternatives, as fresh copies the caller owns.
class TStokUrmBaseEngine {
public:
    explicit TStokUrmBaseEngine(bool GnlYapKodDestek);
    virtual ~TStokUrmBaseEngine();
    TStokUrmBaseEngine(const TStokUrmBaseEngine&) = delete;
    TStokUrmBaseEngine& operator=(const TStokUrmBaseEngine&) = delete;

    /// Whether the product has components; GuncelListe is then its list. A product without any is read again next time.
    bool BilesenListesiAc(const std::string& Urun, const std::string& YapKod, const std::string& EkAlan,
                          const std::string& RevNo, std::int32_t BaglantiNo);
    /// The components that stand for one line.
    TBilesenListesi SatirBilesenleri(const TBilesenRec& Satir, const TSatirIstegi& istek);
    /// A copy of the line with what it requires of the parent quantity.
    static std::unique_ptr<TBilesenRec> KopyaOlustur(const TBilesenRec& Satir, double Carpan);
    /// The line as the revision makes it apply, or none when the revision takes it out.
    std::unique_ptr<TBilesenRec> RevizyonDegisimi(const std::string& RevNo, const TBilesenRec& Satir, bool Zorla,
                                                  const TSatirIstegi& istek);
    void Clear() { listeler_.clear(); }

    /// The custom parameter that tells which automatic recipes make work orders, as an SQL literal.
    static SqlText OtoRecIsEmriUretme();
    /// The quoted text, or NULL when it is blank.
    static SqlText SqlMetinVeyaNull(const std::string& text);

    const TBilesenListesi* GuncelListe = nullptr;
    const bool GnlYapKodDestek;
    char RevizyonTuru = 'X';          ///< 'R' reflection by set number, 'P' revision number, 'X' unknown.
    bool RevizyonSadeceMamul = false; ///< A 'P' revision changes only the top product's own lines.

protected:
    /// Asked for every row read.
    virtual bool SatirUygunMu(const TXKavSet& Satir) = 0;
    /// Whether the extra text takes part in the key.
    virtual bool EkAlanKullan(const std::string& /*EkAlan*/) { return false; }
    /// The engine of alternatives, made once when first needed; none leaves every line as it is.
    virtual std::unique_ptr<TAlternatifDagitici> AlternatifMotoruOlustur() { return nullptr; }
    void RevizyonTuruBul(const std::string& RevNo);

private:
    struct RevizyonBilgisi {
        char tur = 'X';
        bool sadeceMamul = false;
    };
    std::string listeAnahtari(const std::string& Urun, const std::string& YapKod, const std::string& EkAlan,
                              const std::string& RevNo, std::int32_t BaglantiNo);
    std::optional<TBilesenListesi> BilesenleriYukle(const std::string& Urun, const std::string& YapKod,
                                                    const std::string& RevNo);
    void ReceteGetirCalistir(const std::string& Urun, const std::string& YapKod, const std::string& RevNo);
    std::unique_ptr<TBilesenRec> BilesenOku(const TXKavSet& Satir) const;
    std::unique_ptr<TBilesenRec> SetNoKurali(const std::string& RevNo, std::unique_ptr<TBilesenRec> r, bool Zorla,
                                             const TSatirIstegi& istek);
    std::unique_ptr<TBilesenRec> RevizyonNoKurali(const std::string& RevNo, std::unique_ptr<TBilesenRec> r,
                                                  const TSatirIstegi& istek);
    struct Degisim;
    /// The row that changes the line, read by `oku` when first found; none when no row does.
    const Degisim* BilDegBul(const TBilesenRec& Satir, const SqlText& secim, const SqlText& revizyonSarti,
                             void (*oku)(TXQuery&, Degisim&));
    TXQuery& Arama();
    TAlternatifDagitici* AlternatifMotoru();

    std::unique_ptr<TXQuery> ReceteSorgusu;
    std::unique_ptr<TXQuery> AramaSorgusu;
    std::unique_ptr<TAlternatifDagitici> AlternatifMotoru_;
    bool alternatifMotoruSoruldu_ = false;
    std::map<std::string, RevizyonBilgisi> RevizyonOnbellegi;
    std::map<std::string, TBilesenListesi> listeler_;
    /// What each line's lookup in BILDEG found, by the rule's condition and the line's codes.
    std::map<std::string, std::shared_ptr<const Degisim>> degisimler_;
};

} // namespace talvoren
