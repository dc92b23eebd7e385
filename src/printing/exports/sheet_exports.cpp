/*
 * Writes the lines of each page as a sheet of text cells, as an Excel workbook or an OpenDocument
 * archive. Both take their rows from linesOf, so a cell's column is its place in the line and not
 * its position on the paper. The workbook is written by the sheets library; the archive is put
 * together here from three parts, built beside the target and renamed over it.
 */
#include "platform/base/files.hpp"
#include "platform/base/zip_library.hpp"
#include "platform/sheets/workbook.hpp"
#include "printing/exports/page_exports.hpp"

#include <pugixml.hpp>

#include <memory>
#include <sstream>

namespace talvoren::exports {
namespace {

constexpr std::string_view odsType = "application/vnd.oasis.opendocument.spreadsheet";

// The type of "/" repeats odsType, and the second entry names the part that writeOpenDocument
// adds, so these have to change together.
constexpr std::string_view manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
)";

std::string odsContent(const page::Document& document) {
    pugi::xml_document xml;
    auto root = xml.append_child("office:document-content");
    root.append_attribute("xmlns:office") = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    root.append_attribute("xmlns:table") = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
    root.append_attribute("xmlns:text") = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
    root.append_attribute("office:version") = "1.2";
    auto book = root.append_child("office:body").append_child("office:spreadsheet");
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        auto table = book.append_child("table:table");
        table.append_attribute("table:name") = sheetName(index).c_str();
        for (const auto& line : linesOf(document.pages[index])) {
            auto row = table.append_child("table:table-row");
            for (const auto& item : line) {
                auto cell = row.append_child("table:table-cell");
                // Typed as a string, so a number or date keeps the look it had on the page.
                cell.append_attribute("office:value-type") = "string";
                cell.append_child("text:p").text() = item.c_str();
            }
        }
    }
    std::ostringstream text;
    // Raw output adds no line breaks or indentation between the elements.
    xml.save(text, "", pugi::format_raw);
    return text.str();
}

// For the ways out by exception: drops the archive without writing it.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { libzip().zip_discard(archive); }
};

void addPart(zip_t* archive, const char* name, const std::string& bytes, bool stored,
             const std::filesystem::path& file) {
    // The final 0 leaves the bytes with the caller. libzip does not copy them and reads them when
    // the archive is closed, so they have to live until zip_close.
    zip_source_t* source = libzip().zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source) cannotWrite(file);
    const auto at = libzip().zip_file_add(archive, name, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (at < 0) {
        // A successful add hands the source over to the archive; after a failed one it still
        // belongs to this function and has to be freed here.
        libzip().zip_source_free(source);
        cannotWrite(file, libzip().zip_strerror(archive));
    }
    // Readers find the kind of the file in its first part, which must stand uncompressed.
    if (stored && libzip().zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0) != 0)
        cannotWrite(file, libzip().zip_strerror(archive));
}

} // namespace

void writeExcel(const page::Document& document, const std::filesystem::path& file) {
    sheets::Workbook book;
    // A workbook keeps at least one sheet, also for a document without pages.
    book.SetNumSheets(std::max<int>(1, static_cast<int>(document.pages.size())));
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        // Sheets, rows and columns count from 1 in the workbook: the third item of the first line
        // on page index 0 goes to sheet 1, row 1, column 3.
        const int sheet = static_cast<int>(index) + 1;
        book.SetSheet(sheet);
        book.SetSheetName(sheet, sheetName(index));
        const auto lines = linesOf(document.pages[index]);
        for (std::size_t row = 0; row < lines.size(); ++row)
            for (std::size_t col = 0; col < lines[row].size(); ++col)
                book.SetTextRC(static_cast<int>(row) + 1, static_cast<int>(col) + 1, lines[row][col]);
    }
    // The loop leaves the last sheet selected, so the first is chosen again before writing.
    book.SetSheet(1);
    book.Write(file, sheets::SheetFile::Excel);
}

void writeOpenDocument(const page::Document& document, const std::filesystem::path& file) {
    // Named strings declared ahead of the archive, because addPart lends their bytes to it until
    // it is closed; a temporary would be gone by then.
    const std::string type{odsType};
    const std::string parts[] = {std::string{manifest}, odsContent(document)};
    auto written = file;
    written += ".yeni";
    int error = 0;
    createPrivateFile(written); // the archive keeps the rights of the file it replaces
    // The file exists already, so ZIP_TRUNCATE makes libzip start from an empty archive instead of
    // reading it.
    std::unique_ptr<zip_t, ArchiveDiscard> archive{
        libzip().zip_open(written.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error)};
    if (!archive) cannotWrite(file);
    // Has to be the first part added, as readers look for the type there.
    addPart(archive.get(), "mimetype", type, true, file);
    addPart(archive.get(), "META-INF/manifest.xml", parts[0], false, file);
    addPart(archive.get(), "content.xml", parts[1], false, file);
    // The parts are compressed and written here, so a full disk shows up at this call. After a
    // failure the archive is still open and the deleter discards it.
    if (libzip().zip_close(archive.get()) != 0) cannotWrite(file, libzip().zip_strerror(archive.get()));
    static_cast<void>(archive.release()); // a closed archive is freed
    std::error_code renamed;
    std::filesystem::rename(written, file, renamed);
    if (renamed) {
        std::filesystem::remove(written, renamed);
        cannotWrite(file, renamed.message());
    }
}

} // namespace talvoren::exports
