#pragma once

#include "platform/base/format_settings.hpp"
#include "platform/base/locale.hpp"
#include "platform/sheets/sheet.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The spreadsheet of report forms, without a display: a book of sheets of 16,384 rows by 256 columns, with text and
// number cells, formats by range, sizes, page breaks, frozen panes and a print set-up. Members keep the names the
// report forms call. Most act on the current sheet and its selection, as the control does. Not thread-safe: a report's
// worker writes into it only through its form's thread.

namespace talvoren::sheets {

/// The file types that `Write` and `Read` take.
enum class SheetFile : int {
    Own = 1,      // ".vts": everything, read back whole
    TabText = 3,  // tab-separated text of the shown values
    Excel = 4,    // an Excel 97 workbook
    Html = 9,     // a table
    OpenXml = 12, // an ".xlsx" workbook
};

/// What the type code of a cell says.
enum class CellType : int { Empty = 0, Number = 1, Text = 2 };

/// `ClearRange` and `EditClear` take what to clear.
enum class ClearKind : int { All = 1, Formats = 2, Contents = 3 };

/// `InsertRange` and `DeleteRange` move whole rows or whole columns.
enum class ShiftKind : int { Rows = 3, Cols = 4 };

struct FindOptions {
    bool matchCase = false;
    /// The cell's whole text, not a part of it.
    bool wholeCell = false;
};

class Workbook {
public:
    /// Numbers are shown with these separators and dates in their order: by default the home's regional settings.
    explicit Workbook(FormatSettings settings = Locale::home().formats);

    const FormatSettings& formatSettings() const { return settings_; }

    // The book and its sheets. `Sheet` counts from 1.
    int NumSheets() const { return static_cast<int>(sheets_.size()); }
    void SetNumSheets(int count);
    int Sheet() const { return current_ + 1; }
    void SetSheet(int sheet);
    std::string SheetName(int sheet) const;
    void SetSheetName(int sheet, std::string name);
    int MaxRow() const { return MaxSheetRows; }
    int MaxCol() const { return MaxSheetCols; }
    /// The last row and column in use on the current sheet; 0 when it is empty.
    int LastRow() const { return sheet().lastRow(); }
    int LastCol() const { return sheet().lastCol(); }
    int TopRow() const { return sheet().topRow; }
    void SetTopRow(int row);
    int LeftCol() const { return sheet().leftCol; }
    void SetLeftCol(int col);
    int ViewScale() const { return sheet().viewScale; }
    /// Percent, 10 to 400.
    void SetViewScale(int percent);

    // Cells of the current sheet.
    std::string TextRC(int row, int col) const;
    void SetTextRC(int row, int col, std::string text);
    double NumberRC(int row, int col) const;
    void SetNumberRC(int row, int col, double number);
    /// The text the cell shows by its number format, whatever `ShowZeroValues` says.
    std::string FormattedTextRC(int row, int col) const;
    /// What a reader of the sheet sees: the formatted text, empty for a zero when zeros are not shown.
    std::string DisplayTextRC(int row, int col) const;
    CellType TypeRC(int row, int col) const;
    const CellValue& ValueRC(int row, int col) const { return sheet().value(row, col); }
    void SetValueRC(int row, int col, CellValue value);

    // The selection: one range and the active cell within it.
    void SetSelection(int row1, int col1, int row2, int col2);
    CellRange Selection() const { return selection_; }
    int SelStartRow() const { return selection_.row1; }
    int SelStartCol() const { return selection_.col1; }
    int SelEndRow() const { return selection_.row2; }
    int SelEndCol() const { return selection_.col2; }
    /// Also selects that one cell.
    void SetActiveCell(int row, int col);
    int Row() const { return activeRow_; }
    int Col() const { return activeCol_; }

    // Formats: read from the active cell, written over the selection.
    CellFormat CellFormatRC(int row, int col) const;
    CellFormat SelectionFormat() const { return CellFormatRC(activeRow_, activeCol_); }
    void ApplyFormat(const FormatPatch& patch);
    std::string NumberFormat() const { return SelectionFormat().numberFormat; }
    void SetNumberFormat(std::string format);
    std::string FontName() const { return SelectionFormat().font.name; }
    void SetFontName(std::string name);
    double FontSize() const { return SelectionFormat().font.size; }
    void SetFontSize(double points);
    bool FontBold() const { return SelectionFormat().font.bold; }
    void SetFontBold(bool bold);
    bool FontItalic() const { return SelectionFormat().font.italic; }
    void SetFontItalic(bool italic);
    bool FontUnderline() const { return SelectionFormat().font.underline; }
    void SetFontUnderline(bool underline);
    std::uint32_t FontColor() const { return SelectionFormat().font.color; }
    void SetFontColor(std::uint32_t color);
    int FontCharSet() const { return SelectionFormat().font.charSet; }
    void SetFontCharSet(int charSet);
    HAlign HAlignment() const { return SelectionFormat().hAlign; }
    void SetHAlignment(HAlign align);
    VAlign VAlignment() const { return SelectionFormat().vAlign; }
    void SetVAlignment(VAlign align);
    bool WordWrap() const { return SelectionFormat().wrapText; }
    void SetWordWrap(bool wrap);
    /// Pattern 0 takes the fill away; any other fills the selection with the foreground colour (RGB).
    void SetPattern(int pattern, std::uint32_t foreground, std::uint32_t background);

    // The book's default font, which cells without a font of their own show.
    const CellFont& DefaultFont() const { return defaultFont_; }
    std::string DefaultFontName() const { return defaultFont_.name; }
    void SetDefaultFontName(std::string name);
    double DefaultFontSize() const { return defaultFont_.size; }
    void SetDefaultFontSize(double points);
    int DefaultFontCharSet() const { return defaultFont_.charSet; }
    void SetDefaultFontCharSet(int charSet);

    // Columns and rows. `ColWidth` counts in 1/256 of a character while `ColWidthUnits` is 0, in twips while it is 1.
    int ColWidthUnits() const { return colWidthUnits_; }
    void SetColWidthUnits(int units);
    int ColWidth(int col) const;
    void SetColWidth(int col1, int col2, int width);
    /// Twips, whatever `ColWidthUnits` says.
    int ColWidthTwips(int col) const;
    void SetColWidthTwips(int col1, int col2, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row1, int row2, int twips);
    /// Fits columns col1..col2 to their widest shown text in rows row1..row2 (row1 -1: all rows). An empty column
    /// gets the default width with `setDefaults`, else keeps its own.
    void SetColWidthAuto(int row1, int col1, int row2, int col2, bool setDefaults);
    /// Fits the heights of rows row1..row2 to their largest font.
    void SetRowHeightAuto(int row1, int row2);
    bool RowHidden(int row) const { return sheet().hiddenRows.contains(row); }
    void SetRowHidden(int row1, int row2, bool hidden);
    bool ColHidden(int col) const { return sheet().hiddenCols.contains(col); }
    void SetColHidden(int col1, int col2, bool hidden);
    /// In 1/256 of a character.
    int DefaultColWidth() const;
    static constexpr int DefaultRowHeight = 255;

    // Editing the current sheet.
    void InsertRange(int row1, int col1, int row2, int col2, ShiftKind kind);
    void DeleteRange(int row1, int col1, int row2, int col2, ShiftKind kind);
    void MoveRange(int row1, int col1, int row2, int col2, int rowOffset, int colOffset);
    void ClearRange(int row1, int col1, int row2, int col2, ClearKind kind);
    void EditClear(ClearKind kind);
    // A clipboard of the book's own: the view hands it to the desktop's.
    void EditCopy();
    void EditCut();
    /// At the active cell.
    void EditPaste();
    void ClearClipboard();

    // Pages and panes.
    void AddRowPageBreak(int row);
    void RemoveRowPageBreak(int row);
    void AddColPageBreak(int col);
    void RemoveColPageBreak(int col);
    /// The first row at or after `row` where a page break begins a page; 0 when there is none.
    int NextRowPageBreak(int row) const;
    int NextColPageBreak(int col) const;
    /// Rows 1..rows and columns 1..cols stay in view; 0 and 0 for none.
    void SetFrozenPanes(int rows, int cols);
    int FrozenRows() const { return sheet().frozenRows; }
    int FrozenCols() const { return sheet().frozenCols; }

    // Find and replace over the current sheet's text cells and shown numbers, row by row from the active cell.
    /// Makes the next cell that holds `what` active; false when none does.
    bool Find(std::string_view what, FindOptions options = {});
    /// In text cells; the count of cells changed. `all` false changes only the next found cell.
    int Replace(std::string_view what, std::string_view with, bool all, FindOptions options = {});

    // Switches.
    bool ShowZeroValues() const { return showZeroValues_; }
    void SetShowZeroValues(bool show) { showZeroValues_ = show; }
    bool AllowDesigner = true;
    bool AllowInCellEditing = true;
    bool AllowDelete = true;
    bool AllowEditHeaders = true;
    bool AllowFormulas = false;

    // The print set-up of the current sheet.
    PrintSetup& print() { return sheet().print; }
    const PrintSetup& print() const { return sheet().print; }
    std::string PrintHeader() const { return print().header; }
    void SetPrintHeader(std::string text) { print().header = std::move(text); }
    std::string PrintFooter() const { return print().footer; }
    void SetPrintFooter(std::string text) { print().footer = std::move(text); }
    std::string PrintTitles() const { return print().titles; }
    /// A range of rows such as "A1:IV1" (or "$1:$2"); anything else is EConvertError.
    void SetPrintTitles(std::string range);
    bool PrintGridLines() const { return print().gridLines; }
    void SetPrintGridLines(bool on) { print().gridLines = on; }
    // Margins are inches, 0 to 10; anything else is an Exception that names the margin.
    double PrintLeftMargin() const { return print().leftMargin; }
    void SetPrintLeftMargin(double inches);
    double PrintRightMargin() const { return print().rightMargin; }
    void SetPrintRightMargin(double inches);
    double PrintTopMargin() const { return print().topMargin; }
    void SetPrintTopMargin(double inches);
    double PrintBottomMargin() const { return print().bottomMargin; }
    void SetPrintBottomMargin(double inches);
    bool PrintLandscape() const { return print().landscape; }
    void SetPrintLandscape(bool on) { print().landscape = on; }
    bool PrintHCenter() const { return print().hCenter; }
    void SetPrintHCenter(bool on) { print().hCenter = on; }
    bool PrintVCenter() const { return print().vCenter; }
    void SetPrintVCenter(bool on) { print().vCenter = on; }
    bool PrintNoColor() const { return print().noColor; }
    void SetPrintNoColor(bool on) { print().noColor = on; }
    bool PrintRowHeading() const { return print().rowHeadings; }
    void SetPrintRowHeading(bool on) { print().rowHeadings = on; }
    bool PrintColHeading() const { return print().colHeadings; }
    void SetPrintColHeading(bool on) { print().colHeadings = on; }
    /// Pages across, then down.
    bool PrintLeftToRight() const { return print().leftToRight; }
    void SetPrintLeftToRight(bool on) { print().leftToRight = on; }
    bool PrintScaleFitToPage() const { return print().fitToPage; }
    void SetPrintScaleFitToPage(bool on) { print().fitToPage = on; }
    int PrintScaleFitVPages() const { return print().fitVPages; }
    void SetPrintScaleFitVPages(int pages);
    int PrintScaleFitHPages() const { return print().fitHPages; }
    void SetPrintScaleFitHPages(int pages);
    /// The printer's device record, kept as it is given.
    std::vector<std::uint8_t> PrintDevMode;

    // Files. Raise an Exception that names the file when it cannot be written or read.
    void Write(const std::filesystem::path& file, SheetFile type) const;
    /// Replaces the book with the file's content.
    void Read(const std::filesystem::path& file, SheetFile type);
    /// The name the header's &F stands for: the last file read or written.
    std::string FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }

    // For the files and the pages.
    const sheets::Sheet& sheetAt(int sheet) const;
    sheets::Sheet& sheetAt(int sheet);
    const sheets::Sheet& sheet() const { return sheets_[current_]; }
    sheets::Sheet& sheet() { return sheets_[current_]; }
    CellFormat defaultFormat() const;
    std::string displayText(const sheets::Sheet& sheet, int row, int col) const;
    /// Replaces every sheet and the defaults; the files call it when they have read a whole book.
    void assign(std::vector<sheets::Sheet> sheets, CellFont defaultFont, bool showZeroValues);
    /// The title rows of a sheet, or 0 and 0.
    static std::pair<int, int> titleRows(const std::string& titles);

private:
    struct Clip {
        int rows = 0;
        int cols = 0;
        std::vector<std::tuple<int, int, CellValue, CellFormat>> cells;
    };

    void applyToSelection(const FormatPatch& patch);
    std::string formattedText(const sheets::Sheet& sheet, int row, int col) const;
    CellRange clamped(int row1, int col1, int row2, int col2) const;
    bool matches(const std::string& text, std::string_view what, const FindOptions& options) const;

    FormatSettings settings_;
    std::vector<sheets::Sheet> sheets_;
    int current_ = 0;
    CellRange selection_;
    int activeRow_ = 1;
    int activeCol_ = 1;
    CellFont defaultFont_;
    int colWidthUnits_ = 0;
    bool showZeroValues_ = true;
    Clip clip_;
    mutable std::string fileName_;
};

} // namespace talvoren::sheets
