#include "platform/base/errors.hpp"
#include "platform/sheets/workbook.hpp"
#include "reports/extension/sheet_layout.hpp"

#include <cstdint>
#include <string_view>

namespace {

/// A filled report of two sheets.
talvoren::sheets::Workbook filled() {
    talvoren::sheets::Workbook book;
    book.SetNumSheets(2);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        book.SetSheet(sheet);
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 3; ++col) book.SetNumberRC(row, col, row * 10 + col);
    }
    book.SetSheet(1);
    return book;
}

} // namespace

// Whatever a stored sheet layout holds, laying it over a filled report fails with an error and leaves the book as it
// was, or gives a book whose own layout lays over another report without an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    const std::string_view layout{reinterpret_cast<const char*>(data), size};
    auto book = filled();
    try {
        SayfaDuzeniniUygula(book, layout, "FUZZ");
    } catch (const Exception&) {
        const auto untouched = filled();
        for (int sheet = 1; sheet <= 2; ++sheet)
            if (!(book.sheetAt(sheet) == untouched.sheetAt(sheet))) __builtin_trap();
        return 0;
    }
    auto other = filled();
    SayfaDuzeniniUygula(other, SayfaDuzeni(book), "AGAIN");
    return 0;
}
