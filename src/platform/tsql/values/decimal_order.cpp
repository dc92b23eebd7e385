/*
 * Orders decimals straight from their texts, without turning them into units, so the number of
 * digits has no limit. numeralOf checks a text and reduces it to a sign, an exponent and views of
 * its digits; compareDecimalTexts then decides by validity, sign, exponent and digits, in that
 * order. Texts that write the same number differently, such as "1.50" and "1.5", compare equal.
 */
#include "platform/tsql/values/decimal.hpp"

#include <algorithm>
#include <cctype>
#include <compare>

namespace talvoren::tsql {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A number as ±0.DIGITS × 10^exponent, with the digits of `whole` followed by those of `fraction` and no zero
/// before the first of them. Reading a text does not copy it, as a collation compares often.
struct Numeral {
    // Stays false for a text that is no number. The views below point into the text that was read,
    // which must outlive the Numeral.
    bool valid = false;
    int sign = 0; ///< 0 for zero.
    long exponent = 0;
    std::string_view whole;
    std::string_view fraction;

    char digit(std::size_t at) const {
        if (at < whole.size()) return whole[at];
        at -= whole.size();
        // Zeros follow past the end, so "100" and "1e2" have the same digits although one stores
        // three and the other one.
        return at < fraction.size() ? fraction[at] : '0';
    }
    std::size_t digits() const { return whole.size() + fraction.size(); }
};

// Takes the leading digits off `text` itself, so the caller goes on at the first character behind
// them.
std::string_view digitsFrom(std::string_view& text) {
    const auto end = static_cast<std::size_t>(std::ranges::find_if_not(text, isDigit) - text.begin());
    const auto digits = text.substr(0, end);
    text.remove_prefix(end);
    return digits;
}

/// "-12.50", "1.0e+20", " 3 ": what SQLite and the engine write for a decimal.
Numeral numeralOf(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Numeral numeral;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    numeral.whole = digitsFrom(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        numeral.fraction = digitsFrom(text);
    }
    if (numeral.whole.empty() && numeral.fraction.empty()) return {};
    long exponent = 0;
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        const bool down = text.starts_with('-');
        if (down || text.starts_with('+')) text.remove_prefix(1);
        const auto digits = digitsFrom(text);
        // Six digits at most keep the exponent well within a long, also where that has 32 bits.
        if (digits.empty() || digits.size() > 6) return {};
        for (const char c : digits) exponent = exponent * 10 + (c - '0');
        if (down) exponent = -exponent;
    }
    if (!text.empty()) return {};
    numeral.valid = true;

    // For all zeros the search gives npos, which the minimum turns into the whole length.
    numeral.whole.remove_prefix(std::min(numeral.whole.find_first_not_of('0'), numeral.whole.size()));
    if (numeral.whole.empty()) {
        const auto zeros = std::min(numeral.fraction.find_first_not_of('0'), numeral.fraction.size());
        numeral.fraction.remove_prefix(zeros);
        // Each zero dropped behind the point lowers the exponent: "0.0012" keeps "12" with
        // exponent -2, that is 0.12 * 10^-2.
        exponent -= static_cast<long>(zeros);
    }
    const auto last = numeral.fraction.find_last_not_of('0');
    numeral.fraction = last == std::string_view::npos ? std::string_view{} : numeral.fraction.substr(0, last + 1);
    // Zero keeps sign 0 and exponent 0 however it was written, so "-0.00" equals "0".
    if (numeral.digits() == 0) return numeral;
    numeral.sign = negative ? -1 : 1;
    numeral.exponent = exponent + static_cast<long>(numeral.whole.size());
    return numeral;
}

/// Of two numbers of the same sign, as if both were positive.
int compareMagnitudes(const Numeral& a, const Numeral& b) {
    // Neither number starts with a zero digit, so the greater exponent alone decides: 99.5 has 2
    // and 100 has 3.
    if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
    const auto digits = std::max(a.digits(), b.digits());
    for (std::size_t at = 0; at < digits; ++at)
        if (const auto x = a.digit(at), y = b.digit(at); x != y) return x < y ? -1 : 1;
    return 0;
}

int compareBytes(std::string_view a, std::string_view b) {
    const auto order = a <=> b;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

int compareDecimalTexts(std::string_view a, std::string_view b) {
    const auto x = numeralOf(a);
    const auto y = numeralOf(b);
    // Two texts that are no numbers are ordered by their bytes, which keeps the order consistent
    // among them.
    if (!x.valid || !y.valid) return x.valid == y.valid ? compareBytes(a, b) : x.valid ? -1 : 1;
    if (x.sign != y.sign) return x.sign < y.sign ? -1 : 1;
    // The sign turns the order round for negative numbers: -2 comes before -1.
    return x.sign * compareMagnitudes(x, y);
}

} // namespace talvoren::tsql
