#pragma once

#include "documents/model/document.hpp"

// A document's way into the general ledger.

namespace talvoren {

class TBaseARProvider;

struct TransferRequest {
    char side = outgoing;                    ///< The stock direction of the half that is posted.
    int branch = EngineSetup::sessionBranch; ///< Whose stock accounting details name the accounts.
    bool interBranch = false;                ///< The receiving half of a transfer between branches.
    bool counterpartPass = false;            ///< The second pass over a transfer.
    ShortText<50> key;                       ///< The integration reference key.
    bool oldRecordsFound = false;            ///< The provider held records of the document's previous key.
};

/// Posts the amounts of the header and the snapshot, as the totals left them, in one batch.
///
/// True also when the company posts no such documents. On failure the collector says why, and the provider gets a
/// notice in place of the batch. It spends the header's extra costs.
bool MuhasebeyeAktar(TGnlFat& document, TBaseARProvider& provider, const TransferRequest& request);

/// Posts a memo order's total to its account and, opposite in sign, to its sub-account, under the sub-account's key.
/// `update`: the provider held records of the order.
bool SiparisNotuMuhasebeyeYaz(TGnlFat& document, TBaseARProvider& provider, bool update);

} // namespace talvoren
