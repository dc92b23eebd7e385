/*
 * Drives the sheet's size dialog and its colour dialog the way a person would, with keys and
 * clicks. The size tests open the dialog on a view over a small workbook, let a Person answer it,
 * and compare book and view afterwards. The colour tests show one form several times to see what
 * it remembers between showings, and check the table of colours on its own. Sizes are typed in
 * twips, but the book also keeps widths in 256ths of a character and the view works in pixels, so
 * the expected numbers differ for one and the same size.
 */
#include "core/services/sheet_book.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "ui/sheets/sheet_dialogs.hpp"
#include "ui/test_toolkit.hpp"

#include <QMessageBox>

namespace talvoren {
namespace {

using namespace test;

/// The sheet of a general report with B2:C3 selected, under the sample session.
class SheetDialogsTest : public WindowTest {
protected:
    // The selection decides what the size dialog changes: columns 2 and 3 for a width, rows 2 and
    // 3 for a height.
    SheetDialogsTest() {
        book.SetSelection(2, 2, 3, 3);
        view.setBook(sheetBook(book));
    }

    /// The texts of the failures shown without waiting, which it closes.
    static QStringList failuresShown() {
        QStringList texts;
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
                // The text is taken before the box is closed.
                texts << box->text();
                box->close();
            }
        return texts;
    }

    /// Types the size into the dialog and confirms it with Enter.
    static void enter(QWidget& dialog, const char* size) {
        // Lets the dialog finish opening first, so that the keys reach a field that is ready for
        // them.
        settle();
        auto& edit = field(dialog, "SayiEdit");
        edit.clear();
        QTest::keyClicks(&edit, size);
        test::press(&edit, Qt::Key_Return);
    }

    // Declared before the view, which shows it, and so destroyed after it.
    sheets::Workbook book;
    ui::TSheetView view;
};

TEST_F(SheetDialogsTest, SetsTheWidthOfTheSelectedColumnsOrTheHeightOfTheSelectedRowsInTwips) {
    // Two steps for two dialogs: the first answers the width, the second the height.
    const Person person{{[](QWidget& dialog) {
                             EXPECT_EQ(dialog.size(), QSize(272, 105));
                             EXPECT_EQ(talvoren::session().GetProgramNo(), 913) << "the dialog's own program";
                             settle();
                             EXPECT_EQ(QApplication::focusWidget(), &field(dialog, "SayiEdit"));
                             enter(dialog, "1500");
                         },
                         [](QWidget& dialog) { enter(dialog, "300"); }}};
    EXPECT_EQ(ui::THWDlgGoster(sessionWindowHost(), view, ui::THWDlg::columnWidth), 1);
    // 1,500 twips are 1,500 / 120 characters of 10 points: 3,200 of 256 units.
    EXPECT_EQ(book.ColWidth(2), 3200);
    EXPECT_EQ(book.ColWidth(3), 3200);
    EXPECT_EQ(book.ColWidthTwips(3), 1500);
    // Columns on both sides of the selection keep 2304, which is 9 * 256, or nine characters.
    EXPECT_EQ(book.ColWidth(1), 2304);
    EXPECT_EQ(book.ColWidth(4), 2304);
    // Table column 1 is the sheet's column 2: 1500 twips at 15 a pixel are 100 pixels.
    EXPECT_EQ(view.table().columnWidth(1), 100);
    EXPECT_EQ(book.RowHeight(2), 255);

    EXPECT_EQ(ui::THWDlgGoster(sessionWindowHost(), view, ui::THWDlg::rowHeight), 1);
    EXPECT_EQ(book.RowHeight(1), 255);
    EXPECT_EQ(book.RowHeight(2), 300);
    EXPECT_EQ(book.RowHeight(3), 300);
    EXPECT_EQ(book.RowHeight(4), 255);
    // Table row 2 is the sheet's row 3: 300 / 15 = 20 pixels.
    EXPECT_EQ(view.table().rowHeight(2), 20);
}

TEST_F(SheetDialogsTest, ASizeThatIsNoNumberOrBeyondSixteenBitsChangesNothingAndKeepsTheDialogOpen) {
    // Filled while the dialog is open and compared after it has closed, so it lives outside the
    // Person.
    QStringList told;
    const Person person{{[&told](QWidget& dialog) {
        enter(dialog, "");
        told << failuresShown();
        EXPECT_TRUE(dialog.isVisible());
        // Above 32767, the largest signed 16-bit number, so it is refused for its range although
        // it is a valid integer.
        enter(dialog, "40000");
        told << failuresShown();
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "CancelBtn");
    }}};
    // A confirmed dialog returns 1; a cancelled one must return something else.
    EXPECT_NE(ui::THWDlgGoster(sessionWindowHost(), view, ui::THWDlg::columnWidth), 1);
    EXPECT_EQ(told, (QStringList{"'' is not a valid integer value", "Range check error"}));
    EXPECT_EQ(book.ColWidth(2), 2304);
    EXPECT_EQ(book.ColWidth(3), 2304);
}

TEST_F(SheetDialogsTest, TheColourDialogConfirmsTheLastSwatchClickedAndNothingElse) {
    ui::Trenkform colours{sessionWindowHost()};
    const auto panel = [&](int swatch) { return colours.findChild<QFrame*>(QString{"Panel%1"}.arg(swatch)); };
    const auto click = [&](int swatch) {
        QTest::mouseClick(colours.findChild<QLabel*>(QString{"Label%1"}.arg(swatch)), Qt::LeftButton);
    };
    // Gathers the numbers of all raised swatches, so that a check also shows that no second one is
    // raised.
    const auto raised = [&] {
        std::vector<int> up;
        for (int swatch = 1; swatch <= 16; ++swatch)
            if (panel(swatch)->frameShadow() == QFrame::Raised) up.push_back(swatch);
        return up;
    };
    // Presses the button by keyboard: it needs the focus before the space bar can work it.
    const auto confirm = [&](const char* button) {
        auto* pressed = colours.findChild<QPushButton*>(button);
        pressed->setFocus();
        test::press(pressed, Qt::Key_Space);
    };

    ASSERT_TRUE(showActive(colours));
    EXPECT_EQ(colours.windowTitle(), "Renkler");
    // Four columns of four, top to bottom: swatch 5 heads the second column.
    EXPECT_EQ(panel(5)->pos().y(), panel(1)->pos().y());
    EXPECT_GT(panel(5)->pos().x(), panel(4)->pos().x());
    EXPECT_GT(panel(4)->pos().y(), panel(3)->pos().y());
    click(3);
    click(10);
    // Clicking 10 lowered 3 again, so a single swatch is raised at a time.
    EXPECT_EQ(raised(), std::vector<int>{10});
    confirm("OKBtn");
    EXPECT_FALSE(colours.isVisible());
    EXPECT_EQ(raised(), std::vector<int>{});
    EXPECT_EQ(colours.SeciliRenk(), 0xFFFF00);

    // Shown again: nothing confirmed until a swatch is.
    ASSERT_TRUE(showActive(colours));
    // Showing the form forgets the colour confirmed before, and OK without a click leaves it at
    // -1.
    EXPECT_EQ(colours.SeciliRenk(), -1);
    confirm("OKBtn");
    EXPECT_EQ(colours.SeciliRenk(), -1);

    ASSERT_TRUE(showActive(colours));
    click(15);
    confirm("CancelBtn");
    EXPECT_EQ(colours.SeciliRenk(), -1);
    // The swatch chosen before the cancel is not what a bare OK confirms next time.
    ASSERT_TRUE(showActive(colours));
    confirm("OKBtn");
    EXPECT_EQ(colours.SeciliRenk(), -1);

    ASSERT_TRUE(showActive(colours));
    click(2);
    // Closing the window without a button also lowers the chosen swatch.
    colours.close();
    EXPECT_FALSE(colours.isVisible());
    EXPECT_EQ(raised(), std::vector<int>{});
}

// Choices 8 and 13 follow the palette, the button and the base colour. The base is set one step
// off white, so a fixed 0xFFFFFF would not pass.
TEST(ColourDialog, GivesTheColourOfEachChoice) {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor::fromRgb(0xF0F0F0));
    palette.setColor(QPalette::Base, QColor::fromRgb(0xFFFFFE));
    // Choice 0 stands for no swatch and gives -1. Choice 17 lies past the sixteen swatches, and
    // its value past the 24 bits of a colour.
    const std::vector<std::pair<int, int>> cases{
        {0, -1},        {1, 0x000000},  {2, 0x800000},  {3, 0x008000},  {4, 0x808000},  {5, 0x800080},
        {6, 0x008080},  {7, 0x808080},  {8, 0xF0F0F0},  {9, 0x00FF00},  {10, 0xFFFF00}, {11, 0x0000FF},
        {12, 0xFF00FF}, {13, 0xFFFFFE}, {14, 0x000080}, {15, 0xFF0000}, {16, 0x00FFFF}, {17, 0x20000000}};
    for (const auto& [choice, colour] : cases)
        EXPECT_EQ(ui::Trenkform::colourOf(choice, palette), colour) << "choice " << choice;
}

} // namespace
} // namespace talvoren
