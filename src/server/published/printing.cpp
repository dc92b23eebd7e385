/*
 * Publishes the printing object, whose C++ class TBasimNesnesi goes out under the shorter name
 * Basim.
 */
#include "server/printing/printing_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishPrinting(Library& library) {
    library.handedOut<TBasimNesnesi>("Basim", "{A4DD5FCF-ADB8-48B9-8B51-341ACBB40A2E}",
                                     "Prints documents, cheques, vouchers and labels");
}

} // namespace talvoren
