#include "platform/automation/object.hpp"
#include "platform/automation/variant.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace talvoren {
namespace {

// The years 100 to 9999.
constexpr double dayBeforeFirst = -657'435;
// Both limits are exclusive: 2958465.9 is still a date, 2958466 raises Overflow.
constexpr double dayAfterLast = 2'958'466;
// A Single of 0.1 is held as the double 0.100000001490116; seven digits bring back 0.1.
constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;
constexpr int currencyDecimals = 4;
/// An object whose default member is itself must not hang us.
constexpr int longestDefaultChain = 16;

[[noreturn]] void overflow() {
    throw AutomationError{ResultCode::Overflow};
}

[[noreturn]] void cannotConvert(const Variant& value) {
    constexpr int longestQuote = 40;
    if (value.isNull()) throw AutomationError{ResultCode::InvalidUseOfNull};
    // Text is quoted in the error, cut to its first 40 characters; other subtypes give no detail.
    throw AutomationError{ResultCode::TypeMismatch, value.isText() ? leftText(value.text(), longestQuote) : ""};
}

template <typename To>
To fitted(std::int64_t number) {
    if (!std::in_range<To>(number)) overflow();
    return static_cast<To>(number);
}

double finite(double number) {
    if (!std::isfinite(number)) overflow();
    return number;
}

std::int64_t rounded(double number) {
    // NaN fails the comparison too, so it raises Overflow here and does not reach roundedToEven(),
    // which would throw ERangeError.
    if (!(std::abs(number) < 0x1p63)) overflow();
    return roundedToEven(number);
}

std::int64_t rounded(Currency amount) {
    const auto whole = amount.scaled / Currency::scale;
    // The division cuts towards zero: 3.5 is 35000, which gives whole 3 and twiceFraction 10000, a
    // tie that goes to 4 because 3 is odd. 2.5 stays 2.
    const auto twiceFraction = 2 * std::abs(amount.scaled % Currency::scale);
    const bool away = twiceFraction > Currency::scale || (twiceFraction == Currency::scale && whole % 2 != 0);
    // The sign comes from scaled, because whole is 0 for -0.6 and has lost it.
    return away ? whole + (amount.scaled < 0 ? -1 : 1) : whole;
}

/// What stands for a value that is no number itself.
Variant numberFor(const Variant& value, const FormatSettings& settings) {
    // plainValue() never returns an object, so the caller's repeated conversion comes to an end.
    if (value.isObject()) return value.plainValue();
    if (value.isText())
        if (auto number = parseNumber(value.text(), settings); !number.isEmpty()) return number;
    // Null, Missing, arrays, bytes and text that spells no number end here.
    cannotConvert(value);
}

std::string currencyText(Currency amount, const FormatSettings& settings) {
    auto text = std::to_string(std::abs(amount.scaled / Currency::scale));
    if (const auto fraction = std::abs(amount.scaled % Currency::scale)) {
        // 10005 has the fraction 5, which must be padded to 0005 to give 1.0005. As the fraction
        // is not 0, stripping the zeros stops before the separator.
        text += settings.decimalSeparator + PadLeft(std::to_string(fraction), currencyDecimals, '0');
        text.erase(text.find_last_not_of('0') + 1);
    }
    // Added last, because -5000 has the whole part 0, which shows no sign.
    return amount.scaled < 0 ? "-" + text : text;
}

/// Automation's form, which scripts show: so many significant digits at most, plain from 0.0001 until they no longer
/// reach the units, and otherwise 1.5E+20 or -1E-05. Business text keeps the form of floatToText.
std::string realText(double number, int digits, const FormatSettings& settings) {
    if (number == 0) return "0"; // never "-0"
    std::array<char, 32> buffer{};
    // Fifteen digits with a sign, a point and an exponent such as e-308 take 22 characters, so the
    // buffer is always large enough.
    auto* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, digits).ptr;
    std::string text{buffer.data(), end};
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
        else if (c == '.')
            c = settings.decimalSeparator;
    }
    return text;
}

std::string dateText(DateTime value, const FormatSettings& settings) {
    // Less than a day from 0 there is no date to show: 0.75 appears as a time of day only.
    if (std::abs(value.days()) < 1) return formatDateTime(settings.longTimeFormat, value, settings);
    return dateTimeToText(value, settings);
}

/// &HFF, &O17: as many bits as a 32-bit number has, the highest being its sign.
Variant parseRadix(std::string_view text) {
    // Needs at least two characters; parseNumber() calls it only with three or more.
    const auto mark = upperAscii(text[1]);
    if (mark != 'H' && mark != 'O') return {};
    std::uint32_t bits = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 2, end, bits, mark == 'H' ? 16 : 8);
    // Leftover characters and more than 32 bits give Empty. &HFFFFFFFF becomes -1, while &HFFFF
    // stays 65535.
    if (stop != end || error != std::errc{}) return {};
    return std::int64_t{static_cast<std::int32_t>(bits)};
}

/// Only before groups of three digits: where "1,5" is meant as a fraction, it must not turn into 15.
std::string withoutGrouping(std::string text, const FormatSettings& settings) {
    const auto digitsEnd = [&](std::size_t from) {
        return std::min(text.find_first_not_of("0123456789", from), text.size());
    };
    const std::size_t start = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    auto end = digitsEnd(start);
    // The first group must have one to three digits and no leading 0, so 1234,567 and 0,500 are
    // left alone.
    if (end == start || end - start > 3 || text[start] == '0') return text;
    // In 1,234.5 end is 1 and the digits after the comma stop at 5, which is end + 4, so the comma
    // goes and end moves on to 4, the point. In 1,5 they stop at 3 and the comma stays.
    for (; end < text.size() && text[end] == settings.thousandSeparator && digitsEnd(end + 1) == end + 4; end += 3)
        text.erase(end, 1);
    return text;
}

} // namespace

Variant parseNumber(std::string_view text, const FormatSettings& settings) {
    const auto plain = withoutGrouping(trim(text), settings);
    if (plain.size() > 2 && plain.front() == '&') return parseRadix(plain);
    // Tried before the float, so that whole numbers beyond the 53 bits of a double keep all their
    // digits.
    if (const auto whole = tryParseInteger(plain)) return *whole;
    if (const auto real = tryParseFloat(plain, settings)) return *real;
    return {};
}

std::optional<DateTime> parseDateText(std::string_view text, const FormatSettings& settings) {
    static const FormatSettings iso{.dateSeparator = '-', .shortDateFormat = "yyyy-MM-dd"};
    constexpr std::size_t yearDigits = 4;
    const auto plain = trim(text);
    // A first dash in the fifth place settles the form: such a text is not tried with the caller's
    // settings afterwards.
    if (plain.find('-') == yearDigits) return tryParseDateTime(replaceFirst(plain, "T", " "), iso);
    return tryParseDateTime(plain, settings);
}

Currency Currency::of(double amount) {
    // 0.03125 becomes 312.5, and the half goes to the even 312, which is 0.0312. An infinite
    // product raises Overflow.
    return {rounded(amount * scale)};
}

Variant Variant::plainValue() const {
    auto value = *this;
    for (int step = 0; value.isObject(); ++step) {
        if (value.isNothing()) raiseObjectRequired();
        // Sixteen default members may be followed; if the result is still an object, this is a
        // TypeMismatch.
        if (step == longestDefaultChain) cannotConvert(value);
        // value keeps the object alive during the call and lets go of it only once the result is
        // there.
        value = value.object()->invoke(defaultMemberId, InvokeKind::Get, {});
    }
    return value;
}

bool Variant::toBool(const FormatSettings& settings) const {
    if (isObject()) return plainValue().toBool(settings);
    if (isText()) {
        const auto word = trim(text());
        if (sameText(word, "True")) return true;
        if (sameText(word, "False")) return false;
    }
    // Nothing is rounded on this way, so 0.4 is true although toInt64() makes it 0.
    return toDouble(settings) != 0;
}

std::uint8_t Variant::toByte(const FormatSettings& settings) const {
    // True is stored as -1 and becomes 255; the range check below would raise Overflow for it.
    if (type_ == VarType::Boolean) return static_cast<std::uint8_t>(payload_.whole);
    return fitted<std::uint8_t>(toInt64(settings));
}

std::int16_t Variant::toInt16(const FormatSettings& settings) const {
    return fitted<std::int16_t>(toInt64(settings));
}

std::int32_t Variant::toInt32(const FormatSettings& settings) const {
    return fitted<std::int32_t>(toInt64(settings));
}

std::int64_t Variant::toInt64(const FormatSettings& settings) const {
    if (isInteger() || type_ == VarType::Boolean) return payload_.whole;
    if (isReal() || type_ == VarType::Date) return rounded(payload_.real);
    if (type_ == VarType::Currency) return rounded(Currency{payload_.whole});
    return isEmpty() ? 0 : numberFor(*this, settings).toInt64(settings);
}

float Variant::toSingle(const FormatSettings& settings) const {
    const auto number = toDouble(settings);
    // Written so that NaN fails as well. The check must precede the cast, which has no defined
    // result for a finite number beyond float's range.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) overflow();
    return static_cast<float>(number);
}

double Variant::toDouble(const FormatSettings& settings) const {
    if (isReal() || type_ == VarType::Date) return payload_.real;
    if (isInteger() || type_ == VarType::Boolean) return static_cast<double>(payload_.whole);
    if (type_ == VarType::Currency) return Currency{payload_.whole}.toDouble();
    return isEmpty() ? 0 : numberFor(*this, settings).toDouble(settings);
}

Currency Variant::toCurrency(const FormatSettings& settings) const {
    if (type_ == VarType::Currency) return {payload_.whole};
    // Whole numbers in a text come back as Int64 and so take the exact multiplication below, not
    // the way through a double.
    if (isText() || isObject()) return numberFor(*this, settings).toCurrency(settings);
    if (!isInteger()) return Currency::of(toDouble(settings));
    Currency amount;
    // The largest whole amount that fits is 922337203685477.
    if (__builtin_mul_overflow(payload_.whole, Currency::scale, &amount.scaled)) overflow();
    return amount;
}

DateTime Variant::toDate(const FormatSettings& settings) const {
    // Comes first, so that a default member that is text is parsed as a date and one that is a
    // Date skips the range check.
    if (isObject()) return plainValue().toDate(settings);
    if (isText()) {
        if (const auto date = parseDateText(text(), settings)) return *date;
        cannotConvert(*this);
    }
    const auto days = toDouble(settings);
    // A date passes as it is, so that the empty one which a dataset gives for NULL can be handed on.
    if (type_ != VarType::Date && !(days > dayBeforeFirst && days < dayAfterLast)) overflow();
    return DateTime{days};
}

std::string Variant::toText(const FormatSettings& settings) const {
    if (isInteger()) return std::to_string(payload_.whole);
    switch (type_) {
    case VarType::Text: return text();
    case VarType::Empty: return {};
    case VarType::Boolean: return payload_.whole != 0 ? "True" : "False";
    // Infinity and NaN must raise Overflow here, or they would be written out as words.
    case VarType::Single: return realText(finite(payload_.real), singleDigits, settings);
    case VarType::Double: return realText(finite(payload_.real), doubleDigits, settings);
    case VarType::Currency: return currencyText({payload_.whole}, settings);
    case VarType::Date: return dateText(toDate(), settings);
    case VarType::Bytes: return {bytes().begin(), bytes().end()};
    case VarType::Object: return plainValue().toText(settings);
    default: cannotConvert(*this);
    }
}

Bytes Variant::toBytes() const {
    if (isBytes()) return bytes();
    if (isText()) return {text().begin(), text().end()};
    if (isObject()) return plainValue().toBytes();
    if (isEmpty()) return {};
    if (!isArray()) cannotConvert(*this);
    Bytes result;
    // An item that rounds to a number outside 0 to 255 raises Overflow, except True, which gives
    // 255.
    for (const auto& item : array().items()) result.push_back(item.toByte());
    return result;
}

Variant Variant::convertedTo(VarType type, const FormatSettings& settings) const {
    // Array, Object and Missing can be asked for only this way; from another subtype they reach
    // the default case and raise.
    if (type == type_) return *this;
    switch (type) {
    case VarType::Empty: return {};
    case VarType::Null: return null();
    // The C++ type of each result picks the constructor and with it the subtype: a float becomes a
    // Single.
    case VarType::Boolean: return toBool(settings);
    case VarType::Byte: return toByte(settings);
    case VarType::Int16: return toInt16(settings);
    case VarType::Int32: return toInt32(settings);
    case VarType::Int64: return toInt64(settings);
    case VarType::Single: return toSingle(settings);
    case VarType::Double: return toDouble(settings);
    case VarType::Currency: return toCurrency(settings);
    case VarType::Date: return toDate(settings);
    case VarType::Text: return toText(settings);
    case VarType::Bytes: return toBytes();
    default: cannotConvert(*this);
    }
}

} // namespace talvoren
