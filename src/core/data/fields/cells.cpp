/*
 * Converts single cells between the kinds of value they can hold. Each reader tests for the kind
 * it wants first and then falls back, from whole number to float and from there to parsed text.
 * convertedFor works in the other direction and uses these readers to bring a value into a
 * column's kind. Formatting and parsing both take currentFormats(), so a text has to be read under
 * the same separators that it was written with.
 */
#include "core/data/fields/cells.hpp"

#include "core/data/fields/field_list.hpp"
#include "core/localisation/dates.hpp"
#include "core/session/context.hpp"
#include "core/sql/value_text.hpp"
#include "platform/automation/variant.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

// The cell holds 64 bits in each case, but the limits are the column's: a tinyInt takes 255, while
// 256 raises ERangeError.
db::Value wholeNumberFor(const db::Column& column, const db::Value& value) {
    const auto number = cellInteger(value);
    switch (column.type) {
    case db::ColumnType::tinyInt: return std::int64_t{narrow<std::uint8_t>(number)};
    case db::ColumnType::smallInt: return std::int64_t{narrow<std::int16_t>(number)};
    case db::ColumnType::integer: return std::int64_t{narrow<std::int32_t>(number)};
    default: return number;
    }
}

} // namespace

std::string emptyDateText() {
    const auto& formats = currentFormats();
    // A slash in the format stands for the session's separator and each letter becomes a zero, so
    // dd/MM/yyyy with a dot gives 00.00.0000.
    auto text = ReplaceChar('/', formats.dateSeparator, formats.shortDateFormat);
    for (char& c : text)
        if (isAsciiLetter(c)) c = '0';
    return text;
}

std::string cellText(const db::Value& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&cell)) return floatToText(*number, currentFormats());
    if (const auto* date = std::get_if<DateTime>(&cell))
        return *date <= NullDateValue ? emptyDateText() : dateTimeToText(*date, currentFormats());
    if (const auto* bytes = std::get_if<Bytes>(&cell)) return {bytes->begin(), bytes->end()};
    return {};
}

std::int64_t cellInteger(const db::Value& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return *whole;
    // Whole numbers in text are parsed directly, since a double is exact only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992. Other text takes the way through
    // cellFloat, where 2.5 rounds to 2 and 3.5 to 4.
    if (const auto* text = std::get_if<std::string>(&cell))
        if (const auto whole = tryParseInteger(*text)) return *whole;
    return roundedToEven(cellFloat(cell));
}

double cellFloat(const db::Value& cell) {
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*whole);
    if (const auto* date = std::get_if<DateTime>(&cell)) return date->days();
    // NULL has no branch of its own: cellText makes it the empty text, which is blank and so gives
    // 0.
    const auto text = cellText(cell);
    return isBlank(text) ? 0 : parseFloat(text, currentFormats());
}

DateTime cellDate(const db::Value& cell) {
    if (const auto* date = std::get_if<DateTime>(&cell)) return *date;
    // Tested ahead of the numeric path, where NULL would become the date with day number 0.
    if (db::isNull(cell)) return NullDateValue;
    const auto* text = std::get_if<std::string>(&cell);
    if (!text) return DateTime{cellFloat(cell)};
    // The zero text that cellText writes for an empty date is recognised here, so the empty date
    // survives the way through text and back.
    return isBlank(*text) || *text == emptyDateText() ? NullDateValue : parseDateTime(*text, currentFormats());
}

bool cellBoolean(const db::Value& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    // The two words are handled before cellFloat, which would try to parse them as numbers. Other
    // text counts by its number: "0" and blank are false, "2" is true.
    if (text && (sameText(*text, "True") || sameText(*text, "False"))) return sameText(*text, "True");
    return cellFloat(cell) != 0;
}

Bytes cellBytes(const db::Value& cell) {
    if (const auto* bytes = std::get_if<Bytes>(&cell)) return *bytes;
    const auto text = cellText(cell);
    return {text.begin(), text.end()};
}

SqlText cellLiteral(const db::Value& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return toSql(*whole);
    if (const auto* number = std::get_if<double>(&cell)) return toSql(*number);
    if (const auto* date = std::get_if<DateTime>(&cell)) return toSql(*date);
    return db::isNull(cell) ? toSql(std::nullopt) : toSql(cellText(cell));
}

db::Value toCell(char letter) {
    return textOfLetter(letter);
}

db::Value cellOf(const Variant& value) {
    const auto plain = value.plainValue();
    if (plain.isEmpty() || plain.isNull() || plain.isMissing()) return {};
    if (plain.isInteger()) return plain.toInt64();
    if (plain.isNumber()) return plain.toDouble();
    // A boolean is kept as 1 or 0, the form that convertedFor gives a bit column too.
    if (plain.type() == VarType::Boolean) return std::int64_t{plain.toBool()};
    if (plain.type() == VarType::Date) return plain.toDate();
    if (plain.isBytes() || plain.isArray()) return plain.toBytes();
    return plain.toText(currentFormats());
}

db::Value convertedFor(const db::Column& column, const db::Value& value) {
    using enum db::ColumnType;
    switch (column.type) {
    case text:
    // NULL has to be passed on as it is, because cellText would turn it into an empty text.
    case memo: return db::isNull(value) ? value : cellText(value);
    case binary:
    case blob: return db::isNull(value) ? value : cellBytes(value);
    case dateTime: {
        const auto date = cellDate(value);
        // cellDate gives NullDateValue for NULL and blank text, so one comparison makes these and
        // anything earlier NULL. The finite check comes first, as a NaN would fail the comparison
        // and pass for an empty date.
        return requireFinite(date.days()) > NullDateValue.days() ? db::Value{date} : db::Value{};
    }
    case bit: return std::int64_t{cellBoolean(value)};
    default:
        // Asks for the field type because a decimal belongs here only when it has a scale; without
        // one it is a whole number.
        if (fieldTypeOf(column) == TFieldType::ftFloat) return requireFinite(cellFloat(value));
        return wholeNumberFor(column, value);
    }
}

} // namespace talvoren
