/*
 * Adds one factory to Kernel that makes the different batch runs of costing, chosen by a number.
 */
#include "server/factories/costing.hpp"

#include "costing/objects/conversion_object.hpp"
#include "costing/objects/cost_accounting_object.hpp"
#include "costing/objects/cost_objects.hpp"
#include "costing/objects/distribution_object.hpp"
#include "costing/objects/slip_accounting_objects.hpp"
#include "costing/objects/stock_cost_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// The return type is the common TData because each case makes another class.
Ref<TData> yeniMaliyet(Kernel& kernel, TSirket& sirket, int MaliyetTipi) {
    // The cast checks nothing, so a number outside the enumeration gets here too and ends in
    // default, together with mtMaliyetMuhasebesi itself. A new kind without its own case would
    // silently run as cost accounting.
    switch (static_cast<TMaliyetTipi>(MaliyetTipi)) {
    case TMaliyetTipi::mtStokMaliyet: return make<TStokMaliyet>(kernel, sirket);
    case TMaliyetTipi::mtStokDovEnfCevir: return make<TStDovEnfCevir>(kernel, sirket);
    case TMaliyetTipi::mtAmbFisMuhasebelestir: return make<TAmbarFisMuh>(kernel, sirket);
    case TMaliyetTipi::mtDepTransMuhasebelestir: return make<TDepTransMuh>(kernel, sirket);
    case TMaliyetTipi::mtDagitimFisiOlusturma: return make<TDagFisOlus>(kernel, sirket);
    default: return make<TMaliyetMuhasebesi>(kernel, sirket);
    }
}

} // namespace

void addCostingFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniMaliyet", yeniMaliyet, "Sirket, MaliyetTipi",
                 "A batch run of costing, of a kind of TMaliyetTipi; an unknown one stands for mtMaliyetMuhasebesi");
}

} // namespace talvoren
