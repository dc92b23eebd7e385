#pragma once

#include <string>
#include <string_view>

namespace talvoren {

/// Bytes for a character printer: code page 1254, with the twelve Turkish letters as code page 857 has them.
std::string TurkishAnsiToOem(std::string_view text);

} // namespace talvoren
