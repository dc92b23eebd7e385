/*
 * Drives a sheet view with synthetic keys, wheel turns, drags and clipboard text, and checks both
 * what the table shows and what the workbook holds. The fixture fills one workbook, hands it to
 * the view and shows the view before a test begins; a test that changes the book's set-up
 * afterwards calls refresh. Rows and columns count from 1 in the book and in the fixture's
 * helpers, and from 0 in the table's model.
 */
#include "core/services/sheet_book.hpp"
#include "ui/sheets/sheet_view.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>

#include <QClipboard>
#include <QHeaderView>
#include <QWheelEvent>

namespace talvoren {
namespace {

using sheets::CellType;
using sheets::HAlign;

/// A report sheet of 2,000 accounts under a bold, frozen heading, the amounts in "#,##0.00".
class SheetViewTest : public testing::Test {
protected:
    SheetViewTest() {
        for (int col = 1; const char* title : {"Hesap Kodu", "Hesap Adı", "Borç", "Alacak"})
            book.SetTextRC(1, col++, title);
        // Row r carries the number r - 1, so values can be predicted: row 5 holds 4 * 1000.5 =
        // 4002, and row 7 the code 120.0006.
        for (int row = 2; row <= 2001; ++row) {
            book.SetTextRC(row, 1, fmt::format("120.{:04}", row - 1));
            book.SetTextRC(row, 2, fmt::format("Müşteri {}", row - 1));
            book.SetNumberRC(row, 3, (row - 1) * 1000.5);
            book.SetNumberRC(row, 4, 0.25);
        }
        // Formats go to the cells selected at the time, so each selection comes before the calls
        // meant for it: the heading first, then the two amount columns.
        book.SetSelection(1, 1, 1, 4);
        book.SetFontBold(true);
        book.SetHAlignment(HAlign::Center);
        book.SetPattern(1, 0xC0C0C0, 0);
        book.SetSelection(2, 3, 2001, 4);
        book.SetNumberFormat("#,##0.00");
        book.SetFrozenPanes(1, 0);
        book.SetActiveCell(1, 1);
        view.setBook(sheetBook(book));
        view.resize(600, 400);
        EXPECT_TRUE(test::showActive(view));
        table().setFocus();
    }

    QTableView& table() { return view.table(); }
    // The model counts from 0, so the book's cell (2, 3) is its index (1, 2). The text is that of
    // the display role, with the number format applied.
    QString shown(int row, int col) { return table().model()->index(row - 1, col - 1).data().toString(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { test::press(&table(), key, modifiers); }
    /// Into the editor that the first key opens.
    void type(const char* text) {
        // The focus is looked up again at each character: the first goes to the table, the next
        // ones to the editor that took the focus. On a locked sheet no editor opens and the keys
        // stay with the table.
        for (const char* c = text; *c != 0; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
        test::press(QApplication::focusWidget(), Qt::Key_Return);
    }
    void goTo(int row, int col) {
        table().setCurrentIndex(table().model()->index(row - 1, col - 1));
        QApplication::processEvents();
    }

    // Members are constructed in the order of declaration, and a widget needs the application
    // object, so the toolkit comes before the view. The view is destroyed before the book it
    // shows.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    sheets::Workbook book;
    ui::TSheetView view;
};

TEST_F(SheetViewTest, ShowsTheSheetByItsFormatsUnderAFrozenHeading) {
    auto& model = *table().model();
    // The model spans the whole sheet although the data end at row 2001. The last column is IV, as
    // 9 * 26 + 22 = 256.
    EXPECT_EQ(model.rowCount(), 16384);
    EXPECT_EQ(model.columnCount(), 256);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "A");
    EXPECT_EQ(model.headerData(26, Qt::Horizontal).toString(), "AA");
    EXPECT_EQ(model.headerData(255, Qt::Horizontal).toString(), "IV");
    EXPECT_EQ(model.headerData(16383, Qt::Vertical).toString(), "16384");

    EXPECT_EQ(shown(1, 2), "Hesap Adı");
    EXPECT_EQ(shown(2, 3), "1.000,50");
    EXPECT_EQ(shown(2001, 3), "2.001.000,00");
    EXPECT_EQ(shown(3, 4), "0,25");
    const auto heading = model.index(0, 0);
    EXPECT_TRUE(heading.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(heading.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(heading.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xC0, 0xC0, 0xC0));
    // No alignment was set on these cells: the number goes right, the text left.
    EXPECT_EQ(model.index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(model.index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);

    // 255 twips a row and 9 characters of 10 points (1,080 twips) a column, at 15 twips to the pixel.
    EXPECT_EQ(table().rowHeight(0), 17);
    EXPECT_EQ(table().columnWidth(0), 72);
    // The heading's row lies over the table, its row number beside it, while the rows below scroll.
    QTableView* frozen = nullptr;
    // The frozen pane is told by being visible and not the main table.
    for (auto* pane : view.findChildren<QTableView*>())
        if (pane != &table() && pane->isVisible()) frozen = pane;
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->height(), 17);
    view.SetTopRow(500);
    EXPECT_EQ(view.TopRow(), 500);
    EXPECT_EQ(book.TopRow(), 500);
    EXPECT_EQ(frozen->indexAt({5, 5}).row(), 0);
    // The heading covers the first 17 pixels, so the first scrolled row, 500, lies just below them
    // as index 499.
    EXPECT_EQ(table().indexAt({5, 17 + 5}).row(), 499);
    // The current cell far below does not carry the frozen row along.
    goTo(900, 2);
    EXPECT_EQ(frozen->indexAt({5, 5}).row(), 0);
}

TEST_F(SheetViewTest, MovesWithKeysAndTheWheelAndTellsTheBook) {
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(book.Row(), 3);
    EXPECT_EQ(book.Col(), 2);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // The cell the selection began at stays the active one.
    EXPECT_EQ(book.Selection(), (sheets::CellRange{3, 2, 4, 3}));
    EXPECT_EQ(book.Row(), 3);
    EXPECT_EQ(book.Col(), 2);

    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(book.Row(), 16384);
    EXPECT_EQ(book.Col(), 256);
    // A view 400 pixels high has room for about 23 rows of 17 pixels, so the top row ends near
    // 16384 - 23; the loose bound leaves the exact height open.
    EXPECT_GT(view.TopRow(), 16300);
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(book.Row(), 1);
    EXPECT_EQ(book.Col(), 1);
    // Row 1 is frozen: the first row that scrolls is row 2.
    EXPECT_EQ(view.TopRow(), 2);

    // A notch towards the person scrolls down 12 rows; back again, not above the top.
    const QPoint at = table().viewport()->rect().center();
    QWheelEvent notch{
        at, table().viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false};
    QApplication::sendEvent(table().viewport(), &notch);
    EXPECT_EQ(view.TopRow(), 14);
    EXPECT_EQ(book.TopRow(), 14);
    // Three notches would be 36 rows up from row 14, so the move has to stop at row 2.
    QWheelEvent back{
        at, table().viewport()->mapToGlobal(at), {}, {0, 360}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false};
    QApplication::sendEvent(table().viewport(), &back);
    EXPECT_EQ(view.TopRow(), 2);
}

TEST_F(SheetViewTest, ShowsTheBooksTopLeftCornerAfterARefreshWhereverItsActiveCellIs) {
    // A report leaves its last cell active while its window is still small, then the window grows.
    view.resize(120, 200);
    book.SetSelection(300, 4, 300, 4);
    book.SetActiveCell(300, 4);
    view.refresh();
    QApplication::processEvents();
    view.resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(table().columnViewportPosition(0), 0) << "column A shows";
    EXPECT_EQ(view.TopRow(), 2) << "the first row below the frozen heading";
    EXPECT_EQ(book.LeftCol(), 1);
    EXPECT_EQ(book.TopRow(), 2);
}

TEST_F(SheetViewTest, TypesIntoACellWhereEditingIsAllowedAndNowhereOnALockedSheet) {
    goTo(3, 3);
    type("99,5");
    // The comma is read as the decimal mark: the book gets the number 99.5, and the column's
    // format shows it with two decimals.
    EXPECT_EQ(book.TypeRC(3, 3), CellType::Number);
    EXPECT_EQ(book.NumberRC(3, 3), 99.5);
    EXPECT_EQ(shown(3, 3), "99,50");
    goTo(2, 2);
    type("Kasa");
    EXPECT_EQ(book.TextRC(2, 2), "Kasa");
    goTo(4, 4);
    press(Qt::Key_Delete);
    EXPECT_EQ(book.TypeRC(4, 4), CellType::Empty);

    // The lock of a report whose user lacks the right.
    book.AllowDesigner = book.AllowInCellEditing = book.AllowDelete = book.AllowEditHeaders = false;
    view.refresh();
    goTo(5, 3);
    // Neither a character nor F2 may open an editor: the focus stays on the table, and row 5 keeps
    // its 4002.
    type("7");
    press(Qt::Key_F2);
    type("8");
    EXPECT_EQ(QApplication::focusWidget(), &table());
    press(Qt::Key_Delete);
    EXPECT_EQ(book.NumberRC(5, 3), 4002);
    goTo(7, 1);
    EXPECT_EQ(book.TextRC(7, 1), "120.0006");
    // Paste, cut and Ctrl+Minus are tried on a filled cell; a removed row would also show as a
    // last row below 2001.
    QApplication::clipboard()->setText("x");
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(book.TextRC(7, 1), "120.0006");
    EXPECT_EQ(book.LastRow(), 2001);
}

TEST_F(SheetViewTest, CopiesARangeToTheClipboardAndPastesItWithItsFormats) {
    goTo(2, 2);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    // Tabs part the cells and CR LF ends each row, the last one too. The amounts are copied as
    // shown.
    EXPECT_EQ(QApplication::clipboard()->text(), "Müşteri 1\t1.000,50\r\nMüşteri 2\t2.001,00\r\n");

    goTo(2010, 6);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(book.TextRC(2010, 6), "Müşteri 1");
    // Column 7 was given no format, so 2.001,00 shows that the format came along with the number.
    EXPECT_EQ(book.NumberRC(2011, 7), 2001);
    EXPECT_EQ(shown(2011, 7), "2.001,00");

    // Text from another program is read cell by cell.
    QApplication::clipboard()->setText("Banka\t12,5\n");
    goTo(2020, 1);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(book.TextRC(2020, 1), "Banka");
    EXPECT_EQ(book.NumberRC(2020, 2), 12.5);

    goTo(2020, 1);
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Banka\r\n");
    EXPECT_EQ(book.TypeRC(2020, 1), CellType::Empty);
}

TEST_F(SheetViewTest, ADraggedColumnWidthGoesIntoTheBookUnlessHeadersAreLocked) {
    auto& header = *table().horizontalHeader();
    const auto drag = [&](int by) {
        // The last pixel of the second column is where its width is grabbed. It is worked out at
        // each call, since a drag moves it.
        const int border = header.sectionViewportPosition(1) + header.sectionSize(1) - 1;
        const int middle = header.height() / 2;
        QTest::mousePress(header.viewport(), Qt::LeftButton, {}, {border, middle});
        QTest::mouseMove(header.viewport(), {border + by, middle});
        QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, {border + by, middle});
        QApplication::processEvents();
    };
    // 72 pixels and 78 more: 150 pixels, 2,250 twips, 2,250 / 120 characters of 256 units.
    drag(78);
    EXPECT_EQ(table().columnWidth(1), 150);
    // 18.75 characters * 256 = 4800, while the first column keeps its 9 * 256 = 2304.
    EXPECT_EQ(book.ColWidth(2), 4800);
    EXPECT_EQ(book.ColWidth(1), 2304);

    book.AllowEditHeaders = false;
    view.refresh();
    drag(-40);
    EXPECT_EQ(book.ColWidth(2), 4800);
    EXPECT_EQ(table().columnWidth(1), 150);
}

TEST_F(SheetViewTest, ShowsATabForEachSheetAndTurnsTheBookToTheOneClicked) {
    EXPECT_FALSE(view.tabs().isVisible());
    book.SetNumSheets(3);
    book.SetSheetName(2, "Özet");
    view.refresh();
    ASSERT_TRUE(view.tabs().isVisible());
    EXPECT_EQ(view.tabs().count(), 3);
    EXPECT_EQ(view.tabs().tabText(1), "Özet");
    // Tab 1 is the book's sheet 2, which is empty, so the amount must vanish and come back with
    // tab 0.
    view.tabs().setCurrentIndex(1);
    EXPECT_EQ(book.Sheet(), 2);
    EXPECT_EQ(shown(2, 3), "");
    view.tabs().setCurrentIndex(0);
    EXPECT_EQ(shown(2, 3), "1.000,50");
}

} // namespace
} // namespace talvoren
