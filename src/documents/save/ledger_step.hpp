#pragma once

#include "documents/save/save_pass.hpp"

namespace talvoren {

/// Whether a document of its sort goes to the ledger at all; the transfer itself knows the company's switches.
bool postsToLedger(const TGnlFat& document);

/// Replaces the document's ledger records, and those of its collection. It aborts when that fails.
void postToLedger(TGnlFat& document, const SavePass& pass);

} // namespace talvoren
