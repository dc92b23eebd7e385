/*
 * Adds the producer receipt factory to Kernel, binding the receipt module's own function directly.
 */
#include "server/factories/producer_receipts.hpp"

#include "production/receipts/producer_receipt.hpp"

namespace talvoren {

void addProducerReceiptFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniMustahsil", yeniMustahsil, "Sirket, CariKod", "A producer receipt for the producer's account");
}

} // namespace talvoren
