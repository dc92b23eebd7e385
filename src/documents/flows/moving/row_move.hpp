#pragma once

#include "documents/flows/moving/relocation.hpp"

namespace talvoren {

/// The moving half of BelgeTasiKopyala, inside its transaction.
void moveRows(TGnlFat& source, TGnlUst& target, DocumentParts parts);

} // namespace talvoren
