#pragma once

#include "documents/flows/moving/relocation.hpp"

namespace talvoren {

/// The copying half of BelgeTasiKopyala, inside its transaction.
void copyRows(TGnlFat& source, TGnlUst& target, const Relocation& relocation);

} // namespace talvoren
