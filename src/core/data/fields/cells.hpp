#pragma once

#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/db/result_set.hpp"

// Conversions of one cell, with the separators of the current session. Text that is not what is asked for raises
// EConvertError; NULL and blank text are 0, the empty text or the empty date, NullDateValue.

namespace talvoren {

class Variant;

std::string cellText(const db::Value& cell);
/// Fractions round to the even neighbour.
std::int64_t cellInteger(const db::Value& cell);
double cellFloat(const db::Value& cell);
DateTime cellDate(const db::Value& cell);
bool cellBoolean(const db::Value& cell);
Bytes cellBytes(const db::Value& cell);
/// The short date format with zeros, 00.00.0000.
std::string emptyDateText();

/// As sql() writes the value.
SqlText cellLiteral(const db::Value& cell);

db::Value cellOf(const Variant& value);
/// In the column's own kind of value. The empty date is NULL; a number is never.
db::Value convertedFor(const db::Column& column, const db::Value& value);

// Any value that a field takes, as a cell.

inline db::Value toCell(std::string_view text) {
    return std::string{text};
}
db::Value toCell(char letter);
inline db::Value toCell(DateTime value) {
    return value;
}
db::Value toCell(const std::same_as<db::Value> auto& cell) {
    return cell;
}
db::Value toCell(const std::same_as<Bytes> auto& bytes) {
    return bytes;
}
db::Value toCell(const std::same_as<Variant> auto& value) {
    return cellOf(value);
}
db::Value toCell(std::floating_point auto number) {
    return static_cast<double>(number);
}
template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
db::Value toCell(T number) {
    return static_cast<std::int64_t>(number);
}
/// The database keeps switches as 'E' and 'H' or as numbers: say which.
db::Value toCell(std::same_as<bool> auto) = delete;
template <typename T>
    requires std::is_enum_v<T>
db::Value toCell(T value) {
    return toCell(static_cast<std::underlying_type_t<T>>(value));
}

} // namespace talvoren
