#pragma once

#include "platform/windows/stock_card_page_windows.hpp"

// The card's prices page and the item's price list of today, in the current session.

namespace talvoren {

/// The currency names that the prices page shows beside the purchase and sales currencies.
class StockPrices final : public StockPricesDesk {
public:
    std::optional<std::string> currencyName(std::int32_t currency) override;
};

/// Today's list: for each purchase or sales side and price group (an empty group matching only an empty one), the rows
/// valid today (no end date, or one not before today) whose start is the latest such start, by price group.
std::vector<PriceListRow> currentPriceList(const std::string& code);

/// The prices page's captions and switches.
StockPricesSheet stockPricesSheet();

} // namespace talvoren
