#pragma once

#include "documents/save/line_fields.hpp"

namespace talvoren {

/// What the steps of a save share while they write one half of a transfer, or any other document whole.
struct SavePass {
    TGnlUst header; ///< The engine's, as this pass writes it.
    TransferPass half = TransferPass::issuing;
    int branch = 0;
    char direction = 0;
    bool interBranch = false; ///< The receiving half of a transfer between branches.
    bool overStoredRows = false;

    bool isFirst() const { return half == TransferPass::issuing; }
};

/// Ends the save, whose collector says why.
[[noreturn]] inline void abortSave() {
    throw EAbort{};
}

/// Tells the collector how a step went, by its message or the one after it, and aborts when it failed.
inline void requireStep(TGnlFat& document, bool succeeded, int successMessage) {
    if (succeeded) return document.HataForm.inform(documentMessage(successMessage));
    document.HataForm.addError(documentMessage(successMessage + 1));
    abortSave();
}

/// Runs a step that answers false with a reason, which then becomes a warning and ends the save.
void requireConsent(TGnlFat& document, std::invocable<std::string&> auto step) {
    std::string refusal;
    if (step(refusal)) return;
    document.HataForm.warn(refusal);
    abortSave();
}

} // namespace talvoren
