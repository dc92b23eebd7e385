#include "invoice/bulk/bulk_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishBulkInvoicing(Library& library) {
    library.handedOut<TTopluFatura>("TopluFatura", "", "Invoices dispatch notes in bulk")
        .creatable<TKavStrList>("KavStrList", "", "A list of texts");

    TALVOREN_PUBLISH_ENUM(library, TFaturaKirilim, fkIrsNo, fkCarikod, fkTesCariKod, fkKosulKod);
    TALVOREN_PUBLISH_ENUM(library, TDovizKuru, dkAlis, dkSatis, dkEffAlis, dkEffSatis);
}

} // namespace talvoren
