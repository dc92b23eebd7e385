#pragma once

#include "platform/base/locale.hpp"

#include <string>
#include <string_view>

namespace talvoren {

// What a person reads and types follows the home's regional settings; the texts that clients hand over keep the
// session's own formats (currentFormats()), since scripts build SQL from them.

/// The locale of the calling thread's session, else the home's.
const Locale& shownLocale();
/// Its separators and short date.
const FormatSettings& shownFormats();

// FormatNumber, FormatAmount and SafeStrToFloat in those formats, for what a window, page or export shows and for
// what a person typed there.
std::string shownNumber(int decimals, bool trim, double number);
std::string shownAmount(int decimals, bool showZero, bool fixedDecimals, double number);
double readShownNumber(std::string_view text);

} // namespace talvoren
