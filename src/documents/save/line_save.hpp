#pragma once

#include "documents/save/save_pass.hpp"

namespace talvoren {

/// Completes each line of the snapshot and writes it, with its notes and details.
void saveLines(TGnlFat& document, const SavePass& pass);

} // namespace talvoren
