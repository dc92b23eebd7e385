/*
 * Turns doubles into decimal text and back, and rounds them on their decimal digits instead of
 * their binary value. Decimal splits a number into sign, integer digits and a power of ten;
 * rounding, cutting and digit extraction all work on those integers. The formatting functions
 * differ mainly in the Layout they hand to laidOut(), which rounds, pads, groups and adds the
 * sign. Parsing goes the other way through std::from_chars, and Decimal itself uses it where a
 * plain division would not be exact.
 */
#include "platform/base/numbers.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace talvoren {
namespace {

constexpr int significantDigits = 15;
/// More decimals than any double has.
constexpr int mostDecimals = 400;

// The result fits 64 bits up to exponent 18; both callers keep within that. Zero or a negative
// exponent gives 1.
constexpr std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

/// Digits are ASCII, so a byte is a character.
std::string zerosBefore(std::string digits, std::size_t width) {
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

/// A double as people read it: digits × 10^exponent, without the binary noise beyond 15 digits.
class Decimal {
public:
    // requireFinite runs before any other step, so the digit code below never meets infinity or
    // NaN.
    explicit Decimal(double number) : negative_{requireFinite(number) < 0} {
        const double size = std::abs(number);
        // Whole numbers under 1e15 convert exactly and skip the trip through text. They keep their
        // trailing zeros: 1200 is digits 1200, exponent 0.
        if (size < 1e15 && size == std::trunc(size))
            digits_ = static_cast<std::int64_t>(size);
        else
            readDigits(size);
        normalise();
    }

    Decimal& round(int decimals) { return dropDigits(decimals, true); }
    Decimal& cutFraction() { return dropDigits(0, false); }

    // Asks the digits too, so -0.001 rounded to 2 decimals shows no minus.
    bool isNegative() const { return negative_ && digits_ != 0; }
    std::string digits() const { return std::to_string(digits_); }
    /// The power of ten of the first digit.
    int magnitude() const { return digitCount() - 1 + exponent_; }

    /// Empty below 1.
    std::string wholeDigits() const {
        if (digits_ == 0 || magnitude() < 0) return {};
        // Cuts or pads as needed: 12345 with exponent -1 gives 1234, while 1E20, held as 15 digits
        // with exponent 6, gains six zeros.
        return fitDigits(digits(), magnitude() + 1);
    }

    /// Without trailing zeros.
    std::string fractionDigits() const {
        if (exponent_ >= 0) return {};
        const auto count = static_cast<std::size_t>(-exponent_);
        // 0.05 is digit 5 with exponent -2; padding to two characters keeps the zero after the
        // point.
        const auto text = zerosBefore(digits(), count);
        return text.substr(text.size() - count);
    }

    double toDouble() const {
        // Also turns a negative zero into a plain one.
        if (digits_ == 0) return 0;
        // Both operands are exact, so the quotient is the nearest double.
        const double size = exponent_ <= 0 && exponent_ >= -18
                                ? static_cast<double>(digits_) / static_cast<double>(powerOfTen(-exponent_))
                                : parsed();
        return negative_ ? -size : size;
    }

private:
    int digitCount() const {
        // Starts at 1 so that zero counts as one digit and has magnitude 0.
        int count = 1;
        for (auto rest = digits_; rest >= 10; rest /= 10) ++count;
        return count;
    }

    static std::string fitDigits(std::string digits, int count) {
        digits.resize(count, '0');
        return digits;
    }

    void readDigits(double size) {
        std::array<char, 32> text{};
        // Scientific form with 14 decimals gives exactly 15 digits: 0.1 becomes
        // 1.00000000000000e-01, read below as 100000000000000 with exponent -1 - 14 = -15.
        const char* end =
            std::to_chars(text.begin(), text.end(), size, std::chars_format::scientific, significantDigits - 1).ptr;
        const char* next = text.data();
        for (; *next != 'e'; ++next)
            if (isDigit(*next)) digits_ = digits_ * 10 + (*next - '0');
        // from_chars takes a minus but refuses a plus, so the plus is stepped over.
        std::from_chars(next + (next[1] == '+' ? 2 : 1), end, exponent_);
        exponent_ -= significantDigits - 1;
    }

    void normalise() {
        if (digits_ == 0) exponent_ = 0;
        // Stops at exponent 0: only zeros behind the point go, which fractionDigits() relies on.
        for (; digits_ != 0 && exponent_ < 0 && digits_ % 10 == 0; digits_ /= 10) ++exponent_;
    }

    Decimal& dropDigits(int decimals, bool rounding) {
        // How many digits fall off the end. For 1.005 to 2 decimals: digits 1005, exponent -3, one
        // dropped, (1005 + 5) / 10 = 101, so 1.01. The clamp keeps extreme arguments from
        // overflowing the sum.
        const int dropped = -std::clamp(decimals, -mostDecimals, mostDecimals) - exponent_;
        if (dropped <= 0) return *this;
        // There are at most 15 digits, so dropping 16 or more yields 0 even with the half added;
        // the cap keeps the power within 64 bits.
        const auto unit = powerOfTen(std::min(dropped, significantDigits + 1));
        digits_ = (digits_ + (rounding ? unit / 2 : 0)) / unit;
        exponent_ += dropped;
        normalise();
        return *this;
    }

    double parsed() const {
        const auto size = tryParseFloat(fmt::format("{}E{}", digits_, exponent_));
        // Rounding to 15 digits can pass the largest double: its own value becomes
        // 1.79769313486232E308, which no longer fits.
        if (!size) throw ERangeError{};
        return *size;
    }

    bool negative_;
    std::int64_t digits_ = 0;
    int exponent_ = 0;
};

// The defaults show 0.5 with its leading zero; layoutOf() starts from no whole digits, so "#.##"
// shows .5.
struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int decimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string laidOut(Decimal number, const Layout& layout, const FormatSettings& settings) {
    number.round(layout.decimals);
    auto whole = zerosBefore(number.wholeDigits(), static_cast<std::size_t>(std::max(layout.leastWholeDigits, 0)));
    // Goes from the right so that an insertion leaves the remaining positions valid: 1234567 is
    // split at 4, then at 1. A zero separator character turns grouping off.
    if (layout.grouped && settings.thousandSeparator)
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, settings.thousandSeparator);
    auto fraction = number.fractionDigits();
    if (const auto least = static_cast<std::size_t>(std::clamp(layout.leastDecimals, 0, mostDecimals));
        fraction.size() < least)
        fraction.append(least - fraction.size(), '0');

    // Decided after rounding, and placed before the prefix: -5 by "$0.00" is -$5.00.
    std::string text = number.isNegative() ? "-" : "";
    text.append(layout.prefix).append(whole);
    if (!fraction.empty()) text.append(1, settings.decimalSeparator).append(fraction);
    text.append(layout.suffix);
    return text;
}

Layout layoutOf(std::string_view mask) {
    constexpr std::string_view marks = "#0,.";
    // min() turns "not found" into the end of the mask; a mask without marks becomes all prefix,
    // and the rounded whole number follows it.
    const auto first = std::min(mask.find_first_of(marks), mask.size());
    const auto end = std::min(mask.find_first_not_of(marks, first), mask.size());
    const auto digits = mask.substr(first, end - first);
    const auto point = std::min(digits.find('.'), digits.size());

    Layout layout{.leastWholeDigits = 0, .prefix = mask.substr(0, first), .suffix = mask.substr(end)};
    // After the first 0 a # is a required place as well: "#,##0" needs one digit, "0##" three.
    for (const char mark : digits.substr(0, point)) {
        if (mark == ',')
            layout.grouped = true;
        else if (mark == '0' || layout.leastWholeDigits > 0)
            ++layout.leastWholeDigits;
    }
    // A 0 makes the # places before it required: "0.0#" shows one or two decimals, "0.#0" always
    // two.
    for (const char mark : digits.substr(point)) {
        if (mark == '#' || mark == '0') ++layout.decimals;
        if (mark == '0') layout.leastDecimals = layout.decimals;
    }
    return layout;
}

template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    // from_chars refuses a leading plus. "+-5" keeps its plus, and so fails instead of passing as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional{number} : std::nullopt;
}

} // namespace

// Any negative count cuts the fraction instead of rounding to tens. Rounding to 8 decimals first
// makes 2.999999999 cut to 3, not 2.
double RoundDecimal(int decimals, double number) {
    constexpr int keptDecimals = 8;
    Decimal decimal{number};
    decimal.round(keptDecimals);
    return (decimals < 0 ? decimal.cutFraction() : decimal.round(decimals)).toDouble();
}

double roundSignificant(double number, int decimals) {
    return Decimal{number}.round(decimals).toDouble();
}

std::string floatToText(double number, const FormatSettings& settings) {
    constexpr int smallestPlainMagnitude = -5;
    const Decimal decimal{number};
    const int magnitude = decimal.magnitude();
    // Plain text runs from 0.00001 to just under 1E15; beyond that the exponent form takes over.
    // Zero has magnitude 0 and stays plain.
    if (magnitude >= smallestPlainMagnitude && magnitude < significantDigits)
        return laidOut(decimal, {.decimals = mostDecimals}, settings);

    auto digits = decimal.digits();
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.size() > 1) digits.insert(1, 1, settings.decimalSeparator);
    return fmt::format("{}{}E{}", decimal.isNegative() ? "-" : "", digits, magnitude);
}

std::string fixedText(double number, int decimals, const FormatSettings& settings) {
    return laidOut(Decimal{number}, {.leastDecimals = decimals, .decimals = decimals}, settings);
}

std::string groupedText(double number, int decimals, const FormatSettings& settings) {
    return laidOut(Decimal{number}, {.leastDecimals = decimals, .decimals = decimals, .grouped = true}, settings);
}

std::string formatFloat(std::string_view mask, double number, const FormatSettings& settings) {
    return mask.empty() ? floatToText(number, settings) : laidOut(Decimal{number}, layoutOf(mask), settings);
}

std::optional<std::int64_t> tryParseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(trim(text));
}

std::optional<double> tryParseFloat(std::string_view text, const FormatSettings& settings) {
    auto plain = trim(text);
    for (char& c : plain) {
        // With a comma as separator a point is refused, so "1.234,5" fails instead of being
        // misread. The letter check also keeps out "inf" and "nan", which from_chars would accept.
        if (c == settings.decimalSeparator)
            c = '.';
        else if (!isDigit(c) && upperAscii(c) != 'E' && c != '+' && c != '-')
            return std::nullopt;
    }
    return parseWhole<double>(plain);
}

std::int32_t parseInteger(std::string_view text) {
    // Parsed straight into 32 bits, so 3000000000 is an error and does not wrap.
    if (const auto number = parseWhole<std::int32_t>(trim(text))) return *number;
    throw EConvertError{fmt::format("'{}' is not a valid integer value", text)};
}

double parseFloat(std::string_view text, const FormatSettings& settings) {
    if (const auto number = tryParseFloat(text, settings)) return *number;
    throw EConvertError{fmt::format("'{}' is not a valid floating point value", text)};
}

} // namespace talvoren
