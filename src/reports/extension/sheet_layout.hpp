#pragma once

#include "platform/sheets/workbook.hpp"

#include <string>
#include <string_view>

// A report's own layout of its sheets: what the person made of the report's columns and pages, without the report's
// values. Rows change from run to run, so what is kept of a sheet is what belongs to its columns.

namespace talvoren {

/// The book in its own file's form without its cells: the default font, and of every sheet its column widths, the
/// formats over whole columns (number formats, fonts, alignment, fills), hidden columns, column breaks, frozen panes,
/// zoom and print set-up.
std::string SayfaDuzeni(const sheets::Workbook& book);

/// Lays a stored layout over the sheets of a filled book. Each sheet keeps its values and what belongs to its rows
/// (formats of rows and cells, heights, hidden rows, row breaks); the stored column formats go over its own. A sheet
/// past the stored ones takes the last stored one's layout. A text that is no layout raises an error naming `name`, and
/// the book stays as it was.
void SayfaDuzeniniUygula(sheets::Workbook& book, std::string_view layout, const std::string& name);

} // namespace talvoren
