#pragma once

#include "printing/page/page_model.hpp"

#include <filesystem>
#include <string>
#include <vector>

// The pages of a print written in formats that need no toolkit. The text formats read a page as lines: its text items
// in reading order, grouped by their baseline. Each writer replaces its file and raises, naming it, when it cannot.

namespace talvoren::exports {

/// A page's lines from top to bottom, each its non-empty texts from left to right.
using PageLines = std::vector<std::vector<std::string>>;
PageLines linesOf(const page::Page& page);

/// Each page's texts where they stand on it, one page below the other; lines and shapes drawn beneath them.
void writeHtml(const page::Document& document, const std::filesystem::path& file);
/// The lines, their items parted by a blank; an empty line between pages. UTF-8.
void writeText(const page::Document& document, const std::filesystem::path& file);
/// A record for each line, its items parted by commas and quoted where they need it. UTF-8.
void writeCsv(const page::Document& document, const std::filesystem::path& file);
/// The lines of `writeText` in code page 857, a form feed between pages, for a text printer.
void writeDotMatrix(const page::Document& document, const std::filesystem::path& file);
/// The lines as paragraphs, a page break between pages.
void writeRtf(const page::Document& document, const std::filesystem::path& file);
/// Every operation of every page as an element, with its measures in millimetres.
void writeXml(const page::Document& document, const std::filesystem::path& file);
/// An Excel 97 workbook with a sheet for each page: a row for each line, a cell for each item.
void writeExcel(const page::Document& document, const std::filesystem::path& file);
/// An OpenDocument spreadsheet with the cells of `writeExcel`.
void writeOpenDocument(const page::Document& document, const std::filesystem::path& file);

/// The name of a sheet for the page at that index: "Sayfa 1", "Sayfa 2", ...
std::string sheetName(std::size_t index);
/// Raises "FILE yazılamıyor.", the reason following where there is one.
[[noreturn]] void cannotWrite(const std::filesystem::path& file, const std::string& reason = {});
/// Writes the bytes over the file, beside it first so that a failure leaves no half-written file.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

} // namespace talvoren::exports
