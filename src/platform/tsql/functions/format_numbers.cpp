/*
 * Writes a number as text by a .NET format. formatNumber sends a letter with up to two digits to
 * standard, and anything else to custom, which picks a section of the picture and has pictured
 * fill it. Most paths go through digitsOf, which rounds the magnitude and keeps the sign apart, so
 * that grouping, padding and patterns work on bare digits and the sign is added last. Integers
 * also travel as whole, because a double cannot hold every 64-bit value.
 */
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/functions/format.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

// FORMAT of a number, as .NET writes one: the standard formats C, D, E, F, G, N, P and X, or a picture of 0, #, the
// point, commas and literals, in up to three sections for positive, negative and zero.

namespace talvoren::tsql {
namespace {

// The text of a magnitude, split at the point. The fraction is empty if no decimals were asked
// for.
struct Digits {
    std::string whole;
    std::string fraction;
    bool negative = false;
};

/// Half away from zero, as .NET rounds; a number that rounds to zero has no sign.
Digits digitsOf(double number, int decimals) {
    const auto text = fixedText(std::abs(number), decimals);
    const auto point = text.find('.');
    Digits digits{text.substr(0, point), point == std::string::npos ? "" : text.substr(point + 1)};
    // Looks at the rounded text and not at the number: -0.004 with two decimals is 0.00 and loses
    // its sign, while -0.006 is 0.01 and keeps it.
    digits.negative = number < 0 && text.find_first_not_of("0.") != std::string::npos;
    return digits;
}

std::string grouped(std::string whole, char separator) {
    // Works from the right, so that an insertion does not shift the places still to come. Stopping
    // above 0 keeps a separator off the front: 123456 gets one at 3 only. The index is signed
    // because a text shorter than three digits starts below zero.
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), 1, separator);
    return whole;
}

std::string joined(const Digits& digits, bool withGroups, const Culture& culture) {
    auto text = withGroups ? grouped(digits.whole, culture.groupSeparator) : digits.whole;
    // The separator is written only with digits behind it.
    if (!digits.fraction.empty()) text += culture.decimalSeparator + digits.fraction;
    return text;
}

std::string withSign(const Digits& digits, std::string text) {
    if (digits.negative) text.insert(text.begin(), '-');
    return text;
}

// The exponent comes with at least two digits and is taken apart to be written with a sign and at
// least three: 1234.5 with two decimals goes from 1.23e+03 to 1.23E+003. The letter keeps the case
// that the caller gave.
std::string scientific(double number, int decimals, char letter, const Culture& culture) {
    auto text = fmt::format("{:.{}e}", std::abs(number), decimals);
    const auto e = text.find('e');
    auto mantissa = text.substr(0, e);
    if (const auto point = mantissa.find('.'); point != std::string::npos) mantissa[point] = culture.decimalSeparator;
    const int exponent = std::stoi(text.substr(e + 1));
    return fmt::format("{}{}{}{}{:03}", number < 0 ? "-" : "", mantissa, letter, exponent < 0 ? '-' : '+',
                       std::abs(exponent));
}

/// What an integer's bits are in the width of its type, for X.
std::uint64_t bitsOf(std::int64_t number, SqlType type) {
    const auto width = type.kind == TypeKind::tinyInt    ? 8
                       : type.kind == TypeKind::smallInt ? 16
                       : type.kind == TypeKind::integer  ? 32
                                                         : 64;
    // The conversion to unsigned gives two's complement, and the mask drops the sign bits above
    // the type's width: -1 as a SMALLINT is FFFF. A width of 64 is kept out of the shift, which
    // would be undefined.
    const auto bits = static_cast<std::uint64_t>(number);
    return width == 64 ? bits : bits & ((std::uint64_t{1} << width) - 1);
}

// An integer is written from whole, exactly; a decimal with all the places of its scale, so 1.5 of
// scale 3 is 1.500.
std::string general(const FormattedValue& value, const Culture& culture) {
    if (value.type.isInteger()) return std::to_string(value.whole);
    if (value.type.family() == Family::decimal) {
        const auto digits = digitsOf(value.number, value.type.scale);
        return withSign(digits, joined(digits, false, culture));
    }
    auto text = floatToText(value.number);
    std::ranges::replace(text, '.', culture.decimalSeparator);
    return text;
}

// Without a precision each letter uses its own default. Nothing is returned for an unknown letter,
// or for D and X on a type that is not an integer.
std::optional<std::string> standard(const FormattedValue& value, char letter, std::optional<int> precision,
                                    const Culture& culture) {
    const auto number = value.number;
    const bool integer = value.type.isInteger();
    switch (upperAscii(letter)) {
    case 'C': {
        const auto digits = digitsOf(number, precision.value_or(2));
        // The pattern places the sign, so withSign is not used. It is chosen after rounding, so an
        // amount that rounds to zero takes the positive one.
        return replaceFirst(digits.negative ? culture.negativeCurrencyPattern : culture.currencyPattern, "n",
                            joined(digits, true, culture));
    }
    case 'D':
        if (!integer) return std::nullopt;
        // The zeros go in before the sign, so D5 writes -42 as -00042. The sign is read from
        // number and the digits from whole, so the two must agree.
        return withSign(digitsOf(number, 0), PadLeft(std::to_string(value.whole < 0 ? -value.whole : value.whole),
                                                     precision.value_or(1), '0'));
    case 'E': return scientific(number, precision.value_or(6), letter, culture);
    case 'F': {
        const auto digits = digitsOf(number, precision.value_or(integer ? 0 : 2));
        return withSign(digits, joined(digits, false, culture));
    }
    case 'G': return general(value, culture);
    case 'N': {
        const auto digits = digitsOf(number, precision.value_or(2));
        return withSign(digits, joined(digits, true, culture));
    }
    case 'P': {
        // Multiplied before rounding, so that the precision counts places of the percentage:
        // 0.1234 with P1 is 12.3.
        const auto digits = digitsOf(number * 100, precision.value_or(2));
        return withSign(digits, replaceFirst(culture.percentPattern, "n", joined(digits, true, culture)));
    }
    case 'X': {
        if (!integer) return std::nullopt;
        const auto bits = bitsOf(value.whole, value.type);
        const auto hex = letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
        return PadLeft(hex, precision.value_or(1), '0');
    }
    default: return std::nullopt;
    }
}

/// One section of a picture, taken apart.
struct Picture {
    /// The placeholders and literals before the point, and behind it.
    std::vector<std::string> whole;
    // An entry is a bare 0 or #, or a literal marked by a leading quote.
    std::vector<std::string> fraction;
    bool point = false;
    bool groups = false;
    // Each percent sign multiplies the number by 100 once more.
    int percents = 0;
};

/// Quotes and backslashes make literals; 0 and # are placeholders.
Picture pictureOf(std::string_view section) {
    Picture picture;
    bool digitSeen = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        // Chosen anew for each character, as the point moves the rest of the section to the
        // fraction.
        auto& part = picture.point ? picture.fraction : picture.whole;
        const char c = section[i];
        if (c == '0' || c == '#') {
            part.emplace_back(1, c);
            digitSeen = true;
        } else if (c == '.' && !picture.point) {
            picture.point = true;
        } else if (c == ',' && digitSeen && !picture.point) {
            picture.groups = true;
        } else if (c == '\'' || c == '"') {
            const auto end = std::min(section.find(c, i + 1), section.size());
            // The leading quote keeps a literal 0 or # from passing for a placeholder, since
            // isPlaceholder compares the whole entry.
            part.emplace_back("'" + std::string{section.substr(i + 1, end - i - 1)});
            i = end;
        } else if (c == '\\' && i + 1 < section.size()) {
            part.emplace_back("'" + std::string{section.substr(++i, 1)});
        } else {
            // A percent sign both scales the number and is written where it stands.
            if (c == '%') ++picture.percents;
            part.emplace_back("'" + std::string{c});
        }
    }
    return picture;
}

bool isPlaceholder(const std::string& part) {
    return part == "0" || part == "#";
}

/// The digits fill the placeholders from the right, and the first placeholder takes those that are left.
std::string wholeText(const Picture& picture, const std::string& digits, const Culture& culture) {
    const auto placeholders = std::ranges::count_if(picture.whole, isPlaceholder);
    const auto firstZero = std::ranges::find(picture.whole, "0");
    // From the leftmost 0 on, every placeholder must show a digit, even a #: the picture #0##
    // needs three, so 5 becomes 005.
    const auto least =
        firstZero == picture.whole.end() ? 0 : std::count_if(firstZero, picture.whole.end(), isPlaceholder);
    // A zero has no digits of its own, so # writes nothing for it and only a 0 in the picture
    // brings it back.
    auto rest = digits == "0" ? std::string{} : digits;
    rest = PadLeft(rest, static_cast<int>(least), '0');
    // Grouped after the padding, so that the added zeros are parted too: 7 in 0,000 is 0,007.
    if (picture.groups) rest = grouped(rest, culture.groupSeparator);
    std::string text;
    auto seen = 0;
    // Goes backwards, adding at the front. With 12345 in 00-00, the last two placeholders take 5
    // and 4, the next takes 3 and the first takes the remaining 12, which gives 123-45.
    for (auto part = picture.whole.rbegin(); part != picture.whole.rend(); ++part) {
        if (!isPlaceholder(*part)) {
            text.insert(0, part->substr(1));
            continue;
        }
        if (++seen == placeholders) {
            text.insert(0, rest);
        } else if (!rest.empty()) {
            // Separators are already in the text when there are groups, so it is taken in one
            // piece and not digit by digit.
            const auto take = picture.groups ? rest.size() : 1;
            text.insert(0, rest.substr(rest.size() - take));
            rest.resize(rest.size() - take);
        }
    }
    return text;
}

std::string fractionText(const Picture& picture, std::string digits, const Culture& culture) {
    // Places up to the rightmost 0 must stay, and zeros beyond it are dropped: 0.5 in .00# comes
    // as 500 and leaves as 50.
    const auto lastZero = std::ranges::find(picture.fraction.rbegin(), picture.fraction.rend(), "0");
    const auto least = std::count_if(lastZero, picture.fraction.rend(), isPlaceholder);
    while (std::ssize(digits) > least && digits.ends_with('0')) digits.pop_back();
    std::string text;
    std::size_t used = 0;
    for (const auto& part : picture.fraction) {
        if (!isPlaceholder(part))
            text += part.substr(1);
        else if (used < digits.size())
            text += digits[used++];
    }
    // The point appears only if a digit was written, so 3 in 0.## is 3.
    return used == 0 ? text : culture.decimalSeparator + text;
}

std::string pictured(double number, std::string_view section, bool sign, const Culture& culture) {
    const auto picture = pictureOf(section);
    const auto decimals = std::ranges::count_if(picture.fraction, isPlaceholder);
    // The placeholders behind the point set the rounding, after the percent signs have scaled the
    // number: 0.1234 in 0.0% becomes 12.3%.
    const auto digits = digitsOf(number * std::pow(100, picture.percents), static_cast<int>(decimals));
    const auto text = wholeText(picture, digits.whole, culture) + fractionText(picture, digits.fraction, culture);
    return sign ? withSign(digits, text) : text;
}

/// Parted by semicolons outside quotes; a quote that is not closed runs to the end.
std::vector<std::string_view> sectionsOf(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '\'' || format[i] == '"')
            i = std::min(format.find(format[i], i + 1), format.size());
        else if (format[i] == '\\')
            ++i;
        else if (format[i] == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even if it is empty, so there is always a first one for custom to
    // use.
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

// A negative number in its own section loses its sign, as that section brings its own marks: -5 in
// 0;(0) is (5). If the second section is empty, the first one serves and the sign is written.
std::string custom(double number, std::string_view format, const Culture& culture) {
    const auto sections = sectionsOf(format);
    if (number < 0 && sections.size() > 1 && !sections[1].empty())
        return pictured(-number, sections[1], false, culture);
    if (number == 0 && sections.size() > 2) return pictured(number, sections[2], false, culture);
    return pictured(number, sections[0], true, culture);
}

} // namespace

std::optional<std::string> formatNumber(const FormattedValue& value, std::string_view format, const Culture& culture) {
    // N, N2 and D10 have this shape. A lone letter that standard does not know is refused and not
    // read as a picture.
    const bool standardShape = !format.empty() && format.size() <= 3 && isAsciiLetter(format[0]) &&
                               std::ranges::all_of(format.substr(1), isDigit);
    if (!standardShape) return custom(value.number, format, culture);
    // At most two digits are left here, so stoi can neither fail nor overflow.
    const auto precision = format.size() > 1 ? std::optional{std::stoi(std::string{format.substr(1)})} : std::nullopt;
    return standard(value, format[0], precision, culture);
}

} // namespace talvoren::tsql
