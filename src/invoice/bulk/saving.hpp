#pragma once

#include "documents/numbering/document_number.hpp"
#include "invoice/bulk/assembly.hpp"

namespace talvoren {

/// Completes and saves an assembled invoice, and retires its dispatch notes. That is one transaction, also where the
/// invoice is split into several, so no note is left half billed. False, with the reason in the collector, on failure.
bool Tamamla(TFaturaObj& invoice, TFaturaDocNumber& controller);

} // namespace talvoren
