/*
 * Registers the bulk invoicing object, a text list and the two enumerations that steer a run: the
 * order of the dispatch notes and the exchange rate.
 */
#include "invoice/bulk/bulk_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishBulkInvoicing(Library& library) {
    library.handedOut<TTopluFatura>("TopluFatura", "", "Invoices dispatch notes in bulk")
        .creatable<TKavStrList>("KavStrList", "", "A list of texts");

    // The order decides which notes come next to each other. With fkTesCariKod, notes for delivery
    // customer and customer B/1, A/2 and A/1 are taken as A/1, A/2, B/1.
    TALVOREN_PUBLISH_ENUM(library, TFaturaKirilim, "The order in which bulk invoicing takes the dispatch notes",
                          {
                              TALVOREN_CONSTANT(fkIrsNo, "By number"),
                              TALVOREN_CONSTANT(fkCarikod, "By customer"),
                              TALVOREN_CONSTANT(fkTesCariKod, "By delivery customer, then customer"),
                              TALVOREN_CONSTANT(fkKosulKod, "By customer, then condition"),
                          });
    // Two choices in one value: buying or selling, and the ordinary rate or the one for cash.
    TALVOREN_PUBLISH_ENUM(library, TDovizKuru, "The rate by which bulk invoicing prices in a foreign currency",
                          {
                              TALVOREN_CONSTANT(dkAlis, "The buying rate"),
                              TALVOREN_CONSTANT(dkSatis, "The selling rate"),
                              TALVOREN_CONSTANT(dkEffAlis, "The buying rate of cash"),
                              TALVOREN_CONSTANT(dkEffSatis, "The selling rate of cash"),
                          });
}

} // namespace talvoren
