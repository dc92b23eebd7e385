#include "finance/vouchers/document/voucher.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishVouchers(Library& library) {
    library.handedOut<TDekont>("Dekont", "{4E6297BE-FEE6-4228-A65D-916129AF7842}", "Dekont Object")
        .handedOut<TDekomas>("Dekomas", "{31D4115A-8EC3-4968-B8D7-7E7D2B9EFF51}", "Dekomas Object");

    TALVOREN_PUBLISH_ENUM(library, TDekOpr, doEkle, doDuzelt, doSil);
    TALVOREN_PUBLISH_ENUM(library, TDekontTip, dekCari, dekStok, dekMuhasebe, dekBanka);
}

} // namespace talvoren
