// Reading an Excel 97 workbook: the cells of every sheet, which is what report files are opened for.

#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/system_library.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <freexl.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren::sheets::files {
namespace {

/// The functions of the .xls reader, opened with the first workbook read rather than at every start.
struct ReaderLibrary {
    decltype(&::freexl_open) open;
    decltype(&::freexl_close) close;
    decltype(&::freexl_get_info) info;
    decltype(&::freexl_get_worksheet_name) worksheetName;
    decltype(&::freexl_select_active_worksheet) selectWorksheet;
    decltype(&::freexl_worksheet_dimensions) dimensions;
    decltype(&::freexl_get_cell_value) cellValue;
};

const ReaderLibrary& freexl() {
    static const ReaderLibrary functions = [] {
        const SystemLibrary library{TALVOREN_FREEXL_LIBRARY, "The .xls reading library (FreeXL)"};
        return ReaderLibrary{
            .open = library.function<decltype(&::freexl_open)>("freexl_open"),
            .close = library.function<decltype(&::freexl_close)>("freexl_close"),
            .info = library.function<decltype(&::freexl_get_info)>("freexl_get_info"),
            .worksheetName = library.function<decltype(&::freexl_get_worksheet_name)>("freexl_get_worksheet_name"),
            .selectWorksheet =
                library.function<decltype(&::freexl_select_active_worksheet)>("freexl_select_active_worksheet"),
            .dimensions = library.function<decltype(&::freexl_worksheet_dimensions)>("freexl_worksheet_dimensions"),
            .cellValue = library.function<decltype(&::freexl_get_cell_value)>("freexl_get_cell_value"),
        };
    }();
    return functions;
}

/// Whether every entry of the compound file's directory claims a stream that fits in the file. The reader library
/// allocates what an entry claims before it reads a byte of it: a file of a few kilobytes could ask for gigabytes.
/// A file too broken to walk is left to the library, which refuses it.
bool streamsFitIn(std::string_view bytes) {
    constexpr std::size_t headerSize = 512, entrySize = 128, headerFatSlots = 109;
    constexpr std::uint32_t lastRegular = 0xFFFFFFF9;
    if (bytes.size() < headerSize) return true;
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t byte = 4; byte-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
        return value;
    };
    const unsigned shift = static_cast<unsigned char>(bytes[0x1E]) | static_cast<unsigned char>(bytes[0x1F]) << 8;
    if (shift != 9 && shift != 12) return true;
    const std::size_t sector = std::size_t{1} << shift;
    const auto offsetOf = [&](std::uint32_t number) -> std::optional<std::size_t> {
        const auto offset = (std::size_t{number} + 1) * sector;
        if (number > lastRegular || offset + sector > bytes.size()) return std::nullopt;
        return offset;
    };
    const std::size_t perFatSector = sector / 4;
    const auto next = [&](std::uint32_t number) -> std::uint32_t {
        const auto slot = number / perFatSector;
        if (slot >= headerFatSlots) return ~std::uint32_t{0};
        const auto fatSector = offsetOf(u32(0x4C + 4 * slot));
        return fatSector ? u32(*fatSector + 4 * (number % perFatSector)) : ~std::uint32_t{0};
    };
    // Each sector of the directory once: a chain that runs in a circle ends when the file's sectors are used up.
    auto number = u32(0x30);
    for (std::size_t steps = bytes.size() / sector; steps-- > 0;) {
        const auto offset = offsetOf(number);
        if (!offset) return true;
        for (auto entry = *offset; entry < *offset + sector; entry += entrySize) {
            const bool used = bytes[entry + 66] != 0;
            const std::uint64_t size =
                shift == 9 ? u32(entry + 120) : u32(entry + 120) | std::uint64_t{u32(entry + 124)} << 32;
            if (used && size > bytes.size()) return false;
        }
        number = next(number);
    }
    return true;
}

} // namespace

void readExcel(Workbook& book, const std::filesystem::path& file) {
    if (!streamsFitIn(readFile(file)))
        throw Exception{file.string() + " dosyası okunamadı: içindeki bir bölüm dosyadan büyük görünüyor"};
    const void* handle = nullptr;
    const auto close = [&] {
        if (handle) freexl().close(handle);
    };
    const auto fail = [&](const std::string& why) {
        close();
        throw Exception{file.string() + " dosyası okunamadı: " + why};
    };
    if (freexl().open(file.c_str(), &handle) != FREEXL_OK || !handle) fail("bir Excel dosyası değil");
    unsigned int count = 0;
    if (freexl().info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) fail("sayfası yok");
    std::vector<Sheet> sheets;
    for (unsigned short index = 0; index < count && index < 256; ++index) {
        auto& sheet = sheets.emplace_back();
        const char* name = nullptr;
        freexl().worksheetName(handle, index, &name);
        sheet.name = name && *name ? leftText(name, 31) : "Sayfa" + std::to_string(index + 1);
        if (freexl().selectWorksheet(handle, index) != FREEXL_OK) fail("sayfa okunamadı");
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl().dimensions(handle, &rows, &cols) != FREEXL_OK) fail("sayfa okunamadı");
        rows = std::min<unsigned>(rows, MaxSheetRows);
        cols = std::min<unsigned short>(cols, MaxSheetCols);
        for (unsigned row = 0; row < rows; ++row)
            for (unsigned short col = 0; col < cols; ++col) {
                FreeXL_CellValue cell;
                if (freexl().cellValue(handle, row, col, &cell) != FREEXL_OK) fail("hücre okunamadı");
                const int r = static_cast<int>(row) + 1;
                const int c = col + 1;
                switch (cell.type) {
                case FREEXL_CELL_INT: sheet.setValue(r, c, static_cast<double>(cell.value.int_value)); break;
                case FREEXL_CELL_DOUBLE: sheet.setValue(r, c, cell.value.double_value); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (cell.value.text_value && *cell.value.text_value)
                        sheet.setValue(r, c, std::string{cell.value.text_value});
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    // The reader gives dates as text: they come back as days, shown in the book's date format.
                    if (const auto date = tryParseDateTime(replaceAll(cell.value.text_value, "-", "."),
                                                           FormatSettings{.shortDateFormat = "yyyy.MM.dd"})) {
                        sheet.setValue(r, c, date->days());
                        sheet.applyFormat({r, c, r, c},
                                          {.numberFormat = cell.type == FREEXL_CELL_TIME ? "hh:mm:ss" : "dd.mm.yyyy"});
                    }
                    break;
                default: break;
                }
            }
    }
    close();
    book.assign(std::move(sheets), book.DefaultFont(), book.ShowZeroValues());
}

} // namespace talvoren::sheets::files
