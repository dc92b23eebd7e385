#pragma once

#include "platform/db/error.hpp"
#include "platform/tsql/values/decimal.hpp"
#include "platform/tsql/values/sql_type.hpp"

// SQLite holds a decimal as a double, which stands for the decimal number of at most 15 significant digits nearest to
// it, as an integer where a double would lose a digit of a whole number, or as the text of a decimal of more digits.
// Decimals are calculated exactly.

namespace talvoren::tsql {

/// Half away from zero; a negative scale rounds to tens, hundreds...
double roundToScale(double number, int scale);
double truncateToScale(double number, int scale);
/// The decimals, `scale` at most, that a number of this magnitude can be trusted for.
int trustedScale(double magnitude, int scale);
double powerOfTen(int exponent);

/// The number as a value of a numeric type: rounded to a decimal's scale, cut for an integer. Error 8115 if too large.
db::Value fitNumber(double number, SqlType type);
std::int64_t fitInteger(std::int64_t number, SqlType type);
/// Of Family::decimal: rounded to the scale, error 8115 if it has too many digits.
Decimal fittedDecimal(Decimal number, SqlType type);
/// The same, as SQLite holds it.
db::Value fitDecimal(Decimal number, SqlType type);
db::Error overflowError(SqlType type);

/// Of a value that is an integer, a double or the text of a decimal.
double numberOf(const db::Value& value);

} // namespace talvoren::tsql
