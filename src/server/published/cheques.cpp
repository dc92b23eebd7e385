#include "finance/cheques/slip.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCheques(Library& library) {
    library.handedOut<TCekSenetAna>("CekSenetAna", "{5832E96E-96E1-4450-A4C4-454D9E962C42}", "CekSenetAna Object")
        .creatable<TCekSenet>("CekSenet", "{9025E795-FF97-4855-AAB4-B88A804DC2F9}", "CekSenet Object");
    TALVOREN_PUBLISH_ENUM(library, TCekSenType, csMCEK, csMSEN, csBCEK, csBSEN);
    TALVOREN_PUBLISH_ENUM(library, TCekSenetEvrakKaydetmeTipi, ektCekSenAlma, ektCekSenVerme, ektCekSenTahsil,
                          ektCekSenTeminat, ektParcaliTahsilat);
}

} // namespace talvoren
