/*
 * Builds the report grid's style table and lays one of its styles over a block of cells. The table
 * is flat, so a group and a row style are combined into one index, and both functions depend on
 * the same group size.
 */
#include "reports/viewer/cell_styles.hpp"

#include "platform/sheets/workbook.hpp"

namespace talvoren {

namespace {

// The colour's bytes run blue, green, red, so 0x800000 is a dark blue and 0x000080 a dark red.
constexpr std::uint32_t navy = 0x800000;
constexpr std::uint32_t maroon = 0x000080;
constexpr int stylesPerGroup = 3;

} // namespace

TRaporHucreStilleri InitReportGridStyles() {
    TRaporHucreStilleri styles;
    for (std::size_t group = 0; group < styles.size(); group += stylesPerGroup) {
        styles[group] = {.Bold = true, .Color = navy};
        // The detail style between the two keeps the struct's defaults.
        styles[group + 2] = {.Bold = true, .Color = maroon};
    }
    return styles;
}

void ApplyGridCellStyle(sheets::Workbook& book, int firstRow, int lastRow, const TRaporHucreStilleri& styles,
                        RaporSatirStili style, int group, int lastColumn, int firstColumn) {
    // Totals of group 2 are at 2 * 3 + 2 = 8.
    const int index = group * stylesPerGroup + static_cast<int>(style);
    if (firstRow <= 0 || lastRow < firstRow || firstColumn <= 0 || lastColumn < firstColumn || index < 0 ||
        index >= static_cast<int>(styles.size()))
        return;
    const auto& chosen = styles[static_cast<std::size_t>(index)];
    // Selecting the range moves the active cell, so its position is noted first.
    const int row = book.Row();
    const int column = book.Col();
    book.SetSelection(firstRow, firstColumn, lastRow, lastColumn);
    book.ApplyFormat({.fontName = chosen.FontName.empty() ? book.DefaultFontName() : chosen.FontName,
                      .fontSize = chosen.FontSize,
                      .bold = chosen.Bold,
                      .italic = chosen.Italic,
                      .underline = chosen.Underline,
                      .fontColor = chosen.Color});
    book.SetActiveCell(row, column);
}

} // namespace talvoren
