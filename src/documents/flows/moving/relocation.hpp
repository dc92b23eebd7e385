#pragma once

#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

enum class DocumentPart { header, extraTexts, lines, lineNotes, serials, paymentPlan };
using DocumentParts = EnumSet<DocumentPart>;
inline constexpr DocumentParts wholeDocument{DocumentPart::header,  DocumentPart::extraTexts,
                                             DocumentPart::lines,   DocumentPart::lineNotes,
                                             DocumentPart::serials, DocumentPart::paymentPlan};

struct Relocation {
    enum class Mode { move, copy };

    Mode mode = Mode::move;
    TFaturaDocNumber* controller = nullptr; ///< Numbers a copy.
    const TGnlUst* counterpart = nullptr;   ///< The receiving half of a transfer's copy.
    DocumentParts parts = wholeDocument;
    FlowTransaction transaction = FlowTransaction::joinOrBegin;
};

/// Moves the stored rows of the engine's header under the target header, or writes its lines and their notes anew under
/// it. Nothing is posted. A copy may get another number, which the target then takes.
///
/// False when the user lacks the right or no transaction can be begun. Any other failure is raised.
bool BelgeTasiKopyala(TGnlFat& source, TGnlUst& target, const Relocation& relocation);

} // namespace talvoren
