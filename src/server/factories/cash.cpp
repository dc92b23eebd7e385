/*
 * Adds the cash movement factory to Kernel; the generic make suffices, as only the session is
 * needed.
 */
#include "server/factories/cash.hpp"

#include "finance/cash/cash_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addCashFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniKasa", make<TKasa>, "Sirket", "A movement of a cash box");
}

} // namespace talvoren
