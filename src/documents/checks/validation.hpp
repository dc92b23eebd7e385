#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

struct Validation {
    bool IncludeAmount = false; ///< The document's total is not yet part of the account's risk.
    bool ShowErrors = false;
    bool CheckSerials = false;
    bool SkipRisk = false;
};

/// Checks the account's risk and the lines' prices, costs and warehouses. The collector says what is wrong.
bool BelgeDenetle(TGnlFat& document, const Validation& validation = {});

/// Aborts, with a warning in the collector, when the written document overdraws its contract.
void BaglantiBakiyesiDenetle(TGnlFat& document);

} // namespace talvoren
