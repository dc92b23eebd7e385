#include "finance/cash/balance.hpp"
#include "finance/cash/cash_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCash(Library& library) {
    library.handedOut<TKasa>("Kasa", "{C0014B64-F809-4DE9-8D5C-09A6E2FF71B4}", "Kasa Object")
        .creatable<TKasaBakiye>("KasaBakiye", "{20D52EC3-28DF-4084-9D1A-D634EF8458F5}", "KasaBakiye Object");

    TALVOREN_PUBLISH_ENUM(library, TKasaIslem, tkCariOdeme, tkFaturaKayit, tkMuhtelif, tkKasaTransfer, tkKasaIptal,
                          tkBankaHareket);
    TALVOREN_PUBLISH_ENUM(library, TKasaBasimTipi, kbMCek, kbMSen, kbBCek, kbBSen, kbDiger);
}

} // namespace talvoren
