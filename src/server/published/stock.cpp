/*
 * Publishes the one class of the stock balances, TStokPH, under the name StokPH.
 */
#include "server/published/areas.hpp"
#include "stock/balances/snapshot.hpp"

namespace talvoren {

void publishStock(Library& library) {
    library.handedOut<TStokPH>("StokPH", "{1E21A016-1AA8-4E7B-AE0F-016B1858BD2B}", "An item's totals in a warehouse");
}

} // namespace talvoren
