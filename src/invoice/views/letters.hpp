#pragma once

#include <string_view>

// How a client's text becomes a one-letter field. A blank text leaves the field as it is.

namespace talvoren {

/// Its first character, in the company's code page.
void putLetter(char& field, std::string_view text);
/// The low byte of its first UTF-16 unit, which is the same for ASCII.
void putLowByte(char& field, std::string_view text);

} // namespace talvoren
