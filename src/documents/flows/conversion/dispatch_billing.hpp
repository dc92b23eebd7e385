#pragma once

#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

struct BillingRequest {
    ShortText<15> number;
    DocumentKind kind = DocumentKind::salesInvoice;
    DateTime date;
    DateTime integrationDate;
    FlowTransaction transaction = FlowTransaction::own;
};

/// Turns the loaded dispatch note into a saved invoice. Under IrsSaklansin the invoice is a copy, and the note stays
/// as a billed one that moves no stock; otherwise the note's own rows become the invoice's.
///
/// The engine then holds the invoice's header: read the lines again before any further work. False, with the reason in
/// the collector, when it fails; a caller that holds the transaction then rolls it back.
bool IrsaliyeFaturaya(TGnlFat& note, const BillingRequest& request, TFaturaDocNumber* controller);

} // namespace talvoren
