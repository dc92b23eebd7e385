// Every sheet as a table of what it shows, with each cell's font, alignment and fill, and the columns' widths. Lines
// are joined with a carriage return and a line feed after each.

#include "platform/base/text.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <fmt/format.h>

#include <cmath>

namespace talvoren::sheets::files {
namespace {

/// A character of the default font is about seven pixels on a screen.
constexpr double pixelsPerCharacter = 7;

// Only what differs from the base format is written, because the page's own table rule already
// carries the default font. A cell in the plain format gives an empty text, and its tag then gets
// no style attribute. The number flag matters for General alignment alone.
std::string style(const CellFormat& format, const CellFormat& base, bool number) {
    std::string css;
    if (format.font.name != base.font.name) css += fmt::format("font-family:'{}';", htmlEscaped(format.font.name));
    if (format.font.size != base.font.size) css += fmt::format("font-size:{}pt;", format.font.size);
    if (format.font.bold) css += "font-weight:bold;";
    if (format.font.italic) css += "font-style:italic;";
    if (format.font.underline) css += "text-decoration:underline;";
    const char* align = nullptr;
    switch (format.hAlign) {
    case HAlign::Left: align = "left"; break;
    case HAlign::Center: align = "center"; break;
    case HAlign::Right: align = "right"; break;
    // A browser sets table cells to the left, so General needs a rule only for numbers, which a
    // spreadsheet sets to the right.
    case HAlign::General: align = number ? "right" : nullptr; break;
    }
    if (align) css += fmt::format("text-align:{};", align);
    if (format.vAlign == VAlign::Top) css += "vertical-align:top;";
    if (format.vAlign == VAlign::Center) css += "vertical-align:middle;";
    // Six digits with leading zeros: a fill of 255 gives #0000FF, where an unpadded FF would be no
    // valid colour.
    if (format.fill) css += fmt::format("background-color:#{:06X};", *format.fill);
    // HTML wraps cell text by default, so it is the cell without wrapping that needs a rule.
    if (!format.wrapText) css += "white-space:nowrap;";
    return css;
}

void table(std::vector<std::string>& lines, const Workbook& book, const Sheet& sheet) {
    const auto base = book.defaultFormat();
    lines.push_back(fmt::format("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" summary=\"{}\">",
                                htmlEscaped(sheet.name)));
    const int lastRow = sheet.lastRow();
    const int lastCol = sheet.lastCol();
    for (int col = 1; col <= lastCol; ++col) {
        // The cell loop below skips the same columns. If only one of the two did, each later width
        // would land on the wrong column.
        if (sheet.hiddenCols.contains(col)) continue;
        const auto found = sheet.colWidths.find(col);
        // A column without a width of its own takes the book's default. Ten times
        // UnitsPerCharacter gives 70 pixels.
        const int units = found == sheet.colWidths.end() ? book.DefaultColWidth() : found->second;
        lines.push_back(fmt::format("<col width=\"{}\">",
                                    static_cast<int>(std::lround(units * pixelsPerCharacter / UnitsPerCharacter))));
    }
    for (int row = 1; row <= lastRow; ++row) {
        if (sheet.hiddenRows.contains(row)) continue;
        lines.emplace_back("<tr>");
        for (int col = 1; col <= lastCol; ++col) {
            if (sheet.hiddenCols.contains(col)) continue;
            const auto format = sheet.formatAt(row, col, base);
            // The stored value decides the alignment, not the shown text: a text cell holding "12"
            // stays on the left.
            const auto css = style(format, base, std::holds_alternative<double>(sheet.value(row, col)));
            // Escaping comes before the line breaks are replaced, or the br tags would be escaped
            // too and show as text. An empty cell gets a non-breaking space.
            const auto text = book.displayText(sheet, row, col);
            lines.push_back(fmt::format("<td{}>{}</td>", css.empty() ? "" : " style=\"" + css + "\"",
                                        text.empty() ? "&nbsp;" : replaceAll(htmlEscaped(text), "\n", "<br>")));
        }
        lines.emplace_back("</tr>");
    }
    lines.emplace_back("</table>");
}

} // namespace

std::string html(const Workbook& book) {
    const auto& font = book.DefaultFont();
    // Doubled braces in the style line are fmt's way to write one brace.
    std::vector<std::string> lines{
        "<!DOCTYPE html>",
        "<html>",
        "<head>",
        "<meta charset=\"utf-8\">",
        fmt::format("<title>{}</title>", htmlEscaped(book.FileName())),
        fmt::format("<style>table {{ border-collapse: collapse; font-family: '{}'; font-size: {}pt; }}</style>",
                    htmlEscaped(font.name), font.size),
        "</head>",
        "<body>",
    };
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) {
        // Sheets count from 1. A book with a single sheet gets no heading.
        if (book.NumSheets() > 1) lines.push_back("<h2>" + htmlEscaped(book.SheetName(sheet)) + "</h2>");
        table(lines, book, book.sheetAt(sheet));
    }
    lines.emplace_back("</body>");
    lines.emplace_back("</html>");
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

} // namespace talvoren::sheets::files
