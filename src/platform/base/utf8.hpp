#pragma once

#include <string>
#include <string_view>

namespace talvoren::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

/// The character at `offset`, which moves behind it. A byte that begins no valid sequence is one `replacement`.
char32_t next(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t character);
bool isValid(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

} // namespace talvoren::utf8
