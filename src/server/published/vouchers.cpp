/*
 * Publishes the voucher line, the voucher and two enumerations that describe a line.
 */
#include "finance/vouchers/document/voucher.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishVouchers(Library& library) {
    library.handedOut<TDekont>("Dekont", "{4E6297BE-FEE6-4228-A65D-916129AF7842}", "A line of a voucher")
        .handedOut<TDekomas>("Dekomas", "{31D4115A-8EC3-4968-B8D7-7E7D2B9EFF51}", "A voucher");

    // Constants are listed one by one with their help, so a new enumerator of TDekOpr needs its
    // own entry here. "It" in the later texts is the line named in the first.
    TALVOREN_PUBLISH_ENUM(library, TDekOpr, "What a voucher line's side operation does",
                          {
                              TALVOREN_CONSTANT(doEkle, "Adds the line"),
                              TALVOREN_CONSTANT(doDuzelt, "Changes it"),
                              TALVOREN_CONSTANT(doSil, "Deletes it"),
                          });
    // The texts name the kind of account that a line is posted to, not debit or credit.
    TALVOREN_PUBLISH_ENUM(library, TDekontTip, "The side of a voucher line",
                          {
                              TALVOREN_CONSTANT(dekCari, "A current account"),
                              TALVOREN_CONSTANT(dekStok, "Stock"),
                              TALVOREN_CONSTANT(dekMuhasebe, "The general ledger"),
                              TALVOREN_CONSTANT(dekBanka, "A bank"),
                          });
}

} // namespace talvoren
