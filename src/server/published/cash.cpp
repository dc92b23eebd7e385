/*
 * Registers the cash movement and the cash box balance, with the enumerations that classify a
 * transaction and the paper printed with it. The movement is registered as handed out, the balance
 * as creatable.
 */
#include "finance/cash/balance.hpp"
#include "finance/cash/cash_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCash(Library& library) {
    library.handedOut<TKasa>("Kasa", "{C0014B64-F809-4DE9-8D5C-09A6E2FF71B4}", "A movement of a cash box")
        .creatable<TKasaBakiye>("KasaBakiye", "{20D52EC3-28DF-4084-9D1A-D634EF8458F5}", "The balance of a cash box");

    // The kind changes what other fields mean: for tkKasaTransfer, Yedek1 holds the target cash
    // box.
    TALVOREN_PUBLISH_ENUM(library, TKasaIslem, "A cash transaction",
                          {
                              TALVOREN_CONSTANT(tkCariOdeme, "A payment to or from a current account"),
                              TALVOREN_CONSTANT(tkFaturaKayit, "An entry like an invoice, with VAT"),
                              TALVOREN_CONSTANT(tkMuhtelif, "A sundry entry"),
                              TALVOREN_CONSTANT(tkKasaTransfer, "A transfer to the cash box in Yedek1"),
                              TALVOREN_CONSTANT(tkKasaIptal, "The cancellation of a movement"),
                              TALVOREN_CONSTANT(tkBankaHareket, "A movement between the box and a bank"),
                          });
    // Clients pass this as BasimTip to KasaBasim, which uses it with the movement to fill in the
    // paper's details. A movement without a cheque or note takes kbDiger, so that case has its own
    // constant.
    TALVOREN_PUBLISH_ENUM(library, TKasaBasimTipi, "The paper that a cash movement's print concerns",
                          {
                              TALVOREN_CONSTANT(kbMCek, "A customer's cheque"),
                              TALVOREN_CONSTANT(kbMSen, "A customer's promissory note"),
                              TALVOREN_CONSTANT(kbBCek, "The company's own cheque"),
                              TALVOREN_CONSTANT(kbBSen, "The company's own promissory note"),
                              TALVOREN_CONSTANT(kbDiger, "None"),
                          });
}

} // namespace talvoren
