#pragma once

#include "documents/numbering/document_number.hpp"
#include "invoice/bulk/assembly.hpp"

namespace talvoren {

/// Completes and saves an assembled invoice, and retires its dispatch notes, in one transaction. An invoice that is
/// split by its lines' conditions is saved a part at a time, each in a transaction of its own. False, with the reason
/// in the collector, on failure; the parts before it stay saved.
bool Tamamla(TFaturaObj& invoice, TFaturaDocNumber& controller);

} // namespace talvoren
