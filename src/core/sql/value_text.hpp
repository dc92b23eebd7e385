#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text, with the separators of the current session, and small routines over values held as text.

namespace talvoren {

/// Thousand separators are allowed; 0 for anything that is no number.
double SafeStrToFloat(std::string_view text);
std::int32_t SafeStrToInt(std::string_view text);

/// With thousand separators. Negative decimals mean 8; -1 or `trim` drops idle zeros.
std::string FormatNumber(int decimals, bool trim, double number);
/// For display. With `decimals` -1, as many as the number has, up to 9.
std::string FormatAmount(int decimals, bool showZero, bool fixedDecimals, double number);
// Of the absolute value, rounded to 8 decimals first.
std::int64_t SafeIntPart(double number);
double SafeFracPart(double number);
/// The text holds something other than digits and "-".
bool SayisalDegilMi(std::string_view text);

std::string ReplaceChar(char from, char to, std::string_view text);
/// Removes every occurrence, in any case.
std::string RemoveText(std::string_view pattern, std::string_view text);
bool StartsWithText(std::string_view prefix, std::string_view text, bool ignoreCase);
/// The first character as a byte of code page 1254; the fallback for an empty text or a control character.
char FirstCharOf(std::string_view text, char fallback);
/// The reverse; empty for the character 0.
std::string textOfLetter(char letter);

} // namespace talvoren
