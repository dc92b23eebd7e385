// Tab-separated text: one line for each row of the current sheet up to its last used row and column, the values as the
// sheet shows them. Reading takes a field that is a number in the book's format (with or without its grouping) as a
// number, any other as text.

#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/sheet_files.hpp"

namespace talvoren::sheets::files {
namespace {

/// A tab or a line break inside a cell would split it.
std::string flattened(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

} // namespace

std::optional<double> readNumber(std::string_view field, const FormatSettings& settings) {
    if (const auto plain = tryParseFloat(field, settings)) return plain;
    // "1.234,50": the grouping must fall every three digits.
    const auto point = field.find(settings.decimalSeparator);
    const auto whole = field.substr(0, point);
    const auto first = whole.find(settings.thousandSeparator);
    if (first == std::string_view::npos || first == 0 || first > (whole[0] == '-' ? 4u : 3u)) return std::nullopt;
    std::string digits;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != settings.thousandSeparator) {
            digits += whole[i];
            continue;
        }
        if ((whole.size() - i - 1) % 4 != 3) return std::nullopt;
    }
    if (point != std::string_view::npos) digits += field.substr(point);
    return tryParseFloat(digits, settings);
}

std::string tabText(const Workbook& book) {
    return tabText(book, {1, 1, book.sheet().lastRow(), book.sheet().lastCol()});
}

std::string tabText(const Workbook& book, const CellRange& range) {
    const auto& sheet = book.sheet();
    std::string out;
    for (int row = range.row1; row <= range.row2; ++row) {
        for (int col = range.col1; col <= range.col2; ++col) {
            if (col > range.col1) out += '\t';
            out += flattened(book.displayText(sheet, row, col));
        }
        out += "\r\n";
    }
    return out;
}

void readTabText(Workbook& book, std::string_view content) {
    std::vector<Sheet> sheets(1);
    sheets.front().name = "Sayfa1";
    int row = 0;
    for (const auto& line : split(content, "\n")) {
        if (++row > MaxSheetRows) break;
        std::string_view text = line;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        int col = 0;
        for (const auto& field : split(text, "\t")) {
            if (++col > MaxSheetCols) break;
            if (field.empty()) continue;
            if (const auto number = readNumber(field, book.formatSettings()))
                sheets.front().setValue(row, col, *number);
            else
                sheets.front().setValue(row, col, field);
        }
    }
    book.assign(std::move(sheets), book.DefaultFont(), book.ShowZeroValues());
}

} // namespace talvoren::sheets::files
