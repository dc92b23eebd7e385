#pragma once

#include "invoice/bulk/assembly.hpp"

namespace talvoren {

/// Gives an assembled invoice its line fields, the notes' amounts, its payment days and its conditions.
void completeFromNotes(TFaturaObj& invoice);

/// An invoice for each condition that its lines name, where the company asks for that; otherwise none.
std::vector<std::unique_ptr<TGnlFat>> splitByCondition(TFaturaObj& invoice);

/// Rounds, totals and checks the invoice or one of its parts, and lays out its instalments. False when it is refused.
bool makeReadyToSave(TGnlFat& document, const TFaturaObj& invoice);

} // namespace talvoren
