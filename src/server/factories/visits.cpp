/*
 * Adds the factory of the representatives' visit plan to Kernel.
 */
#include "server/factories/visits.hpp"

#include "logistics/visits/visit_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// The constructor takes only the session, so the kernel stays unnamed and the generic make would
// not fit.
Ref<TDagitimZiyaretBilgi> yeniDagZiyaretBilgi(Kernel&, TSirket& sirket) {
    return makeObject<TDagitimZiyaretBilgi>(sirket);
}

} // namespace

void addVisitFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniDagZiyaretBilgi", yeniDagZiyaretBilgi, "Sirket",
                 "The representatives' visit plan, built from the customers' visit frequencies");
}

} // namespace talvoren
