#pragma once

#include "platform/db/value.hpp"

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
/// The decimal that the double stands for: the one of at most `scale` decimals next to it if there is one, else that
/// of its shortest text.
Decimal decimalOf(double number, int scale);
/// Of a value that is an integer or a double, whose type has that scale.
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
/// As SQLite holds it: a double, or an integer where a double would lose a digit of a whole number.
db::Value storedValue(Decimal number);

} // namespace talvoren::tsql
