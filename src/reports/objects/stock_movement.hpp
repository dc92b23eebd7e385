#pragma once

#include "reports/objects/stock_summary.hpp"

// The stock movement summary: for each item, or all chosen items together, the quantities and amounts in and out by
// movement type over all dates, in blocks of 24 rows with the item's balance and last entry prices, block totals and a
// grand total. The worker reads on its own thread and writes through the form's.

namespace talvoren::stharicm {

/// What the pre-query form hands the movement summary's worker.
struct THareketIcmalAyarlari {
    /// The configuration-code restriction of the form.
    SqlText YapKodKosulu;
    /// On PROJE_KODU.
    std::string ProjeKosulu;
    bool ProjeAraligi = false;
    bool ProjeKirilimi = false;
    /// The company's special costing: sales and returns count at their cost.
    bool OzelMaliyet = false;
    /// All items in one block.
    bool Icmal = false;
};

/// "Stock report thread": the worker that writes the movement summary into its viewer.
class TStokRaporThread final : public TRaporThread {
public:
    using Degerler = stock_summary::Values;

    /// On the form's thread; the form's `RaporuBaslat` starts it.
    TStokRaporThread(TRaporForm& form, THareketIcmalAyarlari ayarlar);
    ~TStokRaporThread() override;

    /// The items' query with the form's restrictions and sort, and the list of their codes for a subquery.
    SqlText itemQuery() const { return stokSorgusu_; }
    SqlText itemCodeList() const;
    /// The grouped movements of one item, or of all chosen items for an empty code.
    SqlText HareketSorgusu(const std::string& stokKodu, const std::string& yapKod) const;

    /// The amount in or out that a group of movements counts: columns 3 and 5.
    static double Tutar(char gc, char tur, bool ozelMaliyet, double netTutar, double maliyetTutar, double netToplam);

private:
    struct Stok;

    void Hazirlik() override;
    void Calistir() override;
    void Bitir() override;
    void Temizle() override;

    // On the worker.
    void onForm(const std::function<void()>& call);
    void runItems();
    void runItem(const Stok& stok);
    void setProjectCondition(const std::string& proje);
    SqlText projectQuery() const;
    void readMovements(const Stok* stok);

    // On the form's thread.
    void writeBlockHeader(const Stok* stok, const std::string& proje);
    void HareketYaz(char tur, char gc, const Degerler& degerler);
    void writeBlockTotal(const Stok* stok);
    void writePriceLine(const Stok& stok, int row, int group);
    void GenelToplamYaz();
    void styleRow(int row, RaporSatirStili style, int lastColumn, int firstColumn = 1, int group = 1);

    TRaporForm& form_;
    THareketIcmalAyarlari ayarlar_;
    SqlText stokSorgusu_;
    std::unique_ptr<TXQuery> stokQu_;
    std::unique_ptr<TXQuery> hareketQu_;
    std::unique_ptr<TXQuery> projeQu_;

    int P() const { return ayarlar_.ProjeKirilimi ? 1 : 0; }
    int top_ = 0;
    std::string projeKosulu_;
    /// A project block of the current item was written.
    bool projeYazildi_ = false;
    /// Total slots 1 to 4: the block's running totals; and the report's grand totals.
    Degerler blok_{};
    Degerler genel_{};
    /// Taken on the form's thread, for a movement whose type has no row.
    std::string blankTypeText_;
    std::string unknownTypeText_;
};

} // namespace talvoren::stharicm
