#include "finance/cash/balance.hpp"
#include "finance/cash/cash_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCash(Library& library) {
    library.handedOut<TKasa>("Kasa", "{6C0E5B7A-41D3-4F6E-9A28-7B1D52C3E911}", "A movement of a cash box")
        .creatable<TKasaBakiye>("KasaBakiye", "{6C0E5B7A-41D3-4F6E-9A28-7B1D52C3E912}", "The sums of a cash box");

    TALVOREN_PUBLISH_ENUM(library, TKasaIslem, tkCariOdeme, tkFaturaKayit, tkMuhtelif, tkKasaTransfer, tkKasaIptal,
                          tkBankaHareket);
    TALVOREN_PUBLISH_ENUM(library, TKasaBasimTipi, kbMCek, kbMSen, kbBCek, kbBSen, kbDiger);
}

} // namespace talvoren
