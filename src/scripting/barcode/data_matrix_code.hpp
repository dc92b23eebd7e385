#pragma once

#include "platform/windows/window_scripts.hpp"

#include <string_view>

namespace talvoren {

/// Splits a 2-D code laid out as (01) GTIN, (21) serial, (17) expiry, (10) lot: the serial runs up to the only place
/// where "17", six characters and "10" follow. Nothing when the text is shorter than 28 or longer than 68 characters
/// as received, or is not laid out so.
std::optional<DataMatrixParts> Coz(std::string_view text);

} // namespace talvoren
