#pragma once

#include "stock/costs/cost.hpp"

namespace talvoren {

enum class LayerOrder : char { fifo = 'E', lifo = 'H' };

/// What is left of one entry.
struct CostLayer {
    DateTime date;
    double quantity = 0;
    double price = 0;
    double value = 0;
    std::int32_t age = 0; ///< In days.
};

struct LayerRequest {
    CostScope scope; ///< Its warehouse plays no part.
    LayerOrder order = LayerOrder::fifo;
    // The item's totals, which can tell that there is nothing to ask.
    double totalIn = 0;
    double totalOut = 0;
    /// Asks for the cost of issuing this much, in place of the layers.
    std::optional<double> issued = {};
    bool allBranches = false;
    int secondBranch = 0;
    DateTime referenceDate = {}; ///< Of the ages; now when it is not set.
};

struct LayerValuation : StockCost {
    std::vector<CostLayer> layers;
    double value = 0;
    double ageValue = 0;  ///< Each layer's value times its age.
    std::int32_t age = 0; ///< The average, weighted by value.
    // The average prices of the stock at the end.
    double closingPrice = 0;
    double closingCurrencyPrice = 0;
};

/// Asks the database's LIFOFIFO.
LayerValuation LifoFifoOku(const LayerRequest& request, int branch);
/// Fills in the unit cost and the age.
void LifoFifoSonuc(LayerValuation& valuation);

// In the session's branch, each in its own order.
LayerValuation FifoMaliyetHesapla(LayerRequest request);
LayerValuation LifoMaliyetHesapla(LayerRequest request);
// The unit cost of issuing a quantity, first in first out and last in first out.
double StokMaliyetiGirisBazli(LayerRequest request, double quantity);
double StokMaliyetiCikisBazli(LayerRequest request, double quantity);

} // namespace talvoren
