#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace talvoren {

class SqlText;

/// Builds the master plan MRPPLAN for a range of days: from the open balances of sales orders, from every product
/// marked for planning, or from both. The range and the base date are cleared first, so that a second run over the
/// same orders leaves the same rows. There is no transaction: what was written before a failure stays.
class TMrpGereksinimOlustur {
public:
    /// Where the plan's rows come from; any other value adds nothing.
    enum UrunTipiDegeri : std::uint8_t { tumMamuller = 0, siparisBakiye = 1, ikisiBirden = 2 };

    /// Reads the planning parameters.
    TMrpGereksinimOlustur();

    void SetBaslangicTarihi(DateTime date) { BaslangicTarihi = date; }
    void SetBitisTarihi(DateTime date) { BitisTarihi = date; }
    /// 0 plans each order on its delivery day, 1 every order on the base date.
    void SetPlanlamaTipi(std::uint8_t kind) { PlanlamaTipi = kind; }
    void SetBazTarihi(DateTime date) { BazTarihi = date; }
    void SetUrunTipi(std::uint8_t kind) { UrunTipi = kind; }
    void SetBaslangicOncesiSipTarih(DateTime date) { BaslangicOncesiSipTarih = date; }
    /// Padded with zeros on the left to the width of an order number; an empty text is ignored.
    void SetBaslangicSiparisNo(const std::string& number);
    void SetBitisSiparisNo(const std::string& number);
    void SetSiparisBazindaAyrim(bool on) { SiparisBazindaAyrim = on; }
    /// 1 and 2 the line's extra fields, 3 to 12 its description rows 1 to 10, else none.
    void SetSiparisRevizyonTutSaha(std::uint8_t field) { SiparisRevizyonTutSaha = field; }
    /// 0 planned orders, 1 firm ones, 2 both.
    void SetSiparis(std::uint8_t state) { Siparis = state; }
    void SetSadeceOnayliSiparisler(bool on) { SadeceOnayliSiparisler = on; }
    void SetOncekiSiparislerDahil(bool on) { OncekiSiparislerDahil = on; }

    void Olustur();

private:
    /// What identifies a row of the plan. The line key counts only where the plan keeps order lines apart.
    struct PlanKey {
        DateTime TARIH;
        std::string SIPNO;
        std::string MAMUL_KODU;
        std::string YAPKOD;
        std::optional<std::int32_t> SIPKONT;
        auto operator<=>(const PlanKey&) const = default;
    };
    struct PlanRow {
        double MIKTAR = 0;
        double MINSTOK = 0;
        std::string Yedek;
    };
    /// What one item in one configuration holds from each date on, the newest first.
    using Validities = std::multimap<std::tuple<std::string, std::string>, std::pair<DateTime, double>>;

    void PlaniTemizle();
    SqlText AcikSiparisSatirlari() const;
    void SiparisBakiyeleriniEkle();
    void TumMamulleriEkle();
    void PlaniYaz();

    Validities PlanlananMamuller(bool forStock);
    std::optional<double> AsgariStok(const Validities& products, const std::string& item, const std::string& config,
                                     DateTime date) const;
    DateTime PlanTarihiBul(DateTime delivery) const;
    PlanKey keyOf(DateTime date, const std::string& item, const std::string& config, std::int32_t lineKey) const;
    /// Adds an order line's quantity into its row.
    void PlanSatiriYaz(const PlanKey& key, double quantity, double minimumStock, const std::string& description);

    DateTime BaslangicTarihi;
    DateTime BitisTarihi;
    std::uint8_t PlanlamaTipi = 0;
    DateTime BazTarihi;
    std::uint8_t UrunTipi = siparisBakiye;
    DateTime BaslangicOncesiSipTarih;
    std::string BaslangicSiparisNo;
    std::string BitisSiparisNo;
    bool SiparisBazindaAyrim = false;
    std::uint8_t SiparisRevizyonTutSaha = 0;
    std::uint8_t Siparis = 2;
    bool SadeceOnayliSiparisler = false;
    bool OncekiSiparislerDahil = false;
    bool RecetesizPlanlanir = false;
    bool SatirBazindaPlanlama = false;

    std::string GecerliSiparisNo;
    std::map<PlanKey, PlanRow> plan_;
};

} // namespace talvoren
