/*
 * Renders result sets and column lists as compact text for comparison in tests, marking values so
 * that their types stay visible.
 */
#include "support/result_text.hpp"

#include "platform/db/display_text.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

std::string cellText(const db::Value& value) {
    auto text = db::displayText(value);
    // Quotes tell the text '1' from the number 1; inner quotes are doubled, so it's becomes
    // 'it''s'.
    if (std::holds_alternative<std::string>(value)) return fmt::format("'{}'", replaceAll(text, "'", "''"));
    // A double shown as 2 becomes 2.0, which sets it apart from an integer. Text with a point or
    // an exponent stays as it is.
    if (std::holds_alternative<double>(value) && text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

std::string typeText(const db::Column& column) {
    // Indexed by the column type's numeric value, so the names must keep the order of
    // db::ColumnType.
    constexpr const char* names[] = {"bit",     "tinyInt",  "smallInt", "integer", "bigInt", "floating",
                                     "decimal", "dateTime", "text",     "memo",    "binary", "blob"};
    const auto* name = names[static_cast<std::size_t>(column.type)];
    if (column.type == db::ColumnType::decimal) return fmt::format("{}({},{})", name, column.size, column.scale);
    return column.size == 0 ? name : fmt::format("{}({})", name, column.size);
}

} // namespace

std::vector<std::string> rowTexts(const db::ResultSet& set) {
    std::vector<std::string> rows;
    for (std::size_t index = 0; index < set.rowCount(); ++index) {
        std::vector<std::string> cells;
        for (const auto& value : set.row(index)) cells.push_back(cellText(value));
        rows.push_back(join(cells, " | "));
    }
    return rows;
}

std::string columnsText(const db::Columns& columns) {
    std::vector<std::string> texts;
    for (const auto& column : columns)
        texts.push_back(fmt::format("{} {}", column.name.empty() ? "?" : column.name, typeText(column)));
    return join(texts, ", ");
}

} // namespace talvoren::test
