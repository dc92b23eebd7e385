/*
 * Computes the arithmetic operators of the language and picks the type of each result. Dates are
 * split off first; other operands become numbers, whose ranks decide whether the work is done in
 * whole numbers, Currency or floating point. Whole results widen when they do not fit, Currency
 * overflow raises an error, and floating-point results must be finite.
 */
#include "platform/vbscript/runtime/operators.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvoren::vbscript {
namespace {

using enum ast::Operator;
// Holds the sum, difference or product of two 64-bit numbers without overflow, so the range can be
// checked after the calculation.
__extension__ using Wide = __int128;

constexpr double dayBeforeYear100 = -657'435;
constexpr double firstDayOfYear10000 = 2'958'466;

/// The higher rank gives the result its type.
enum class Rank { byte, int16, int32, int64, single, real, currency };

Rank rankOf(const Variant& number) {
    switch (number.type()) {
    case VarType::Byte: return Rank::byte;
    case VarType::Int16: return Rank::int16;
    case VarType::Int32: return Rank::int32;
    case VarType::Int64: return Rank::int64;
    case VarType::Single: return Rank::single;
    case VarType::Currency: return Rank::currency;
    default: return Rank::real;
    }
}

Rank resultRank(ast::Operator op, const Variant& left, const Variant& right) {
    const auto low = std::min(rankOf(left), rankOf(right));
    const auto high = std::max(rankOf(left), rankOf(right));
    // A Single has 24 significant bits, too few for each Int32 or Int64, so these pairs give a
    // Double. Byte and Int16 fit and leave the result a Single.
    if (high == Rank::single && (low == Rank::int32 || low == Rank::int64)) return Rank::real;
    // Only a product leaves Currency for Double: Currency plus Double is still Currency, and so is
    // Currency times a whole number.
    if (high == Rank::currency && op == multiply && (low == Rank::single || low == Rank::real)) return Rank::real;
    return high;
}

template <typename Integer>
bool fits(Wide value) {
    return value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
}

/// A result too large for its type takes the next one that holds it.
Variant wholeResult(Wide value, Rank rank) {
    // Starts at the type of the rank and goes up. Bytes 200 + 100 give Int16 300, and 5 - 10 gives
    // Int16 -5. Int32 goes straight to Double, since Int64 results need an Int64 operand.
    if (rank == Rank::byte && fits<std::uint8_t>(value)) return static_cast<std::uint8_t>(value);
    if (rank <= Rank::int16 && fits<std::int16_t>(value)) return static_cast<std::int16_t>(value);
    if (rank <= Rank::int32 && fits<std::int32_t>(value)) return static_cast<std::int32_t>(value);
    if (rank == Rank::int64 && fits<std::int64_t>(value)) return static_cast<std::int64_t>(value);
    return static_cast<double>(value);
}

Variant realResult(double value, Rank rank) {
    // A Single result beyond the range of float becomes a Double. NaN fails this comparison as
    // well and is then refused by checkedReal.
    if (rank == Rank::single && std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    return checkedReal(value);
}

template <typename Number>
Number calculate(ast::Operator op, Number a, Number b) {
    // Anything other than add and subtract multiplies, so callers must have sorted out the other
    // operators.
    return op == add ? a + b : op == subtract ? a - b : a * b;
}

// A product of two scaled numbers carries the scale twice; this removes one, rounding halves to
// even. Doubling the rest allows an exact test for one half. If the scale were 10000, 25000 would
// give 2, 35000 would give 4 and -35000 would give -4.
Wide unscaledToEven(Wide product) {
    const Wide quotient = product / Currency::scale;
    const Wide twiceRest = 2 * (product < 0 ? -product : product) % (Wide{2} * Currency::scale);
    const bool roundsAway = twiceRest > Currency::scale || (twiceRest == Currency::scale && quotient % 2 != 0);
    return roundsAway ? quotient + (product < 0 ? -1 : 1) : quotient;
}

Currency currencyResult(ast::Operator op, Currency a, Currency b) {
    auto scaled = calculate<Wide>(op, a.scaled, b.scaled);
    if (op == multiply) scaled = unscaledToEven(scaled);
    if (!fits<std::int64_t>(scaled)) throw ScriptError{Fault::overflow};
    return {static_cast<std::int64_t>(scaled)};
}

Variant sumOrProduct(ast::Operator op, const Variant& a, const Variant& b) {
    const auto rank = resultRank(op, a, b);
    if (rank <= Rank::int64) return wholeResult(calculate<Wide>(op, a.toInt64(), b.toInt64()), rank);
    if (rank == Rank::currency) return currencyResult(op, a.toCurrency(), b.toCurrency());
    return realResult(calculate(op, a.toDouble(), b.toDouble()), rank);
}

Variant quotient(const Variant& a, const Variant& b) {
    // Zero divided by zero raises overflow, any other number divided by zero the division error.
    if (b.toDouble() == 0) throw ScriptError{a.toDouble() == 0 ? Fault::overflow : Fault::divisionByZero};
    return realResult(a.toDouble() / b.toDouble(), resultRank(divide, a, b));
}

Variant wholeDivision(ast::Operator op, const Variant& a, const Variant& b) {
    // Operands that are not whole are converted to Int32 before the zero test and the choice of
    // type, so a fraction that converts to 0 counts as a zero divisor.
    const auto whole = [](const Variant& number) { return number.isInteger() ? number : Variant{number.toInt32()}; };
    const auto dividend = whole(a);
    const auto divisor = whole(b);
    const Wide x = dividend.toInt64();
    const Wide y = divisor.toInt64();
    if (y == 0) throw ScriptError{Fault::divisionByZero};
    // Both operators truncate towards zero: -7 gives -3 and the rest -1 when divided by 2. The
    // lowest Int64 divided by -1 fits in Wide and then becomes a Double.
    return wholeResult(op == modulo ? x % y : x / y, resultRank(op, dividend, divisor));
}

double raised(double base, double exponent) {
    const double result = std::pow(base, exponent);
    // A negative base with a fractional exponent gives NaN, and zero with a negative exponent
    // gives infinity. Both are bad arguments; infinity from large operands is left to checkedReal
    // as overflow.
    if (std::isnan(result) || (base == 0 && exponent < 0)) throw ScriptError{Fault::invalidArgument};
    return checkedReal(result);
}

bool givesDate(ast::Operator op, const Variant& left, const Variant& right) {
    const bool first = left.type() == VarType::Date;
    const bool second = right.type() == VarType::Date;
    // A date minus a date is a plain number of days, but a number minus a date is still a date.
    return (op == add && (first || second)) || (op == subtract && first != second);
}

} // namespace

Variant numberOf(const Variant& value, const FormatSettings& formats) {
    if (value.isNumber()) return value;
    // Empty counts as an Int16, so adding it to a Byte gives an Int16.
    if (value.isEmpty() || value.type() == VarType::Boolean) return value.toInt16();
    return value.toDouble(formats);
}

double checkedReal(double number) {
    if (!std::isfinite(number)) throw ScriptError{Fault::overflow};
    return number;
}

DateTime checkedDate(double days) {
    // Both limits are excluded, so 2958465.9 passes and 2958466 fails. Written as a negation so
    // that NaN fails too.
    if (!(days > dayBeforeYear100 && days < firstDayOfYear10000)) throw ScriptError{Fault::overflow};
    return DateTime{days};
}

Variant arithmetic(ast::Operator op, const Variant& left, const Variant& right, const FormatSettings& formats) {
    // Must look at the original operands, as numberOf may turn a date into a plain Double.
    if (givesDate(op, left, right)) return checkedDate(calculate(op, left.toDouble(formats), right.toDouble(formats)));
    const auto a = numberOf(left, formats);
    const auto b = numberOf(right, formats);
    switch (op) {
    case power: return raised(a.toDouble(), b.toDouble());
    case divide: return quotient(a, b);
    case divideWhole:
    case modulo: return wholeDivision(op, a, b);
    default: return sumOrProduct(op, a, b);
    }
}

Variant negate(const Variant& operand, const FormatSettings& formats) {
    const auto value = operand.plainValue();
    // Subtracting from an Int16 zero reuses the widening rules: Byte 5 gives Int16 -5, Int16
    // -32768 gives Int32 32768, and a date stays a date.
    return value.isNull() ? value : arithmetic(subtract, std::int16_t{0}, value, formats);
}

} // namespace talvoren::vbscript
