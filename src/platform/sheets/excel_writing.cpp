// Writing an Excel 97 workbook: BIFF8 records in the "Workbook" stream of an OLE container. Written: cells, number
// formats, fonts, alignment, fills, column widths, row heights, hidden rows and columns, page breaks, frozen panes and
// the print set-up but its title rows.

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/system_library.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"
#include "platform/sheets/excel_records.hpp"
#include "platform/sheets/excel_styles.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace talvoren::sheets::files {
namespace {

using namespace excel;

/// The UTF-16 units of a text, in place of what `units` held: each text of a workbook would otherwise take two copies.
void utf16Into(std::u16string& units, std::string_view text) {
    // No character takes more units than bytes.
    units.resize(text.size());
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto lead = static_cast<unsigned char>(text[offset]);
        if (lead < 0x80) {
            units[count++] = static_cast<char16_t>(lead);
            ++offset;
            continue;
        }
        const char32_t character = utf8::next(text, offset);
        if (character < 0x10000) {
            units[count++] = static_cast<char16_t>(character);
        } else {
            units[count++] = static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units[count++] = static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    units.resize(count);
}

/// The shared strings, split into CONTINUE records where a record fills; a string split in two repeats its flag byte.
void writeSharedStrings(Stream& out, const std::vector<std::string_view>& strings, std::uint32_t uses) {
    constexpr int mostCharacters = 32767;
    std::string body;
    const auto put16 = [&](std::uint16_t value) {
        body += static_cast<char>(value & 0xFF);
        body += static_cast<char>(value >> 8);
    };
    const auto flush = [&](std::uint16_t type) { out.record(type, Bytes{std::exchange(body, {})}); };
    std::uint16_t type = Sst;
    put16(static_cast<std::uint16_t>(uses & 0xFFFF));
    put16(static_cast<std::uint16_t>(uses >> 16));
    put16(static_cast<std::uint16_t>(strings.size() & 0xFFFF));
    put16(static_cast<std::uint16_t>(strings.size() >> 16));
    std::u16string units;
    for (const auto text : strings) {
        // No text has more characters than bytes.
        utf16Into(units, text.size() <= mostCharacters ? text : text.substr(0, byteCount(text, mostCharacters)));
        // The length and flags of a string never part.
        if (body.size() + 3 + 2 > maxRecordBody) flush(std::exchange(type, Continue));
        put16(static_cast<std::uint16_t>(units.size()));
        body += '\x01';
        for (std::size_t unit = 0; unit < units.size();) {
            if (body.size() + 2 > maxRecordBody) {
                flush(std::exchange(type, Continue));
                body += '\x01';
            }
            auto count = std::min(units.size() - unit, (maxRecordBody - body.size()) / 2);
            const auto at = body.size();
            body.resize(at + 2 * count);
            for (auto* bytes = body.data() + at; count-- > 0; ++unit) {
                *bytes++ = static_cast<char>(units[unit] & 0xFF);
                *bytes++ = static_cast<char>(units[unit] >> 8);
            }
        }
    }
    flush(type);
}

Bytes headerText(const std::string& text) {
    Bytes body;
    if (!text.empty()) body.text16(utf16Cut(text, 255));
    return body;
}

Bytes boolean(bool on) {
    return Bytes{}.u16(on ? 1 : 0);
}

/// The SETUP record's options: page order, orientation and black and white.
std::uint16_t setupOptions(const PrintSetup& print) {
    constexpr std::uint16_t acrossThenDown = 0x0001;
    constexpr std::uint16_t portrait = 0x0002;
    constexpr std::uint16_t blackAndWhite = 0x0008;
    return static_cast<std::uint16_t>((print.leftToRight ? acrossThenDown : 0) | (print.landscape ? 0 : portrait) |
                                      (print.noColor ? blackAndWhite : 0));
}

void writePageSetup(Stream& out, const PrintSetup& print) {
    // The file has one switch for both headings: a sheet that prints either prints them there.
    out.record(PrintHeaders, boolean(print.rowHeadings || print.colHeadings));
    out.record(PrintGridLines, boolean(print.gridLines));
    // Fit to pages is a switch of the sheet's options; 0x04C1 are the usual ones.
    out.record(WsBool, Bytes{}.u16(print.fitToPage ? 0x05C1 : 0x04C1));
    out.record(Header, headerText(print.header));
    out.record(Footer, headerText(print.footer));
    out.record(HCenter, boolean(print.hCenter));
    out.record(VCenter, boolean(print.vCenter));
    out.record(LeftMargin, Bytes{}.f64(print.leftMargin));
    out.record(RightMargin, Bytes{}.f64(print.rightMargin));
    out.record(TopMargin, Bytes{}.f64(print.topMargin));
    out.record(BottomMargin, Bytes{}.f64(print.bottomMargin));
    Bytes setup;
    setup
        .u16(9) // A4
        .u16(static_cast<std::uint16_t>(print.scale))
        .u16(1)
        .u16(static_cast<std::uint16_t>(print.fitHPages))
        .u16(static_cast<std::uint16_t>(print.fitVPages > 32767 ? 0 : print.fitVPages))
        .u16(setupOptions(print))
        .u16(600)
        .u16(600)
        .f64(print.headerMargin)
        .f64(print.footerMargin)
        .u16(1);
    out.record(Setup, setup);
}

void writeBreaks(Stream& out, std::uint16_t type, const std::set<int>& breaks, int otherLast) {
    if (breaks.empty()) return;
    // One record holds at most 1,370 breaks; a sheet has fewer rows than a record of them would need more.
    std::vector<int> list(breaks.begin(), breaks.end());
    if (list.size() > 1026) list.resize(1026);
    Bytes body;
    body.u16(static_cast<std::uint16_t>(list.size()));
    for (const int at : list)
        body.u16(static_cast<std::uint16_t>(at - 1)).u16(0).u16(static_cast<std::uint16_t>(otherLast));
    out.record(type, body);
}

/// Grid lines, headers, zeros, outline symbols, the sheet selected and shown; frozen panes without a split.
std::uint16_t window2Options(bool frozen, bool showZeros) {
    std::uint16_t options = 0x06B6;
    if (frozen) options |= 0x0108;
    if (!showZeros) options &= static_cast<std::uint16_t>(~0x0010);
    return options;
}

/// The book's texts, each once, in the order first met. They are the cells' own: the book outlives the table. A
/// report's hundred thousand codes are as many texts, so they are found by an open table of places rather than nodes.
class SharedStrings {
public:
    /// The text's place, a new one when it is new.
    std::uint32_t place(std::string_view text) {
        if ((texts_.size() + 1) * 2 > slots_.size()) grow();
        const auto hash = std::hash<std::string_view>{}(text);
        // A slot holds the place and the hash's high half: a text is compared only where those agree.
        const auto tag = hash >> 32 << 32;
        for (auto slot = hash & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
            auto& held = slots_[slot];
            if (held == none) {
                const auto place = static_cast<std::uint32_t>(texts_.size());
                held = tag | place;
                texts_.push_back(text);
                hashes_.push_back(hash);
                return place;
            }
            const auto place = static_cast<std::uint32_t>(held);
            if ((held ^ tag) >> 32 == 0 && texts_[place] == text) return place;
        }
    }
    const std::vector<std::string_view>& texts() const { return texts_; }

private:
    static constexpr std::uint64_t none = ~std::uint64_t{0};

    void grow() {
        slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), none);
        for (std::uint32_t place = 0; place < texts_.size(); ++place) {
            auto slot = hashes_[place] & (slots_.size() - 1);
            while (slots_[slot] != none) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = hashes_[place] >> 32 << 32 | place;
        }
    }

    std::vector<std::uint64_t> slots_; // a power of two, at most half full
    std::vector<std::string_view> texts_;
    std::vector<std::size_t> hashes_;
};

std::string sheetStream(const Workbook& book, const Sheet& sheet, Styles& styles, SharedStrings& strings,
                        std::uint32_t& uses) {
    Stream out;
    // A cell's record takes 14 or 18 bytes.
    out.data().reserve(18 * sheet.cellCount() + 4096);
    out.record(Bof, Bytes{}.u16(0x0600).u16(0x0010).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
    const int lastRow = sheet.lastRow();
    const int lastCol = sheet.lastCol();
    out.record(
        Dimensions,
        Bytes{}.u32(0).u32(static_cast<std::uint32_t>(lastRow)).u16(0).u16(static_cast<std::uint16_t>(lastCol)).u16(0));
    writeBreaks(out, HorizontalBreaks, sheet.rowBreaks, 255);
    writeBreaks(out, VerticalBreaks, sheet.colBreaks, 65535);
    writePageSetup(out, sheet.print);
    const int defaultWidth = book.DefaultColWidth();
    for (int col = 1; col <= MaxSheetCols; ++col) {
        const auto width = sheet.colWidths.find(col);
        const bool hidden = sheet.hiddenCols.contains(col);
        if (width == sheet.colWidths.end() && !hidden) continue;
        out.record(ColInfo,
                   Bytes{}
                       .u16(static_cast<std::uint16_t>(col - 1))
                       .u16(static_cast<std::uint16_t>(col - 1))
                       .u16(static_cast<std::uint16_t>(width == sheet.colWidths.end() ? defaultWidth : width->second))
                       .u16(firstCellXf)
                       .u16(hidden ? 1 : 0)
                       .u16(0));
    }
    std::set<int> rowsWithInfo(sheet.hiddenRows);
    for (const auto& [row, height] : sheet.rowHeights) rowsWithInfo.insert(row);
    for (const int row : rowsWithInfo) {
        const auto height = sheet.rowHeights.find(row);
        const bool custom = height != sheet.rowHeights.end();
        out.record(RowInfo, Bytes{}
                                .u16(static_cast<std::uint16_t>(row - 1))
                                .u16(0)
                                .u16(static_cast<std::uint16_t>(lastCol))
                                .u16(static_cast<std::uint16_t>(custom ? height->second : Workbook::DefaultRowHeight))
                                .u16(0)
                                .u16(0)
                                .u16(static_cast<std::uint16_t>(0x0100 | (custom ? 0x0040 : 0) |
                                                                (sheet.hiddenRows.contains(row) ? 0x0020 : 0)))
                                .u16(firstCellXf));
    }
    FormatLookup formats{sheet, book.defaultFormat()};
    std::vector<std::uint16_t> xfOfFormat;
    sheet.forEachCell([&](int row, int col, const CellValue& value) {
        const auto [format, id] = formats.at(row, col);
        if (id == xfOfFormat.size()) xfOfFormat.push_back(styles.xfIndex(format));
        const auto xf = xfOfFormat[id];
        if (const auto* number = std::get_if<double>(&value)) {
            out.cell<8>(Number, row, col, xf, std::bit_cast<std::uint64_t>(*number));
            return;
        }
        const auto& text = std::get<std::string>(value);
        ++uses;
        out.cell<4>(LabelSst, row, col, xf, strings.place(text));
    });
    const bool frozen = sheet.frozenRows > 0 || sheet.frozenCols > 0;
    out.record(Window2, Bytes{}
                            .u16(window2Options(frozen, book.ShowZeroValues()))
                            .u16(static_cast<std::uint16_t>(sheet.topRow - 1))
                            .u16(static_cast<std::uint16_t>(sheet.leftCol - 1))
                            .u16(0x40)
                            .u16(0)
                            .u16(0)
                            .u16(static_cast<std::uint16_t>(sheet.viewScale == 100 ? 0 : sheet.viewScale))
                            .u32(0));
    if (frozen)
        out.record(Pane, Bytes{}
                             .u16(static_cast<std::uint16_t>(sheet.frozenCols))
                             .u16(static_cast<std::uint16_t>(sheet.frozenRows))
                             .u16(static_cast<std::uint16_t>(sheet.frozenRows))
                             .u16(static_cast<std::uint16_t>(sheet.frozenCols))
                             .u16(sheet.frozenRows > 0 && sheet.frozenCols > 0 ? 0 : (sheet.frozenRows > 0 ? 2 : 1)));
    out.record(Eof);
    return std::move(out.data());
}

/// The writer of the compound file that holds the workbook stream, and GLib's functions for its objects, opened with
/// the first workbook saved.
struct GsfLibrary {
    decltype(&gsf_init) init;
    decltype(&gsf_output_stdio_new) output_stdio_new;
    decltype(&gsf_outfile_msole_new) outfile_msole_new;
    decltype(&gsf_outfile_new_child) outfile_new_child;
    decltype(&gsf_output_write) output_write;
    decltype(&gsf_output_close) output_close;
    decltype(&g_object_unref) object_unref;
    decltype(&g_error_free) error_free;
};

const GsfLibrary& gsf() {
    static const GsfLibrary functions = [] {
        const SystemLibrary library{TALVOREN_GSF_LIBRARY, "The library for Excel files (libgsf)"};
        GsfLibrary loaded{
            .init = library.function<decltype(&gsf_init)>("gsf_init"),
            .output_stdio_new = library.function<decltype(&gsf_output_stdio_new)>("gsf_output_stdio_new"),
            .outfile_msole_new = library.function<decltype(&gsf_outfile_msole_new)>("gsf_outfile_msole_new"),
            .outfile_new_child = library.function<decltype(&gsf_outfile_new_child)>("gsf_outfile_new_child"),
            .output_write = library.function<decltype(&gsf_output_write)>("gsf_output_write"),
            .output_close = library.function<decltype(&gsf_output_close)>("gsf_output_close"),
            .object_unref = library.function<decltype(&g_object_unref)>("g_object_unref"),
            .error_free = library.function<decltype(&g_error_free)>("g_error_free"),
        };
        loaded.init();
        return loaded;
    }();
    return functions;
}

/// The workbook stream in its parts, the globals and then each sheet's, so that it is written without one copy of it
/// all.
std::vector<std::string> workbookStreamParts(const Workbook& book) {
    Styles styles{book};
    SharedStrings strings;
    std::uint32_t uses = 0;
    std::vector<std::string> parts(1);
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet)
        parts.push_back(sheetStream(book, book.sheetAt(sheet), styles, strings, uses));

    Stream globals;
    globals.record(Bof, Bytes{}.u16(0x0600).u16(0x0005).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
    globals.record(CodePage, Bytes{}.u16(1200));
    globals.record(Window1, Bytes{}.u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(600));
    styles.write(globals);
    std::vector<std::size_t> offsetAt;
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) {
        offsetAt.push_back(globals.size() + 4);
        globals.record(BoundSheet, Bytes{}.u32(0).u16(0).text8(utf16Cut(book.SheetName(sheet), 31)));
    }
    writeSharedStrings(globals, strings.texts(), uses);
    globals.record(Eof);

    auto& stream = parts.front() = std::move(globals.data());
    std::size_t position = stream.size();
    for (std::size_t i = 0; i < offsetAt.size(); ++i) {
        const auto offset = static_cast<std::uint32_t>(position);
        for (int byte = 0; byte < 4; ++byte)
            stream[offsetAt[i] + byte] = static_cast<char>((offset >> (8 * byte)) & 0xFF);
        position += parts[i + 1].size();
    }
    return parts;
}

} // namespace

std::string excelWorkbookStream(const Workbook& book) {
    auto parts = workbookStreamParts(book);
    std::size_t size = 0;
    for (const auto& part : parts) size += part.size();
    auto stream = std::move(parts.front());
    stream.reserve(size);
    for (std::size_t i = 1; i < parts.size(); ++i) stream += parts[i];
    return stream;
}

void writeExcel(const Workbook& book, const std::filesystem::path& file) {
    const auto parts = workbookStreamParts(book);
    const auto partial = startPartial(file);
    GError* error = nullptr;
    GsfOutput* sink = gsf().output_stdio_new(partial.c_str(), &error);
    if (!sink) {
        const std::string why = error ? error->message : "";
        if (error) gsf().error_free(error);
        throw Exception{file.string() + " dosyası yazılamadı: " + why};
    }
    GsfOutfile* container = gsf().outfile_msole_new(sink);
    gsf().object_unref(sink);
    GsfOutput* workbook = gsf().outfile_new_child(container, "Workbook", FALSE);
    const bool written = std::ranges::all_of(parts, [&](const std::string& part) {
        return gsf().output_write(workbook, part.size(), reinterpret_cast<const guint8*>(part.data()));
    });
    const bool closed = gsf().output_close(workbook) && written;
    gsf().object_unref(workbook);
    const bool done = gsf().output_close(reinterpret_cast<GsfOutput*>(container)) && closed;
    gsf().object_unref(container);
    std::error_code ignored;
    if (!done) {
        std::filesystem::remove(partial, ignored);
        throw Exception{file.string() + " dosyası yazılamadı."};
    }
    std::filesystem::rename(partial, file, ignored);
    if (ignored) throw Exception{file.string() + " dosyası yazılamadı: " + ignored.message()};
}

} // namespace talvoren::sheets::files
