/*
 * Adds the material planning factory to Kernel.
 */
#include "server/factories/planning.hpp"

#include "mrp/object/mrp_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// The constructor takes the session alone, without the kernel, so make<TMrp> would not fit.
Ref<TMrp> yeniMrp(Kernel&, TSirket& sirket) {
    return makeObject<TMrp>(sirket);
}

} // namespace

void addPlanningFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniMrp", yeniMrp, "Sirket", "Material requirements planning, and the master plan it works from");
}

} // namespace talvoren
