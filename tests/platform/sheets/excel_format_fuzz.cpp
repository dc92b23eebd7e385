#include "platform/base/errors.hpp"
#include "platform/sheets/sheet_files.hpp"
#include "support/temporary_folder.hpp"

#include <cstdint>
#include <fstream>
#include <string_view>

// The reader library of Debian 12 keeps a block of some broken files after it closes them: theirs, not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfreexl.so\n";
}

// Whatever the bytes of an Excel 97 file, reading fails with an error or gives a book that writes such a file again.
// An input that starts with '#' is tab-separated text made into a book and written first: the reader then meets the
// files the writer makes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren::sheets;
    static const talvoren::test::TemporaryFolder folder;
    const auto file = folder.path() / "fuzz.xls";
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    if (bytes.starts_with('#')) {
        Workbook written;
        files::readTabText(written, bytes.substr(1));
        files::writeExcel(written, file);
    } else {
        std::ofstream{file, std::ios::binary | std::ios::trunc}.write(bytes.data(),
                                                                      static_cast<std::streamsize>(bytes.size()));
    }
    Workbook book;
    try {
        files::readExcel(book, file);
    } catch (const talvoren::Exception&) {
        return 0;
    }
    files::writeExcel(book, folder.path() / "again.xls");
    return 0;
}
