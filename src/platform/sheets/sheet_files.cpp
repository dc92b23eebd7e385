/*
 * Saves a book to a file and loads it back, choosing the writer or reader by file type. The types
 * built in memory as one string go through writeWhole, which fills a partial file beside the
 * target and renames it over the target at the end; the Excel and OpenXml writers get the path
 * instead. A failure is thrown before the book takes the file's name.
 */
#include "platform/sheets/sheet_files.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace talvoren::sheets {

namespace files {

std::filesystem::path startPartial(const std::filesystem::path& file) {
    auto partial = file;
    partial += ".partial";
    try {
        createPrivateFile(partial);
    } catch (const Exception& failure) {
        const std::string_view why = failure.what();
        // Keeps what follows the last ": " of the message, so "a: b: denied" gives "denied".
        // Without a ": " the minimum is size - 2, the start is the end of the message, and the
        // reason is empty.
        const auto reason = why.substr(std::min(why.rfind(": "), why.size() - 2) + 2);
        throw Exception{file.string() + " dosyası yazılamadı: " + std::string{reason}};
    }
    return partial;
}

void writeWhole(const std::filesystem::path& file, std::string_view content) {
    const auto partial = startPartial(file);
    {
        std::ofstream out{partial, std::ios::binary | std::ios::trunc};
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes the buffer, so a disk that fills up at the last moment is seen by the
        // check below, before the rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw Exception{file.string() + " dosyası yazılamadı."};
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw Exception{file.string() + " dosyası yazılamadı."};
    }
}

} // namespace files

void Workbook::Write(const std::filesystem::path& file, SheetFile type) const {
    switch (type) {
    case SheetFile::Own: files::writeWhole(file, files::ownFormat(*this)); break;
    case SheetFile::TabText: files::writeWhole(file, files::tabText(*this)); break;
    case SheetFile::Html: files::writeWhole(file, files::html(*this)); break;
    case SheetFile::Excel: files::writeExcel(*this, file); break;
    case SheetFile::OpenXml: files::writeOpenXml(*this, file); break;
    default: throw Exception{"Dosya türü " + std::to_string(static_cast<int>(type)) + " yazılamaz."};
    }
    // Reached after a successful write; the member is mutable because Write is const.
    fileName_ = file.filename().string();
}

void Workbook::Read(const std::filesystem::path& file, SheetFile type) {
    switch (type) {
    case SheetFile::Own: files::readOwnFormat(*this, readFile(file), file.string()); break;
    case SheetFile::TabText: files::readTabText(*this, readFile(file)); break;
    case SheetFile::Excel: files::readExcel(*this, file); break;
    default: throw Exception{"Dosya türü " + std::to_string(static_cast<int>(type)) + " okunamaz."};
    }
    fileName_ = file.filename().string();
}

} // namespace talvoren::sheets
