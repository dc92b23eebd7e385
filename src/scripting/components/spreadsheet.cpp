/*
 * Builds the table through which scripts reach a report's workbook. Its members are small
 * functions that take the script object and pass the call on to its book or, for printing and
 * dialogs, to its form. On the way, some arguments are checked against their range and integer
 * codes become the book's enumerations; a refused value raises an exception with a Turkish
 * message. The add functions register the members in groups, and staticClass chains them on one
 * builder. Many members work on state the book keeps, such as the current sheet, the active cell,
 * the selection and the width units, so a script has to set these first.
 */
#include "scripting/components/spreadsheet.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/workbook.hpp"
#include "platform/windows/report_windows.hpp"

namespace talvoren {
namespace {

using sheets::Workbook;
using Self = TF1Book;

// The book checks the cells it is given; these check what it would quietly bring within the sheet.
int checkedRow(int row) {
    // Rows count from 1, so 0 is refused as well as anything above MaxSheetRows. The row is handed
    // back unchanged, which lets the check stand inside the argument list of the call it guards.
    if (row < 1 || row > sheets::MaxSheetRows) throw Exception{"Satır " + std::to_string(row) + " sayfanın dışında."};
    return row;
}

// The counterpart of checkedRow for columns, also counted from 1. As it throws while the arguments
// are being worked out, the book's setter is not entered with a bad column.
int checkedCol(int col) {
    if (col < 1 || col > sheets::MaxSheetCols) throw Exception{"Sütun " + std::to_string(col) + " sayfanın dışında."};
    return col;
}

/// A pane leaves at least one row or column to scroll.
int frozen(int count, std::string_view what, int most) {
    // The limit itself is refused, since freezing that many would leave nothing to scroll: with
    // most at 256, 255 passes and 256 throws, and the message names the range 0 to 255. The text
    // in what is the Turkish noun for rows or columns that goes into the message.
    if (count < 0 || count >= most)
        throw Exception{"Dondurulan " + std::string{what} + " sayısı 0 ile " + std::to_string(most - 1) +
                        " arasında olmalı."};
    return count;
}

// The accepted codes are cast as they are, so the values of ShiftKind have to stay 3 for rows and
// 4 for columns. InsertRange and DeleteRange share this check.
sheets::ShiftKind shiftKind(int kind) {
    if (kind != 3 && kind != 4) throw Exception{"Kaydırma türü 3 (satır) ya da 4 (sütun) olmalı."};
    return static_cast<sheets::ShiftKind>(kind);
}

/// A code of the control, within its range before it becomes the book's narrow enumeration.
template <typename Code>
Code alignment(int code, int last) {
    // The caller supplies the last valid code, because the two directions differ: HAlignment
    // allows 1 to 4 and VAlignment 1 to 3. Testing the int comes first, as a cast to a narrower
    // type could wrap a large code round to a valid one.
    if (code < 1 || code > last) throw Exception{"Hizalama 1 ile " + std::to_string(last) + " arasında olmalı."};
    return static_cast<Code>(code);
}

// Shared by ClearRange and EditClear, so both take the same three codes. The cast keeps the
// number, which ties the values of ClearKind to the codes scripts use.
sheets::ClearKind clearKind(int kind) {
    if (kind < 1 || kind > 3) throw Exception{"Silme türü 1 ile 3 arasında olmalı."};
    return static_cast<sheets::ClearKind>(kind);
}

/// The script names the file; a failure always names it.
template <typename Action>
void onFile(const std::string& file, std::string_view failed, Action&& action) {
    // A blank name is turned away before the action runs, as a message built round it would tell
    // the script nothing.
    if (isBlank(file)) throw Exception{"Dosya adı boş olamaz."};
    try {
        // The action runs inside the try and before onFile returns, so the lambdas of Write and
        // Read may capture their arguments by reference.
        std::forward<Action>(action)();
    } catch (const std::exception& failure) {
        // A message that already holds the file name, letter for letter, goes on as it is; the
        // bare throw keeps the exception's own type. Wrapping it as well would name the file
        // twice.
        if (std::string_view{failure.what()}.find(file) != std::string_view::npos) throw;
        // Other failures become an Exception that keeps just the text of the first: for a.txt that
        // could not be read, "a.txt dosyası okunamadı: " and then the reason.
        throw Exception{file + " dosyası " + std::string{failed} + ": " + failure.what()};
    }
}

// The second argument of onFile is the Turkish verb that ends its message, here "could not be
// written"; Read passes the one for reading. The type number becomes the book's SheetFile code by
// a plain cast, so the two numberings must agree.
void Write(Self& self, const std::string& file, int type) {
    onFile(file, "yazılamadı", [&] { self.book().Write(file, static_cast<sheets::SheetFile>(type)); });
}

void Read(Self& self, const std::string& file, int type) {
    onFile(file, "okunamadı", [&] { self.book().Read(file, static_cast<sheets::SheetFile>(type)); });
}

/// The printer's device record that the book keeps.
constexpr std::size_t deviceRecordSize = 156;

// An empty record means that no printer has been set, and the script sees it as Empty and not as
// an array of length 0. Otherwise it receives the bytes in a Variant.
Variant PrintDevMode(Self& self) {
    const auto& record = self.book().PrintDevMode;
    return record.empty() ? Variant{} : Variant{Bytes{record}};
}

// Takes a byte array of exactly 156 bytes; one of 155 or 157 is refused and the record in the book
// stays as it was. The kind is tested before the size, because the size is read from the bytes.
void SetPrintDevMode(Self& self, const Variant& record) {
    if (!record.isBytes() || record.bytes().size() != deviceRecordSize)
        throw Exception{"Yazıcı ayarı " + std::to_string(deviceRecordSize) + " baytlık bir dizi olmalı."};
    self.book().PrintDevMode = record.bytes();
}

/// The command of the report sheet form that the window's menu runs; a plain viewer has none to run.
void onForm(Self& self, ReportCommand command) {
    auto& form = self.form();
    // Tested before the command is sent, so on a window without the sheet menus the script gets an
    // error and the form is not asked to do anything.
    if (!form.state().sheetMenus) throw Exception{"Bu rapor penceresinin yazdırma ve sayfa komutları yok."};
    form.command(command);
}

// Makes a separate function of each command, with the same shape as the other bound functions. The
// command is part of the type, so the table can name run<ReportCommand::find> without a lambda.
// FilePrint calls onForm itself because its command depends on an argument.
template <ReportCommand command>
void run(Self& self) {
    onForm(self, command);
}

// A property of the book, read and written through its own members.
template <auto Get, auto Put>
struct On {
    // Get is a pointer to a member function of Workbook, called on the book of the script object.
    // The auto return type drops references, so the script gets a value of its own and no view
    // into the book. The type for put is written out at each use, because there is no argument at
    // that point to deduce it from.
    static auto get(Self& self) { return (self.book().*Get)(); }
    template <typename V>
    static void put(Self& self, V value) {
        (self.book().*Put)(std::move(value));
    }
};

// Registers the sheets, their extent, whole-range edits and the clipboard. A property given one
// function can only be read; a second function makes it writable. TopRow goes through checkedRow,
// while the sheet number and the sheet count are passed to the book as they come.
void addBook(ClassBuilder<Self>& table) {
    table
        .property(
            "NumSheets", [](Self& self) { return self.book().NumSheets(); },
            [](Self& self, int count) { self.book().SetNumSheets(count); }, "The number of sheets, 1 to 256")
        .property(
            "Sheet", [](Self& self) { return self.book().Sheet(); },
            [](Self& self, int sheet) { self.book().SetSheet(sheet); }, "The current sheet, from 1")
        .property(
            "LastRow", [](Self& self) { return self.book().LastRow(); },
            "The last row in use on the current sheet; 0 when it is empty")
        .property(
            "LastCol", [](Self& self) { return self.book().LastCol(); }, "The last column in use; 0 when none")
        .property(
            "MaxRow", [](Self& self) { return self.book().MaxRow(); }, "The rows of a sheet: 16384")
        .property(
            "MaxCol", [](Self& self) { return self.book().MaxCol(); }, "The columns of a sheet: 256")
        .property(
            "TopRow", [](Self& self) { return self.book().TopRow(); },
            [](Self& self, int row) { self.book().SetTopRow(checkedRow(row)); }, "The first row in view")
        .method(
            "InsertRange",
            [](Self& self, int row1, int col1, int row2, int col2, int kind) {
                // The corners go to the book unchecked here, as it checks the cells it is given.
                // The kind is converted while the arguments are worked out, so a code other than 3
                // or 4 throws before any row or column moves.
                self.book().InsertRange(row1, col1, row2, col2, shiftKind(kind));
            },
            "Row1, Col1, Row2, Col2, InsertType", "Inserts the range's rows (3) or columns (4), moving the others on")
        .method(
            "DeleteRange",
            [](Self& self, int row1, int col1, int row2, int col2, int kind) {
                self.book().DeleteRange(row1, col1, row2, col2, shiftKind(kind));
            },
            "Row1, Col1, Row2, Col2, ShiftType", "Deletes the range's rows (3) or columns (4), moving the others back")
        .method(
            "ClearRange",
            [](Self& self, int row1, int col1, int row2, int col2, int kind) {
                // The same order as above: a wrong clear code throws before the book is called,
                // and no cell is touched.
                self.book().ClearRange(row1, col1, row2, col2, clearKind(kind));
            },
            "Row1, Col1, Row2, Col2, ClearType", "Clears everything (1), the formats (2) or the contents (3)")
        .method(
            "EditClear", [](Self& self, int kind) { self.book().EditClear(clearKind(kind)); }, "ClearType",
            "Clears the selection: everything (1), the formats (2) or the contents (3)")
        .method(
            "EditCopy", [](Self& self) { self.book().EditCopy(); }, "Copies the selection into the book's clipboard")
        .method(
            "EditCut", [](Self& self) { self.book().EditCut(); }, "Copies the selection and clears it")
        .method(
            "EditPaste", [](Self& self) { self.book().EditPaste(); }, "Pastes the clipboard at the active cell")
        .method("ClearClipboard", [](Self& self) { self.book().ClearClipboard(); }, "Empties the book's clipboard");
}

// Registers the selection, the contents of cells and their formats. The names in brackets are the
// indexes of a property: its reader takes the row and column, and its writer takes them followed
// by the new value. Formats are read from the active cell but written to the whole selection, so a
// script selects first and sets afterwards.
void addCells(ClassBuilder<Self>& table) {
    table
        .method(
            "SetSelection",
            [](Self& self, int row1, int col1, int row2, int col2) {
                // Passed without checkedRow or checkedCol, which would refuse the -1 that stands
                // for whole columns or whole rows. Rows -1 to -1 with columns 2 to 3 select
                // columns 2 and 3 entirely.
                self.book().SetSelection(row1, col1, row2, col2);
            },
            "Row1, Col1, Row2, Col2",
            "Selects a range; -1 for the rows takes whole columns, for the columns whole rows")
        .method(
            "SetActiveCell", [](Self& self, int row, int col) { self.book().SetActiveCell(row, col); }, "Row, Col",
            "Makes the cell active and selects it alone")
        .property(
            "Row", [](Self& self) { return self.book().Row(); }, "The active cell's row")
        .property(
            "Col", [](Self& self) { return self.book().Col(); }, "The active cell's column")
        .property(
            "SelStartRow", [](Self& self) { return self.book().SelStartRow(); }, "The selection's first row")
        .property(
            "SelStartCol", [](Self& self) { return self.book().SelStartCol(); }, "Its first column")
        .property(
            "SelEndRow", [](Self& self) { return self.book().SelEndRow(); }, "Its last row")
        .property(
            "SelEndCol", [](Self& self) { return self.book().SelEndCol(); }, "Its last column")
        .property(
            "TextRC(Row, Col)", [](Self& self, int row, int col) { return self.book().TextRC(row, col); },
            [](Self& self, int row, int col, const std::string& text) { self.book().SetTextRC(row, col, text); },
            "A cell's text; a number reads in its general form")
        .property(
            "NumberRC(Row, Col)", [](Self& self, int row, int col) { return self.book().NumberRC(row, col); },
            [](Self& self, int row, int col, double number) { self.book().SetNumberRC(row, col, number); },
            "A cell's number; a text reads as the number it shows, else 0")
        .property(
            "FormattedTextRC(Row, Col)",
            [](Self& self, int row, int col) { return self.book().FormattedTextRC(row, col); },
            "The text a cell shows by its number format")
        .property(
            "TypeRC(Row, Col)",
            [](Self& self, int row, int col) { return static_cast<int>(self.book().TypeRC(row, col)); },
            "0 empty, 1 a number, 2 a text")
        .method(
            "MoveRange",
            [](Self& self, int row1, int col1, int row2, int col2, int rowOffset, int colOffset) {
                // The offsets are relative and may be negative: row offset -1 with column offset 2
                // takes a cell from row 5, column 1 to row 4, column 3.
                self.book().MoveRange(row1, col1, row2, col2, rowOffset, colOffset);
            },
            "Row1, Col1, Row2, Col2, RowOffset, ColOffset",
            "Moves the range's cells by the offsets; what falls off the sheet is lost")
        .property("NumberFormat", On<&Workbook::NumberFormat, &Workbook::SetNumberFormat>::get,
                  On<&Workbook::NumberFormat, &Workbook::SetNumberFormat>::put<std::string>,
                  "The active cell's number format; set, the selection's (\"#,##0.00\")")
        .property(
            "HAlignment", [](Self& self) { return static_cast<int>(self.book().HAlignment()); },
            [](Self& self, int align) { self.book().SetHAlignment(alignment<sheets::HAlign>(align, 4)); },
            "1 general, 2 left, 3 centre, 4 right")
        .property(
            "VAlignment", [](Self& self) { return static_cast<int>(self.book().VAlignment()); },
            [](Self& self, int align) { self.book().SetVAlignment(alignment<sheets::VAlign>(align, 3)); },
            "1 top, 2 centre, 3 bottom")
        .property("WordWrap", On<&Workbook::WordWrap, &Workbook::SetWordWrap>::get,
                  On<&Workbook::WordWrap, &Workbook::SetWordWrap>::put<bool>, "Whether the text wraps in the cell")
        .method(
            "SetPattern",
            [](Self& self, int pattern, std::int32_t foreground, std::int32_t background) {
                // Scripts pass signed integers, and the casts keep their bits. Red is in the high
                // byte of the three here, unlike the colours of the graphics routines: pure red is
                // 0xFF0000 for a pattern and 0x0000FF there.
                self.book().SetPattern(pattern, static_cast<std::uint32_t>(foreground),
                                       static_cast<std::uint32_t>(background));
            },
            "Pattern, FgColor, BgColor",
            "Fills the selection with the colour (0xRRGGBB); pattern 0 takes the fill away")
        .property(
            "ShowZeroValues", [](Self& self) { return self.book().ShowZeroValues(); },
            [](Self& self, bool show) { self.book().SetShowZeroValues(show); }, "Whether a zero shows or stays blank");
}

// All of these go through On, with no check or conversion between the script and the Workbook
// member. The Default members concern cells that have no font of their own; the others read the
// active cell and write to the selection.
void addFonts(ClassBuilder<Self>& table) {
    table
        .property("DefaultFontName", On<&Workbook::DefaultFontName, &Workbook::SetDefaultFontName>::get,
                  On<&Workbook::DefaultFontName, &Workbook::SetDefaultFontName>::put<std::string>,
                  "The font of cells without one of their own")
        .property("DefaultFontSize", On<&Workbook::DefaultFontSize, &Workbook::SetDefaultFontSize>::get,
                  On<&Workbook::DefaultFontSize, &Workbook::SetDefaultFontSize>::put<double>, "Its size in points")
        .property("DefaultFontCharSet", On<&Workbook::DefaultFontCharSet, &Workbook::SetDefaultFontCharSet>::get,
                  On<&Workbook::DefaultFontCharSet, &Workbook::SetDefaultFontCharSet>::put<int>, "Its character set")
        .property("FontName", On<&Workbook::FontName, &Workbook::SetFontName>::get,
                  On<&Workbook::FontName, &Workbook::SetFontName>::put<std::string>,
                  "The active cell's font; set, the selection's")
        .property("FontSize", On<&Workbook::FontSize, &Workbook::SetFontSize>::get,
                  On<&Workbook::FontSize, &Workbook::SetFontSize>::put<double>, "Its size in points, 1 to 409")
        .property("FontBold", On<&Workbook::FontBold, &Workbook::SetFontBold>::get,
                  On<&Workbook::FontBold, &Workbook::SetFontBold>::put<bool>, "Whether it is bold")
        .property("FontCharSet", On<&Workbook::FontCharSet, &Workbook::SetFontCharSet>::get,
                  On<&Workbook::FontCharSet, &Workbook::SetFontCharSet>::put<int>, "Its character set");
}

// Registers widths, heights, hidden rows and columns, page breaks, frozen panes and the scale. The
// book's setters take a first and a last index, so a property for one column passes its index
// twice; checking one of the two is enough, as they are the same number. ColWidth depends on
// ColWidthUnits, which has to be set first: 2560 means ten characters in unit 0, but 2560 twips,
// about 1.8 inches, in unit 1.
void addSizes(ClassBuilder<Self>& table) {
    table
        .property("ColWidthUnits", On<&Workbook::ColWidthUnits, &Workbook::SetColWidthUnits>::get,
                  On<&Workbook::ColWidthUnits, &Workbook::SetColWidthUnits>::put<int>,
                  "What ColWidth counts: 0 for 1/256 of a character, 1 for twips")
        .property(
            "ColWidth(Col)", [](Self& self, int col) { return self.book().ColWidth(col); },
            [](Self& self, int col, int width) { self.book().SetColWidth(checkedCol(col), col, width); },
            "A column's width, as ColWidthUnits says")
        .method(
            "SetColWidth",
            [](Self& self, int col1, int col2, int width) {
                // Both ends are checked because they are separate arguments here. The language
                // does not fix which is worked out first, so with two bad columns either may be
                // the one in the message.
                self.book().SetColWidth(checkedCol(col1), checkedCol(col2), width);
            },
            "Col1, Col2, Width", "Sets the width of the columns, as ColWidthUnits says")
        .property(
            "ColWidthTwips(Col)", [](Self& self, int col) { return self.book().ColWidthTwips(col); },
            [](Self& self, int col, int twips) { self.book().SetColWidthTwips(checkedCol(col), col, twips); },
            "A column's width in twips")
        .property(
            "RowHeight(Row)", [](Self& self, int row) { return self.book().RowHeight(row); },
            [](Self& self, int row, int twips) { self.book().SetRowHeight(checkedRow(row), row, twips); },
            "A row's height in twips")
        .method(
            "SetColWidthAuto",
            [](Self& self, int row1, int col1, int row2, int col2, bool setDefaults) {
                // Only the columns are checked: the rows go on as given, since a first row of -1
                // stands for all rows and checkedRow would refuse it.
                self.book().SetColWidthAuto(row1, checkedCol(col1), row2, checkedCol(col2), setDefaults);
            },
            "Row1, Col1, Row2, Col2, SetDefaults",
            "Fits the columns to their widest text in the rows (Row1 -1: all rows); an empty one gets the default "
            "width with SetDefaults")
        .method(
            "SetRowHeightAuto",
            [](Self& self, int row1, int row2) { self.book().SetRowHeightAuto(checkedRow(row1), checkedRow(row2)); },
            "Row1, Row2", "Fits the rows' heights to their largest font")
        .property(
            "RowHidden(Row)", [](Self& self, int row) { return self.book().RowHidden(checkedRow(row)); },
            [](Self& self, int row, bool hidden) { self.book().SetRowHidden(checkedRow(row), row, hidden); },
            "Whether a row is hidden")
        .property(
            "ColHidden(Col)", [](Self& self, int col) { return self.book().ColHidden(checkedCol(col)); },
            [](Self& self, int col, bool hidden) { self.book().SetColHidden(checkedCol(col), col, hidden); },
            "Whether a column is hidden")
        .method(
            "AddRowPageBreak", [](Self& self, int row) { self.book().AddRowPageBreak(row); }, "Row",
            "Begins a page at the row")
        .method(
            "RemoveRowPageBreak", [](Self& self, int row) { self.book().RemoveRowPageBreak(checkedRow(row)); }, "Row",
            "Takes the page break at the row away")
        .method(
            "NextRowPageBreak", [](Self& self, int row) { return self.book().NextRowPageBreak(checkedRow(row)); },
            "Row", "The first row at or after this one where a page begins; 0 when none does")
        .property(
            "FrozenRows", [](Self& self) { return self.book().FrozenRows(); },
            [](Self& self, int rows) {
                // The book sets both panes in one call, so the column count is read back and
                // passed along; a 0 in its place would release the frozen columns. With one column
                // frozen, setting FrozenRows to 2 calls SetFrozenPanes(2, 1).
                self.book().SetFrozenPanes(frozen(rows, "satır", sheets::MaxSheetRows), self.book().FrozenCols());
            },
            "The rows from the top that stay in view; 0 for none")
        .property(
            "FrozenCols", [](Self& self) { return self.book().FrozenCols(); },
            [](Self& self, int cols) {
                // The mirror of FrozenRows: the rows are read back and kept while the column count
                // changes.
                self.book().SetFrozenPanes(self.book().FrozenRows(), frozen(cols, "sütun", sheets::MaxSheetCols));
            },
            "The columns from the left that stay in view; 0 for none")
        .property(
            "ViewScale", [](Self& self) { return self.book().ViewScale(); },
            [](Self& self, int percent) { self.book().SetViewScale(percent); },
            "The view's scale in percent, 10 to 400");
}

// Registers the page settings, which are stored in the book and have no effect on the cells. The
// fit to pages takes three members together: the switch, the pages down and the pages across. In
// the example for PrintTitles, IV is column 9 × 26 + 22 = 256, the last one of a sheet, so
// "A1:IV1" covers the whole of row 1.
void addPrinting(ClassBuilder<Self>& table) {
    table
        .property("PrintHeader", On<&Workbook::PrintHeader, &Workbook::SetPrintHeader>::get,
                  On<&Workbook::PrintHeader, &Workbook::SetPrintHeader>::put<std::string>,
                  "The page header, with the sections &L, &C and &R and the codes &P &N &D &T &F &A")
        .property("PrintFooter", On<&Workbook::PrintFooter, &Workbook::SetPrintFooter>::get,
                  On<&Workbook::PrintFooter, &Workbook::SetPrintFooter>::put<std::string>, "The page footer, alike")
        .property("PrintTitles", On<&Workbook::PrintTitles, &Workbook::SetPrintTitles>::get,
                  On<&Workbook::PrintTitles, &Workbook::SetPrintTitles>::put<std::string>,
                  "The rows repeated on every page (\"A1:IV1\"); empty for none")
        .property("PrintGridLines", On<&Workbook::PrintGridLines, &Workbook::SetPrintGridLines>::get,
                  On<&Workbook::PrintGridLines, &Workbook::SetPrintGridLines>::put<bool>, "Whether grid lines print")
        .property("PrintLeftMargin", On<&Workbook::PrintLeftMargin, &Workbook::SetPrintLeftMargin>::get,
                  On<&Workbook::PrintLeftMargin, &Workbook::SetPrintLeftMargin>::put<double>,
                  "The left margin in inches, 0 to 10")
        .property("PrintLandscape", On<&Workbook::PrintLandscape, &Workbook::SetPrintLandscape>::get,
                  On<&Workbook::PrintLandscape, &Workbook::SetPrintLandscape>::put<bool>, "Whether pages lie across")
        .property("PrintHCenter", On<&Workbook::PrintHCenter, &Workbook::SetPrintHCenter>::get,
                  On<&Workbook::PrintHCenter, &Workbook::SetPrintHCenter>::put<bool>,
                  "Whether the sheet is centred across the page")
        .property("PrintScaleFitToPage", On<&Workbook::PrintScaleFitToPage, &Workbook::SetPrintScaleFitToPage>::get,
                  On<&Workbook::PrintScaleFitToPage, &Workbook::SetPrintScaleFitToPage>::put<bool>,
                  "Whether the sheet is scaled to the pages below")
        .property("PrintScaleFitVPages", On<&Workbook::PrintScaleFitVPages, &Workbook::SetPrintScaleFitVPages>::get,
                  On<&Workbook::PrintScaleFitVPages, &Workbook::SetPrintScaleFitVPages>::put<int>,
                  "The pages down it is fitted to")
        .property("PrintScaleFitHPages", On<&Workbook::PrintScaleFitHPages, &Workbook::SetPrintScaleFitHPages>::get,
                  On<&Workbook::PrintScaleFitHPages, &Workbook::SetPrintScaleFitHPages>::put<int>,
                  "The pages across it is fitted to");
}

// The switches are plain data members of the book, so they need lambdas; On calls member
// functions. They are described as limits on what a person may do in the window, and the functions
// bound here do not consult them: ClearRange, for one, passes its call on whatever AllowDelete
// holds.
void addSwitchesAndFiles(ClassBuilder<Self>& table) {
    table
        .property(
            "AllowDesigner", [](Self& self) { return self.book().AllowDesigner; },
            [](Self& self, bool on) { self.book().AllowDesigner = on; }, "Whether the designer may be opened")
        .property(
            "AllowInCellEditing", [](Self& self) { return self.book().AllowInCellEditing; },
            [](Self& self, bool on) { self.book().AllowInCellEditing = on; },
            "Whether a person may type, cut and paste in cells")
        .property(
            "AllowDelete", [](Self& self) { return self.book().AllowDelete; },
            [](Self& self, bool on) { self.book().AllowDelete = on; },
            "Whether a person may clear cells and insert or delete rows and columns")
        .property(
            "AllowEditHeaders", [](Self& self) { return self.book().AllowEditHeaders; },
            [](Self& self, bool on) { self.book().AllowEditHeaders = on; },
            "Whether a person may drag widths and heights")
        .property(
            "AllowFormulas", [](Self& self) { return self.book().AllowFormulas; },
            [](Self& self, bool on) { self.book().AllowFormulas = on; },
            "Kept for the forms that set it: sheets hold no formulas")
        .method("Write", Write, "FileName, FileType",
                "Writes the book: 1 its own format, 3 tab-separated text, 4 an Excel 97 workbook, 9 HTML, 12 .xlsx")
        .method("Read", Read, "FileName, FileType",
                "Replaces the book with the file: 1 its own format, 3 tab-separated text, 4 an Excel 97 workbook");
}

// Registers the members that act through the report window. Most of them send a command by onForm
// and so need a form with the sheet menus. PrintPageCount asks the form directly, without that
// test, and PrintDevMode reads and writes the book. FormatCellsDlg and FormatFontDlg send the same
// command, as one dialog serves both.
void addCommands(ClassBuilder<Self>& table) {
    table
        .method(
            "FilePrint",
            [](Self& self, bool showDialog) {
                // With the dialog, nothing is printed by this call itself: it opens the page
                // set-up, and printing is left to the button there. Without it, the print command
                // goes straight to the form.
                onForm(self, showDialog ? ReportCommand::pageSetup : ReportCommand::print);
            },
            "ShowDialog",
            "Prints the report as its form does; with the dialog, the page set-up first, whose Print button prints")
        .method("FilePrintPreview", run<ReportCommand::preview>, "The pages of the report in the preview window")
        .method("FilePrintSetupDlg", run<ReportCommand::pageSetup>,
                "The page and printer set-up of the sheet, until the person closes it")
        .property(
            "PrintPageCount", [](Self& self) { return self.form().pageCount(); },
            "The pages the current sheet prints on, as printing lays it out")
        .property("PrintDevMode", PrintDevMode, SetPrintDevMode,
                  "The 156-byte device record of the printer the report prints on; Empty for the default printer")
        .method("FormatCellsDlg", run<ReportCommand::cellFormat>,
                "\"Format Cells\" over the selection: what the person changes goes to every cell of it")
        .method("FormatFontDlg", run<ReportCommand::cellFormat>,
                "The font of the selection, in \"Format Cells\", which holds it")
        .method("EditFindDlg", run<ReportCommand::find>, "The find dialog over the sheet")
        .method("EditReplaceDlg", run<ReportCommand::replace>, "The replace dialog over the sheet");
}

} // namespace

// The table is built at the first call and kept for the life of the program. Each with hands the
// same builder to one add function, so a new group of members takes effect only when it is chained
// here, ahead of build.
const Class& TF1Book::staticClass() {
    static const Class table = Class::of<TF1Book>("IF1Book", "{D4F385E3-2886-467A-A415-8B31190F9A69}")
                                   .with(addBook)
                                   .with(addCells)
                                   .with(addFonts)
                                   .with(addSizes)
                                   .with(addPrinting)
                                   .with(addSwitchesAndFiles)
                                   .with(addCommands)
                                   .build();
    return table;
}

} // namespace talvoren
