/*
 * Adds the factory of the session's printing object to Kernel.
 */
#include "server/factories/printing.hpp"

#include "root/session/sirket.hpp"
#include "server/printing/printing_object.hpp"

namespace talvoren {
namespace {

// Named differently from the yeniBasim it forwards to, so that the unqualified call cannot find
// this function itself.
Ref<TBasimNesnesi> newPrinting(Kernel& kernel, TSirket& sirket) {
    return yeniBasim(kernel, sirket);
}

} // namespace

void addPrintingFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniBasim", newPrinting, "Sirket, Basim", "The printing object of the session");
}

} // namespace talvoren
