/*
 * Writes a cell only where the stored value would change, and puts the number of a series into its
 * column name.
 */
#include "documents/storage/record_columns.hpp"

namespace talvoren {

void AlanDegeriAta(TXKavSet& row, std::string_view column, const db::Value& value) {
    const auto field = row[column];
    const auto& type = field.column();
    // A null field stays null when given empty text, or a single blank in a column of size 1.
    if (const auto* text = std::get_if<std::string>(&value); text && field.IsNull())
        if (text->empty() || (type.size == 1 && *text == " ")) return;
    // A stand-in for a missing column holds text, and takes nothing else.
    if (row.fieldList().isExtra(field.Index()) && !std::holds_alternative<std::string>(value)) return;
    if (convertedFor(type, field.value()) != convertedFor(type, value)) field = value;
}

std::string detail::columnName(std::string_view pattern, int number) {
    return replaceFirst(pattern, "#", std::to_string(number));
}

} // namespace talvoren
