/*
 * Adds to Kernel the factory of the object that places or picks goods in warehouse cells.
 */
#include "server/factories/cells.hpp"

#include "logistics/cells/dynamic_warehouse.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// The generic make passes no codes, hence this wrapper. Both go to the constructor unchanged and
// unchecked here.
Ref<TDinamikDepo> yeniDinamikDepo(Kernel& kernel, TSirket& sirket, int HareketTipi, int BelgeTipi) {
    return makeObject<TDinamikDepo>(kernel, sirket, HareketTipi, BelgeTipi);
}

} // namespace

void addCellFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniDinamikDepo", yeniDinamikDepo, "Sirket, HareketTipi, BelgeTipi",
                 "The cells into which a document's goods are placed (HareketTipi ditYerlestirme) or from which they "
                 "are picked");
}

} // namespace talvoren
