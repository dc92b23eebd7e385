/*
 * Adds the factory of the province map to Kernel, using the generic make since the map needs only
 * the session.
 */
#include "server/factories/map.hpp"

#include "reports/objects/map_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addMapFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniTRHarita", make<TTRHarita>, "Sirket",
                 "The map of the provinces: 81 values in plate order, shown in a dialog or given as a bitmap");
}

} // namespace talvoren
