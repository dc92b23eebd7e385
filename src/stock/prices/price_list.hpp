#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace talvoren {

/// STOKFIAT.A_S
enum class PriceSide : char { purchase = 'A', sale = 'S' };

struct PriceRequest {
    PriceSide Side = PriceSide::sale;
    std::string StockCode;
    std::string CustomerCode;
    DateTime Date;
    int ListNo = 1; ///< FIYAT1 to FIYAT4; 0 counts as 1.
    std::string PriceGroup = {};
    bool UseGroup = false;      ///< The list of PriceGroup, whatever the customer's group.
    bool ExtendedTable = false; ///< The customer's group comes from CASABITTEK.
};

struct ListPrice {
    double price = 0;
    double Price4 = 0;
    /// Nothing when no list applies: the caller keeps the currency that it had.
    std::optional<std::int32_t> CurrencyType;
};

/// From the newest period that covers the date. All zero without one, or in a company without price lists.
ListPrice StokFiyatGetir(const PriceRequest& request);

} // namespace talvoren
