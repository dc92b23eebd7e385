#pragma once

#include <string>
#include <string_view>

namespace talvoren {

enum class CodePage { windows1254 = 1254, dos857 = 857 };

/// One byte for each character; '?' for one that the page lacks.
std::string toCodePage(std::string_view text, CodePage page);
/// Fails, naming the first character that the page lacks.
std::string toCodePageExactly(std::string_view text, CodePage page);
/// A byte that the page leaves undefined keeps its value as a character where that is free, so it survives a round
/// trip.
std::string fromCodePage(std::string_view bytes, CodePage page);

} // namespace talvoren
