#include "platform/sheets/sheet_files.hpp"

#include <cstdint>
#include <string_view>

// Whatever the tab-separated text, it reads into a book whose text reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren::sheets;
    Workbook book;
    files::readTabText(book, {reinterpret_cast<const char*>(data), size});
    const auto text = files::tabText(book);
    Workbook again;
    files::readTabText(again, text);
    if (files::tabText(again) != text) __builtin_trap();
    return 0;
}
