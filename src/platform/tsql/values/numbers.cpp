/*
 * Fits numbers into SQL numeric types, rounding or cutting them as the type demands and throwing
 * error 8115 when the result is out of range. Finite doubles bound for the decimal family become a
 * Decimal first, so that rounding and range checks run on whole units; integers and floats are
 * checked against a limit directly. The rounding functions work on doubles and turn to the decimal
 * digits near a half.
 */
#include "platform/tsql/values/numbers.hpp"

#include "platform/base/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode arithmeticOverflow{"22003", 8115};
constexpr int significantDigits = 15;
constexpr double bigIntEnd = 0x1p63;
constexpr double moneyEnd = 922'337'203'685'477.6;
constexpr double smallMoneyEnd = 214'748.3648;

/// The powers that a double holds exactly.
constexpr auto exactPowers = [] {
    std::array<double, 23> powers{1};
    for (std::size_t index = 1; index < powers.size(); ++index) powers[index] = powers[index - 1] * 10;
    return powers;
}();

bool holds(SqlType type, std::int64_t number) {
    switch (type.kind) {
    case TypeKind::tinyInt: return std::in_range<std::uint8_t>(number);
    case TypeKind::smallInt: return std::in_range<std::int16_t>(number);
    case TypeKind::integer: return std::in_range<std::int32_t>(number);
    default: return true;
    }
}

/// Of a decimal at the type's scale.
bool holds(SqlType type, Decimal number) {
    constexpr std::int64_t smallMoneyUnits = std::numeric_limits<std::int32_t>::max();
    switch (type.kind) {
    case TypeKind::money: return number.units >= INT64_MIN && number.units <= INT64_MAX;
    case TypeKind::smallMoney: return number.units >= -smallMoneyUnits - 1 && number.units <= smallMoneyUnits;
    default: return hasDigits(number, type.size);
    }
}

/// The least magnitude that the type cannot hold.
double endOf(SqlType type) {
    switch (type.kind) {
    case TypeKind::decimal: return powerOfTen(type.size - type.scale);
    case TypeKind::money: return moneyEnd;
    case TypeKind::smallMoney: return smallMoneyEnd;
    case TypeKind::real: return std::numeric_limits<float>::max();
    case TypeKind::floating: return std::numeric_limits<double>::infinity();
    default: return bigIntEnd;
    }
}

} // namespace

double powerOfTen(int exponent) {
    const auto index = static_cast<std::size_t>(exponent);
    return index < exactPowers.size() ? exactPowers[index] : std::pow(10.0, exponent);
}

double roundToScale(double number, int scale) {
    // Away from a half, binary noise cannot change the outcome, and there is no need to look at the digits.
    if (static_cast<std::size_t>(scale) < exactPowers.size()) {
        // 2.31 at scale 1 gives 23.1, which is 0.1 from 23, and returns 2.3. 2.345 at scale 2
        // lands near 234.5, too close to a half, and goes on to roundSignificant. A negative zero
        // is turned into 0 on both paths.
        const double scaled = number * powerOfTen(scale);
        const double nearest = std::rint(scaled);
        if (std::abs(scaled) < powerOfTen(significantDigits) && std::abs(scaled - nearest) < 0.25)
            return nearest == 0 ? 0 : nearest / powerOfTen(scale);
    }
    const double rounded = roundSignificant(number, scale);
    return rounded == 0 ? 0 : rounded;
}

double truncateToScale(double number, int scale) {
    const double rounded = roundToScale(number, scale);
    if (rounded == number || std::abs(rounded) <= std::abs(roundSignificant(number, SqlType::maxPrecision)))
        return rounded;
    // Rounding moved away from zero, so one unit of the scale is taken back: 2.37 at scale 1
    // rounds to 2.4 and ends as 2.3, and -2.37 as -2.3. The second rounding removes the noise of
    // the subtraction.
    return roundToScale(rounded - std::copysign(powerOfTen(-scale), number), scale);
}

// Lowers the scale until whole digits and decimals together fit in 15, or until it is 0: 123456
// with a scale of 10 comes down to 9.
int trustedScale(double magnitude, int scale) {
    while (scale > 0 && std::abs(magnitude) >= powerOfTen(significantDigits - scale)) --scale;
    return scale;
}

db::Value fitNumber(double number, SqlType type) {
    if (type.kind == TypeKind::bit) return std::int64_t{number != 0};
    if (type.family() == Family::decimal && std::isfinite(number))
        return fitDecimal(decimalOf(number, type.scale), type);
    // The negated comparison also catches NaN, and it must come before the cast below, which is
    // undefined for a double outside the range of int64. For FLOAT the end is infinity, so finite
    // doubles pass.
    if (!(std::abs(number) < endOf(type))) throw overflowError(type);
    // 255.9 for a TINYINT is cut to 255 and fits, while 256.2 becomes 256 and overflows.
    if (type.isInteger()) return fitInteger(static_cast<std::int64_t>(number), type);
    return type.kind == TypeKind::real ? static_cast<float>(number) : number;
}

std::int64_t fitInteger(std::int64_t number, SqlType type) {
    if (type.kind == TypeKind::bit) return number != 0;
    if (!holds(type, number)) throw overflowError(type);
    return number;
}

Decimal fittedDecimal(Decimal number, SqlType type) {
    const auto rounded = rescaled(number, type.scale);
    // The digits are counted after rounding: 9.995 for decimal(3,2) becomes 10.00, which needs
    // four digits, and overflows.
    if (!rounded || !holds(type, *rounded)) throw overflowError(type);
    return *rounded;
}

db::Value fitDecimal(Decimal number, SqlType type) {
    return storedValue(fittedDecimal(number, type));
}

db::Error overflowError(SqlType type) {
    return serverError(arithmeticOverflow,
                       fmt::format("Arithmetic overflow error converting expression to data type {}.", type.name()));
}

double numberOf(const db::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (std::holds_alternative<std::string>(value)) return toDouble(decimalOf(value, 0));
    // A value that is none of the three makes std::get throw std::bad_variant_access.
    return std::get<double>(value);
}

} // namespace talvoren::tsql
