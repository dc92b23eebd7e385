/*
 * Adds the work order factory to Kernel; the object needs only its session.
 */
#include "server/factories/work_orders.hpp"

#include "production/work_orders/work_order_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addWorkOrderFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniIsEmri", make<TIsEmri>, "Sirket", "A work order, to create or delete");
}

} // namespace talvoren
