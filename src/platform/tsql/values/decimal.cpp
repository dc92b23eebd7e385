/*
 * Reads, rounds, cuts and prints decimals held as a 128-bit count of units and a scale, and turns
 * them to and from doubles and stored values. Text enters through parseDecimal, which applies an
 * exponent with shifted; a double enters through decimalOfAnyDouble, which falls back on printing
 * and parsing it. rescaled is the common step for changing the scale, and storedValue goes back
 * through decimalOf to test whether a double suffices. The tables of powers are built at compile
 * time and indexed by a scale or a difference of scales, so sizes are checked against 38 before
 * most lookups.
 */
#include "platform/tsql/values/decimal.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace talvoren::tsql {
namespace {

using Units = Decimal::Units;
// Unsigned, so that the magnitude of even the least Units can be held.
__extension__ using Magnitude = unsigned __int128;

// 10^38 still fits a signed 128-bit integer, whose greatest value is about 1.7 * 10^38; 10^39 does
// not.
constexpr int mostDigits = 38;
constexpr int mostExponent = 1000;
/// A double holds every whole number below this.
constexpr double exactWholes = 0x1p53;
/// Below this, a double's units of a scale are clear of the binary noise of its last bits.
constexpr double trustedUnits = 1e15;
/// The significant digits that a double stands for.
constexpr int doubleDigits = 15;

constexpr auto powers = [] {
    std::array<Units, mostDigits + 1> result{1};
    for (std::size_t index = 1; index < result.size(); ++index) result[index] = result[index - 1] * 10;
    return result;
}();

/// The greatest magnitude that can be given that many more decimals and stay within 38 digits.
constexpr auto growable = [] {
    // An entry times its power of ten is at most 10^38, so the multiplication in rescaled cannot
    // overflow once this table has been asked.
    std::array<Magnitude, mostDigits + 1> result{};
    for (std::size_t index = 0; index < result.size(); ++index)
        result[index] = static_cast<Magnitude>(powers[mostDigits]) / static_cast<Magnitude>(powers[index]);
    return result;
}();

/// The powers that a double holds exactly.
constexpr auto doublePowers = [] {
    // Ends at 10^22: 5^22 is below 2^53, but 5^23 is not, so 10^23 would already be rounded.
    std::array<double, 23> result{1};
    for (std::size_t index = 1; index < result.size(); ++index) result[index] = result[index - 1] * 10;
    return result;
}();

Magnitude magnitudeOf(Units units) {
    // Converted before it is negated, as negating the least Units while signed would overflow.
    return units < 0 ? -static_cast<Magnitude>(units) : static_cast<Magnitude>(units);
}

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// The exponent behind an "E", or nothing if it is malformed.
std::optional<int> exponentOf(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    int exponent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exponent);
    // The whole rest must be the number: an empty exponent, one too big for an int or one with
    // characters behind it is refused.
    if (error != std::errc{} || end != text.data() + text.size() || exponent > mostExponent) return std::nullopt;
    return negative ? -exponent : exponent;
}

/// Moves the point by the exponent.
std::optional<Decimal> shifted(Decimal number, int exponent) {
    // "1.5E3" comes as 15 with scale 1 and gets scale -2, which becomes 1500 with scale 0 below.
    // "1.5E-3" gets scale 4 and keeps its units, 0.0015.
    number.scale -= exponent;
    if (number.scale >= 0) return number.scale <= mostDigits ? number : rescaled(number, mostDigits);
    const int grown = -number.scale;
    // Zero may be moved by any exponent. For other numbers `grown` is compared with 38 first,
    // since it is then used to index the table.
    if (number.units != 0 &&
        (grown > mostDigits || magnitudeOf(number.units) >= magnitudeOf(powers[mostDigits - grown])))
        return std::nullopt;
    return Decimal{number.units * powers[static_cast<std::size_t>(std::min(grown, mostDigits))], 0};
}

} // namespace

Decimal::Units unitsPowerOfTen(int exponent) {
    // `at` throws std::out_of_range outside 0..38; a negative exponent becomes a huge index and
    // throws too.
    return powers.at(static_cast<std::size_t>(exponent));
}

// Gathers the digits as one whole number and counts those behind the point as the scale: "-12.50"
// gives -1250 with scale 2. The sign is applied last, and blanks between it and the digits make
// the text malformed.
std::optional<Decimal> parseDecimal(std::string_view text) {
    text = withoutBlanks(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    Decimal number;
    int digits = 0;
    bool any = false;
    bool point = false;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        any = true;
        // Counted before leading zeros are skipped, as they still move the value: "0.05" is 5
        // units with scale 2, but has one digit of precision.
        if (point) ++number.scale;
        // Leading zeros are no digits of the precision.
        if (number.units == 0 && c == '0') continue;
        if (++digits > mostDigits) return std::nullopt;
        number.units = number.units * 10 + (c - '0');
    }
    if (!any) return std::nullopt;
    if (negative) number.units = -number.units;
    // Leading zeros behind the point can take the scale past 38 without using up digits; such a
    // number is rounded to 38 decimals.
    if (at == text.size()) return number.scale <= mostDigits ? std::optional{number} : rescaled(number, mostDigits);
    if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
    const auto exponent = exponentOf(text.substr(at + 1));
    return exponent ? shifted(number, *exponent) : std::nullopt;
}

Decimal decimalOfAnyDouble(double number, int scale) {
    if (!std::isfinite(number)) return {};
    // Keeps the conversion to an int64 exact and gives whole numbers scale 0, whatever scale was
    // asked for.
    if (number == std::trunc(number) && std::abs(number) < exactWholes) return {static_cast<std::int64_t>(number), 0};
    // Fewer decimals show 15 digits clearly, all that a double holds.
    for (scale = std::min(scale, static_cast<int>(doublePowers.size()) - 1); scale >= 0; --scale) {
        const double units = number * doublePowers[static_cast<std::size_t>(scale)];
        if (std::abs(units) >= trustedUnits) continue;
        const double nearest = std::rint(units);
        // With scale 2, 0.30000000000000004 makes about 30 units and becomes 0.30. A third makes
        // 33.33, too far from 33, so the loop ends and its 15 digits are taken instead.
        if (std::abs(units - nearest) < 0.25) return {static_cast<std::int64_t>(nearest), scale};
        break;
    }
    // Rounded as the double's own digits are, and never to more of them than it holds. Beyond 38 digits, one more
    // than any type holds.
    const Decimal beyond{number < 0 ? -powers[mostDigits] : powers[mostDigits], 0};
    // Too many digits before the point make parseDecimal return nothing, hence `beyond`; a tiny
    // number such as 1e-300 rounds to zero at scale 38.
    return parseDecimal(fmt::format("{:.{}e}", number, doubleDigits - 1)).value_or(beyond);
}

Decimal decimalOf(const db::Value& number, int scale) {
    if (const auto* whole = std::get_if<std::int64_t>(&number)) return {*whole, 0};
    // A text that is no decimal counts as zero. Past this line the value must hold a double, or
    // std::get throws.
    if (const auto* text = std::get_if<std::string>(&number)) return parseDecimal(*text).value_or(Decimal{0, scale});
    return decimalOf(std::get<double>(number), scale);
}

std::optional<Decimal> rescaled(Decimal number, int scale) {
    if (scale == number.scale) return number;
    if (scale > number.scale) {
        const int grown = scale - number.scale;
        if (number.units == 0) return Decimal{0, scale};
        if (grown > mostDigits || magnitudeOf(number.units) > growable[static_cast<std::size_t>(grown)])
            return std::nullopt;
        return Decimal{number.units * powers[static_cast<std::size_t>(grown)], scale};
    }
    const int cut = number.scale - scale;
    // A unit of the new scale is then at least 10^39 old ones, more than twice what Units can
    // hold, so the result rounds to zero.
    if (cut > mostDigits) return Decimal{0, scale};
    const auto divisor = powers[static_cast<std::size_t>(cut)];
    // Division cuts toward zero, so the correction goes away from it: -12.345 to scale 2 gives
    // -1234 with rest 5, which becomes -1235.
    auto units = number.units / divisor;
    const auto rest = magnitudeOf(number.units % divisor);
    // Half away from zero: the rest is at least what it lacks of a whole unit.
    if (rest >= magnitudeOf(divisor) - rest) units += number.units < 0 ? -1 : 1;
    return Decimal{units, scale};
}

Decimal truncated(Decimal number, int scale) {
    // If the added decimals would overflow, the number comes back unchanged, with its old, smaller
    // scale.
    if (scale >= number.scale) return rescaled(number, scale).value_or(number);
    const int cut = number.scale - scale;
    return {cut > mostDigits ? 0 : number.units / powers[static_cast<std::size_t>(cut)], scale};
}

bool hasDigits(Decimal number, int precision) {
    return precision >= mostDigits
               ? magnitudeOf(number.units) < magnitudeOf(powers[mostDigits])
               : magnitudeOf(number.units) < magnitudeOf(powers[static_cast<std::size_t>(precision)]);
}

std::string decimalText(Decimal number) {
    auto magnitude = magnitudeOf(number.units);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    const auto scale = static_cast<std::size_t>(number.scale);
    // Pads to one digit more than the scale, so that one stands before the point: 5 with scale 2
    // becomes "005", then "0.05".
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - scale, 1, '.');
    return number.units < 0 ? "-" + digits : digits;
}

double toDouble(Decimal number) {
    const auto scale = static_cast<std::size_t>(number.scale);
    // Both operands are exact doubles here, so the single division rounds once and gives the
    // nearest double. Larger numbers go through their text, which from_chars rounds correctly.
    if (magnitudeOf(number.units) < static_cast<Magnitude>(exactWholes) && scale < doublePowers.size())
        return static_cast<double>(static_cast<std::int64_t>(number.units)) / doublePowers[scale];
    const auto text = decimalText(number);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

db::Value storedValue(Decimal number) {
    const auto magnitude = magnitudeOf(number.units);
    if (magnitude < static_cast<Magnitude>(trustedUnits)) return toDouble(number);
    if (magnitude >= static_cast<Magnitude>(exactWholes)) {
        const auto divisor = powers[static_cast<std::size_t>(number.scale)];
        const auto whole = number.units / divisor;
        // 2^53 and above, whole numbers that an int64 can hold are stored as integers; smaller
        // ones go on to the double test below.
        if (number.units % divisor == 0 && magnitudeOf(whole) >= static_cast<Magnitude>(exactWholes) &&
            whole >= std::numeric_limits<std::int64_t>::min() && whole <= std::numeric_limits<std::int64_t>::max())
            return static_cast<std::int64_t>(whole);
    }
    // A double stands for a decimal of 15 digits; one that needs more keeps them all as its text.
    const double nearest = toDouble(number);
    const auto back = decimalOf(nearest, number.scale);
    if (back.units == number.units && back.scale == number.scale) return nearest;
    // The double may come back with fewer decimals: 10000000000000.50 returns as 10000000000000.5
    // and matches once rescaled. 1234567890123456.50 returns as 1234567890123460 and is kept as
    // text.
    if (const auto same = rescaled(back, number.scale); same && same->units == number.units) return nearest;
    return decimalText(number);
}

std::optional<std::int64_t> unitsOf(Decimal number, int scale) {
    const auto units = rescaled(number, scale);
    // Checked before the narrowing, which would otherwise drop the high bits silently.
    if (!units || units->units > std::numeric_limits<std::int64_t>::max() ||
        units->units < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(units->units);
}

db::Value decimalLiteralValue(std::string_view digits) {
    if (const auto number = parseDecimal(digits)) return storedValue(*number);
    // Reached by literals of more than 38 digits, for instance. from_chars writes nothing when it
    // fails, so the start value is then the result.
    double nearest = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), nearest);
    return nearest;
}

} // namespace talvoren::tsql
