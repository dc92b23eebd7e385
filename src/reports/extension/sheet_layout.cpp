/*
 * Separates what belongs to a sheet's columns from its cells, and lays it over a later filling of
 * the report. SayfaDuzeni collects it through columnsOf and writes it as a book without cells;
 * SayfaDuzeniniUygula reads that book and merges it sheet by sheet through laidOver. Apart from
 * the name, which stays that of the filled sheet, both helpers handle the same members, so a new
 * one has to be added to both.
 */
#include "reports/extension/sheet_layout.hpp"

#include "platform/sheets/sheet_files.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// A format over fewer rows belongs to rows or cells and is not kept.
bool wholeColumns(const sheets::FormatRange& entry) {
    return entry.range.row1 == 1 && entry.range.row2 == sheets::MaxSheetRows;
}

/// What a sheet's layout keeps of it.
sheets::Sheet columnsOf(const sheets::Sheet& sheet) {
    sheets::Sheet layout;
    layout.name = sheet.name;
    layout.print = sheet.print;
    layout.colWidths = sheet.colWidths;
    layout.hiddenCols = sheet.hiddenCols;
    layout.colBreaks = sheet.colBreaks;
    layout.frozenRows = sheet.frozenRows;
    layout.frozenCols = sheet.frozenCols;
    layout.viewScale = sheet.viewScale;
    for (const auto& entry : sheet.formats())
        if (wholeColumns(entry)) layout.restoreFormat(entry);
    return layout;
}

sheets::Sheet laidOver(const sheets::Sheet& filled, const sheets::Sheet& layout) {
    auto laid = filled;
    laid.print = layout.print;
    laid.colWidths = layout.colWidths;
    laid.hiddenCols = layout.hiddenCols;
    laid.colBreaks = layout.colBreaks;
    laid.frozenRows = layout.frozenRows;
    laid.frozenCols = layout.frozenCols;
    laid.viewScale = layout.viewScale;
    // Applied as the person applied them, so that older ranges they hide are forgotten and reading again adds nothing.
    for (const auto& entry : layout.formats()) {
        // An entry may both reset and set formats. Clearing goes first, or it would remove the
        // patch just applied.
        if (entry.reset) laid.clearFormats(entry.range);
        if (!entry.patch.empty()) laid.applyFormat(entry.range, entry.patch);
    }
    return laid;
}

} // namespace

std::string SayfaDuzeni(const sheets::Workbook& book) {
    std::vector<sheets::Sheet> sheets;
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) sheets.push_back(columnsOf(book.sheetAt(sheet)));
    sheets::Workbook layout{book.formatSettings()};
    layout.assign(std::move(sheets), book.DefaultFont(), book.ShowZeroValues());
    layout.PrintDevMode = book.PrintDevMode;
    return sheets::files::ownFormat(layout);
}

void SayfaDuzeniniUygula(sheets::Workbook& book, std::string_view layout, const std::string& name) {
    // The text is read into a book of its own, so an error in it is raised before the filled book
    // changes.
    sheets::Workbook stored{book.formatSettings()};
    sheets::files::readOwnFormat(stored, layout, name);

    std::vector<sheets::Sheet> sheets;
    // With 2 stored sheets, sheet 3 takes the layout of min(3, 2) = 2.
    for (int index = 1; index <= book.NumSheets(); ++index)
        sheets.push_back(laidOver(book.sheetAt(index), stored.sheetAt(std::min(index, stored.NumSheets()))));
    // assign replaces all sheets, so the current one is remembered and chosen again.
    const int current = book.Sheet();
    book.assign(std::move(sheets), stored.DefaultFont(), stored.ShowZeroValues());
    book.PrintDevMode = stored.PrintDevMode;
    book.SetSheet(current);
}

} // namespace talvoren
