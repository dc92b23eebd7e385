#pragma once

#include "core/data/query.hpp"
#include "costing/caller_mode.hpp"
#include "platform/base/date_time.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace talvoren {

enum class StockCostMethod : std::uint8_t { average = 0, fifo = 1, lifo = 2 };
/// The phase counter of the per-sequence loop, or any other text.
enum class ProgressKind : std::uint8_t { text = 0, phaseCounter = 1 };

/// What the owner sets before a run.
struct CostRunParameters {
    int AyKodu = 0;
    int YilKodu = 0;
    bool YillikIslemYapilacak = false; ///< The whole year, month by month where a step depends on the month.
    bool HazirlikYapilacak = false;    ///< The cost calculation.
    bool MahsupOlusturulacak = false;  ///< The ledger entries.
    bool FarkMahsupOlusturulacak = false;
    int FarkMahsupAyKodu = 0;
    double PaylastirmaHasTutar = 0; ///< Counts as its absolute value.
    int GenelSafhaSayisi = 0;
};

/// The letters of MALIPRM's numbered columns that steer a run. Each column and its letters are in the table that reads
/// them, next to the constructor of CostRun.
struct CostSwitches {
    bool secondQuantityIsWaste = false; ///< A production receipt's second quantity is its waste, and is added up.
    /// 'Y' costs production at standard; 'H' and 'Y' post consumption per raw material.
    char variant = 'H';
    bool distributesConsumption = false; ///< A main group's consumption is spread over its products.
    /// The detail account that consumption credits: '1' the purchase account, '2' to '4' the further ones.
    char consumptionCredit = '1';
    bool semiFinishedSlots = false; ///< Semi-finished consumption posts in four slots.
    bool exportsApart = false;      ///< Export sales keep a cost of sales of their own.
    bool pricesReturns = false;     ///< Sales returns take the average cost of an earlier run.
    bool pricesTransfers = false;   ///< Transfers between items take it too.
    bool purchasesOfKindH = false;  ///< Movements of kind 'H' count as purchases beside those of kind 'J'.

    // The named switches, on at 'E'.
    bool postsProductionLine = false;   ///< X151Yaz: a branch's production line posts through the 151 account.
    bool productionLineOnly710 = false; ///< Sadece710: the line posts only the purchase credit and the 710 debit.
    bool account711Like710 = false;     ///< X711Benzer: the 711 account is the 710 one with '1' as third character.
    bool keepsStorageCost = false;      ///< StokMaliyet: a storage cost is spread over the cost groups.
    bool sharesAtUnitStandard = false;  ///< Brim_Oran: a 'B' distribution's share is the unit standard itself.

    bool costsAtStandard() const { return variant == 'Y'; }
    bool postsConsumptionInDetail() const { return variant == 'H' || variant == 'Y'; }
};

/// The company's cost settings, read once when the run is made.
struct CostSettings {
    CostSwitches switches;
    /// The one branch whose movements are costed and to which every entry is posted.
    std::optional<std::int16_t> fixedBranch;
    std::int16_t costWarehouse = 0;
    int centralWarehouse = 0;
    /// "SUBE" and MALIPRM.SNo: what the movements of the production line name as their counterpart.
    std::string productionLine;
    /// The movement kinds that count as purchases besides the ordinary ones, as an SQL list.
    SqlText purchaseKinds;
    int detailedSubcontractingElement = 0; ///< 1 to 5; 0 when no cost element is named so.
    char byProductElement = '0';           ///< '1' to '5'; '0' when none.
    bool stockIncludesBranches = true;
    StockCostMethod method = StockCostMethod::average;
    bool toplu = false;
};

/// The month that the steps work on. Key dates are the fixed days on which cost rows are dated, ranges real days.
struct CostPeriod {
    DateTime key;
    DateTime yearKey;
    DateTime rangeStart;
    DateTime rangeEnd;
    DateTime previousKey;
};

/// What the steps of a cost run share: its parameters, the company's settings, the period, the working queries and
/// the progress hook. Each step is a function over it; none keeps state of its own between steps.
class CostRun {
public:
    using ProgressHook = std::function<void(ProgressKind kind, const std::string& text)>;
    using Clock = std::chrono::steady_clock;

    /// Reads the cost, stock and accounting parameters of the current session's company.
    explicit CostRun(CallerMode mode);

    CallerMode callerMode() const { return mode_; }
    const CostSettings& settings() const { return settings_; }
    const CostSwitches& switches() const { return settings_.switches; }
    /// The row of MALIPRM, for the columns that only one step reads.
    TXQuery& costParameters() { return costParameters_; }
    /// A letter of MALIPRM, upper-cased; `otherwise` when the column is empty.
    char costSwitch(std::string_view column, char otherwise = 'H');
    TXQuery& work() { return work_; }

    const CostPeriod& period() const { return period_; }
    void setPeriod(const CostPeriod& period) { period_ = period; }

    CostRunParameters parameters;
    ProgressHook onProgress;
    ProgressKind progressKind = ProgressKind::text;
    std::string Message; ///< The last progress text; readable after the run.
    Clock::time_point lastThrottledReport = Clock::now();

private:
    CallerMode mode_;
    TXQuery costParameters_;
    TXQuery work_;
    CostSettings settings_;
    CostPeriod period_;
};

} // namespace talvoren
