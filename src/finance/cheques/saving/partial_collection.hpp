#pragma once

#include "finance/cheques/saving/slip_save.hpp"

namespace talvoren {

/// Takes the document's Tutar off the stored note, and into the document's cash box.
void collectPart(const SlipSave& save, TCekSenet& document, const Paper& note, const std::string& payerName);

} // namespace talvoren
