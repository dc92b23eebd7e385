#pragma once

#include "documents/flows/deletion/deletion.hpp"

namespace talvoren {

/// How a kept dispatch note names its invoice.
enum class BillingLink {
    byHeader,   ///< It was billed whole: in the header's S_YEDEK1.
    byMovements ///< In parts: in the IRSALIYE_NO of the lines.
};

/// The numbers of the dispatch notes that the engine's invoice has billed.
std::vector<std::string> billedNoteNumbers(TGnlFat& invoice, BillingLink link);

/// Restores or removes those notes, inside the caller's transaction and while the invoice still has its lines.
/// A failure is told to the collector and raised.
void FaturaIrsaliyeleriniGeriAl(TGnlFat& invoice, TFaturaDocNumber* controller, BilledNotes fate, BillingLink link);

} // namespace talvoren
