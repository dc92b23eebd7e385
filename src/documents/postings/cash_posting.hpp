#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Moves the money of a cash invoice through its cash box. A negative amount takes back what the loaded header moved.
/// False when the branch has no such box, or, with the error in the collector, when the row cannot be written.
bool KasaHareketiYaz(TGnlFat& document, const std::string& cashBox, double amount, const std::string& number);

} // namespace talvoren
