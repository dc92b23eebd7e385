/*
 * Turns a value of one SQL type into a value of another, with SQL Server's errors where the types
 * or the value forbid it. convert() is the centre: it deals with columns of units, NULL and short
 * texts first, checks the pair of types, and then lets the target's family choose the path. Each
 * path has two steps, one that reads the source into a text, bytes, a number or ticks, and one
 * that fits the result to the target's size, scale or range. assign() wraps convert() for columns,
 * and the questions about types alone can be asked without a value. No state is kept between
 * calls.
 */
#include "platform/tsql/values/convert.hpp"

#include "platform/base/collation.hpp"
#include "platform/base/numbers.hpp"
#include "platform/tsql/syntax/numerals.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/zoned.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode typeClash{"22018", 206};
constexpr ErrorCode implicitNotAllowed{"42000", 257};
constexpr ErrorCode explicitNotAllowed{"22018", 529};
constexpr ErrorCode badDate{"22007", 241};
constexpr ErrorCode noSuchDate{"22007", 242};
constexpr ErrorCode integerTooWide{"22003", 220};
constexpr ErrorCode badInteger{"22018", 245};
constexpr ErrorCode badNumber{"42000", 8114};
constexpr ErrorCode badIdentifier{"42000", 8169};
constexpr ErrorCode wouldBeTruncated{"22001", 8152};
constexpr ErrorCode truncatedInColumn{"22001", 2628};

// A double, so that dividing by it keeps the part of a day and multiplying by it takes one.
constexpr auto millisecondsPerDay = static_cast<double>(DateTime::millisecondsPerDay);

// byCast stands for pairs that CAST and CONVERT accept while an implicit conversion or an
// assignment is refused.
enum class Allowed { never, byCast, always };

// The first rule that matches decides, so the order matters: each later test may count on the
// earlier pairs being gone. It looks at the types alone and never at a value.
Allowed allowed(SqlType from, SqlType to) {
    const auto either = [&](auto test) { return test(from) || test(to); };
    const auto isKind = [](TypeKind kind) { return [kind](SqlType type) { return type.kind == kind; }; };
    // A time has no date, and a date no time.
    if (from.kind != to.kind && either(isKind(TypeKind::time)) && either(isKind(TypeKind::date))) return Allowed::never;
    if (from.kind == TypeKind::null || from.family() == to.family()) return Allowed::always;
    if (from.isDateTime() && to.isDateTime()) return Allowed::always;
    // An offset type goes with texts and the other date types in both directions, and with nothing
    // else.
    if (either([](SqlType type) { return type.isZoned(); })) {
        const auto other = from.isZoned() ? to : from;
        return other.isText() || other.isDateTime() ? Allowed::always : Allowed::never;
    }
    // Text to VARBINARY needs a CAST, while the way back, from binary to text, is free by the next
    // rule.
    if (from.isText() && to.family() == Family::binary)
        return to.kind == TypeKind::image ? Allowed::always : Allowed::byCast;
    if (either([](SqlType type) { return type.family() == Family::binary; }))
        return from.isInteger() || to.isInteger() || to.isText() ? Allowed::always : Allowed::never;
    // A range over the enumerators, so it depends on their order in TypeKind. Pairs within one
    // family have left above, so this refuses these kinds against numbers and dates, not against
    // other texts.
    if (either([](SqlType type) { return type.kind >= TypeKind::uniqueIdentifier && type.kind <= TypeKind::nText; }))
        return Allowed::never;
    if (either([](SqlType type) { return type.isText(); })) return Allowed::always;
    // Numbers are days only for DATETIME and SMALLDATETIME.
    const auto takesNoNumber = [](SqlType type) {
        return type.isDateTime() && type.kind != TypeKind::dateTime && type.kind != TypeKind::smallDateTime;
    };
    if (either(takesNoNumber)) return Allowed::never;
    // What is left is a pair of numbers, or a number with DATETIME or SMALLDATETIME. A number
    // becomes a date freely, but a date becomes a number by CAST alone.
    return from.isDateTime() ? Allowed::byCast : Allowed::always;
}

bool isPadded(SqlType type) {
    return type.kind == TypeKind::character || type.kind == TypeKind::nChar || type.kind == TypeKind::binary;
}

/// Most of what a statement writes: a text that needs no look at its characters.
db::Error truncationError() {
    return serverError(wouldBeTruncated, "String or binary data would be truncated.");
}

// Cuts or pads a text to the size of its type, which counts characters while text.size() counts
// bytes. A text whose bytes fit has no more characters than that, so only longer ones are measured
// for a cut.
std::string sizedText(std::string text, SqlType to, Conversion how) {
    if (to.size == SqlType::unlimited) return text;
    if (std::cmp_greater(text.size(), to.size)) {
        const auto kept = byteCount(text, to.size);
        // Losing blanks is no error for a column: 'ab   ' into VARCHAR(3) keeps 3 bytes, its text
        // without blanks has 2, and 'ab ' is stored. 'abcd' has 4 and throws.
        if (how == Conversion::assignment && withoutTrailingBlanks(text).size() > kept) throw truncationError();
        text.resize(kept);
    }
    if (!isPadded(to)) return text;
    // Padded where it stands: most texts for a CHAR already have its length, and need no copy.
    const int length = textLength(text);
    if (length < to.size) text.append(static_cast<std::size_t>(to.size - length), ' ');
    return text;
}

// Bytes have no blanks that could be lost quietly, so an assignment refuses any that are too long.
// Other conversions cut the end, and resize() fills a BINARY with zero bytes behind the value:
// 0x0102 as BINARY(4) is 0x01020000.
Bytes sizedBytes(Bytes bytes, SqlType to, Conversion how) {
    if (to.size == SqlType::unlimited) return bytes;
    const auto size = static_cast<std::size_t>(to.size);
    if (bytes.size() > size && how == Conversion::assignment) throw truncationError();
    if (bytes.size() > size || isPadded(to)) bytes.resize(size);
    return bytes;
}

// Takes the 36 characters with or without braces around them, and gives them back in upper case
// without braces. equal() also compares the lengths, so a shorter or longer text fails like a
// wrong character does.
std::string identifierText(std::string_view text) {
    constexpr std::string_view shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
    const auto fits = [](char given, char wanted) {
        return wanted == '-' ? given == '-' : std::isxdigit(static_cast<unsigned char>(given)) != 0;
    };
    if (!std::ranges::equal(text, shape, fits))
        throw serverError(badIdentifier,
                          "Conversion failed when converting from a character string to uniqueidentifier.");
    return upperAscii(text);
}

/// Six digits unless the style asks for 8 or 16, and three digits in an exponent.
std::string floatText(double number, int style) {
    auto text = style == 1   ? fmt::format("{:.7e}", number)
                : style == 2 ? fmt::format("{:.15e}", number)
                             : fmt::format("{:g}", number);
    // fmt writes at least two digits of an exponent, so an 'e' fourth from the end means exactly
    // two: "1e+20" becomes "1e+020". With "1e+100" that place holds the sign, and the text stays.
    if (text.size() > 4 && text[text.size() - 4] == 'e') text.insert(text.size() - 2, "0");
    return text;
}

/// All the decimals of the scale, and no more.
std::string decimalDigits(const db::Value& number, int scale) {
    const auto exact = decimalOf(number, scale);
    // Where rescaled() gives nothing, the number is written with the scale it has.
    return decimalText(rescaled(exact, scale).value_or(exact));
}

/// With commas between thousands.
std::string grouped(std::string digits) {
    constexpr std::size_t groupSize = 3;
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Goes from the decimal point, or the end, to the left, so an insertion never moves a place
    // still to come. "-1234567.89" becomes "-1234,567.89" and then "-1,234,567.89"; `first` keeps
    // a comma from following the minus directly.
    for (auto end = std::min(digits.find('.'), digits.size()); end > first + groupSize; end -= groupSize)
        digits.insert(end - groupSize, 1, ',');
    return digits;
}

// Style 1 has commas and two decimals, style 2 all the decimals of MONEY without commas, and any
// other style two decimals without commas.
std::string moneyText(const db::Value& number, int style) {
    constexpr int shownDecimals = 2;
    return style == 1 ? grouped(decimalDigits(number, shownDecimals))
                      : decimalDigits(number, style == 2 ? moneyType.scale : shownDecimals);
}

std::string numberText(const db::Value& number, SqlType from, SqlType to, int style) {
    auto text = from.isInteger()                    ? std::to_string(std::get<std::int64_t>(number))
                : from.family() == Family::floating ? floatText(numberOf(number), style)
                : from.kind == TypeKind::decimal    ? decimalDigits(number, from.scale)
                                                    : moneyText(number, style);
    // Digits are never cut, since a shorter number would be another number: 12345 into VARCHAR(3)
    // is an overflow error, where a text would lose its end.
    if (to.size != SqlType::unlimited && std::cmp_greater(text.size(), to.size)) throw overflowError(to);
    return text;
}

/// A value of a date type in ticks, a DATETIME's thirds of a hundredth as near as ticks come to them.
std::int64_t exactTicksOf(const db::Value& value, SqlType type) {
    const auto* date = std::get_if<DateTime>(&value);
    return date && type.kind == TypeKind::dateTime ? exactTicks(*date) : ticksOf(value);
}

// A DATETIME or SMALLDATETIME without a style falls through to formatServerDate(), which reads
// defaultStyle as style 0. The types with a fraction and DATE have ISO forms of their own for that
// case.
std::string dateText(const db::Value& date, SqlType from, int style) {
    constexpr int isoDateStyle = 23;
    const auto ticks = ticksOf(date);
    if (style == defaultStyle && from.hasFraction()) return formatFraction(ticks, from);
    if (style == defaultStyle && from.kind == TypeKind::date) return formatServerDate(ticks, isoDateStyle);
    // SQL Server puts a time on its own day 0.
    const auto moment = from.kind == TypeKind::time ? ticks + serverDayZeroTicks : ticks;
    return formatServerDate(moment, style, from.hasFraction() ? fractionDigits(from) : fractionDigits(dateTimeType));
}

/// ISO 8601 with the offset, or at UTC with a Z; any other style leaves the text as it is.
std::optional<std::string> zonedStyleText(std::string_view value, SqlType from, int style) {
    constexpr int isoStyle = 126;
    constexpr int utcStyle = 127;
    if (style != isoStyle && style != utcStyle) return std::nullopt;
    const auto moment = zonedOf(value);
    // The same moment in two forms: 10:00 at +03:00 is written as 07:00 with a Z by style 127, and
    // as 10:00 with its offset by style 126.
    if (style == utcStyle) return formatServerDate(moment.utcTicks(), style, from.size) + "Z";
    return formatServerDate(moment.local, style, from.size) + offsetText(moment.offsetMinutes);
}

// What the variant holds is asked before the type, because a text or bytes can be handed on
// without parsing. Taking the value by value lets a long text be moved out instead of copied.
std::string toText(db::Value value, SqlType from, SqlType to, int style) {
    // A column of long decimals keeps the text of each as SQLite or the engine wrote it: "10.0", "1.0e+20".
    if (auto* text = std::get_if<std::string>(&value); text && from.family() != Family::decimal) {
        if (from.isZoned())
            if (auto styled = zonedStyleText(*text, from, style)) return std::move(*styled);
        return std::move(*text);
    }
    // Each byte becomes one char of the text, not two hexadecimal digits: 0x41 is "A".
    if (const auto* bytes = std::get_if<Bytes>(&value)) return {bytes->begin(), bytes->end()};
    if (from.isDateTime()) return dateText(value, from, style);
    return numberText(value, from, to, style);
}

/// The most significant byte comes first.
Bytes integerBytes(std::int64_t number, SqlType from, SqlType to) {
    // BINARY takes its full size, VARBINARY no more than the integer's own length. An INT of 258
    // is 0x00000102 as VARBINARY(10) and 0x0102 as BINARY(2).
    const int own = systemType(from).length;
    Bytes bytes(static_cast<std::size_t>(isPadded(to)                    ? to.size
                                         : to.size == SqlType::unlimited ? own
                                                                         : std::min(own, to.size)));
    // Fills from the last byte to the front and stops at the integer's own length. The bytes
    // before it stay zero for a negative number too: an INT of -1 as BINARY(6) is 0x0000FFFFFFFF.
    for (int index = 0; index < own && std::cmp_less(index, bytes.size()); ++index)
        bytes[bytes.size() - 1 - static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(number >> (8 * index));
    return bytes;
}

// Reads the most significant byte first, the reverse of integerBytes(). Shifting drops all but the
// last eight bytes, and the narrow types keep just their own low bits without an error: 0x0102 is
// 258 as INT and 2 as TINYINT.
std::int64_t integerOfBytes(const Bytes& bytes, SqlType to) {
    std::uint64_t bits = 0;
    for (const auto byte : bytes) bits = bits << 8 | byte;
    switch (to.kind) {
    case TypeKind::tinyInt: return static_cast<std::uint8_t>(bits);
    case TypeKind::smallInt: return static_cast<std::int16_t>(bits);
    case TypeKind::integer: return static_cast<std::int32_t>(bits);
    default: return fitInteger(static_cast<std::int64_t>(bits), to);
    }
}

// allowed() lets nothing but texts, integers and other binaries come this far, so the last line
// can count on Bytes.
Bytes toBytes(db::Value value, SqlType from, SqlType to) {
    if (const auto* text = std::get_if<std::string>(&value)) return {text->begin(), text->end()};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return integerBytes(*number, from, to);
    return std::get<Bytes>(std::move(value));
}

std::int64_t parsedInteger(std::string_view text, SqlType from, SqlType to) {
    const auto digits = withoutTrailingBlanks(text);
    // A blank text is the number 0, not an error.
    if (digits.empty()) return 0;
    if (const auto number = tryParseInteger(digits)) return fitInteger(*number, to);
    // The words are tried after the digits and for BIT alone; the comparison's result becomes 1 or
    // 0.
    if (to.kind == TypeKind::bit && (sameText(digits, "true") || sameText(digits, "false")))
        return sameText(digits, "true");
    throw serverError(badInteger, fmt::format("Conversion failed when converting the {} value '{}' to data type {}.",
                                              from.name(), text, to.name()));
}

/// The number that money writes: without its currency's sign and the commas between thousands.
std::string moneyDigits(std::string_view text) {
    auto digits = trim(text);
    // The currency's sign is looked for behind a leading minus or plus, or at the very front.
    // "-$1,234.50" and "$-1,234.50" therefore both become "-1234.50".
    const auto signAt = digits.starts_with('-') || digits.starts_with('+') ? 1 : 0;
    for (const auto sign : numerals::currencySigns)
        if (std::string_view{digits}.substr(signAt).starts_with(sign)) digits.erase(signAt, sign.size());
    // Commas go wherever they stand, without a check that they part thousands: "1,2,3" is 123.
    std::erase(digits, ',');
    return digits;
}

double parsedNumber(std::string_view text, SqlType from, SqlType to) {
    // A blank text is 0 for a float or money. For a DECIMAL it goes on to the parser, which
    // decides whether there is an error.
    if (withoutTrailingBlanks(text).empty() && to.kind != TypeKind::decimal) return 0;
    const bool money = to.kind == TypeKind::money || to.kind == TypeKind::smallMoney;
    if (const auto number = money ? tryParseMoney(text) : tryParseFloat(text)) return *number;
    throw serverError(badNumber, fmt::format("Error converting data type {} to {}.", from.name(), to.name()));
}

// TINYINT and SMALLINT have an error of their own that names the value, as for 300 into a TINYINT.
// It has to be raised before fitInteger(), which serves the other types and the values in range.
std::int64_t narrowedInteger(std::int64_t number, SqlType to) {
    if ((to.kind == TypeKind::tinyInt && !std::in_range<std::uint8_t>(number)) ||
        (to.kind == TypeKind::smallInt && !std::in_range<std::int16_t>(number)))
        throw serverError(integerTooWide,
                          fmt::format("Arithmetic overflow error for data type {}, value = {}.", to.name(), number));
    return fitInteger(number, to);
}

/// The digits of a text exactly, where they are a plain number.
Decimal parsedDecimal(std::string_view text, SqlType from, SqlType to) {
    const bool money = to.kind != TypeKind::decimal;
    if (money && withoutTrailingBlanks(text).empty()) return {};
    const auto digits = money ? moneyDigits(text) : std::string{text};
    if (money && (digits.empty() || digits == "." || digits == "-" || digits == "+")) return {};
    // Exact digits are tried first. What parseDecimal() doesn't take goes by way of a double, or
    // ends in the error of parsedNumber().
    if (const auto number = parseDecimal(digits)) return *number;
    return decimalOf(parsedNumber(text, from, to), to.scale);
}

/// Money rounds to an integer; a decimal is cut.
std::int64_t wholeOf(Decimal number, SqlType from, SqlType to) {
    // A DECIMAL of 2.7 gives 2, and MONEY of 2.7 gives 3.
    const auto whole = from.kind == TypeKind::decimal ? truncated(number, 0) : rescaled(number, 0).value_or(number);
    // Units can be wider than 64 bits, so this has to come before the cast, which would otherwise
    // change the number silently.
    if (whole.units < INT64_MIN || whole.units > INT64_MAX) throw overflowError(to);
    return fitInteger(static_cast<std::int64_t>(whole.units), to);
}

// Tries the exact paths first and leaves the double for the end, since a double has some 15 digits
// and would change long decimals and large integers. The text of a DECIMAL is no text to parse
// here: it passes by to decimalOf().
db::Value toNumber(const db::Value& value, SqlType from, SqlType to) {
    if (const auto* whole = std::get_if<std::int64_t>(&value); whole && to.isInteger())
        return narrowedInteger(*whole, to);
    if (const auto* bytes = std::get_if<Bytes>(&value)) return integerOfBytes(*bytes, to);
    if (const auto* text = std::get_if<std::string>(&value); text && from.family() != Family::decimal) {
        if (to.isInteger()) return parsedInteger(*text, from, to);
        if (to.family() == Family::decimal) return fitDecimal(parsedDecimal(*text, from, to), to);
        return fitNumber(parsedNumber(*text, from, to), to);
    }
    // Exactly, unless it becomes a float or a bit, which the double below serves.
    const bool exact = to.family() == Family::decimal || (to.isInteger() && to.kind != TypeKind::bit);
    if (exact && (from.family() == Family::decimal || from.isInteger())) {
        const auto number = decimalOf(value, from.scale);
        if (to.family() == Family::decimal) return fitDecimal(number, to);
        return wholeOf(number, from, to);
    }

    const auto* date = std::get_if<DateTime>(&value);
    const double number =
        date ? static_cast<double>(date->milliseconds() - serverDayZero) / millisecondsPerDay : numberOf(value);
    // Dates and money round to an integer; decimals and floats are cut.
    const bool rounds = date || from.kind == TypeKind::money || from.kind == TypeKind::smallMoney;
    // Noon of 2 January 1900 is 1.5 days from SQL Server's day 0 and becomes the integer 2. A BIT
    // gets the number unrounded, so that 0.4 doesn't turn into 0 on the way.
    return fitNumber(rounds && to.isInteger() && to.kind != TypeKind::bit ? std::round(number) : number, to);
}

/// Three numbers that name no day, which DATETIME calls out of range.
bool isNumericDate(std::string_view text, SqlType to) {
    const bool old = to.kind == TypeKind::dateTime || to.kind == TypeKind::smallDateTime;
    // Exactly two separators of one kind, and nothing but digits beside them.
    const auto parted = [&](char separator) {
        return std::ranges::count(text, separator) == 2 &&
               text.find_first_not_of(fmt::format("0123456789{}", separator)) == text.npos;
    };
    const bool unseparated =
        (text.size() == 6 || text.size() == 8) && text.find_first_not_of("0123456789") == text.npos;
    // Slashes count for any type, the other forms for the old types alone: '2020-13-45' is error
    // 242 for a DATETIME and 241 for a DATE.
    return parted('/') || (old && (parted('-') || parted('.') || unseparated));
}

/// A DATETIME becomes a DATETIME2 or TIME with the thirds of a hundredth that it stands for, as on SQL Server.
std::int64_t toTicks(const db::Value& value, SqlType from, SqlType to, int style) {
    // The local date and time are kept and the offset is dropped, without a move to UTC.
    if (from.isZoned()) return zonedOf(std::get<std::string>(value)).local;
    if (from.isDateTime()) {
        const auto ticks = to.family() == Family::ticks ? exactTicksOf(value, from) : ticksOf(value);
        // A TIME's ticks lie within DateTime's day 0. Added to SQL Server's day 0, they become
        // that time on 1 January 1900.
        return from.kind == TypeKind::time && to.kind != TypeKind::time ? ticks + serverDayZeroTicks : ticks;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const auto date = tryParseServerDate(*text, style, to)) return *date;
        if (isNumericDate(*text, to))
            throw serverError(
                noSuchDate,
                "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.");
        throw serverError(badDate, "Conversion failed when converting date and/or time from character string.");
    }
    constexpr double beyondAnyDate = 1e7;
    const double days = numberOf(value);
    // Written as a negation so that NaN fails too. Within the bound, 1e7 days of 86,400,000
    // milliseconds are 8.64e18 ticks at most, which still fit 64 bits.
    if (!(std::abs(days) < beyondAnyDate)) throw overflowError(to);
    return (serverDayZero + std::llround(days * millisecondsPerDay)) * ticksPerMillisecond;
}

/// A date and time without an offset is at UTC.
ZonedMoment toZoned(const db::Value& value, SqlType from, SqlType to, int style) {
    if (from.isZoned()) return zonedOf(std::get<std::string>(value));
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (auto moment = tryParseZoned(*text, style, to)) return *moment;
        throw serverError(badDate, "Conversion failed when converting date and/or time from character string.");
    }
    // Read as a DATETIME2 with as many digits, so the fraction of the source isn't cut to
    // milliseconds first.
    return {toTicks(value, from, {TypeKind::dateTime2, to.size}, style)};
}

/// Whether a value of `from` is one of `to` as it stands, in its milliseconds or ticks.
bool keepsMoments(SqlType from, SqlType to) {
    // A TIME has no day, so it stands unchanged in another TIME alone, and there only if no digit
    // is lost.
    if (from.kind == TypeKind::time || to.kind == TypeKind::time)
        return from.kind == to.kind && fractionDigits(from) <= fractionDigits(to);
    if (to.kind == TypeKind::dateTime2) return fractionDigits(from) <= fractionDigits(to);
    return to.kind == TypeKind::dateTime && from.kind == TypeKind::smallDateTime;
}

} // namespace

std::optional<double> tryParseMoney(std::string_view text) {
    const auto digits = moneyDigits(text);
    const auto magnitude = std::string_view{digits}.substr(digits.starts_with('-') || digits.starts_with('+') ? 1 : 0);
    // A sign or a point alone is zero, and so is a blank text, since moneyDigits() has trimmed it
    // to nothing. tryParseFloat() is not asked about these.
    if (magnitude.empty() || magnitude == ".") return 0.0;
    return tryParseFloat(digits);
}

// An assignment counts as implicit here. A pair that needs a CAST gives error 257 without one; a
// pair that never converts gives 529 to a CAST and 206 otherwise.
void requireConvertible(SqlType from, SqlType to, Conversion how) {
    // Any number takes any other's type, as allowed() finds at its end; most conversions between families are such.
    if (from.isNumber() && to.isNumber()) return;
    const auto rule = allowed(from, to);
    if (rule == Allowed::always || (rule == Allowed::byCast && how == Conversion::cast)) return;
    if (rule == Allowed::byCast)
        throw serverError(
            implicitNotAllowed,
            fmt::format(
                "Implicit conversion from data type {} to {} is not allowed. Use the CONVERT function to run this query.",
                from.name(), to.name()));
    if (how == Conversion::cast)
        throw serverError(explicitNotAllowed, fmt::format("Explicit conversion from data type {} to {} is not allowed.",
                                                          from.name(), to.name()));
    throw serverError(typeClash, fmt::format("Operand type clash: {} is incompatible with {}", from.name(), to.name()));
}

bool fitsUnchanged(SqlType from, SqlType to) {
    if (from == to || from.kind == TypeKind::null) return true;
    // Units are no decimal's value, and of another scale not another column's.
    if (from.inUnits || to.inUnits) return from.inUnits == to.inUnits && from.scale == to.scale && from.size <= to.size;
    if (from.family() != to.family()) return false;
    switch (to.family()) {
    case Family::text:
    case Family::binary:
        // Padding or the identifier's upper case could change the value, so these targets never
        // take one as it stands.
        if (isPadded(to) || to.kind == TypeKind::uniqueIdentifier) return false;
        return to.size == SqlType::unlimited || (from.size != SqlType::unlimited && from.size <= to.size);
    case Family::decimal:
        // Neither side of the point may lose digits: DECIMAL(5,2) fits DECIMAL(6,3), with three
        // digits before the point in both, but not DECIMAL(5,3), which has two.
        return to.kind == TypeKind::decimal && from.scale <= to.scale && from.size - from.scale <= to.size - to.scale;
    case Family::dateTime:
    case Family::ticks: return keepsMoments(from, to);
    case Family::zoned: return false;
    // Relies on the kinds of one family standing in TypeKind from narrow to wide.
    default: return from.kind <= to.kind;
    }
}

// Compares bytes with a size in characters. That can miss a text that would fit, which then takes
// the longer way through convert(), but never accepts one that is too long.
bool isShortText(const db::Value& value, SqlType to) {
    const auto* text = std::get_if<std::string>(&value);
    return text && to.kind == TypeKind::varChar && std::cmp_less_equal(text->size(), to.size);
}

namespace {

/// From a column of units, or into one: by way of the decimal that the units stand for, whose precision bounds them.
db::Value convertUnits(db::Value value, SqlType from, SqlType to, Conversion how, int style) {
    // NULL has no units to read, so it leaves before decimalOfUnits().
    if (db::isNull(value)) return value;
    if (from.inUnits) {
        value = storedValue({decimalOfUnits(value).units, from.scale});
        // Dropping the units from the type is what ends the recursion: convert() sends a pair back
        // here while either side still has them.
        from = withoutUnits(from);
    }
    if (!to.inUnits) return convert(std::move(value), from, to, how, style);
    const auto number = convert(std::move(value), from, withoutUnits(to), how, style);
    return *unitsOf(decimalOf(number, to.scale), to.scale);
}

} // namespace

// The order of the checks is part of the result. Units come first, as their integers would
// otherwise pass for plain numbers, and NULL leaves before the types are compared, so it never
// raises a type error here. A short text is returned early unless a style may rewrite it.
db::Value convert(db::Value value, SqlType from, SqlType to, Conversion how, int style) {
    if (from.inUnits || to.inUnits) return convertUnits(std::move(value), from, to, how, style);
    const bool styled = from.isZoned() && style != defaultStyle;
    if (db::isNull(value)) return value;
    // The text of a decimal gets the digits of its scale.
    if (from.family() != Family::decimal && isShortText(value, to) && !styled) return value;
    // Pairs within a family skip the check; those between families may throw here before the value
    // is read.
    if (from.family() != to.family()) requireConvertible(from, to, how);
    switch (to.family()) {
    case Family::null: return value;
    case Family::binary: return sizedBytes(toBytes(std::move(value), from, to), to, how);
    case Family::dateTime:
    case Family::ticks: return fitDateTime(toTicks(value, from, to, style), to);
    case Family::zoned: return zonedText(toZoned(value, from, to, style), to);
    case Family::text:
        if (to.kind == TypeKind::uniqueIdentifier) return identifierText(toText(std::move(value), from, to, style));
        return sizedText(toText(std::move(value), from, to, style), to, how);
    // Integers, floats and decimals end here.
    default: return toNumber(value, from, to);
    }
}

// Works like convert() and replaces just the truncation error, by its number, since the code below
// doesn't know the column. Other errors pass on unchanged.
db::Value assign(db::Value value, SqlType from, SqlType to, const ColumnName& into) {
    try {
        return convert(std::move(value), from, to, Conversion::assignment);
    } catch (const db::Error& error) {
        if (error.first().number != wouldBeTruncated.number) throw;
        throw serverError(truncatedInColumn,
                          fmt::format("String or binary data would be truncated in table '{}', column '{}' ({}).",
                                      into.table, into.column, to.declaration()));
    }
}

} // namespace talvoren::tsql
