#include "server/factories/costing.hpp"

#include "costing/objects/conversion_object.hpp"
#include "costing/objects/cost_objects.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

/// The objects whose runs this library does not have yet.
std::string_view missingObject(TMaliyetTipi kind) {
    switch (kind) {
    case TMaliyetTipi::mtStokMaliyet: return "StokMaliyet";
    case TMaliyetTipi::mtAmbFisMuhasebelestir: return "AmbarFisMuh";
    case TMaliyetTipi::mtDepTransMuhasebelestir: return "DepTransMuh";
    case TMaliyetTipi::mtDagitimFisiOlusturma: return "DagFisOlus";
    default: return "MaliyetMuhasebesi";
    }
}

Ref<TData> yeniMaliyet(Kernel& kernel, TSirket& sirket, int MaliyetTipi) {
    const auto kind = static_cast<TMaliyetTipi>(MaliyetTipi);
    if (kind == TMaliyetTipi::mtStokDovEnfCevir) return make<TStDovEnfCevir>(kernel, sirket);
    kernel.HataVer(ErrorCode::notImplemented, notImplementedMessage,
                   std::string{missingObject(kind)} + " nesnesi bu sürümde yok.");
}

} // namespace

void addCostingFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniMaliyet", yeniMaliyet, "Sirket, MaliyetTipi",
                 "A batch run of costing; of the kinds of TMaliyetTipi only mtStokDovEnfCevir is built, and an unknown "
                 "one stands for mtMaliyetMuhasebesi");
}

} // namespace talvoren
