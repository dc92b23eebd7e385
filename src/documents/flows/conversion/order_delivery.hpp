#pragma once

#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

struct DeliveryRequest {
    DocumentKind kind = DocumentKind::salesDispatch; ///< An invoice or dispatch note of the order's side.
    ShortText<15> number;
    DateTime date;
    ShortText<15> warehouseReceipt = {};
    FlowTransaction transaction = FlowTransaction::joinOrBegin;
};

/// Writes what is left of the loaded order, whose TARIH is its starting date, as a pending document on the terms of the
/// new date. The caller reads that by the engine's header, which is now the new one, totals it and saves it.
///
/// False, with the reason in the collector, when the account is locked, nothing is left or the user lacks the right.
/// Other failures are raised. The engine's lines are changed either way.
bool SiparisIrsaliyeFaturaya(TGnlFat& order, const DeliveryRequest& request, TFaturaDocNumber* controller);

} // namespace talvoren
