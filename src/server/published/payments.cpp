/*
 * Publishes the object that pays a cheque or promissory note, and the enum that says which of the
 * two it is.
 */
#include "finance/vouchers/payments/payment_voucher.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishPayments(Library& library) {
    library.handedOut<TDekCekSen>("DekCekSen", "{DF1CCD52-2D0C-4787-8208-45EE0CE9CA7B}",
                                  "Pays a cheque or promissory note by a voucher");
    // Both papers are paid through the one class DekCekSen, so the class alone does not tell which
    // is meant.
    TALVOREN_PUBLISH_ENUM(library, TDekCSTip, "What a payment voucher pays",
                          {
                              TALVOREN_CONSTANT(csCek, "A cheque"),
                              TALVOREN_CONSTANT(csSenet, "A promissory note"),
                          });
}

} // namespace talvoren
