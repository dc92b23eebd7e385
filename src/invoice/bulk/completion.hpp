#pragma once

#include "invoice/bulk/assembly.hpp"

namespace talvoren {

/// Gives an assembled invoice its line fields, the notes' amounts, its payment days and its conditions.
void completeFromNotes(TFaturaObj& invoice);

/// The conditions that its lines name, in the order of their codes, where the company has an invoice made for each;
/// otherwise none. Lines that name none stay on their notes.
std::vector<std::string> conditionsToSplitBy(const TFaturaObj& invoice);
/// The invoice of the lines of one condition, numbered after the last number that was used.
std::unique_ptr<TGnlFat> partOf(TFaturaObj& invoice, const std::string& condition, bool first);

/// Rounds, totals and checks the invoice or one of its parts, and lays out its instalments. False when it is refused.
bool makeReadyToSave(TGnlFat& document, const TFaturaObj& invoice);

} // namespace talvoren
