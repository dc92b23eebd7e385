#pragma once

#include <string_view>

namespace talvoren {

/// By the check digits of ISO 13616; a blank text passes. The user is told of a wrong character or a wrong check.
bool IBANGecerliMi(std::string_view text);

} // namespace talvoren
