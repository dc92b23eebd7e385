#pragma once

#include "costing/run/cost_run.hpp"
#include "stock/costs/cost_source.hpp"

#include <functional>
#include <string>
#include <vector>

namespace talvoren {

/// Which items a stock cost run takes, by the kind of their extra card.
enum class TTurKisit : std::uint8_t {
    tkHamAmbTicMal,   ///< Raw materials, packaging and trade goods: every kind but Y, M and A.
    tkMamYarMamYarUr, ///< Finished and semi-finished goods and by-products: the kinds Y, M and A.
    tkHepsi,
};

/// Optional filters on the stock cards; each is a value, or a list that a multiple-choice lookup gave.
struct StockCardFilter {
    std::string StokKodu;
    std::string GrupKodu;
    std::string Kod_1;
    std::string Kod_2;
    std::string KOD_3;
    std::string KOD_4;
    std::string KOD_5;
    bool onlyConfigured = false; ///< Only the cards with STSABIT.YAPILANDIR 'E'.
};

/// The stock cost run of a period: the unit cost of each selected item into its card (STSABITEK), and the costs and
/// prices that follow from it into the period's movements. The database does the arithmetic: AGIRLIKLIORTALAMA for
/// the weighted average, LIFOFIFO for first and last in first out. The whole run is one transaction, and one run at a
/// time in a company, since the two functions that it makes are named by the plant alone.
class TKavXStokMaliyet {
public:
    /// Reads the stock parameters and the company's cost method; the session must be current.
    explicit TKavXStokMaliyet(CallerMode mode);

    bool YillikIslemYapilacak = false; ///< The period is costed as a whole, not from the month of its end.
    bool SubelerDahil = false;         ///< All branches together: no branch condition.
    bool SubeBazMaliyetHesapla = false;
    DateTime BasTarih;
    DateTime BitTarih;
    /// The branch whose costs the others' transfers take; a number given as text.
    std::string MaliyetMerkezSubeKodu;
    int DonguSayisi = 0;
    bool SatIadeDonemORtFiyDegerlen = false; ///< Customers' returns come back at the period's average.
    TTurKisit TurKisitlamasi = TTurKisit::tkHepsi;
    StockCostMethod MaliyetTipi = StockCostMethod::average;
    /// A condition on STOKANA; ignored unless it holds the word WHERE.
    std::string SQLWhereCaluse;
    StockCardFilter filter;
    /// Items whose returns keep their own prices, when `excludeReturnPrices` is on.
    std::vector<std::string> returnPriceItems;
    bool excludeReturnPrices = false;
    bool ShowMessageAfterExecute = true;

    std::string Message; ///< The last progress text.
    std::function<void()> onProgress;

    /// Raises on failure, and then every card and movement is as it was.
    void Calistir();
    void Bildir(std::string text);

private:
    class Pass;

    void checkDates() const;
    void runCycles(const SqlText& extraCondition);
    std::vector<std::int16_t> branches() const;

    CallerMode mode_;
    bool costCentreBranchSwitch_ = false; ///< MALIPRM.YEDEK1 names a branch.
    CostSource source_;
    TXQuery first_;
    TXQuery second_;
};

} // namespace talvoren
