#pragma once

#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

struct CopyRequest {
    // Both come back as the copy received them.
    ShortText<15> number;
    ShortText<15> account;

    FlowTransaction transaction = FlowTransaction::own;
    // Of orders, requests and offers
    bool YurtIci = true;
    bool EskiSipKapatilsin = false;
    bool SifirEksiMikKalemAktarilsin = false;
    bool TeslimMikDusulsun = false;
};

/// Copies the stored document of the engine's header into a pending one of the same kind, which the caller reads,
/// totals and saves. False when no transaction can be begun; any other failure is told to the collector and raised.
bool BelgeKopyala(TGnlFat& document, CopyRequest& request, TFaturaDocNumber* controller);

} // namespace talvoren
