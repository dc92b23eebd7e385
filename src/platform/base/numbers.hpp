#pragma once

#include "platform/base/format_settings.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Formatting rounds half away from zero on the number's 15 significant decimal digits, never on its binary noise.
// Infinity and NaN raise ERangeError.

namespace talvoren {

/// Half away from zero, through the decimal text: 1.005 gives 1.01. At most 8 decimals survive.
double RoundDecimal(int decimals, double number);
/// Half away from zero on 15 significant digits, to any number of decimals; negative ones round to tens, hundreds...
double roundSignificant(double number, int decimals);

/// The shortest form of at most 15 digits: 12, 0.1, 1E20, 1.5E-7.
std::string floatToText(double number, const FormatSettings& = FormatSettings::standard());
/// 1234.50
std::string fixedText(double number, int decimals, const FormatSettings& = FormatSettings::standard());
/// 1,234.50
std::string groupedText(double number, int decimals, const FormatSettings& = FormatSettings::standard());
/// By a mask such as "#,##0.00": 0 is a digit, # a digit unless it is an idle zero, a comma asks for grouping.
/// Text before and after the digits is copied.
std::string formatFloat(std::string_view mask, double number, const FormatSettings& = FormatSettings::standard());

// Strict: blanks around the number are allowed, thousand separators and anything else are not.
std::optional<std::int64_t> tryParseInteger(std::string_view text);
std::optional<double> tryParseFloat(std::string_view text, const FormatSettings& = FormatSettings::standard());
/// EConvertError unless the text is a 32-bit integer.
std::int32_t parseInteger(std::string_view text);
/// EConvertError unless the text is a finite number.
double parseFloat(std::string_view text, const FormatSettings& = FormatSettings::standard());

} // namespace talvoren
