#pragma once

#include "platform/base/numbers.hpp"
#include "stock/costs/cost.hpp"

namespace talvoren {

/// A quantity as its decimals stand: what subtractions leave of a whole multiple compares as exactly that.
inline double settledQuantity(double quantity) {
    return RoundDecimal(10, quantity);
}

struct CostTotals {
    double costingQuantity = 0; ///< The entries that carry a value.
    double netQuantity = 0;
    double value = 0;
    double currencyValue = 0;

    StockCost average() const {
        if (costingQuantity <= 0) return {0, netQuantity, 0};
        return {value / costingQuantity, netQuantity, currencyValue / costingQuantity};
    }
};

enum class TotalsMode { period, weighted };

/// Adds the period's movements to the totals. `branchStock`: the stock of all branches counts as one.
void GirisCikisToplamlari(TXQuery& query, const CostScope& scope, TotalsMode mode, bool branchStock,
                          CostTotals& totals);

/// The average of the period's entries.
StockCost StokDonemOrtalamaMaliyet(const CostScope& scope);
/// The moving average, movement by movement.
StockCost StokHareketMaliyetListesi(const CostScope& scope);

struct WeightedAverageOptions {
    bool costTables = false; ///< At a month's end, what the cost run has computed will do.
    bool branchStock = false;
};
/// Month by month: each opens with its stock at the average of the one before.
StockCost AgirlikliOrtalamaHesapla(const CostScope& scope, WeightedAverageOptions options);
inline StockCost StokAgirlikliOrtalamaMaliyet(const CostScope& scope) {
    return AgirlikliOrtalamaHesapla(scope, {});
}

} // namespace talvoren
