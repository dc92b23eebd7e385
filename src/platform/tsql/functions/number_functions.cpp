/*
 * Implements the numeric functions of T-SQL and lists them in a table, where a row ties a name to
 * its arguments, the rule for its result type and the code that computes it. Most results are
 * fitted to resultType by result or fitDecimal at the end. Decimals take paths of their own in
 * ABS, ROUND, FLOOR and CEILING, and integers are handed back unchanged where they can be, because
 * a double would lose digits of both.
 */
#include "platform/base/numbers.hpp"
#include "platform/tsql/functions/builtin.hpp"
#include "platform/tsql/values/arithmetic.hpp"
#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace talvoren::tsql {
namespace {

using db::Value;
using Args = const Arguments&;

constexpr ErrorCode invalidOperation{"42000", 3623};

/// Whether the text converts to any numeric type; money takes the most.
Value isNumeric(Args a) {
    const auto text = a.text(0);
    // Blank text is turned down before either parser sees it.
    return std::int64_t{!trim(text).empty() && (tryParseFloat(text) || tryParseMoney(text))};
}

/// The argument's type, with the small ones widened.
SqlType promoted(std::span<const SqlType> types) {
    if (types[0].isInteger()) return commonType(types[0], intType);
    if (types[0].family() == Family::floating) return floatType;
    return types[0].kind == TypeKind::smallMoney ? moneyType : types[0];
}

/// With room for the digits that a decimal may gain.
SqlType widest(std::span<const SqlType> types) {
    return types[0].kind == TypeKind::decimal ? decimalType(SqlType::maxPrecision, types[0].scale) : promoted(types);
}

/// A decimal keeps its precision, so that what it cannot hold overflows.
SqlType ownType(std::span<const SqlType> types) {
    return types[0].kind == TypeKind::decimal ? types[0] : promoted(types);
}

SqlType withoutDecimals(std::span<const SqlType> types) {
    // The precision stays, which leaves room for a carry: DECIMAL(5,2) becomes DECIMAL(5,0), and
    // CEILING of 999.99 fits as 1000.
    return types[0].kind == TypeKind::decimal ? decimalType(types[0].size, 0) : promoted(types);
}

Value result(Args args, double number) {
    // The math functions answer NaN outside their domain, as for SQRT(-1) or LOG(-1), and this
    // turns it into the server's error.
    if (std::isnan(number)) throw serverError(invalidOperation, "An invalid floating point operation occurred.");
    return fitNumber(number, resultType(args));
}

/// An integer is its own result, and must not pass through a double.
Value wholeOr(Args args, double number) {
    // 9007199254740993 would come back from a double as 9007199254740992. Use this only where the
    // function leaves an integer as it is.
    return resultType(args).isInteger() ? args.integer(0) : result(args, number);
}

bool isDecimal(Args args) {
    return resultType(args).family() == Family::decimal;
}

/// The first argument exactly, whose type has at most that scale.
Decimal decimalArgument(Args args, int scale) {
    return decimalOf(args.value(0, Family::decimal), scale);
}

Value absolute(Args args) {
    const auto type = resultType(args);
    if (args.number(0) >= 0) return isDecimal(args) ? args.value(0, Family::decimal) : wholeOr(args, args.number(0));
    // A negative value is subtracted from zero in the result type, since the positive may not fit:
    // the lowest INT has no counterpart.
    return calculate(Arithmetic::subtract, std::int64_t{0}, args.value(0, type.family()), type);
}

Value roundDecimal(Args args, int scale, bool cuts) {
    const auto number = decimalArgument(args, resultType(args).scale);
    // With as many places asked for as the number has, there is nothing to round.
    if (scale >= number.scale) return fitDecimal(number, resultType(args));
    const int kept = std::max(scale, -SqlType::maxPrecision);
    // The result is fitted back to the type's scale: 1278.00 to -2 places gives 1300.00, or
    // 1200.00 when cut.
    return fitDecimal(cuts ? truncated(number, kept) : rescaled(number, kept).value_or(number), resultType(args));
}

Value round(Args args) {
    constexpr int beyondAnyDigit = 300;
    const int scale = std::clamp(args.count(1), -beyondAnyDigit, beyondAnyDigit);
    const bool cuts = given(args, 2) && args.count(2) != 0;
    if (isDecimal(args)) return roundDecimal(args, scale, cuts);
    const double rounded = cuts ? truncateToScale(args.number(0), scale) : roundToScale(args.number(0), scale);
    // Rounding to places behind the point cannot change an integer, so it is returned as it came.
    // A negative scale does change it: 1278 to -2 places is 1300.
    return scale >= 0 ? wholeOr(args, rounded) : result(args, rounded);
}

/// FLOOR (`up` false) and CEILING.
Value whole(Args args, bool up) {
    if (!isDecimal(args)) return wholeOr(args, up ? std::ceil(args.number(0)) : std::floor(args.number(0)));
    // The result has no decimals, and the argument any number of them.
    const auto number = decimalArgument(args, SqlType::maxPrecision);
    auto units = truncated(number, 0).units;
    // The cut value is brought back to the argument's scale to see whether any decimals were lost.
    const auto back = rescaled({units, 0}, number.scale);
    // Cutting goes towards zero, which is already right for FLOOR above zero and CEILING below it.
    // Otherwise one more step is needed: CEILING of 1.2 goes from 1 to 2, and FLOOR of -1.2 from
    // -1 to -2.
    if (back && back->units != number.units && (number.units > 0) == up) units += up ? 1 : -1;
    return fitDecimal({units, 0}, resultType(args));
}

Value logarithm(Args args) {
    // Dividing by the logarithm of the base changes the base, so LOG(8, 2) is 3; without one the
    // natural logarithm is divided by 1.
    return result(args, std::log(args.number(0)) / (given(args, 1) ? std::log(args.number(1)) : 1));
}

Value random(Args) {
    std::random_device device;
    // From 0 up to but not including 1. No state is kept between calls.
    return std::uniform_real_distribution{}(device);
}

// Arguments behind the bar may be left out, so ROUND and LOG ask given before they read them.
constexpr Builtin functions[] = {
    {"ABS", "n", promoted, absolute},
    {"SIGN", "n", widest, [](Args a) { return result(a, (a.number(0) > 0) - (a.number(0) < 0)); }},
    {"ROUND", "ni|i", ownType, round},
    {"FLOOR", "n", withoutDecimals, [](Args a) { return whole(a, false); }},
    {"CEILING", "n", withoutDecimals, [](Args a) { return whole(a, true); }},
    {"POWER", "nf", widest, [](Args a) { return result(a, std::pow(a.number(0), a.number(1))); }},
    {"SQUARE", "f", gives<floatType>, [](Args a) { return result(a, a.number(0) * a.number(0)); }},
    {"SQRT", "f", gives<floatType>, [](Args a) { return result(a, std::sqrt(a.number(0))); }},
    {"EXP", "f", gives<floatType>, [](Args a) { return result(a, std::exp(a.number(0))); }},
    {"LOG", "f|f", gives<floatType>, logarithm},
    {"LOG10", "f", gives<floatType>, [](Args a) { return result(a, std::log10(a.number(0))); }},
    {"PI", "", gives<floatType>, [](Args) -> Value { return std::numbers::pi; }},
    {"RAND", "", gives<floatType>, random},
    {"ISNUMERIC", "t", gives<intType>, isNumeric},
};

} // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Builtin> numberFunctions() {
    return functions;
}

} // namespace talvoren::tsql
