/*
 * Holds the arithmetic, rounding, random and number formatting functions of the language. Int, Fix
 * and Round share roundBy, which takes the rounding rule as a function pointer and sends currency
 * to exact integer arithmetic. Rnd and Randomize share one seed kept in the runtime, and the three
 * Format functions share `formatted`, differing in the number they pass and the mark the locale
 * places.
 */
#include "platform/base/numbers.hpp"

#include "platform/base/clock.hpp"
#include "platform/vbscript/library/builtins.hpp"
#include "platform/vbscript/runtime/operators.hpp"
#include "platform/vbscript/runtime/runtime.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace talvoren::vbscript {
namespace {

// The seed has 24 bits, as many as the significand of a float, so each seed converts to float
// exactly.
constexpr std::uint32_t seedRange = 1 << 24;
constexpr int currencyDecimals = 4;
// Stands for an argument left out as well as for an explicit -2. It must differ from 0 and -1,
// which scripts pass for no and yes.
constexpr int useDefault = -2;

Variant absolute(const Call& call) {
    const auto number = numberOf(call.raw(0), call.formats());
    return number.toDouble() < 0 ? negate(number, call.formats()) : number;
}

Variant sign(const Call& call) {
    const double number = call.number(0);
    // Each comparison counts as 0 or 1, so -7 gives 0 - 1 = -1 and zero gives 0.
    return static_cast<std::int16_t>((number > 0) - (number < 0));
}

Variant squareRoot(const Call& call) {
    call.require(call.number(0) >= 0);
    return std::sqrt(call.number(0));
}

Variant logarithm(const Call& call) {
    call.require(call.number(0) > 0);
    return std::log(call.number(0));
}

/// To a multiple of `unit` by a rule for doubles, which sees only the last two units so that nothing is lost.
Currency roundCurrency(Currency amount, std::int64_t unit, double (*rule)(double)) {
    // Two units rather than one keep the last whole unit's parity, which rounding half to even
    // needs. 2.5 is 25000 with a unit of 10000: the rest is 5000, 0.5 rounds to 0, and the change
    // of -5000 gives 2. For 3.5 the rest is 15000, 1.5 rounds to 2, and the change of 5000 gives
    // 4.
    const auto rest = amount.scaled % (2 * unit);
    const auto change =
        static_cast<std::int64_t>(rule(static_cast<double>(rest) / static_cast<double>(unit))) * unit - rest;
    // Rounding away from zero near the end of the 64-bit range can leave it.
    if (__builtin_add_overflow(amount.scaled, change, &amount.scaled)) throw ScriptError{Fault::overflow};
    return amount;
}

/// The result keeps the argument's type.
Variant roundBy(const Call& call, int decimals, double (*rule)(double)) {
    // A date skips numberOf so that its type is still known at the end.
    auto number = call.raw(0).type() == VarType::Date ? call.raw(0) : numberOf(call.raw(0), call.formats());
    if (number.isInteger()) return number;
    if (number.type() == VarType::Currency) {
        // Currency holds four decimals, so there is nothing to round, and the unit below stays at
        // 10 or more.
        if (decimals >= currencyDecimals) return number;
        return roundCurrency(number.toCurrency(), std::llround(std::pow(10, currencyDecimals - decimals)), rule);
    }
    const double scale = std::pow(10, decimals);
    const double scaled = number.toDouble() * scale;
    // From 2^52 on a double has no fraction left. The negated test also catches infinity and NaN,
    // which a huge `decimals` can produce through the scale.
    if (!(std::abs(scaled) < 0x1p52)) return number;
    // Adding 0.0 turns a negative zero into a plain one, as when Fix gets -0.5.
    return Variant{rule(scaled) / scale + 0.0}.convertedTo(number.type());
}

Variant roundToEven(const Call& call) {
    const auto decimals = call.wholeOr(1, 0);
    call.require(decimals >= 0);
    // Round gives a Boolean back unchanged, while Int and Fix send it through numberOf.
    if (call.value(0).type() == VarType::Boolean) return call.value(0);
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return roundBy(call, decimals, std::nearbyint);
}

std::uint32_t seedOf(double number) {
    // Small whole numbers have only zeros in the low bits of their double, so the high bits are
    // folded down. For 1, whose bits are 0x3FF0000000000000, the shift by 40 supplies the whole
    // seed, 0x3FF000.
    const auto bits = std::bit_cast<std::uint64_t>(number);
    return static_cast<std::uint32_t>((bits ^ bits >> 20 ^ bits >> 40) % seedRange);
}

/// A negative argument restarts the sequence from itself, and 0 repeats the last number.
Variant randomNumber(const Call& call) {
    constexpr std::uint32_t multiplier = 1'140'671'485;
    constexpr std::uint32_t increment = 12'820'163;
    auto& seed = call.runtime.randomSeed;
    const double choice = call.has(0) ? call.number(0) : 1;
    if (choice < 0) seed = seedOf(choice);
    // The unsigned product may wrap at 2^32 without harm, since 2^24 divides it. A negative
    // argument takes this step too, so the same one gives the same number each time.
    if (choice != 0) seed = (seed * multiplier + increment) % seedRange;
    // With a seed below 2^24 the result is at least 0 and stays below 1.
    return static_cast<float>(seed) / seedRange;
}

Variant randomize(const Call& call) {
    // The old seed plays no part, so Randomize with the same number starts the same sequence
    // again.
    call.runtime.randomSeed = seedOf(call.has(0) ? call.number(0) : now().days());
    return {};
}

Variant rgb(const Call& call) {
    std::int32_t colour = 0;
    for (std::size_t i = 0; i < call.count(); ++i) {
        call.require(call.whole(i) >= 0);
        // Red takes the lowest byte and parts above 255 count as 255: RGB(255, 128, 0) is 255 +
        // 128 * 256 = 33023.
        colour |= std::min(call.whole(i), 0xFF) << (8 * i);
    }
    return colour;
}

/// The arguments behind the number: decimals, leading zero, parentheses for a negative number, grouping.
std::string formatted(const Call& call, double number, std::string (Locale::*place)(std::string_view) const = nullptr) {
    constexpr int mostDecimals = 255;
    const auto isOn = [&](std::size_t index, bool usual) {
        const auto choice = call.wholeOr(index, useDefault);
        return choice == useDefault ? usual : choice != 0;
    };
    const auto asked = call.wholeOr(1, -1);
    call.require(asked >= -1 && asked <= mostDecimals);
    const auto& locale = call.locale();
    auto digits = (isOn(4, true) ? groupedText : fixedText)(std::abs(number), asked == -1 ? 2 : asked, locale.formats);
    // Judged by the rounded digits, so -0.001 with two decimals becomes 0.00 without a sign or
    // parentheses.
    const bool isNegative = number < 0 && digits.find_first_of("123456789") != std::string::npos;
    // 0.50 becomes .50, while a lone 0 stays.
    if (!isOn(2, true) && digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);

    // The minus goes in before the locale places its mark, whereas parentheses go around the
    // finished text, mark included.
    if (isNegative && !isOn(3, false)) digits.insert(0, 1, '-');
    auto text = place ? (locale.*place)(digits) : digits;
    return isNegative && isOn(3, false) ? "(" + text + ")" : text;
}

Variant formatNumber(const Call& call) {
    return formatted(call, call.number(0));
}

Variant formatPercent(const Call& call) {
    return formatted(call, checkedReal(call.number(0) * 100), &Locale::withPercent);
}

Variant formatCurrency(const Call& call) {
    return formatted(call, call.number(0), &Locale::withCurrency);
}

constexpr Builtin functions[] = {
    {"Abs", 1, 1, absolute, Builtin::passesNull},
    {"Int", 1, 1, [](const Call& call) { return roundBy(call, 0, std::floor); }, Builtin::passesNull},
    {"Fix", 1, 1, [](const Call& call) { return roundBy(call, 0, std::trunc); }, Builtin::passesNull},
    {"Round", 1, 2, roundToEven, Builtin::passesNull},
    {"Sgn", 1, 1, sign},
    {"Sqr", 1, 1, squareRoot},
    {"Log", 1, 1, logarithm},
    {"Exp", 1, 1, [](const Call& call) -> Variant { return checkedReal(std::exp(call.number(0))); }},
    {"Sin", 1, 1, [](const Call& call) -> Variant { return std::sin(call.number(0)); }},
    {"Cos", 1, 1, [](const Call& call) -> Variant { return std::cos(call.number(0)); }},
    {"Tan", 1, 1, [](const Call& call) -> Variant { return std::tan(call.number(0)); }},
    {"Atn", 1, 1, [](const Call& call) -> Variant { return std::atan(call.number(0)); }},
    {"Rnd", 0, 1, randomNumber},
    {"Randomize", 0, 1, randomize},
    {"RGB", 3, 3, rgb},
    {"FormatNumber", 1, 5, formatNumber},
    {"FormatPercent", 1, 5, formatPercent},
    {"FormatCurrency", 1, 5, formatCurrency},
};

} // namespace

std::span<const Builtin> numberFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
