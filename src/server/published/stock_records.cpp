/*
 * Publishes the stock movement and cost group classes in one chain, since handedOut returns
 * something that takes the next handedOut call.
 */
#include "production/records/cost_group.hpp"
#include "production/records/stock_movement.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishStockRecords(Library& library) {
    library.handedOut<TStokHareket>("StokHareket", "{AD295779-D8A5-4912-A97C-B4CF66F05FDE}", "A stock movement")
        .handedOut<TMaliGrup>("MaliGrup", "{F87455AD-64FB-4588-A87C-693F009BE256}", "A cost group");
}

} // namespace talvoren
