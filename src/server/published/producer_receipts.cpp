/*
 * Publishes the producer receipt in the same shape as the invoice: the document is handedOut,
 * while a client can make its header and lines itself.
 */
#include "production/receipts/producer_receipt.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishProducerReceipts(Library& library) {
    library.handedOut<TMustahsil>("Mustahsil", "{E774DB02-1B6C-4C0F-8A30-4C68858AED50}", "A producer receipt")
        .creatable<TMustahsilUst>("MustahsilUst", "{1FCB2000-E6DD-466A-851E-FC548E70C8F5}", "Its header")
        .creatable<TMustahsilKalem>("MustahsilKalem", "{9E76EECD-C1C6-4607-BC1F-AB18DF398E8E}", "One of its lines");
}

} // namespace talvoren
