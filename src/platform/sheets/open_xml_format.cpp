// An ".xlsx" workbook for those who ask for one, through libxlsxwriter: cells, formats, sizes, panes, page breaks and
// the print set-up with its title rows; libzip adds black and white, which the library does not write.

#include "platform/base/errors.hpp"
#include "platform/base/system_library.hpp"
#include "platform/base/text.hpp"
#include "platform/base/zip_library.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <xlsxwriter.h>

#include <map>

namespace talvoren::sheets::files {
namespace {

/// The writer's functions, opened with the first workbook saved as .xlsx.
struct XlsxWriterLibrary {
    // Each member is a pointer whose type comes from the library's own header through decltype, so
    // a call is checked by the compiler although the function is looked up by name at run time.
    // The leading colons are needed because the member has the same name as the function.
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_bg_color) format_set_bg_color;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_font_name) format_set_font_name;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::format_set_italic) format_set_italic;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_pattern) format_set_pattern;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::format_set_underline) format_set_underline;
    decltype(&::lxw_strerror) lxw_strerror;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_new) workbook_new;
    decltype(&::worksheet_center_horizontally) worksheet_center_horizontally;
    decltype(&::worksheet_center_vertically) worksheet_center_vertically;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_gridlines) worksheet_gridlines;
    decltype(&::worksheet_hide_zero) worksheet_hide_zero;
    decltype(&::worksheet_print_across) worksheet_print_across;
    decltype(&::worksheet_print_row_col_headers) worksheet_print_row_col_headers;
    decltype(&::worksheet_repeat_rows) worksheet_repeat_rows;
    decltype(&::worksheet_set_column_opt) worksheet_set_column_opt;
    decltype(&::worksheet_set_footer) worksheet_set_footer;
    decltype(&::worksheet_set_h_pagebreaks) worksheet_set_h_pagebreaks;
    decltype(&::worksheet_set_header) worksheet_set_header;
    decltype(&::worksheet_set_landscape) worksheet_set_landscape;
    decltype(&::worksheet_set_margins) worksheet_set_margins;
    decltype(&::worksheet_set_paper) worksheet_set_paper;
    decltype(&::worksheet_set_print_scale) worksheet_set_print_scale;
    decltype(&::worksheet_set_row_opt) worksheet_set_row_opt;
    decltype(&::worksheet_set_v_pagebreaks) worksheet_set_v_pagebreaks;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
};

// The functions are looked up on the first call and kept for the life of the program. If a lookup
// throws, the static stays uninitialised and the next call tries again. A new function needs a
// member above and an initialiser here, in the same order, since designated initialisers must
// follow the declaration. A member left out would be a null pointer.
const XlsxWriterLibrary& xlsx() {
    static const XlsxWriterLibrary functions = [] {
        const SystemLibrary library{TALVOREN_XLSXWRITER_LIBRARY, "The library for .xlsx files (libxlsxwriter)"};
        return XlsxWriterLibrary{
            .format_set_align = library.function<decltype(&::format_set_align)>("format_set_align"),
            .format_set_bg_color = library.function<decltype(&::format_set_bg_color)>("format_set_bg_color"),
            .format_set_bold = library.function<decltype(&::format_set_bold)>("format_set_bold"),
            .format_set_font_name = library.function<decltype(&::format_set_font_name)>("format_set_font_name"),
            .format_set_font_size = library.function<decltype(&::format_set_font_size)>("format_set_font_size"),
            .format_set_italic = library.function<decltype(&::format_set_italic)>("format_set_italic"),
            .format_set_num_format = library.function<decltype(&::format_set_num_format)>("format_set_num_format"),
            .format_set_pattern = library.function<decltype(&::format_set_pattern)>("format_set_pattern"),
            .format_set_text_wrap = library.function<decltype(&::format_set_text_wrap)>("format_set_text_wrap"),
            .format_set_underline = library.function<decltype(&::format_set_underline)>("format_set_underline"),
            .lxw_strerror = library.function<decltype(&::lxw_strerror)>("lxw_strerror"),
            .workbook_add_format = library.function<decltype(&::workbook_add_format)>("workbook_add_format"),
            .workbook_add_worksheet = library.function<decltype(&::workbook_add_worksheet)>("workbook_add_worksheet"),
            .workbook_close = library.function<decltype(&::workbook_close)>("workbook_close"),
            .workbook_new = library.function<decltype(&::workbook_new)>("workbook_new"),
            .worksheet_center_horizontally =
                library.function<decltype(&::worksheet_center_horizontally)>("worksheet_center_horizontally"),
            .worksheet_center_vertically =
                library.function<decltype(&::worksheet_center_vertically)>("worksheet_center_vertically"),
            .worksheet_fit_to_pages = library.function<decltype(&::worksheet_fit_to_pages)>("worksheet_fit_to_pages"),
            .worksheet_freeze_panes = library.function<decltype(&::worksheet_freeze_panes)>("worksheet_freeze_panes"),
            .worksheet_gridlines = library.function<decltype(&::worksheet_gridlines)>("worksheet_gridlines"),
            .worksheet_hide_zero = library.function<decltype(&::worksheet_hide_zero)>("worksheet_hide_zero"),
            .worksheet_print_across = library.function<decltype(&::worksheet_print_across)>("worksheet_print_across"),
            .worksheet_print_row_col_headers =
                library.function<decltype(&::worksheet_print_row_col_headers)>("worksheet_print_row_col_headers"),
            .worksheet_repeat_rows = library.function<decltype(&::worksheet_repeat_rows)>("worksheet_repeat_rows"),
            .worksheet_set_column_opt =
                library.function<decltype(&::worksheet_set_column_opt)>("worksheet_set_column_opt"),
            .worksheet_set_footer = library.function<decltype(&::worksheet_set_footer)>("worksheet_set_footer"),
            .worksheet_set_h_pagebreaks =
                library.function<decltype(&::worksheet_set_h_pagebreaks)>("worksheet_set_h_pagebreaks"),
            .worksheet_set_header = library.function<decltype(&::worksheet_set_header)>("worksheet_set_header"),
            .worksheet_set_landscape =
                library.function<decltype(&::worksheet_set_landscape)>("worksheet_set_landscape"),
            .worksheet_set_margins = library.function<decltype(&::worksheet_set_margins)>("worksheet_set_margins"),
            .worksheet_set_paper = library.function<decltype(&::worksheet_set_paper)>("worksheet_set_paper"),
            .worksheet_set_print_scale =
                library.function<decltype(&::worksheet_set_print_scale)>("worksheet_set_print_scale"),
            .worksheet_set_row_opt = library.function<decltype(&::worksheet_set_row_opt)>("worksheet_set_row_opt"),
            .worksheet_set_v_pagebreaks =
                library.function<decltype(&::worksheet_set_v_pagebreaks)>("worksheet_set_v_pagebreaks"),
            .worksheet_write_number = library.function<decltype(&::worksheet_write_number)>("worksheet_write_number"),
            .worksheet_write_string = library.function<decltype(&::worksheet_write_string)>("worksheet_write_string"),
        };
    }();
    return functions;
}

// All that Formats.of passes on to the library, as one comparable value. A property added there
// must be added here as well, or two cells that differ only in it would share the first one's
// format.
struct FormatKey {
    std::string numberFormat, fontName;
    double fontSize;
    bool bold, italic, underline, wrap;
    int hAlign, vAlign;
    // The colour, or -1 for no fill, which keeps an unfilled cell apart from one whose colour is
    // 0.
    std::int64_t fill;
    // The memberwise order is what lets the key serve in a std::map.
    auto operator<=>(const FormatKey&) const = default;
};

// Gives each distinct cell format one library format for the whole workbook, shared by its sheets.
// The pointers belong to the workbook and die with it, so an instance must not be asked for
// formats once the workbook is closed.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_{workbook} {}

    lxw_format* of(const CellFormat& format) {
        const FormatKey key{format.numberFormat,
                            format.font.name,
                            format.font.size,
                            format.font.bold,
                            format.font.italic,
                            format.font.underline,
                            format.wrapText,
                            static_cast<int>(format.hAlign),
                            static_cast<int>(format.vAlign),
                            format.fill ? static_cast<std::int64_t>(*format.fill) : -1};
        // Most cells repeat a format already seen. Without this lookup each cell would add another
        // format object to the workbook.
        if (const auto found = formats_.find(key); found != formats_.end()) return found->second;
        lxw_format* added = xlsx().workbook_add_format(workbook_);
        // General is what the library uses when no number format is set, so it is left out.
        if (format.numberFormat != "General") xlsx().format_set_num_format(added, format.numberFormat.c_str());
        xlsx().format_set_font_name(added, format.font.name.c_str());
        xlsx().format_set_font_size(added, format.font.size);
        if (format.font.bold) xlsx().format_set_bold(added);
        if (format.font.italic) xlsx().format_set_italic(added);
        if (format.font.underline) xlsx().format_set_underline(added, LXW_UNDERLINE_SINGLE);
        if (format.wrapText) xlsx().format_set_text_wrap(added);
        switch (format.hAlign) {
        case HAlign::Left: xlsx().format_set_align(added, LXW_ALIGN_LEFT); break;
        case HAlign::Center: xlsx().format_set_align(added, LXW_ALIGN_CENTER); break;
        case HAlign::Right: xlsx().format_set_align(added, LXW_ALIGN_RIGHT); break;
        case HAlign::General: break;
        }
        // Horizontal and vertical alignment go through the same library function, which tells them
        // apart by the constant. Setting one leaves the other in place.
        if (format.vAlign == VAlign::Top) xlsx().format_set_align(added, LXW_ALIGN_VERTICAL_TOP);
        if (format.vAlign == VAlign::Center) xlsx().format_set_align(added, LXW_ALIGN_VERTICAL_CENTER);
        if (format.fill) {
            xlsx().format_set_pattern(added, LXW_PATTERN_SOLID);
            xlsx().format_set_bg_color(added, static_cast<lxw_color_t>(*format.fill));
        }
        return formats_.emplace(key, added).first->second;
    }

private:
    lxw_workbook* workbook_;
    std::map<FormatKey, lxw_format*> formats_;
};

// Carries the sheet's print settings over to the library. Most are passed on only when they differ
// from the library's default, so an untouched sheet keeps a plain page set-up.
void setUpPrinting(lxw_worksheet* worksheet, const Sheet& sheet) {
    const auto& print = sheet.print;
    // Excel allows 255 characters here, and the library refuses a longer text as a whole. Cutting
    // it keeps the start of the header.
    if (!print.header.empty()) xlsx().worksheet_set_header(worksheet, leftText(print.header, 255).c_str());
    if (!print.footer.empty()) xlsx().worksheet_set_footer(worksheet, leftText(print.footer, 255).c_str());
    if (print.landscape) xlsx().worksheet_set_landscape(worksheet);
    if (print.hCenter) xlsx().worksheet_center_horizontally(worksheet);
    if (print.vCenter) xlsx().worksheet_center_vertically(worksheet);
    // One switch for both headings, as in the Excel 97 file.
    if (print.rowHeadings || print.colHeadings) xlsx().worksheet_print_row_col_headers(worksheet);
    if (print.leftToRight) xlsx().worksheet_print_across(worksheet);
    // A4, as the sheet prints; it also makes the library write the page set-up that black and white joins later.
    if (print.noColor) xlsx().worksheet_set_paper(worksheet, 9);
    if (print.gridLines) xlsx().worksheet_gridlines(worksheet, LXW_SHOW_PRINT_GRIDLINES);
    // Fitting to pages and a fixed scale exclude each other: in the library, setting a scale turns
    // fitting off. The scale is therefore looked at only when fitting is not asked for. A page
    // count of 0 means as many pages as needed, and a height above 32767 is passed as that.
    if (print.fitToPage)
        xlsx().worksheet_fit_to_pages(worksheet, static_cast<std::uint16_t>(print.fitHPages),
                                      static_cast<std::uint16_t>(print.fitVPages > 32767 ? 0 : print.fitVPages));
    else if (print.scale != 100)
        xlsx().worksheet_set_print_scale(worksheet, static_cast<std::uint16_t>(print.scale));
    // The library takes the margins in inches, in the order left, right, top, bottom.
    xlsx().worksheet_set_margins(worksheet, print.leftMargin, print.rightMargin, print.topMargin, print.bottomMargin);
    // Title rows count from 1 here and from 0 in the library: rows 1 to 2 become 0 to 1. A first
    // row of 0 means there are none.
    if (const auto [first, last] = Workbook::titleRows(print.titles); first > 0)
        xlsx().worksheet_repeat_rows(worksheet, static_cast<lxw_row_t>(first - 1), static_cast<lxw_row_t>(last - 1));
    // The lists end in a zero; the library copies them.
    if (!sheet.rowBreaks.empty()) {
        std::vector<lxw_row_t> list;
        list.reserve(sheet.rowBreaks.size() + 1);
        // A break is stored as the first row of the new page, while the library wants the number
        // of rows above it: a break at row 21 is passed as 20.
        for (const int row : sheet.rowBreaks) list.push_back(static_cast<lxw_row_t>(row - 1));
        list.push_back(0);
        xlsx().worksheet_set_h_pagebreaks(worksheet, list.data());
    }
    if (!sheet.colBreaks.empty()) {
        std::vector<lxw_col_t> list;
        list.reserve(sheet.colBreaks.size() + 1);
        // Columns follow the same rule: a break at column 5 is passed as 4, the columns to its
        // left.
        for (const int col : sheet.colBreaks) list.push_back(static_cast<lxw_col_t>(col - 1));
        list.push_back(0);
        xlsx().worksheet_set_v_pagebreaks(worksheet, list.data());
    }
}

// Fills one worksheet: column and row sizes first, then the cells, then the view and the print
// set-up. Sheet counts rows and columns from 1 and the library from 0, hence the subtractions
// throughout.
void writeSheet(lxw_worksheet* worksheet, const Workbook& book, const Sheet& sheet, Formats& formats) {
    const auto base = book.defaultFormat();
    for (int col = 1; col <= MaxSheetCols; ++col) {
        const auto width = sheet.colWidths.find(col);
        const bool hidden = sheet.hiddenCols.contains(col);
        // Columns with neither a width nor a hidden mark are left to the library's default.
        if (width == sheet.colWidths.end() && !hidden) continue;
        lxw_row_col_options options{.hidden = hidden, .level = 0, .collapsed = 0};
        // The call below sets width and visibility together, so a column that is only hidden still
        // needs a width. It gets the book's default and has a sensible size when shown again.
        const int units = width == sheet.colWidths.end() ? book.DefaultColWidth() : width->second;
        xlsx().worksheet_set_column_opt(worksheet, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1),
                                        static_cast<double>(units) / UnitsPerCharacter, nullptr, &options);
    }
    // Hidden rows and rows with a height of their own are joined into one set, so a row that is
    // both gets a single call with both settings. Two calls would let the second replace the
    // first.
    std::set<int> rows(sheet.hiddenRows);
    for (const auto& [row, height] : sheet.rowHeights) rows.insert(row);
    for (const int row : rows) {
        const auto height = sheet.rowHeights.find(row);
        lxw_row_col_options options{.hidden = sheet.hiddenRows.contains(row), .level = 0, .collapsed = 0};
        // Heights are kept in twentieths of a point and the library takes points: 300 becomes 15.
        // A row that is only hidden gets the library's default height.
        xlsx().worksheet_set_row_opt(worksheet, static_cast<lxw_row_t>(row - 1),
                                     height == sheet.rowHeights.end() ? LXW_DEF_ROW_HEIGHT : height->second / 20.0,
                                     nullptr, &options);
    }
    sheet.forEachCell([&](int row, int col, const CellValue& value) {
        auto* format = formats.of(sheet.formatAt(row, col, base));
        const auto r = static_cast<lxw_row_t>(row - 1);
        const auto c = static_cast<lxw_col_t>(col - 1);
        // The value is either a number or a text. Anything else would make std::get throw, so
        // forEachCell must hand over no other kind.
        if (const auto* number = std::get_if<double>(&value))
            xlsx().worksheet_write_number(worksheet, r, c, *number, format);
        else
            xlsx().worksheet_write_string(worksheet, r, c, std::get<std::string>(value).c_str(), format);
    });
    // No subtraction here: the library wants the first row and column that scroll, counted from 0,
    // which equals the number of frozen ones. Two frozen rows give 2, the third row.
    if (sheet.frozenRows > 0 || sheet.frozenCols > 0)
        xlsx().worksheet_freeze_panes(worksheet, static_cast<lxw_row_t>(sheet.frozenRows),
                                      static_cast<lxw_col_t>(sheet.frozenCols));
    if (!book.ShowZeroValues()) xlsx().worksheet_hide_zero(worksheet);
    setUpPrinting(worksheet, sheet);
}

/// The library has no switch for black and white: the page set-up of those sheets gets the attribute in the written
/// package. Raises when the package cannot be rewritten.
void markBlackAndWhite(const std::filesystem::path& file, const std::vector<int>& sheets) {
    // Works on the finished package, so it has to run after the workbook is closed. The sheet
    // numbers count from 1, as the library names its parts in the order the sheets were added.
    int error = 0;
    zip_t* archive = libzip().zip_open(file.c_str(), 0, &error);
    const auto fail = [&](std::string_view why) {
        if (archive) libzip().zip_discard(archive);
        throw Exception{file.string() + " dosyası yazılamadı: " + std::string{why}};
    };
    if (!archive) fail("paket açılamadı");
    // libzip reads the new parts when it writes the package, so they live until then.
    std::vector<std::string> parts;
    // The reserve keeps the strings from moving when more are added, as libzip holds pointers into
    // them.
    parts.reserve(sheets.size());
    for (const int sheet : sheets) {
        const auto name = "xl/worksheets/sheet" + std::to_string(sheet) + ".xml";
        zip_stat_t stat;
        zip_file_t* entry = libzip().zip_stat(archive, name.c_str(), 0, &stat) == 0
                                ? libzip().zip_fopen_index(archive, stat.index, 0)
                                : nullptr;
        if (!entry) fail(name + " yok");
        // The buffer gets the unpacked size from the directory entry, so one read should fill it.
        // A shorter read is treated as a failure below.
        std::string& part = parts.emplace_back(stat.size, '\0');
        const auto read = libzip().zip_fread(entry, part.data(), part.size());
        libzip().zip_fclose(entry);
        constexpr std::string_view setup = "<pageSetup ";
        // Text in a sheet part has its angle brackets escaped, so the first match is the element
        // itself. It is there because setUpPrinting sets a paper size for these sheets.
        const auto at = part.find(setup);
        if (read != static_cast<zip_int64_t>(part.size()) || at == std::string::npos) fail(name + " okunamadı");
        // The attribute goes in right after the element's name; the order of attributes has no
        // meaning in XML. This must come before the source is made, since the insertion can move
        // the string's memory.
        part.insert(at + setup.size(), "blackAndWhite=\"1\" ");
        // The last argument, 0, tells libzip not to free the buffer, which stays with the parts
        // vector.
        zip_source_t* source = libzip().zip_source_buffer(archive, part.data(), part.size(), 0);
        if (!source || libzip().zip_file_replace(archive, stat.index, source, 0) != 0) {
            // A successful replace hands the source over to the archive. After a failed one it
            // still belongs to this code and has to be freed here.
            if (source) libzip().zip_source_free(source);
            fail(libzip().zip_strerror(archive));
        }
    }
    if (libzip().zip_close(archive) != 0) fail(libzip().zip_strerror(archive));
}

} // namespace

// Writes to a partial file first and renames it at the end, so that the target name is not touched
// until the package is complete, black and white included.
void writeOpenXml(const Workbook& book, const std::filesystem::path& file) {
    const auto partial = startPartial(file);
    lxw_workbook* workbook = xlsx().workbook_new(partial.c_str());
    if (!workbook) throw Exception{file.string() + " dosyası yazılamadı."};
    Formats formats{workbook};
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) {
        // Excel allows 31 characters in a sheet name.
        lxw_worksheet* worksheet = xlsx().workbook_add_worksheet(workbook, leftText(book.SheetName(sheet), 31).c_str());
        // The library refuses a name with forbidden characters or one already used, as when two
        // long names share their first 31 characters. With a null name it picks its own, so the
        // sheet's contents are kept.
        if (!worksheet) worksheet = xlsx().workbook_add_worksheet(workbook, nullptr);
        writeSheet(worksheet, book, book.sheetAt(sheet), formats);
    }
    // The package is written only here. The call also frees the workbook with its sheets and
    // formats, even when it reports an error, so none of them may be used afterwards.
    const lxw_error error = xlsx().workbook_close(workbook);
    std::error_code ignored;
    if (error != LXW_NO_ERROR) {
        // The overload with an error code does not throw, so a failed removal cannot hide the
        // error reported next.
        std::filesystem::remove(partial, ignored);
        throw Exception{file.string() + " dosyası yazılamadı: " + xlsx().lxw_strerror(error)};
    }
    // The numbers are gathered from the book, as the library's worksheets no longer exist at this
    // point.
    std::vector<int> blackAndWhite;
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet)
        if (book.sheetAt(sheet).print.noColor) blackAndWhite.push_back(sheet);
    // Without such sheets the package is not opened a second time.
    if (!blackAndWhite.empty()) {
        try {
            markBlackAndWhite(partial, blackAndWhite);
        } catch (...) {
            // The partial file is removed and the same exception goes on to the caller.
            std::filesystem::remove(partial, ignored);
            throw;
        }
    }
    // The rename replaces a file already at the target. Both markers and contents are final by
    // now, as nothing is written after it.
    std::filesystem::rename(partial, file, ignored);
    if (ignored) throw Exception{file.string() + " dosyası yazılamadı: " + ignored.message()};
}

} // namespace talvoren::sheets::files
