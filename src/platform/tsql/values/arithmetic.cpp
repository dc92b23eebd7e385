/*
 * Works out the T-SQL arithmetic and bitwise operators in two stages. First operationTypes, from
 * the types alone, settles what each operand is converted to and what the result is, or throws for
 * an operator that the types don't take. Then calculate takes values already converted that way
 * and picks the integer, double, decimal, date or joining path by the family of the result's type.
 * The two stages must agree: the scales in a CalculationStep have to be those of the converted
 * operands. Nothing is kept between calls.
 */
#include "platform/tsql/values/arithmetic.hpp"

#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode invalidOperand{"42000", 8117};
constexpr ErrorCode divisionByZero{"22012", 8134};

constexpr int maxSize = 8000;
/// A product or quotient that outgrows the greatest precision keeps this many decimals.
constexpr int leastScale = 6;

bool isBitwise(Arithmetic operation) {
    return operation == Arithmetic::bitAnd || operation == Arithmetic::bitOr || operation == Arithmetic::bitXor;
}

bool isAdditive(Arithmetic operation) {
    return operation == Arithmetic::add || operation == Arithmetic::subtract;
}

// Judges the common type of both operands, not each operand. The texts and binaries that can be
// joined are told by their place in TypeKind, before uniqueIdentifier, so the order of that enum
// matters here.
bool takes(Arithmetic operation, SqlType type) {
    if (isBitwise(operation)) return type.isInteger();
    switch (type.family()) {
    case Family::text:
    case Family::binary: return operation == Arithmetic::add && type.kind < TypeKind::uniqueIdentifier;
    case Family::dateTime:
        return isAdditive(operation) && (type.kind == TypeKind::dateTime || type.kind == TypeKind::smallDateTime);
    case Family::floating: return operation != Arithmetic::modulo;
    case Family::zoned:
    case Family::ticks: return false;
    default: return type.kind != TypeKind::bit;
    }
}

// The sizes add up, so 10 and 20 characters give 30. The collation fields come from the common
// type, where both operands' collations have already been weighed.
SqlType joinedType(SqlType left, SqlType right, SqlType common) {
    const auto kind = !common.isText()                 ? TypeKind::varBinary
                      : common.kind >= TypeKind::nChar ? TypeKind::nVarChar
                                                       : TypeKind::varChar;
    const bool unlimited = common.size == SqlType::unlimited || left.size + right.size > maxSize;
    SqlType joined{kind, unlimited ? SqlType::unlimited : left.size + right.size};
    joined.collation = common.collation;
    joined.coercion = common.coercion;
    joined.clash = common.clash;
    return joined;
}

SqlType decimalResult(Arithmetic operation, SqlType left, SqlType right) {
    const int leftWhole = left.size - left.scale;
    const int rightWhole = right.size - right.scale;
    if (isAdditive(operation)) {
        // One more digit leaves room for a carry: 99.9 + 99.9 needs four digits where each operand
        // has three. At the greatest precision there is none to add and the scale stays as it is.
        const auto common = commonType(left, right);
        return decimalType(std::min(common.size + 1, SqlType::maxPrecision), common.scale);
    }
    // A remainder has no more whole digits than either operand.
    if (operation == Arithmetic::modulo) {
        // For decimal(10,2) and decimal(5,3) the whole digits are 8 and 2 and the scale is 3,
        // which gives decimal(5,3).
        const int scale = std::max(left.scale, right.scale);
        return decimalType(std::min(std::min(leftWhole, rightWhole) + scale, SqlType::maxPrecision), scale);
    }
    const bool product = operation == Arithmetic::multiply;
    // A quotient is largest when the divisor is the smallest fraction, so the divisor's decimals
    // become whole digits. decimal(10,2) / decimal(5,1) has 8 + 1 whole digits and 2 + 5 + 1
    // decimals: decimal(17,8).
    const int whole = product ? leftWhole + rightWhole + 1 : leftWhole + right.scale;
    const int scale = product ? left.scale + right.scale : std::max(leastScale, left.scale + right.size + 1);
    if (whole + scale <= SqlType::maxPrecision) return decimalType(whole + scale, scale);
    // Whole digits go first and decimals give way, though not below leastScale unless there were
    // fewer to begin with. Two decimal(20,10) multiplied want 21 + 20 digits and get
    // decimal(38,17); two decimal(38,10) want 57 + 20 and get decimal(38,6).
    return decimalType(SqlType::maxPrecision, std::min(scale, std::max(leastScale, SqlType::maxPrecision - whole)));
}

void requireDivisor(bool isZero) {
    if (isZero) throw serverError(divisionByZero, "Divide by zero error encountered.");
}

// Calculates in 64 bits whatever the integer type, so two checks are needed: the builtins catch
// what leaves 64 bits, and fitInteger gets the type for narrower ones, as when two int values sum
// to 4000000000.
std::int64_t calculateWhole(Arithmetic operation, std::int64_t left, std::int64_t right, SqlType type) {
    std::int64_t result = 0;
    bool overflow = false;
    switch (operation) {
    case Arithmetic::add: overflow = __builtin_add_overflow(left, right, &result); break;
    case Arithmetic::subtract: overflow = __builtin_sub_overflow(left, right, &result); break;
    case Arithmetic::multiply: overflow = __builtin_mul_overflow(left, right, &result); break;
    case Arithmetic::divide:
        requireDivisor(right == 0);
        // The least 64-bit number divided by -1 has no 64-bit result and is undefined in C++. As 0
        // - left it goes through the checked subtraction and ends as an overflow error.
        if (right == -1) return calculateWhole(Arithmetic::subtract, 0, left, type);
        result = left / right;
        break;
    // A remainder by -1 is 0, but computing it for the least number is undefined too. Neither a
    // remainder nor a bitwise result leaves the range its operands share, so these return without
    // fitInteger.
    case Arithmetic::modulo: requireDivisor(right == 0); return right == -1 ? 0 : left % right;
    case Arithmetic::bitAnd: return left & right;
    case Arithmetic::bitOr: return left | right;
    case Arithmetic::bitXor: return left ^ right;
    }
    if (overflow) throw overflowError(type);
    return fitInteger(result, type);
}

double calculateFloat(Arithmetic operation, double left, double right) {
    switch (operation) {
    case Arithmetic::add: return left + right;
    case Arithmetic::subtract: return left - right;
    case Arithmetic::multiply: return left * right;
    // Only division gets here, since takes refuses modulo for floating types and the decimal path
    // falls back to doubles just for products and quotients. Without the check a zero divisor
    // would give infinity or NaN.
    default: requireDivisor(right == 0); return left / right;
    }
}

__extension__ using Magnitude = unsigned __int128;

Magnitude magnitudeOf(Decimal::Units units) {
    // Cast before the minus, because negating the least signed value would overflow, while
    // unsigned negation wraps to the right magnitude.
    return units < 0 ? -static_cast<Magnitude>(units) : static_cast<Magnitude>(units);
}

/// The numbers as one scale, the greater.
std::pair<Decimal, Decimal> aligned(Decimal left, Decimal right, SqlType type) {
    // 1.5 and 0.25 become 150 and 25 units of scale 2, so their units can be added, subtracted or
    // divided for a remainder directly.
    const int scale = std::max(left.scale, right.scale);
    const auto first = rescaled(left, scale);
    const auto second = rescaled(right, scale);
    if (!first || !second) throw overflowError(type);
    return {*first, *second};
}

/// Toward zero, to `scale` decimals; nothing if the divisor has too many digits to divide by exactly.
std::optional<Decimal> quotient(Decimal left, Decimal right, int scale, SqlType type) {
    // (l / 10^ls) / (r / 10^rs) in units of 10^-scale is l * 10^(scale + rs - ls) / r.
    const int shift = scale + right.scale - left.scale;
    // Magnitudes make the division cut toward zero; the sign is put back at the end. 1.00 / 3.0 to
    // 6 decimals has a shift of 6 + 1 - 2 = 5, and 100 * 10^5 / 30 = 333333 units, or 0.333333.
    // The divisor must not be zero, which calculateDecimal checks first.
    const auto dividend = magnitudeOf(left.units);
    const auto divisor = magnitudeOf(right.units);
    const auto most = std::numeric_limits<Magnitude>::max();
    Magnitude units = 0;
    if (shift < 0) {
        // Dividing twice cuts to the same number as dividing once by the product, which might not
        // fit. A power of ten beyond the greatest precision exceeds any dividend, hence 0.
        units = -shift > SqlType::maxPrecision ? 0 : dividend / magnitudeOf(unitsPowerOfTen(-shift)) / divisor;
    } else if (shift <= SqlType::maxPrecision && dividend <= most / magnitudeOf(unitsPowerOfTen(shift))) {
        units = dividend * magnitudeOf(unitsPowerOfTen(shift)) / divisor;
    } else {
        // Digit by digit, as on paper.
        units = dividend / divisor;
        // 7 / 3 with a shift of 2 starts at 2 with rest 1, then goes to 23 and 233, the rest
        // staying 1.
        auto rest = dividend % divisor;
        const auto end = magnitudeOf(unitsPowerOfTen(SqlType::maxPrecision));
        for (int digit = 0; digit < shift; ++digit) {
            if (units >= end) throw overflowError(type);
            // The next step multiplies the rest by ten, which must fit in 128 bits. The rest is
            // below the divisor, so only a huge divisor ends here, and the caller then divides as
            // doubles.
            if (rest > most / 10) return std::nullopt;
            rest *= 10;
            units = units * 10 + rest / divisor;
            rest %= divisor;
        }
    }
    if (units >= magnitudeOf(unitsPowerOfTen(SqlType::maxPrecision))) throw overflowError(type);
    const auto signedUnits = static_cast<Decimal::Units>(units);
    return Decimal{(left.units < 0) != (right.units < 0) ? -signedUnits : signedUnits, scale};
}

Decimal calculateDecimal(Arithmetic operation, Decimal left, Decimal right, SqlType type) {
    if (operation == Arithmetic::divide || operation == Arithmetic::modulo) requireDivisor(right.units == 0);
    Decimal::Units units = 0;
    switch (operation) {
    case Arithmetic::multiply:
        // The exact product carries both scales: 1.25 * 1.5 is 125 * 15 = 1875 units of scale 3,
        // whatever type.scale says. Leaving the switch means falling back to doubles.
        if (__builtin_mul_overflow(left.units, right.units, &units)) break;
        return {units, left.scale + right.scale};
    case Arithmetic::divide:
        if (auto result = quotient(left, right, type.scale, type)) return *result;
        break;
    default: {
        const auto [first, second] = aligned(left, right, type);
        // The last arm is the remainder: it sets units and yields false through the comma. 5.5 %
        // 2.0 is 55 % 20 = 15 units, or 1.5, and the sign follows the left operand.
        const bool overflow = operation == Arithmetic::add ? __builtin_add_overflow(first.units, second.units, &units)
                              : operation == Arithmetic::subtract
                                  ? __builtin_sub_overflow(first.units, second.units, &units)
                                  : (units = first.units % second.units, false);
        if (overflow) throw overflowError(type);
        return {units, first.scale};
    }
    }
    // Beyond 38 digits on the way; the result is no less near than a double.
    return decimalOf(calculateFloat(operation, toDouble(left), toDouble(right)), type.scale);
}

// The right operand counts as a span from serverDayZero, so a date one day after it moves the left
// one by 86400000 milliseconds. That is how date + 1 works once the 1 has been converted to a
// datetime.
db::Value calculateDate(Arithmetic operation, DateTime left, DateTime right, SqlType type) {
    const auto span = right.milliseconds() - serverDayZero;
    return fitDateTime((left.milliseconds() + (operation == Arithmetic::add ? span : -span)) * ticksPerMillisecond,
                       type);
}

std::string joined(const std::string& left, const std::string& right) {
    // Asked before joining, so that a result that is too long is refused before memory is taken
    // for it.
    requireRoom(left.size() + right.size());
    return left + right;
}

Bytes joined(Bytes left, const Bytes& right) {
    requireRoom(left.size() + right.size());
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

} // namespace

OperationTypes operationTypes(Arithmetic operation, SqlType left, SqlType right) {
    auto common = commonType(left, right);
    // Two untyped NULLs have no type in common; taking int gives the expression a type to be
    // described by.
    if (common.kind == TypeKind::null) common = intType;
    if (!takes(operation, common))
        throw serverError(invalidOperand, fmt::format("Operand data type {} is invalid for the '{}' operator.",
                                                      common.name(), static_cast<char>(operation)));
    requireConvertible(left, common, Conversion::implicit);
    requireConvertible(right, common, Conversion::implicit);

    if (common.isText() || common.family() == Family::binary) {
        // The operands are converted without a length, so that the conversion cuts nothing; only
        // the result's type carries the summed size.
        const SqlType operand{joinedType(left, right, common).kind, SqlType::unlimited};
        return {operand, operand, joinedType(left, right, common)};
    }
    if (common.kind != TypeKind::decimal) return {common, common, common};
    // Each number keeps its own precision and scale, on which decimalResult depends. An operand
    // that is no number, such as a text, has none and takes the common type.
    left = left.isNumber() ? asDecimal(left) : common;
    right = right.isNumber() ? asDecimal(right) : common;
    return {left, right, decimalResult(operation, left, right)};
}

db::Value calculate(const CalculationStep& step, const db::Value& left, const db::Value& right) {
    // Must come first, as std::get throws on a value that does not hold the type asked for.
    if (db::isNull(left) || db::isNull(right)) return {};
    const auto operation = step.operation;
    const auto result = step.result;
    switch (result.family()) {
    case Family::text: return joined(std::get<std::string>(left), std::get<std::string>(right));
    case Family::binary: return joined(std::get<Bytes>(left), std::get<Bytes>(right));
    case Family::dateTime: return calculateDate(operation, std::get<DateTime>(left), std::get<DateTime>(right), result);
    case Family::floating: return fitNumber(calculateFloat(operation, numberOf(left), numberOf(right)), result);
    case Family::decimal:
        return storedValue(calculate(step, decimalOf(left, step.leftScale), decimalOf(right, step.rightScale)));
    default: return calculateWhole(operation, std::get<std::int64_t>(left), std::get<std::int64_t>(right), result);
    }
}

// calculateDecimal may answer in another scale than the result's, so each outcome is fitted here:
// 1.875 for a result of scale 2 becomes 1.88.
Decimal calculate(const CalculationStep& step, Decimal left, Decimal right) {
    return fittedDecimal(calculateDecimal(step.operation, left, right, step.result), step.result);
}

db::Value calculate(Arithmetic operation, const db::Value& left, const db::Value& right, SqlType result) {
    // Both operands are read with the result's scale, so decimals stored with any other scale need
    // the overload that takes a step.
    return calculate({operation, result, result.scale, result.scale}, left, right);
}

} // namespace talvoren::tsql
