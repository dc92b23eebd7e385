#pragma once

#include "core/data/dataset.hpp"
#include "stock/costs/layers.hpp"
#include "stock/prices/price_list.hpp"

namespace talvoren {

/// The letters 'A' to 'T' of a cost method count from 1.
enum class PriceKind {
    none,
    periodAverage,
    runningAverage,
    fifo,
    lifo,
    lastEntryNet,
    lastEntryGross,
    purchasePrice,
    salesPrice1,
    salesPrice2,
    salesPrice3,
    salesPrice4,
    salesPrice1WithVat,
    salesPrice2WithVat,
    salesPrice3WithVat,
    salesPrice4WithVat,
    currencyPurchasePrice,
    currencySalesPrice,
    weightedAverage = 19,
    lastPurchase,
};

/// What the price lists ask of a document.
struct PricedDocument {
    std::string account;
    DateTime date;
};

struct CardPriceRequest {
    PriceKind kind = PriceKind::none;
    CostScope scope;
    double quantity = 0;                    ///< Whose issue FIFO and LIFO price.
    std::optional<PricedDocument> document; ///< Without one, prices come from the card.
};

/// `card` stands on the item's card, or for FIFO and LIFO on its totals. Its columns may all carry one table's prefix.
StockCost StokKartiFiyatBilgisi(const TXKavSet& card, const CardPriceRequest& request);
double ListeFiyati(const std::string& stockCode, int priceNumber, PriceSide side, const PricedDocument& document);

} // namespace talvoren
