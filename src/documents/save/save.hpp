#pragma once

#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"
#include "documents/ports.hpp"

namespace talvoren {

/// Writes the header, the snapshot's lines and all their postings. The totals must have been computed.
///
/// With the option enteredByClient or bulkInvoice the rows are new, and the controller numbers them; without, they
/// are the stored ones, and lines are added or deleted by their flags.
///
/// It neither commits nor rolls back: when it answers false, with the reason in the collector, or raises, the caller
/// rolls back what it has written. `collections` are those of a cash sale that is collected on the spot.
bool BelgeKaydet(TGnlFat& document, TFaturaDocNumber* controller, std::vector<TTahsilatRec> collections = {});

} // namespace talvoren
