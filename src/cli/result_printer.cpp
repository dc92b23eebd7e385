/*
 * Turns a result set into text, as an aligned table or as comma-separated values. Both forms go
 * through linesOf, which makes a grid of cells with the heading first, and differ in the function
 * that shows a cell. The table is then padded column by column, while the other form is joined as
 * it is.
 */
#include "cli/result_printer.hpp"

#include "platform/db/display_text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using Line = std::vector<std::string>;

/// The names, then the rows.
template <typename Show>
std::vector<Line> linesOf(const db::ResultSet& set, Show show) {
    // One more than the rows, so that an empty set still has its heading.
    std::vector<Line> lines(set.rowCount() + 1);
    for (const auto& column : set.columns()) lines.front().push_back(show(column.name));
    for (std::size_t row = 0; row < set.rowCount(); ++row)
        for (const auto& value : set.row(row)) lines[row + 1].push_back(show(value));
    return lines;
}

/// Line breaks and other control characters would tear the table, or drive the terminal.
std::string tableCell(const db::Value& value) {
    auto text = db::displayText(value);
    std::ranges::replace_if(text, [](unsigned char byte) { return byte < ' '; }, ' ');
    return text;
}

std::string csvField(const db::Value& value) {
    if (db::isNull(value)) return {};
    auto text = db::displayText(value);
    // An empty text is quoted to tell it from NULL, and a quote inside a field is doubled: a"b
    // becomes "a""b".
    if (!text.empty() && text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return '"' + replaceAll(text, "\"", "\"\"") + '"';
}

bool isNumeric(db::ColumnType type) {
    using enum db::ColumnType;
    // Whatever is not listed counts as a number, so a new type is aligned to the right until it is
    // named here.
    return type != dateTime && type != text && type != memo && type != binary && type != blob;
}

void alignColumn(std::vector<Line>& lines, std::size_t column, bool toTheRight, Line& rule) {
    int width = 1;
    for (const auto& line : lines) width = std::max(width, textLength(line[column]));
    for (auto& line : lines) line[column] = toTheRight ? PadLeft(line[column], width) : PadRight(line[column], width);
    rule.push_back(PadRight({}, width, '-'));
}

} // namespace

std::string alignedTable(const db::ResultSet& set) {
    auto lines = linesOf(set, tableCell);
    Line rule;
    for (std::size_t column = 0; column < set.columns().size(); ++column)
        alignColumn(lines, column, isNumeric(set.columns()[column].type), rule);
    // Inserted only now: alignColumn reads every line at each column, and the rule gains its cells
    // one column at a time.
    lines.insert(lines.begin() + 1, std::move(rule));

    std::string table;
    for (const auto& line : lines) table += trimRight(join(line, "  ")) + '\n';
    return table;
}

std::string commaSeparated(const db::ResultSet& set) {
    std::string text;
    for (const auto& line : linesOf(set, csvField)) text += join(line, ",") + '\n';
    return text;
}

} // namespace talvoren
