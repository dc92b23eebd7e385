#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Takes back what the loaded document has posted to accounts, the cash box, the ledger and card collections.
/// It aborts, with the reason in the collector, when that fails.
void reversePostings(TGnlFat& document);

} // namespace talvoren
