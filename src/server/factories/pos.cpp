/*
 * Adds the factory of the register sales import to Kernel.
 */
#include "server/factories/pos.hpp"

#include "logistics/pos/pos_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// PosTipi stays a plain number and goes to the constructor unchecked; its values are those of
// TPosTipi.
Ref<TPosAna> yeniPos(Kernel& kernel, TSirket& sirket, int PosTipi) {
    return makeObject<TPosAna>(kernel, sirket, PosTipi);
}

} // namespace

void addPosFactory(ClassBuilder<Kernel>& table) {
    table.method("yeniPos", yeniPos, "Sirket, PosTipi, PosAna",
                 "Imports the sales files of a register type (TPosTipi) for the session's branch");
}

} // namespace talvoren
