#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Starts an approval for the document, if it has a path to go, and gives the header the approval's number and state.
void OnayAkisiKaydet(TGnlFat& document, TGnlUst& header, bool newDocument);

} // namespace talvoren
