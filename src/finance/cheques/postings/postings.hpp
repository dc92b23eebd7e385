#pragma once

#include "finance/cheques/saving/slip_save.hpp"

// Both post what is stored, not what the client sent, and do nothing when the slip is not to be posted.

namespace talvoren {

/// Posts all papers of the slip with this number, in place of what it had posted before.
void EvrakHareketleriniIsle(const SlipSave& save, const std::string& number);
/// `part` is the client's document, with the collected amounts and the cash box.
void postCollectedPart(const SlipSave& save, const Paper& part);

} // namespace talvoren
