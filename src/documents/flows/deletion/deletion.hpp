#pragma once

#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

/// What becomes of the dispatch notes that a deleted invoice has billed.
enum class BilledNotes { ask, restore, remove };

struct DeletionRequest {
    bool checks = true; ///< Refuses what is locked, closed or approved.
    bool confirm = false;
    FlowTransaction transaction = FlowTransaction::own;
    BilledNotes notes = BilledNotes::restore;
};

/// Deletes the loaded document with all that it has posted; the engine keeps its header and lines.
///
/// False when it is refused or fails, with the reason, if there is one to tell, in the collector. A caller that holds
/// the transaction then rolls it back. The controller serves a dispatch note that needs its header again.
bool BelgeSil(TGnlFat& document, TFaturaDocNumber* controller, const DeletionRequest& request = {});

/// Deletes one header with its extra texts, attachments and payment plan, inside the caller's transaction.
bool UstBilgiSil(TGnlFat& document, const TGnlUst& header);

} // namespace talvoren
