#pragma once

#include "platform/sheets/workbook.hpp"
#include "platform/windows/sheet_windows.hpp"

#include <memory>

namespace talvoren {

/// The workbook as a view shows and edits it. It must not outlive the book.
std::unique_ptr<SheetBook> sheetBook(sheets::Workbook& book);
/// The workbook behind a view that `sheetBook` made; null for any other.
sheets::Workbook* workbookOf(SheetBook& view);

} // namespace talvoren
