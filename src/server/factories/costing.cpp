#include "server/factories/costing.hpp"

#include "costing/objects/conversion_object.hpp"
#include "costing/objects/cost_accounting_object.hpp"
#include "costing/objects/cost_objects.hpp"
#include "costing/objects/stock_cost_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

/// The objects whose runs this library does not have yet.
std::string_view missingObject(TMaliyetTipi kind) {
    switch (kind) {
    case TMaliyetTipi::mtAmbFisMuhasebelestir: return "AmbarFisMuh";
    case TMaliyetTipi::mtDepTransMuhasebelestir: return "DepTransMuh";
    default: return "DagFisOlus";
    }
}

Ref<TData> yeniMaliyet(Kernel& kernel, TSirket& sirket, int MaliyetTipi) {
    switch (static_cast<TMaliyetTipi>(MaliyetTipi)) {
    case TMaliyetTipi::mtStokMaliyet: return make<TStokMaliyet>(kernel, sirket);
    case TMaliyetTipi::mtStokDovEnfCevir: return make<TStDovEnfCevir>(kernel, sirket);
    case TMaliyetTipi::mtAmbFisMuhasebelestir:
    case TMaliyetTipi::mtDepTransMuhasebelestir:
    case TMaliyetTipi::mtDagitimFisiOlusturma:
        kernel.HataVer(ErrorCode::notImplemented, notImplementedMessage,
                       std::string{missingObject(static_cast<TMaliyetTipi>(MaliyetTipi))} + " nesnesi bu sürümde yok.");
    default: return make<TMaliyetMuhasebesi>(kernel, sirket);
    }
}

} // namespace

void addCostingFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniMaliyet", yeniMaliyet, "Sirket, MaliyetTipi",
                 "A batch run of costing, of a kind of TMaliyetTipi; an unknown one stands for mtMaliyetMuhasebesi");
}

} // namespace talvoren
