#include "costing/objects/conversion_object.hpp"
#include "costing/objects/cost_objects.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCosting(Library& library) {
    library.handedOut<TStDovEnfCevir>("StDovEnfCevir", "{3BDFC67D-9A89-48EF-95E4-3D2D0E6B2426}",
                                      "The currency and inflation conversion of stock movements");
    TALVOREN_PUBLISH_ENUM(library, TMaliyetTipi, "Which batch run of costing yeniMaliyet gives",
                          {
                              TALVOREN_CONSTANT(mtStokMaliyet, "The stock cost run"),
                              TALVOREN_CONSTANT(mtMaliyetMuhasebesi, "The period cost-accounting run"),
                              TALVOREN_CONSTANT(mtAmbFisMuhasebelestir, "Accounting of warehouse slips"),
                              TALVOREN_CONSTANT(mtDepTransMuhasebelestir, "Accounting of warehouse transfers"),
                              TALVOREN_CONSTANT(mtDagitimFisiOlusturma, "Distribution slips"),
                              TALVOREN_CONSTANT(mtStokDovEnfCevir, "Currency and inflation conversion of stock"),
                          });
}

} // namespace talvoren
