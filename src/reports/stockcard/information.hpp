#pragma once

#include "platform/windows/stock_card_page_windows.hpp"

#include <functional>

// What the rest of the suite knows of the item on a stock card, in the current session: totals and open orders,
// balances per warehouse, configurations, today's price list, movements per currency; and the card's free text and the
// serial defaults of a new card.

namespace talvoren {

/// The report ids by which the summary buttons open their reports.
inline constexpr const char* monthlySummaryReport = "2FF4E641-760D-4807-BE10-383521F7CE7E";
inline constexpr const char* movementSummaryReport = "955CE99F-B676-4C8D-9DBE-570B8428A200";

/// Opens a stock summary (by its report id) for an item, running.
using StockSummaryOpener = std::function<void(const std::string& reportId, const std::string& code)>;

/// The information pages' answers. The totals and balances are those of the session's branch.
class StockInformation final : public StockInformationDesk {
public:
    /// Without an opener the summary buttons raise an error that says so.
    explicit StockInformation(StockSummaryOpener openSummary = {});

    StockTotals totals(const std::string& code) override;
    std::vector<WarehouseBalance> warehouses(const std::string& code) override;
    std::vector<PriceListRow> priceList(const std::string& code) override;
    std::vector<ConfigurationRow> configurations(const std::string& code) override;
    std::optional<std::vector<CurrencyTotal>> currencyTotals(const std::string& code) override;
    void openMonthlySummary(const std::string& code) override;
    void openMovementSummary(const std::string& code) override;

private:
    /// DAT_TESAYRI of SFATUPRM: customer deliveries less what lines of distribution slips handed out.
    bool separateDistribution();

    StockSummaryOpener openSummary_;
    std::optional<bool> separateDistribution_;
};

/// At most this many currencies are listed.
inline constexpr int maxListedCurrencies = 100;

/// The information pages' captions and switches.
StockInformationSheet stockInformationSheet();

/// The card's free text; empty for none.
std::string loadFreeText(const std::string& code);
/// Writes the free text of the card, replacing what it had.
void saveFreeText(const std::string& code, const std::string& text);

/// Nothing without a row of SeriParam. SERI_BAK is the card's: the exit switch follows SeriParam only where serial
/// balances are not checked ("H").
std::optional<SerialDefaults> serialDefaults(const std::string& SERI_BAK);

} // namespace talvoren
