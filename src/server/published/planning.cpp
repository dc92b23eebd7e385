/*
 * Publishes the planning object alone; the enums of a requirements plan are published by
 * publishRoot.
 */
#include "mrp/object/mrp_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishPlanning(Library& library) {
    library.handedOut<TMrp>("Mrp", "{AF4D429E-27E2-4F5B-B99D-B007607501FD}", "Material requirements planning");
}

} // namespace talvoren
