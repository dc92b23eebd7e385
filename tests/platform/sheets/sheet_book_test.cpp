/*
 * Drives a workbook through the view that sheetBook makes of it and checks both directions: what
 * is set in the book shows in the view, and what is typed, pasted or cut in the view reaches the
 * book. The view works on the book itself and holds no copy, so changes made after it was created
 * count too. Areas are given as row, column, row, column. The selection and the active cell decide
 * where most operations take effect, so tests set them first.
 */
#include "core/services/sheet_book.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using namespace testing;
using namespace sheets;

TEST(SheetBook, ShowsEachCellByItsFormatWithTheGeneralAlignmentResolved) {
    Workbook book;
    book.SetTextRC(1, 1, "Hesap");
    book.SetNumberRC(2, 1, 1234.5);
    book.SetNumberRC(3, 1, -7);
    // The number format goes to both cells of this selection. SetActiveCell then moves the
    // selection to the heading, so the bold font and the fill do not reach the amounts.
    book.SetSelection(2, 1, 3, 1);
    book.SetNumberFormat("#,##0.00");
    book.SetActiveCell(1, 1);
    book.SetFontBold(true);
    book.SetHAlignment(HAlign::Center);
    book.SetPattern(1, 0xFFFF00, 0);
    const auto view = sheetBook(book);

    const auto heading = view->cell(1, 1);
    EXPECT_EQ(heading.text, "Hesap");
    EXPECT_EQ(heading.align, SheetAlign::center);
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.fill, 0xFFFF00u);
    const auto amount = view->cell(2, 1);
    EXPECT_EQ(amount.text, "1.234,50");
    // No alignment was set here, so the view resolves it from the content, and a number goes to
    // the right.
    EXPECT_EQ(amount.align, SheetAlign::right);
    EXPECT_FALSE(amount.font.bold);
    EXPECT_EQ(amount.fill, std::nullopt);
    EXPECT_EQ(view->cell(3, 1).text, "-7,00");
    // A cell that was never written can be asked for and shows empty text.
    EXPECT_EQ(view->cell(9, 9).text, "");
    // The text for editing comes from the value and not from the format: no thousands separator
    // and no padded zero.
    EXPECT_EQ(view->editText(2, 1), "1234,5");

    book.AllowInCellEditing = false;
    book.AllowDelete = false;
    const auto locked = view->permissions();
    EXPECT_FALSE(locked.inCellEditing);
    EXPECT_FALSE(locked.deleting);
    EXPECT_TRUE(locked.editHeaders);
}

TEST(SheetBook, TypedTextBecomesANumberWhereItReadsAsOneInTheBooksFormat) {
    Workbook book;
    const auto view = sheetBook(book);
    // The dot separates thousands and the comma starts the decimals, so this is 1234.5.
    view->type(1, 1, "1.234,5");
    view->type(1, 2, "12,75");
    view->type(1, 3, "1.23"); // not a Turkish number
    view->type(1, 4, "KDV %18");
    EXPECT_EQ(book.TypeRC(1, 1), CellType::Number);
    EXPECT_EQ(book.NumberRC(1, 1), 1234.5);
    EXPECT_EQ(book.NumberRC(1, 2), 12.75);
    EXPECT_EQ(book.TypeRC(1, 3), CellType::Text);
    EXPECT_EQ(book.TextRC(1, 4), "KDV %18");
    // Typing empty text clears the cell and does not store an empty string.
    view->type(1, 1, "");
    EXPECT_EQ(book.TypeRC(1, 1), CellType::Empty);
}

TEST(SheetBook, CopiesTheShownTextsAndPastesItsOwnClipboardWithTheFormats) {
    Workbook book;
    book.SetTextRC(1, 1, "Kasa");
    book.SetNumberRC(1, 2, 1500);
    book.SetNumberRC(2, 2, 0.5);
    book.SetSelection(1, 2, 2, 2);
    book.SetNumberFormat("#,##0.00");
    const auto view = sheetBook(book);

    view->select({1, 1, 2, 2}, 1, 1);
    const auto copied = view->copy();
    // Tabs separate columns and each row ends with a line break, the last one too. The empty cell
    // (2,1) leaves nothing before its tab.
    EXPECT_EQ(copied, "Kasa\t1.500,00\r\n\t0,50\r\n");

    view->select({5, 3, 5, 3}, 5, 3);
    // The text is the one the view has just copied, so formats come along: (2,2) lands on (6,4)
    // and still shows 0,50.
    view->paste(copied);
    EXPECT_EQ(book.TextRC(5, 3), "Kasa");
    EXPECT_EQ(book.NumberRC(5, 4), 1500);
    EXPECT_EQ(book.DisplayTextRC(6, 4), "0,50");

    // Text from elsewhere is read cell by cell, from the active cell.
    view->select({10, 1, 10, 1}, 10, 1);
    // Both kinds of line break are accepted, and the final one adds no row, so the last row is 11.
    view->paste("Banka\t2.000,25\r\nx\n");
    EXPECT_EQ(book.TextRC(10, 1), "Banka");
    EXPECT_EQ(book.NumberRC(10, 2), 2000.25);
    EXPECT_EQ(book.TextRC(11, 1), "x");
    EXPECT_EQ(book.LastRow(), 11);

    view->select({1, 1, 1, 2}, 1, 2);
    // Returns the same text as copy would and empties the cells, leaving the active cell where it
    // was.
    EXPECT_EQ(view->cut(), "Kasa\t1.500,00\r\n");
    EXPECT_EQ(book.TypeRC(1, 1), CellType::Empty);
    EXPECT_EQ(book.TypeRC(1, 2), CellType::Empty);
    EXPECT_EQ(view->activeCol(), 2);
}

TEST(SheetBook, SelectsAnAreaGivenByAnyTwoCornersAndKeepsTheActiveCellInIt) {
    Workbook book;
    const auto view = sheetBook(book);
    view->select({8, 5, 3, 2}, 4, 4);
    EXPECT_EQ(view->selection(), (SheetArea{3, 2, 8, 5}));
    EXPECT_EQ(view->activeRow(), 4);
    EXPECT_EQ(view->activeCol(), 4);
    // The active cell asked for lies outside the area, so the area's first cell takes its place.
    view->select({1, 1, 2, 2}, 9, 9);
    EXPECT_EQ(view->activeRow(), 1);
    EXPECT_EQ(view->activeCol(), 1);

    book.SetTextRC(3, 1, "c");
    view->select({2, 1, 2, 1}, 2, 1);
    // One row is selected, so one row is inserted and "c" moves from row 3 to 4. Deleting at the
    // same selection brings it back.
    view->insertRows();
    EXPECT_EQ(book.TextRC(4, 1), "c");
    view->deleteRows();
    EXPECT_EQ(book.TextRC(3, 1), "c");
}

} // namespace
} // namespace talvoren
