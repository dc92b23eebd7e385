/*
 * Drives a workbook through the calls that scripts and forms make and checks what it then answers
 * about cells, formats, sizes, breaks and print settings. Rows, columns and sheets count from 1,
 * and a row of -1 stands for whole columns. Formatting setters act on the current selection and
 * their getters read the active cell, so the order of selecting, setting and reading matters
 * throughout. Formats are kept as layered ranges rather than by cell, which several tests check by
 * counting the ranges or by comparing a lookup with the sheet's own answer.
 */
#include "platform/base/errors.hpp"
#include "platform/sheets/workbook.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace talvoren::sheets {
namespace {

using namespace testing;

TEST(Workbook, HoldsSparseTextAndNumberCellsOnSheetsOfTheControlsSize) {
    Workbook book;
    EXPECT_EQ(book.MaxRow(), 16384);
    EXPECT_EQ(book.MaxCol(), 256);
    // An empty sheet answers 0, which can't be mistaken for a row.
    EXPECT_EQ(book.LastRow(), 0);
    book.SetTextRC(3, 2, "Kasa");
    book.SetNumberRC(16384, 256, 12.5);
    EXPECT_EQ(book.LastRow(), 16384);
    EXPECT_EQ(book.LastCol(), 256);
    // The far corner is in use, but only the two filled cells are stored.
    EXPECT_EQ(book.sheet().cellCount(), 2u);
    EXPECT_EQ(book.TypeRC(3, 2), CellType::Text);
    EXPECT_EQ(book.TypeRC(16384, 256), CellType::Number);
    EXPECT_EQ(book.TypeRC(1, 1), CellType::Empty);
    EXPECT_EQ(book.NumberRC(16384, 256), 12.5);
    // A number read as text has a decimal comma and ignores any format.
    EXPECT_EQ(book.TextRC(16384, 256), "12,5");
    // Setting an empty text removes the cell instead of storing an empty one.
    book.SetTextRC(3, 2, "");
    EXPECT_EQ(book.TypeRC(3, 2), CellType::Empty);
    EXPECT_THROW(book.SetTextRC(16385, 1, "x"), Exception);
    EXPECT_THROW(book.SetNumberRC(1, 257, 1), Exception);
    EXPECT_THROW(book.SetNumberRC(1, 1, std::numeric_limits<double>::infinity()), Exception);
}

TEST(Workbook, KeepsFormatsByRangeAndShowsNumbersByThem) {
    Workbook book;
    // What the pre-query form does before a run: one format over every cell.
    book.SetSelection(1, 1, 16384, 256);
    book.SetNumberFormat("#,##0");
    // This range lies over the whole-sheet one, and for column 3 the later format wins.
    book.SetSelection(-1, 3, -1, 3);
    book.SetNumberFormat("#,##0.00");
    book.SetNumberRC(5, 1, 1234.5);
    book.SetNumberRC(5, 3, 1234.5);
    book.SetNumberRC(6, 3, 0);
    // The half is rounded away from zero; rounding to even would show 1.234.
    EXPECT_EQ(book.FormattedTextRC(5, 1), "1.235");
    EXPECT_EQ(book.FormattedTextRC(5, 3), "1.234,50");
    EXPECT_EQ(book.TextRC(5, 3), "1234,5");
    // One range for the whole sheet and one for column 3, however many cells they cover.
    EXPECT_EQ(book.sheet().formats().size(), 2u);

    book.SetShowZeroValues(false);
    // Hiding zeros changes only the display text; the formatted text still shows the value.
    EXPECT_EQ(book.FormattedTextRC(6, 3), "0,00");
    EXPECT_EQ(book.DisplayTextRC(6, 3), "");

    // A report styling each row as it writes it leaves one range, not one for each row.
    for (int row = 10; row < 2010; ++row) {
        // Each row's range touches the one before it, with the same columns and the same format,
        // so the 2,000 of them must join into one. That makes 3 ranges with the two above, and
        // keeps a long report from slowing each format lookup.
        book.SetSelection(row, 1, row, 4);
        book.SetFontBold(true);
    }
    EXPECT_EQ(book.sheet().formats().size(), 3u);
    EXPECT_TRUE(book.CellFormatRC(1500, 4).font.bold);
    EXPECT_FALSE(book.CellFormatRC(1500, 5).font.bold);
}

TEST(Workbook, AppliesFontsAlignmentAndFillToTheSelectionAndReadsThemFromTheActiveCell) {
    Workbook book;
    book.SetDefaultFontName("Courier New");
    book.SetDefaultFontSize(10);
    book.SetSelection(2, 2, 3, 3);
    book.SetFontName("Tahoma");
    book.SetFontSize(7);
    book.SetHAlignment(HAlign::Center);
    book.SetPattern(3, 0x336699, 0x336699);
    // The getters below read this cell, the lower right corner of the range just formatted, and
    // then (4, 4), which lies just outside it and so gives the book's defaults.
    book.SetActiveCell(3, 3);
    EXPECT_EQ(book.FontName(), "Tahoma");
    EXPECT_EQ(book.FontSize(), 7);
    EXPECT_EQ(book.HAlignment(), HAlign::Center);
    EXPECT_EQ(book.SelectionFormat().fill, 0x336699u);
    book.SetActiveCell(4, 4);
    EXPECT_EQ(book.FontName(), "Courier New");
    EXPECT_FALSE(book.SelectionFormat().fill.has_value());
    // Clearing formats puts the book's defaults back, also inside a wider range.
    book.SetSelection(1, 1, 10, 10);
    book.SetFontBold(true);
    book.ClearRange(2, 2, 2, 2, ClearKind::Formats);
    EXPECT_EQ(book.CellFormatRC(2, 2), book.defaultFormat());
    EXPECT_TRUE(book.CellFormatRC(3, 3).font.bold);
    // Bold was laid over the range after Tahoma and set only its own field, so the cell has both.
    EXPECT_EQ(book.CellFormatRC(3, 3).font.name, "Tahoma");
}

TEST(Workbook, ClearsEverythingFormatsOrContents) {
    // Leaves (1, 1) as the active cell, which EditClear acts on and NumberFormat reads, so the
    // cases need no selection of their own.
    const auto filled = [] {
        Workbook book;
        book.SetNumberRC(1, 1, 5);
        book.SetActiveCell(1, 1);
        book.SetNumberFormat("0.00");
        return book;
    };
    struct Case {
        ClearKind kind;
        CellType type;
        const char* format;
    };
    // Formats and contents are cleared independently: the number outlives the loss of its format,
    // and the format outlives the loss of its number. Only All removes both, and a cleared format
    // reads "General".
    for (const auto& [kind, type, format] :
         {Case{ClearKind::All, CellType::Empty, "General"}, Case{ClearKind::Formats, CellType::Number, "General"},
          Case{ClearKind::Contents, CellType::Empty, "0.00"}}) {
        auto book = filled();
        book.EditClear(kind);
        EXPECT_EQ(book.TypeRC(1, 1), type) << static_cast<int>(kind);
        EXPECT_EQ(book.NumberFormat(), format) << static_cast<int>(kind);
    }
}

/// Overlapping ranges, later ones winning, a reset among them, and whole columns: each cell's format as the sheet
/// builds it. Past 64 ranges the lookup takes another way, which must give the same.
TEST(Workbook, AFormatLookupGivesEachCellTheFormatThatItsRangesMake) {
    // The five calls below stay under the limit of 64 ranges, and 70 more go past it, so both ways
    // of looking up face the same comparison.
    for (const int extraRanges : {0, 70}) {
        Sheet sheet;
        sheet.applyFormat({1, 1, 16384, 3}, {.numberFormat = "#,##0"});
        sheet.applyFormat({2, 2, 5, 4}, {.fontSize = 12, .bold = true});
        sheet.applyFormat({4, 1, 4, 256}, {.numberFormat = "0.00", .fill = std::optional<std::uint32_t>{0xFF0000}});
        // The reset hides the two ranges before it at C3 but not the ones that come after, so the
        // order of these calls is part of what is tested.
        sheet.clearFormats({3, 3, 3, 3});
        sheet.applyFormat({5, 3, 6, 3}, {.italic = true});
        // Each extra range covers two cells of its own row in its own font size, giving many
        // distinct formats. The last, range 69, covers columns 5 and 6 of row 76 at size 77, still
        // within the 80 rows compared.
        for (int range = 0; range < extraRanges; ++range)
            sheet.applyFormat({7 + range, 1 + range % 5, 7 + range, 2 + range % 5}, {.fontSize = 8.0 + range});
        CellFormat base;
        base.font.name = "Tahoma";
        FormatLookup lookup{sheet, base};
        std::set<std::size_t> ids;
        for (int row = 1; row <= 80; ++row)
            for (const int col : {1, 2, 3, 4, 5, 6, 256}) {
                // formatAt layers the ranges afresh for each cell, and the lookup must agree with
                // it while also giving out an id.
                const auto [format, id] = lookup.at(row, col);
                ASSERT_EQ(format, sheet.formatAt(row, col, base)) << row << "," << col << " of " << extraRanges;
                ids.insert(id);
            }
        // Ids count the distinct formats from 0; a format met again keeps its id.
        EXPECT_EQ(*ids.rbegin(), ids.size() - 1);
        // Both cells lie under the first range alone, so they share a format and therefore an id,
        // far apart as they are.
        EXPECT_EQ(lookup.at(1, 1).id, lookup.at(80, 1).id);
    }
}

TEST(Workbook, InsertingAndDeletingRowsMovesCellsFormatsSizesAndBreaks) {
    Workbook book;
    book.SetSelection(-1, 2, -1, 2);
    book.SetNumberFormat("#,##0.00"); // the whole column
    book.SetTextRC(1, 1, "başlık");
    book.SetTextRC(5, 1, "beş");
    book.SetActiveCell(5, 1);
    book.SetFontBold(true);
    book.SetRowHeight(5, 5, 400);
    book.AddRowPageBreak(5);
    book.SetTextRC(16384, 1, "son");

    // Two rows go in before row 3, so row 5 becomes 7. ShiftKind::Rows moves whole rows although
    // the range names column 1 only.
    book.InsertRange(3, 1, 4, 1, ShiftKind::Rows);
    EXPECT_EQ(book.TextRC(1, 1), "başlık");
    EXPECT_EQ(book.TextRC(7, 1), "beş");
    EXPECT_TRUE(book.CellFormatRC(7, 1).font.bold);
    // Row 5 is now the former row 3, so the bold must not stay behind at the old place.
    EXPECT_FALSE(book.CellFormatRC(5, 1).font.bold);
    EXPECT_EQ(book.RowHeight(7), 400);
    EXPECT_EQ(book.NextRowPageBreak(1), 7);
    EXPECT_EQ(book.LastRow(), 7); // the last row fell off the sheet
    // A format over a whole column still reaches the last row after the insertion, and below after
    // a deletion, although its range was shifted both times.
    EXPECT_EQ(book.CellFormatRC(16384, 2).numberFormat, "#,##0.00");

    // Rows 2 to 6 are five rows, so row 7 moves up to 2 with its font, height and break.
    book.DeleteRange(2, 1, 6, 1, ShiftKind::Rows);
    EXPECT_EQ(book.TextRC(2, 1), "beş");
    EXPECT_TRUE(book.CellFormatRC(2, 1).font.bold);
    EXPECT_EQ(book.RowHeight(2), 400);
    EXPECT_EQ(book.NextRowPageBreak(1), 2);
    EXPECT_EQ(book.CellFormatRC(16384, 2).numberFormat, "#,##0.00");

    // Deleting the row itself takes its text, font and break away instead of handing them to the
    // row that moves up. With no break left the answer is 0.
    book.DeleteRange(2, 1, 2, 1, ShiftKind::Rows);
    EXPECT_EQ(book.LastRow(), 1);
    EXPECT_FALSE(book.CellFormatRC(2, 1).font.bold);
    EXPECT_EQ(book.NextRowPageBreak(1), 0);
}

TEST(Workbook, InsertingAndDeletingColumnsMovesCellsAndWidths) {
    Workbook book;
    book.SetTextRC(1, 1, "a");
    book.SetTextRC(1, 3, "c");
    book.SetColWidth(3, 3, 5000);
    book.SetColHidden(3, 3, true);
    book.InsertRange(1, 2, 1, 2, ShiftKind::Cols);
    EXPECT_EQ(book.TextRC(1, 4), "c");
    EXPECT_EQ(book.ColWidth(4), 5000);
    EXPECT_TRUE(book.ColHidden(4));
    // Column 3 is now the former column 2, so the width of 5000 must have gone along to column 4.
    EXPECT_EQ(book.ColWidth(3), book.DefaultColWidth());
    // Two columns go, so column 4 becomes 2.
    book.DeleteRange(1, 1, 1, 2, ShiftKind::Cols);
    EXPECT_EQ(book.TextRC(1, 2), "c");
    EXPECT_EQ(book.LastCol(), 2);
}

TEST(Workbook, MovesAColumnRangeOverWhatWasThere) {
    Workbook book;
    for (int col = 1; col <= 3; ++col) book.SetNumberRC(1, col, col);
    book.SetTextRC(2, 2, "iki");
    // The last two arguments are the shift in rows and columns. The 3 in column 3 is overwritten,
    // which leaves three cells: 1, 2 and "iki".
    book.MoveRange(1, 1, 16384, 2, 0, 2); // columns 1 and 2 to 3 and 4
    EXPECT_EQ(book.TypeRC(1, 1), CellType::Empty);
    EXPECT_EQ(book.NumberRC(1, 3), 1);
    EXPECT_EQ(book.NumberRC(1, 4), 2);
    EXPECT_EQ(book.TextRC(2, 4), "iki");
    EXPECT_EQ(book.sheet().cellCount(), 3u);
}

TEST(Workbook, MovesARangeAsFarAsAScriptAsksOffTheSheet) {
    Workbook book;
    book.SetNumberRC(1, 1, 1);
    book.SetNumberRC(2, 2, 2);
    // Adding this shift to row 1 would overflow an int, so the move has to cope with the largest
    // and smallest values. Cells that land off the sheet are dropped without an error.
    book.MoveRange(1, 1, 1, 1, std::numeric_limits<int>::max(), 0);
    book.MoveRange(2, 2, 2, 2, 0, std::numeric_limits<int>::min());
    EXPECT_EQ(book.sheet().cellCount(), 0u);
}

TEST(Workbook, MeasuresColumnsInCharactersOrTwipsAndFitsThemToTheirText) {
    Workbook book;
    // Widths count 256ths of a character, so the default is nine characters.
    EXPECT_EQ(book.ColWidth(1), 9 * 256);
    book.SetColWidth(1, 2, 17500);
    EXPECT_EQ(book.ColWidth(2), 17500);
    // A character of the 10-point default font is 120 twips.
    book.SetColWidthUnits(1);
    // 17500 / 256 characters at 120 twips each are 8203.1 twips, cut to 8203.
    EXPECT_EQ(book.ColWidth(1), 8203);
    book.SetColWidth(3, 3, 1200);
    // Turned from twips into 256ths this would no longer fit an int; the width is held to the
    // maximum instead.
    book.SetColWidth(4, 4, std::numeric_limits<int>::max());
    book.SetColWidthUnits(0);
    // 1200 twips are ten characters, hence 10 * 256.
    EXPECT_EQ(book.ColWidth(3), 2560);
    EXPECT_EQ(book.ColWidth(4), MaxColWidth);

    book.SetTextRC(1, 4, "Toplam");
    book.SetNumberRC(2, 4, 1234.5);
    book.SetActiveCell(2, 4);
    book.SetNumberFormat("#,##0.00"); // "1.234,50": 8 characters
    book.SetColWidth(5, 5, 1000);
    // Row -1 measures the whole columns 4 and 5. The longest shown text decides, with one
    // character to spare, and the last argument says whether an empty column goes back to the
    // default width.
    book.SetColWidthAuto(-1, 4, 0, 5, false);
    EXPECT_EQ(book.ColWidth(4), (8 + 1) * 256);
    EXPECT_EQ(book.ColWidth(5), 1000); // empty: kept
    book.SetColWidthAuto(-1, 5, 0, 5, true);
    EXPECT_EQ(book.ColWidth(5), book.DefaultColWidth());
    // Over row 1 alone the text decides.
    book.SetColWidthAuto(1, 4, 1, 4, false);
    // "Toplam" has six characters; the wider amount in row 2 is outside the measured rows.
    EXPECT_EQ(book.ColWidth(4), (6 + 1) * 256);

    book.SetActiveCell(1, 4);
    book.SetFontSize(20);
    book.SetRowHeightAuto(1, 2);
    // Twice the font size gives twice the default height of 255, while row 2 keeps the default.
    EXPECT_EQ(book.RowHeight(1), 510);
    EXPECT_EQ(book.RowHeight(2), 255);
}

TEST(Workbook, AnswersThePageBreakRowOfARow) {
    Workbook book;
    book.AddRowPageBreak(10);
    book.AddRowPageBreak(30);
    book.AddRowPageBreak(1); // the first row always begins a page
    // The answer is the first break at or after the row, so a row with a break answers itself, and
    // 0 means that none follows. Row 1 answers 10 because the break added at row 1 doesn't count.
    const std::pair<int, int> cases[] = {{1, 10}, {5, 10}, {10, 10}, {11, 30}, {30, 30}, {31, 0}};
    for (const auto& [row, page] : cases) EXPECT_EQ(book.NextRowPageBreak(row), page) << row;
    book.RemoveRowPageBreak(10);
    EXPECT_EQ(book.NextRowPageBreak(5), 30);
}

TEST(Workbook, FindsAndReplacesTextCaseBlindInTurkish) {
    Workbook book;
    book.SetTextRC(1, 1, "İSTANBUL şubesi");
    book.SetTextRC(2, 3, "istanbul");
    book.SetNumberRC(3, 1, 34);
    book.SetActiveCell(1, 1);
    // The search starts after the active cell, so it finds row 2 although (1, 1) matches as well.
    EXPECT_TRUE(book.Find("istanbul"));
    EXPECT_EQ(std::pair(book.Row(), book.Col()), std::pair(2, 3));
    EXPECT_TRUE(book.Find("istanbul")); // round to the top
    EXPECT_EQ(std::pair(book.Row(), book.Col()), std::pair(1, 1));
    EXPECT_TRUE(book.Find("34"));
    EXPECT_FALSE(book.Find("İzmir"));
    // With case and whole cell required, only "istanbul" in row 2 may match. Find may well succeed
    // here, but must not stop at row 1, where a looser search coming round from row 3 would land
    // first.
    EXPECT_FALSE(book.Find("istanbul", {.matchCase = true, .wholeCell = true}) && book.Row() == 1);

    // Only the matching part is replaced, so "şubesi" stays in the first cell, and the result
    // counts the replacements.
    EXPECT_EQ(book.Replace("İstanbul", "Ankara", true), 2);
    EXPECT_EQ(book.TextRC(1, 1), "Ankara şubesi");
    EXPECT_EQ(book.TextRC(2, 3), "Ankara");
    // "Ankara şubesi" is more than the sought text, so only (2, 3) matches, and the empty
    // replacement removes that cell.
    EXPECT_EQ(book.Replace("ankara", "", true, {.wholeCell = true}), 1);
    EXPECT_EQ(book.TypeRC(2, 3), CellType::Empty);
}

TEST(Workbook, CopiesAndPastesTheSelectionWithItsFormats) {
    Workbook book;
    book.SetNumberRC(1, 1, 2.5);
    book.SetTextRC(1, 2, "x");
    book.SetSelection(1, 1, 1, 2);
    book.SetNumberFormat("0.00");
    book.EditCopy();
    // The active cell becomes the upper left corner of the pasted block, so the two copied cells
    // land in columns 5 and 6.
    book.SetActiveCell(10, 5);
    book.EditPaste();
    EXPECT_EQ(book.FormattedTextRC(10, 5), "2,50");
    EXPECT_EQ(book.TextRC(10, 6), "x");
    book.SetSelection(1, 1, 1, 2);
    book.EditCut();
    // The source is emptied by the cut itself, without waiting for a paste.
    EXPECT_EQ(book.TypeRC(1, 1), CellType::Empty);
    book.ClearClipboard();
    book.SetActiveCell(20, 1);
    book.EditPaste();
    // Pasting from an empty clipboard does nothing: row 20 stays empty and the earlier paste in
    // row 10 is still the last.
    EXPECT_EQ(book.LastRow(), 10);
}

TEST(Workbook, KeepsSheetsPanesAndThePrintSetUp) {
    Workbook book;
    book.SetNumSheets(3);
    book.SetSheet(3);
    book.SetTextRC(1, 1, "üçüncü");
    book.SetFrozenPanes(1, 2);
    book.SetPrintTitles("A1:IV1");
    book.SetPrintHeader("&LŞirket&CMizan&R&D");
    EXPECT_EQ(book.SheetName(3), "Sayfa3");
    book.SetSheet(1);
    // Cells, panes and titles belong to their sheet, so sheet 1 knows nothing of what was set on
    // sheet 3.
    EXPECT_EQ(book.LastRow(), 0);
    EXPECT_EQ(book.FrozenRows(), 0);
    EXPECT_EQ(book.PrintTitles(), "");
    book.SetSheet(3);
    EXPECT_EQ(book.FrozenCols(), 2);
    // IV is column 256, the last one, so A1:IV1 is the whole of row 1. Only the rows are returned,
    // and the form with $ and no columns gives them too.
    EXPECT_EQ(Workbook::titleRows(book.PrintTitles()), std::pair(1, 1));
    EXPECT_EQ(Workbook::titleRows("$2:$4"), std::pair(2, 4));
    EXPECT_THROW(book.SetPrintTitles("başlık"), EConvertError);
    EXPECT_THROW(book.SetSheet(4), Exception);
    book.SetNumSheets(2);
    // The current sheet was 3, which has just been removed, so the last remaining sheet takes its
    // place.
    EXPECT_EQ(book.Sheet(), 2);
}

} // namespace
} // namespace talvoren::sheets
