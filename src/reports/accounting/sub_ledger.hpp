#pragma once

#include "core/reporting/report_thread.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/date_time.hpp"
#include "reports/viewer/cell_styles.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The sub-ledger report: for every account that takes postings and passes the filters, a heading with the balance
// brought forward, a row per ledger line (or per voucher) of the period, month and account totals with the running
// balance, and a grand total at the end. The worker reads on its own thread and writes through the form's.

namespace talvoren {

class TRaporForm;
class TXQuery;

/// Which currency the report shows.
enum class MuavinDovizModu : std::int16_t {
    operasyon = 0, ///< The line's own currency, DOVIZTIP and DOVIZTUT.
    firma = 1,     ///< The company's currency, FIRMADOVTIP and FIRMADOVTUT.
    yok = 2,       ///< No currency columns.
    sadeceTL = 3,  ///< Local-currency lines alone, no currency columns.
};

/// What the pre-query form hands the report. Empty codes leave their end of a range open.
struct TMuavinAyarlari {
    DateTime BaslangicTarihi;
    DateTime BitisTarihi;
    bool MiktarYazilsin = false;
    bool BakiyeYazilsin = false;
    /// One row per voucher instead of per line.
    bool FisBazinda = false;
    bool AyToplami = true;
    bool HesapSayfaBasi = false;
    /// 0 the account's name, 1 its other-language name.
    std::int16_t HesapAdiTipi = 0;
    MuavinDovizModu DovizModu = MuavinDovizModu::yok;
    /// The currency number that operation-currency lines must have; 0 for all.
    std::int16_t DovizTipi = 0;
    std::string RefKodu1;
    std::string RefKodu2;
    /// Prefixes: the range runs from the first account under the one to the last under the other.
    std::string HesapKodu1;
    std::string HesapKodu2;
    std::string HesapMaskesi;
    std::string ProjeKodu1;
    std::string ProjeKodu2;
    bool ProjeBasilsin = false;
    std::string ProjeHaric1;
    std::string ProjeHaric2;
    std::string RefMaskesi;
    bool MaddeNoBasilsin = false;
    /// No branch condition.
    bool SubelerDahil = false;
    /// EVRAKTARIHI instead of TARIH.
    bool EvrakTarihli = false;
    bool Aciklama2Basilsin = false;
    bool Aciklama3Basilsin = false;
    bool HareketsizBasilsin = false;
    bool SifirBakiyeBasilmasin = false;
    bool FisTipiBasilsin = false;
    bool KullaniciNoBasilsin = false;
    bool HesapAdiGoster = true;
    /// The name-and-description column's texts are cut to this many characters; 0 cuts nothing.
    int HesapAdiUzunlugu = 0;
    /// Compared on prefixes of their own length.
    std::string HaricHesap1;
    std::string HaricHesap2;
    bool RefBasilsin = false;

    bool dovizKolonlari() const {
        return DovizModu == MuavinDovizModu::operasyon || DovizModu == MuavinDovizModu::firma;
    }
};

// The report's statements, each value a literal of its type.
/// The accounts that take postings, in code order.
SqlText MuavinHesapSorgusu(const TMuavinAyarlari& ayarlar);
/// The period's lines of one account with their vouchers' journal number, type and description.
SqlText MuavinDetaySorgusu(const TMuavinAyarlari& ayarlar, std::string_view hesapKodu);
/// The sums by side before the period, or within it for the zero-balance test.
SqlText MuavinToplamSorgusu(const TMuavinAyarlari& ayarlar, std::string_view hesapKodu, bool donemIci);

class TMuhRaporThread final : public TRaporThread {
public:
    /// Slots of the totals: 1 and 2 debit and credit quantity, 3 and 4 amount, 5 and 6 currency amount.
    static constexpr int Slots = 6;
    using Toplamlar = std::array<double, Slots + 1>;

    /// On the form's thread: takes the form's decimals. The form's `RaporuBaslat` starts it.
    TMuhRaporThread(TRaporForm& form, TMuavinAyarlari ayarlar);
    ~TMuhRaporThread() override;

private:
    struct Kolonlar;
    struct Hesap;
    struct Satir;
    enum class SatirTuru { baslangic = 1, detay = 3, toplam = 4 };

    void Calistir() override;
    void Bitir() override;
    void Temizle() override;

    // On the worker.
    void hesapCalistir(const Hesap& hesap);
    bool acilisVeSifirTesti(const std::string& kod);
    Satir satirOku();
    /// The reference group's name, empty without one.
    std::string RefGrupAdi(const std::string& kod);
    /// "n/name" for a voucher description "KULL:n" whose user is known, else empty.
    std::string kullaniciMetni(const std::string& aciklama, int subeKodu);
    void satiraEkle(const Satir& satir);
    void onForm(const std::function<void()>& call);

    // On the form's thread.
    void SatirYaz(SatirTuru tur, const Satir* satir = nullptr);
    void detaySatiri(const Satir& satir);
    void toplamSatiri();
    void HesapBaslikYaz(const Hesap& hesap);
    void ToplamYaz();
    void GenelToplamYaz();
    void AciklamaYaz(int kolon, const std::string& metin, bool dogrudan);
    void yaziYaz(int kolon, const std::string& metin);
    void sayiYaz(int kolon, double deger, int tur);
    void tutarlariYaz(const Toplamlar& degerler, bool sifirlarTursuz);
    void satirStili(RaporSatirStili stil);
    void satirIlerlet();

    TRaporForm& form_;
    TMuavinAyarlari ayarlar_;
    std::unique_ptr<const Kolonlar> kolonlar_;
    /// The form's decimals by NDS kind.
    std::array<std::int16_t, 9> decimals_{};
    std::unique_ptr<TXQuery> hesapQu_;
    std::unique_ptr<TXQuery> detayQu_;
    std::unique_ptr<TXQuery> toplamQu_;
    std::unique_ptr<TXQuery> kullaniciQu_;
    std::unique_ptr<TXQuery> kurQu_;
    std::unique_ptr<TXQuery> refQu_;

    int satir_ = 0;
    bool yeniSatir_ = false;
    bool ilkHesap_ = true;
    int aktifAy_ = 0;
    std::string hesapBirimi_;
    std::string aktifFis_;
    /// The opening sums of the current account and the sums of the lines not yet in a sum row, by slot.
    Toplamlar acilis_{};
    Toplamlar bekleyen_{};
    /// Running (opening and sum rows of the account so far), carried (the accounts before) and group totals.
    Toplamlar yuruyen_{};
    Toplamlar tasinan_{};
    Toplamlar grup_{};
};

} // namespace talvoren
