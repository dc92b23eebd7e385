#pragma once

#include "platform/db/value.hpp"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// The exact value of a DECIMAL, NUMERIC or MONEY: a whole number of units of ten to the minus `scale`, which holds the
// 38 digits that the greatest precision has.

namespace talvoren::tsql {

struct Decimal {
    __extension__ using Units = __int128;

    Units units = 0;
    int scale = 0;
};

/// 10^exponent for 0..38.
Decimal::Units unitsPowerOfTen(int exponent);

/// "-12.50", " 3 ", "1.5E3", ".5": digits with a sign, a point and an exponent, blanks around them. Nothing for
/// another text, or for one of more digits than 38 can hold.
std::optional<Decimal> parseDecimal(std::string_view text);
/// What decimalOf gives for a double whose units of the scale are not clear.
Decimal decimalOfAnyDouble(double number, int scale);

/// The decimal of at most `scale` decimals that the double stands for, where its units of the scale are clear of the
/// binary noise of its last bits: below 10^15, which no decimal kept as its text is. Inline, as SUM calls it for
/// every row.
inline std::optional<Decimal> clearDecimalOf(double number, int scale) {
    constexpr double trustedUnits = 1e15;
    static constexpr double exactPowers[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (scale < 0 || static_cast<std::size_t>(scale) >= std::size(exactPowers)) return std::nullopt;
    // Adding and taking away 1.5 * 2^52 rounds to a whole number, faster than a conversion to an integer.
    constexpr double rounding = 0x1.8p52;
    const double units = number * exactPowers[scale];
    const double nearest = (units + rounding) - rounding;
    if (std::abs(units) < trustedUnits && std::abs(units - nearest) < 0.25)
        return Decimal{static_cast<std::int64_t>(nearest), scale};
    return std::nullopt;
}

/// The decimal that the double stands for: the one of at most `scale` decimals next to it if there is one, else that
/// of its 15 significant digits.
inline Decimal decimalOf(double number, int scale) {
    if (const auto clear = clearDecimalOf(number, scale)) return *clear;
    return decimalOfAnyDouble(number, scale);
}
/// Of a value that is an integer, a double or the text of a decimal, whose type has that scale.
Decimal decimalOf(const db::Value& number, int scale);

/// To `scale` decimals, half away from zero; nothing if the units would overflow.
std::optional<Decimal> rescaled(Decimal number, int scale);
/// To `scale` decimals, toward zero.
Decimal truncated(Decimal number, int scale);
/// Whether the number has `precision` digits at most (with its scale's decimals).
bool hasDigits(Decimal number, int precision);

/// With all the decimals of its scale: "0.50", "-3".
std::string decimalText(Decimal number);
/// The nearest double.
double toDouble(Decimal number);
/// As SQLite holds it: a double where that stands for it, an integer for a whole number beyond a double's, and
/// otherwise the text of all its digits ("12345678901234567890.1234567890").
db::Value storedValue(Decimal number);
/// What a column of units holds (an integer, or the double of a whole number), as the decimal of that scale.
inline Decimal decimalOfUnits(const db::Value& units) {
    if (const auto* whole = std::get_if<std::int64_t>(&units)) return {*whole, 0};
    return {static_cast<std::int64_t>(std::llround(std::get<double>(units))), 0};
}
/// The units of that scale of a decimal, rounded half away from zero: the whole numbers that a column of units holds.
/// Nothing where they overflow.
std::optional<std::int64_t> unitsOf(Decimal number, int scale);
/// Of the digits of a literal ("0.1", "12345678901234567890.5").
db::Value decimalLiteralValue(std::string_view digits);

/// The order of two decimals written as texts ("-12.50", "1.0e+20"), by their numbers: -1, 0 or 1. A text that is no
/// number comes after every number. The collation of the columns that keep a decimal as its text.
int compareDecimalTexts(std::string_view a, std::string_view b);

} // namespace talvoren::tsql
