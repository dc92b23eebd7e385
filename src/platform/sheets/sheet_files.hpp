#pragma once

#include "platform/sheets/workbook.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The writers and readers behind Workbook::Write and Workbook::Read, one file for each type.

namespace talvoren::sheets::files {

std::string ownFormat(const Workbook& book);
/// Raises an Exception naming `file` and the line at the first thing it does not accept.
void readOwnFormat(Workbook& book, std::string_view content, const std::string& file);

std::string tabText(const Workbook& book);
/// The rows of a range of the current sheet; an empty sheet's range still gives its empty lines.
std::string tabText(const Workbook& book, const CellRange& range);
/// A field in the book's format, with or without its grouping ("1.234,50").
std::optional<double> readNumber(std::string_view field, const FormatSettings& settings);
void readTabText(Workbook& book, std::string_view content);

std::string html(const Workbook& book);

/// The workbook stream of an Excel 97 file; `writeExcel` puts it into its container.
std::string excelWorkbookStream(const Workbook& book);
void writeExcel(const Workbook& book, const std::filesystem::path& file);
/// The file beside `file` that a writer fills before it takes the file's place, made for its owner alone; a failure
/// names `file` as the writers' own failures do.
std::filesystem::path startPartial(const std::filesystem::path& file);
void readExcel(Workbook& book, const std::filesystem::path& file);

void writeOpenXml(const Workbook& book, const std::filesystem::path& file);

/// Through a file beside it, renamed over it at the end, so that a failure leaves the old file whole.
void writeWhole(const std::filesystem::path& file, std::string_view content);

} // namespace talvoren::sheets::files
