#pragma once

#include "core/data/query.hpp"
#include "printing/engine/design_engine.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace talvoren {

/// Prints a voucher, the debit and credit lines of DekoTra with one series and number, from a text layout: the header
/// on every page, the lines with running totals carried over each page break ("- Nakli Yekun -"), the totals after
/// the last line and the footer below the lines, once per copy.
class TDekBas final : public TBasim {
public:
    TDekBas(std::int32_t layoutNumber, std::string series, std::int32_t voucherNumber, std::string preparer,
            std::string approver, std::string checker);
    ~TDekBas() override;

    bool Yazdir() override;
    std::string ProgramSahaDegeri(const TDizaynSaha& field) override;
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha& field) override;
    std::string BasimAnahtari() override;
    std::string BelgeTanimi() override;
    /// Asked once, before the print; a remote client's values are not asked again.
    bool AciklamalariSor() override;
    void BasimHazirla() override;
    void BasimBitir() override;
    void SatiraGit(int line) override;
    int SatirSayisi() override { return lineCount_; }
    void BasimSonrasi() override;

    /// The voucher's rows of each view that FASTREPORTDATA names for the layout, open, for its report design.
    std::vector<VeriKumesi> VeriKumeleri() override;

    page::Document pages; ///< What a graphic print drew, for the painter that shows or prints it.

private:
    /// TUTAR, DOVTUT and the zod amount.
    using Sums = std::array<double, 3>;
    enum class ToplamModu : std::uint8_t { carry, lastPage };

    bool KopyaBas();
    bool Baslik();
    bool Kalemler();
    bool KalemSatiriBas(int row, bool& written);
    bool SayfaDegistir();
    bool SonToplamlar();
    bool NakliYekunBas();
    bool ToplamSatirlari(ToplamModu mode);
    bool Dip();
    void DipSatirlariniYerlestir(std::vector<TDizaynSaha>& fields);
    bool SatirAtla(int count);
    void SatiraIlerle();
    void SatirKaynaklariniOku();
    Sums Toplamlar(char side);
    SqlText VoucherCondition() const;
    std::string KalemSahaDegeri(const TDizaynSaha& field);
    std::string StokSahaDegeri(const TDizaynSaha& field);
    std::string HesapAdi();

    std::unique_ptr<TKavPrinter> channel_;
    TXQuery lines_;
    TXQuery account_;
    TXQuery stock_;
    TXQuery branch_;
    TXQuery lookup_;
    std::string series_;
    std::int32_t voucherNumber_;
    std::int32_t lineCount_ = 0;
    std::string accountCode_;
    std::string stockCode_;
    Sums debit_{};
    Sums credit_{};
    std::string preparer_;
    std::string approver_;
    std::string checker_;
    int rowsOnPage_ = 0; ///< Of voucher lines, since the page began.
};

/// Prints the voucher of that series and number with the layout, naming who prepared, approved and checked it. False
/// when nothing, or not all, was printed; raises for a layout that cannot be read or printed.
bool DekontBasimDizaynNo(std::int32_t DizaynNo, const std::string& SeriNo, std::int32_t DekontNo,
                         const std::string& Hazirlayan, const std::string& Onaylayan, const std::string& KontrolEden);

} // namespace talvoren
