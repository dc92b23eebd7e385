#pragma once

#include "platform/sheets/workbook.hpp"
#include "printing/page/page_model.hpp"

#include <filesystem>

namespace talvoren {

/// The pages of one sheet of a book, laid out by its print set-up: A4 paper, margins, landscape, header and footer
/// with the codes &L &C &R &P &N &D &T &F &A, title rows repeated on every page, page breaks, grid lines, centring,
/// fitting to pages, row and column headings in grey boxes on every page, fills and font colours unless black and
/// white, and pages numbered down then across, or across then down. An empty sheet has none.
page::Document SheetPages(const sheets::Workbook& book, int sheet);

/// What printing the sheet would take.
int SheetPageCount(const sheets::Workbook& book, int sheet);

/// Every sheet of the book, one after another, each numbering its own pages. Raises "Nothing to print" when no sheet
/// has a cell, and whatever the painter raises.
void WriteSheetsPdf(const sheets::Workbook& book, const std::filesystem::path& file);

} // namespace talvoren
