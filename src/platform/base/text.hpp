#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Every count and position here is in characters, and positions start at 1.
// Results are strings, not views, so that they can be taken of a temporary.

namespace talvoren {

using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* crlf = "\r\n";

int textLength(std::string_view text);
/// The bytes that the first `count` characters take.
std::size_t byteCount(std::string_view text, int count);

// What lies outside the text is left out; a position below 1 counts as 1.
std::string leftText(std::string_view text, int count);
std::string rightText(std::string_view text, int count);
std::string midText(std::string_view text, int position, int count);
std::string textFrom(std::string_view text, int position);
/// The byte of a one-letter switch within a text of switches: 0 outside the text, '?' beyond ASCII.
char letterAt(std::string_view text, int position);
/// 0 when the pattern is empty or does not occur.
int positionOf(std::string_view pattern, std::string_view text, int from = 1);
bool contains(std::string_view text, std::string_view pattern);

// A text at or over the width stays as it is.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');
/// Exactly `width` characters: cut, or filled with blanks on the right.
std::string fitText(std::string_view text, int width);

// Blanks and control characters count as white.
std::string trim(std::string_view text);
/// The same, within the text: a secret is trimmed without a copy.
std::string_view trimmedView(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
bool isBlank(std::string_view text);

/// With the digits at its end raised by one: A099 gives A100 and A999 gives A1000. Without any, it stays as it is.
std::string nextNumber(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The text made safe to stand in an HTML page, as text or as an attribute's value.
std::string htmlEscaped(std::string_view text);
/// A peer's text fit to stand in an error: its control characters (C0, DEL, C1 and the Unicode line and paragraph
/// separators) are shown as escapes, so that it can never begin a line of its own.
std::string peerText(std::string_view text);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces; an empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

} // namespace talvoren
