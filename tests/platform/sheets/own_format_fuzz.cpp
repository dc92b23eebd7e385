#include "platform/base/errors.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <cstdint>
#include <string_view>

// Whatever the bytes, the reader refuses them with an error or reads a book that writes and reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren::sheets;
    const std::string_view content{reinterpret_cast<const char*>(data), size};
    Workbook book;
    try {
        files::readOwnFormat(book, content, "fuzz.vts");
    } catch (const talvoren::Exception&) {
        return 0;
    }
    Workbook again;
    files::readOwnFormat(again, files::ownFormat(book), "again.vts");
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet)
        if (!(again.sheetAt(sheet) == book.sheetAt(sheet))) __builtin_trap();
    return 0;
}
