#pragma once

#include "core/reporting/report_thread.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/date_time.hpp"
#include "reports/viewer/cell_styles.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The monthly stock summary: for one year, each item's quantities and amounts in and out month by month, in blocks of
// 24 rows, with block and grand totals. The worker reads on its own thread and writes through the form's.
// Both stock summaries share the movement types, the block's rhythm and the texts of the stock module.

namespace talvoren {

class TRaporForm;
class TXQuery;

namespace stock_summary {

inline constexpr int stockModule = 4;
/// Rows a block takes, wherever it starts.
inline constexpr int blockRows = 24;
/// The movement types A to M.
inline constexpr char firstType = 'A';
inline constexpr char lastType = 'M';

/// Text N of the stock module.
std::string text(int number);
/// The captions of types A to L (messages 721 to 732), then M (913), each beginning with its letter.
std::vector<std::string> typeCaptions();

/// In, then out, quantity and amount: columns 2 to 5 of a block's rows.
using Values = std::array<double, 4>;
enum Column { quantityIn = 0, amountIn, quantityOut, amountOut };

/// Where a block begins, reserving its rows: the previous top + 24, or 1 for the first block and on a new sheet.
int nextBlockTop(TRaporForm& form, int top);
/// Columns 2 to 5 of the row: quantities of NDS kind 1, amounts of kind 3.
void writeValues(TRaporForm& form, int row, const Values& values);

/// The condition on the item's configuration code, empty unless the company keeps them and the item has one.
SqlText itemConfiguration(const std::string& yapKod);

} // namespace stock_summary

namespace stayicm {

/// What the pre-query form hands the monthly summary's worker.
struct TAylikIcmalAyarlari {
    /// The first and last movement type, one letter each, or empty for no bound.
    std::string TipBas;
    std::string TipBit;
    /// The excluded range; NUL leaves it out, a blank excludes nothing.
    char HaricBas = '\0';
    char HaricBit = '\0';
    /// STHAR_KOD2 between them, when both are given.
    std::string Kod2Bas;
    std::string Kod2Bit;
    /// 0 when the text was no number: the current year.
    int Yil = 0;
    /// All items in one block.
    bool Icmal = false;
    bool ProjeKirilimi = false;
    bool ProjeAraligi = false;
    /// On PROJE_KODU.
    std::string ProjeKosulu;
    /// The configuration-code restriction of the form.
    SqlText YapKodKosulu;
};

/// The first and last day of the year the report covers: the current year for one below 1900 (1300 in the Persian
/// calendar).
std::pair<DateTime, DateTime> IcmalYili(int year);

/// "Stock report thread": the worker that writes the monthly summary into its viewer.
class TStokRaporThread final : public TRaporThread {
public:
    using Ay = stock_summary::Values;

    /// On the form's thread; the form's `RaporuBaslat` starts it.
    TStokRaporThread(TRaporForm& form, TAylikIcmalAyarlari ayarlar);
    ~TStokRaporThread() override;

    /// The items' query as the worker opens it, with the form's restrictions and sort: on the form's thread.
    SqlText itemQuery() const;
    /// One item's grouped movements of the year, without cost movements.
    SqlText HareketSorgusu(const std::string& stokKodu, const std::string& yapKod) const;
    /// One item's cost movements of the year, whose STHAR_NF is an amount in.
    SqlText costQuery(const std::string& stokKodu, const std::string& yapKod) const;

private:
    void Hazirlik() override;
    void Calistir() override;
    void Bitir() override;
    void Temizle() override;

    // On the worker.
    void onForm(const std::function<void()>& call);
    void runItem();
    SqlText projectQuery(const std::string& stokKodu, const std::string& yapKod) const;
    void sumMovements(const std::string& stokKodu, const std::string& stokAdi, const std::string& yapKod,
                      const std::string& yapAcik, const std::string& proje);
    SqlText variantLine(const std::string& yapKod) const;
    bool readsCosts() const;

    // On the form's thread.
    void writeBlockHeader(const std::string& stokKodu, const std::string& stokAdi, const std::string& yapKod,
                          const std::string& yapAcik, const std::string& proje);
    void writeMonths();
    void writeBlockTotal();
    void GenelToplamYaz();
    void styleRow(int row, RaporSatirStili style, int lastColumn, int firstColumn = 1);

    TRaporForm& form_;
    TAylikIcmalAyarlari ayarlar_;
    DateTime ilkGun_;
    DateTime sonGun_;
    SqlText stokSorgusu_;
    std::unique_ptr<TXQuery> stokQu_;
    std::unique_ptr<TXQuery> hareketQu_;
    std::unique_ptr<TXQuery> projeQu_;

    int P() const { return ayarlar_.ProjeKirilimi ? 1 : 0; }
    int top_ = 0;
    std::array<Ay, 13> aylar_{};
    /// Total slots 5 to 8 of the report: what the block totals add up to until a grand-total row.
    Ay genel_{};
    std::string projeKosulu_;
    bool yazildi_ = false;
};

} // namespace stayicm
} // namespace talvoren
