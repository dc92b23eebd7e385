#pragma once

#include "core/data/query.hpp"
#include "printing/engine/design_engine.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace talvoren {

/// The voucher printer (Dek: voucher, Bas: print).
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

    void goToLine(int line);
    /// The account and the stock card that the current line names.
    void readLineCards();
    /// Of the lines on that side, 'B' debit or 'A' credit.
    Sums sumsOfSide(char side);
    SqlText voucherCondition() const;
    std::string lineValue(const TDizaynSaha& field);
    std::string stockValue(const TDizaynSaha& field);
    /// The name of the current line's account, bank account, item or ledger account.
    std::string accountName();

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
};

/// Prints the voucher of that series and number with the layout, naming who prepared, approved and checked it. False
/// when nothing, or not all, was printed; raises for a layout that cannot be read or printed.
bool DekontBasimDizaynNo(std::int32_t DizaynNo, const std::string& SeriNo, std::int32_t DekontNo,
                         const std::string& Hazirlayan, const std::string& Onaylayan, const std::string& KontrolEden);

} // namespace talvoren
