/*
 * Publishes the visit plan class under its C++ name without the leading T.
 */
#include "logistics/visits/visit_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishVisits(Library& library) {
    library.handedOut<TDagitimZiyaretBilgi>("DagitimZiyaretBilgi", "{383F1D7F-4B7A-42A5-B0C3-A4DD432CC801}",
                                            "The representatives' visit plan");
}

} // namespace talvoren
