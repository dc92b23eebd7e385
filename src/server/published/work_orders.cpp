/*
 * Publishes the work order class under the name IsEmri, with its id and help text.
 */
#include "production/work_orders/work_order_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishWorkOrders(Library& library) {
    library.handedOut<TIsEmri>("IsEmri", "{F2955C66-471D-4808-988B-786F81D25178}", "A work order, to create or delete");
}

} // namespace talvoren
