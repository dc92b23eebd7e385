/*
 * Turns a number into text by a spreadsheet number format, in two stages. The constructor of
 * NumberFormat splits the format into sections, lets the first one decide between General, a date
 * and digit patterns, and keeps the outcome in a shared constant Parsed. The call operator then
 * picks a section by the number's sign and builds the text, or hands a date to the date formatter.
 * The length bound in widest repeats that choice of section and the layout of formatDigits, so a
 * change to either must be made there too.
 */
#include "platform/sheets/number_format.hpp"

#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace talvoren::sheets {
namespace {

/// The sections of a format, split at semicolons outside quotes.
std::vector<std::string> sections(std::string_view format) {
    // One part exists from the start, so callers may take the front without a check: an empty
    // format gives one empty section. "0;;" gives three, the last two empty.
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '"') quoted = !quoted;
        // An escaped character is copied together with its backslash and skipped, so an escaped
        // semicolon does not split and an escaped quote does not open quoted text. A backslash at
        // the very end is copied as it is.
        if (c == '\\' && i + 1 < format.size()) {
            parts.back() += format.substr(i, 2);
            ++i;
            continue;
        }
        if (c == ';' && !quoted) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

bool isGeneral(std::string_view section) {
    return section.empty() || sameText(section, "General");
}

/// Date letters outside quotes and escapes.
bool hasDateLetters(std::string_view section) {
    // In 0 "d" the letter is quoted and the format stays numeric; in dd.mm the first letter
    // settles it.
    bool quoted = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = lowerAscii(section[i]);
        if (section[i] == '"')
            quoted = !quoted;
        else if (section[i] == '\\')
            ++i;
        else if (!quoted && (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 's'))
            return true;
    }
    return false;
}

/// Escapes become quoted text, which the date formatter copies.
std::string dateMask(std::string_view section) {
    // The mask dd\.mm becomes dd"."mm.
    std::string mask;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (section[i] == '\\' && i + 1 < section.size()) {
            mask += '"';
            mask += section[++i];
            mask += '"';
        } else {
            mask += section[i];
        }
    }
    return mask;
}

// What one section says about digits. For #,##0.0# "kg" the suffix is " kg", integerZeros is 1,
// decimalZeros is 1, decimalPlaces is 2, and grouped and point are set.
struct DigitPattern {
    std::string prefix;
    std::string suffix;
    // Least number of digits before the point; a question mark counts as a zero does.
    int integerZeros = 0;
    int decimalZeros = 0;
    int decimalPlaces = 0;
    bool grouped = false;
    bool point = false;
    bool percent = false;
};

bool isPlaceholder(char c) {
    return c == '0' || c == '#' || c == '?';
}

/// The literal text of a format piece: quotes and escapes removed.
std::string literalText(std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] == '"') continue;
        // The character after a backslash is taken whatever it is, so an escaped quote survives
        // the removal of quotes above.
        if (piece[i] == '\\' && i + 1 < piece.size()) ++i;
        text += piece[i];
    }
    return text;
}

/// The run of placeholders, commas and points, and the text around it.
DigitPattern parsePattern(std::string_view section) {
    // A point starts the run only when a placeholder follows it: .00 starts at its point, while
    // the point in "Nr. 0" stays in the prefix.
    std::size_t first = std::string_view::npos;
    bool quoted = false;
    for (std::size_t i = 0; i < section.size() && first == std::string_view::npos; ++i) {
        if (section[i] == '"')
            quoted = !quoted;
        else if (section[i] == '\\')
            ++i;
        else if (!quoted && (isPlaceholder(section[i]) ||
                             (section[i] == '.' && i + 1 < section.size() && isPlaceholder(section[i + 1]))))
            first = i;
    }
    DigitPattern pattern;
    // A section of text alone. As the zero section, "-" shows just the dash: the single 0 is
    // stripped in formatDigits and no zeros are asked for.
    if (first == std::string_view::npos) {
        pattern.prefix = literalText(section);
        pattern.percent = pattern.prefix.find('%') != std::string::npos;
        return pattern;
    }
    // The run ends at the first other character. Whatever follows is literal, even further
    // placeholders.
    std::size_t last = first;
    for (; last < section.size() && (isPlaceholder(section[last]) || section[last] == ',' || section[last] == '.');
         ++last) {
        const char c = section[last];
        if (c == '.')
            pattern.point = true;
        else if (c == ',')
            pattern.grouped = pattern.grouped || !pattern.point;
        else if (pattern.point)
            ++pattern.decimalPlaces, pattern.decimalZeros += c != '#' ? 1 : 0;
        else
            pattern.integerZeros += c != '#' ? 1 : 0;
    }
    pattern.prefix = literalText(section.substr(0, first));
    pattern.suffix = literalText(section.substr(last));
    pattern.percent = (pattern.prefix + pattern.suffix).find('%') != std::string::npos;
    return pattern;
}

// Works on the absolute value; a sign is the caller's business. With 0% the number 0.25 becomes 25
// and the suffix adds the percent sign.
std::string formatDigits(const DigitPattern& pattern, double number, const FormatSettings& settings) {
    if (pattern.percent) number *= 100;
    const std::string fixed = fixedText(std::fabs(number), pattern.decimalPlaces);
    const std::string_view digits{fixed};
    const auto point = std::min(digits.find('.'), digits.size());
    auto whole = digits.substr(0, point);
    auto fraction = point < digits.size() ? digits.substr(point + 1) : std::string_view{};
    // Zeros go from the end until only the required places are left: 2.50 under 0.0# shows 2.5,
    // and 2.00 shows 2.0.
    while (static_cast<int>(fraction.size()) > pattern.decimalZeros && !fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    // Leading zeros all go, and the pattern then puts back what it asks for: 0.5 shows .5 under
    // #.0 but 0.5 under 0.0, and 7 under 000 gets two zeros in front.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const auto zeros = static_cast<std::size_t>(std::max(pattern.integerZeros - static_cast<int>(whole.size()), 0));
    const auto wholeDigits = zeros + whole.size();

    // Built in one text: a column of numbers formats each of its cells.
    std::string text;
    text.reserve(pattern.prefix.size() + wholeDigits * 4 / 3 + fraction.size() + pattern.suffix.size() + 2);
    text += pattern.prefix;
    for (std::size_t at = 0; at < wholeDigits; ++at) {
        // Separators are placed by the digits still to come, padding zeros included: for 1234567
        // they fall before the second and the fifth digit, giving 1,234,567.
        if (pattern.grouped && at > 0 && (wholeDigits - at) % 3 == 0) text += settings.thousandSeparator;
        text += at < zeros ? '0' : whole[at - zeros];
    }
    if (pattern.point) text.append(1, settings.decimalSeparator).append(fraction);
    return text += pattern.suffix;
}

std::string general(double number, const FormatSettings& settings) {
    return floatToText(number, settings);
}

} // namespace

// One of three states holds: general is set, dateMask has text, or sections holds at least one
// pattern. The code that shows a number tests them in this order.
struct NumberFormat::Parsed {
    bool general = false;
    std::string dateMask; ///< Empty unless the format shows a date.
    std::vector<DigitPattern> sections;
};

NumberFormat::NumberFormat(std::string_view format) {
    auto parsed = std::make_shared<Parsed>();
    const auto parts = sections(format);
    if (isGeneral(parts.front()))
        parsed->general = true;
    else if (hasDateLetters(parts.front()))
        parsed->dateMask = dateMask(parts.front());
    else
        for (const auto& part : parts) parsed->sections.push_back(parsePattern(part));
    // Nothing changes the parsed data after this, so copies of a NumberFormat can share it.
    parsed_ = std::move(parsed);
}

bool NumberFormat::isDate() const {
    return !parsed_->dateMask.empty();
}

std::string NumberFormat::operator()(double number, const FormatSettings& settings) const {
    const auto& parsed = *parsed_;
    // The comparison also catches negative zero, which shows as a plain 0.
    if (parsed.general) return number == 0 ? "0" : general(number, settings);
    if (isDate()) return formatDateTime(parsed.dateMask, DateTime{number}, settings);
    const auto& patterns = parsed.sections;
    // The second section draws the negative number without a minus, as it brings its own mark: -5
    // under 0;(0) shows (5).
    if (number < 0 && patterns.size() >= 2) return formatDigits(patterns[1], number, settings);
    if (number == 0 && patterns.size() >= 3) return formatDigits(patterns[2], number, settings);
    // The first section serves positive numbers and any sign or zero that has no section of its
    // own. Here -0.4 under 0 gives 0, and -5 gives -5.
    auto text = formatDigits(patterns.front(), number, settings);
    // A negative number rounded to nothing shows no sign.
    const bool anyDigit = text.find_first_of("123456789") != std::string::npos;
    return number < 0 && anyDigit ? "-" + text : text;
}

std::optional<std::size_t> NumberFormat::widest(double number) const {
    const auto& parsed = *parsed_;
    if (parsed.general || isDate()) return std::nullopt;
    const auto& patterns = parsed.sections;
    const auto* pattern = &patterns.front();
    // Mirrors the call operator: a minus is counted only where the first section has to show a
    // negative number.
    bool sign = number < 0;
    if (number < 0 && patterns.size() >= 2)
        pattern = &patterns[1], sign = false;
    else if (number == 0 && patterns.size() >= 3)
        pattern = &patterns[2];
    // Rounding may carry into one more digit: a little more than the number still bounds its digits.
    constexpr std::array<double, 16> tenths{1,    1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                            1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
    const auto places = static_cast<std::size_t>(pattern->decimalPlaces);
    // Half a unit of the last place is added, as rounding may do. For 9.96 under 0.0 this gives
    // just over 10, so two whole digits are counted and the bound is 4, the length of 10.0.
    const double size = std::fabs(number) * (pattern->percent ? 100 : 1) * (1 + 1e-9) +
                        0.5 * (places < tenths.size() ? tenths[places] : std::pow(10.0, -pattern->decimalPlaces));
    // Written as a negation so that NaN ends here too. Below the limit the cast to a 64-bit
    // integer is well defined.
    if (!(size < 1e15)) return std::nullopt;
    std::size_t digits = 1;
    for (auto whole = static_cast<std::uint64_t>(size); whole >= 10; whole /= 10) ++digits;
    digits = std::max(digits, static_cast<std::size_t>(pattern->integerZeros));
    // A byte of the literal texts is at most a character.
    auto length = pattern->prefix.size() + digits + pattern->suffix.size() + (sign ? 1 : 0);
    // Seven digits take (7 - 1) / 3 = 2 separators, each counted as one character.
    if (pattern->grouped) length += (digits - 1) / 3;
    // All decimal places count, though formatDigits may drop trailing zeros: this is an upper
    // bound, not the exact length.
    if (pattern->point) length += 1 + static_cast<std::size_t>(pattern->decimalPlaces);
    return length;
}

bool IsDateFormat(std::string_view format) {
    return NumberFormat{format}.isDate();
}

std::string FormatNumber(std::string_view format, double number, const FormatSettings& settings) {
    return NumberFormat{format}(number, settings);
}

} // namespace talvoren::sheets
