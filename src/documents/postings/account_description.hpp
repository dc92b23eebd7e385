#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// What a document's movement says on the account's statement: "Faturamız (AK)".
std::string movementDescription(const TGnlFat& document, const TGnlUst& header, const std::string& linkedDocument);

/// A total of 0 is posted too, unless a switch forbids that.
bool TutarliCariHareketMi(const TGnlUst& header);
/// All that is posted is the VAT.
bool isVatOnly(const TGnlFat& document, const TGnlUst& header);

} // namespace talvoren
