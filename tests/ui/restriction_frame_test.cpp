/*
 * Drives the restriction frame and its dialogs by keys and mouse, then checks the cells, the label
 * and the SQL that result. A key on the grid opens a list or an edit in place, Return stores the
 * choice in the rules object, and the rules turn their rows into conditions and sort orders. Frame
 * and rules share that state, but a change made directly on the rules shows only after refresh().
 * Several tests also run the SQL on the sample company, to prove that the database accepts it and
 * finds the right rows.
 */
#include "core/services/message_box.hpp"
#include "reports/filters/configuration_restriction.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/reports/configuration_code_frame.hpp"
#include "ui/reports/multi_restriction_dialog.hpp"
#include "ui/reports/restriction_frame.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace talvoren {
namespace {

using test::press;
using testing::ElementsAre;

/// The frame over three columns of the accounts, as a pre-query form holds it.
class RestrictionFrameWindow : public test::WindowTest {
protected:
    RestrictionFrameWindow() {
        demo.addSample();
        // Captions pair with fields by position: the grid shows "Vade Günü" where the SQL says
        // VADE_GUNU. Their order also fixes the step counts given to pick().
        rules.InitFields({{"CARI_KOD", TFieldType::ftString},
                          {"CARI_TIP", TFieldType::ftString},
                          {"VADE_GUNU", TFieldType::ftSmallint}},
                         {"Cari Kodu", "Tipi", "Vade Günü"}, "");
        frame.refresh();
        window.resize(640, 320);
        frame.setGeometry(0, 0, 640, 320);
    }

    void show() {
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(test::showActive(window));
        grid().setFocus();
    }
    ui::TKavCompGrid& grid() { return frame.ncGrid(); }
    // Columns and rows count from 1 as in Cells(), the model from 0: column 2, row 3 becomes
    // index(2, 1).
    void at(ui::TKavCompGrid& on, int column, int row) {
        on.setFocus();
        on.setCurrentIndex(on.model()->index(row - 1, column - 1));
    }
    QComboBox& general() { return *frame.findChild<QComboBox*>("CBX_Gen"); }
    QWidget& valueEdit() { return *frame.findChild<QWidget*>("Edit"); }

    /// Opens the list of the current cell, steps down to the entry and takes it.
    void pick(int steps) {
        press(&grid(), Qt::Key_Space);
        ASSERT_TRUE(general().isVisible());
        // Steps count from the entry the list opens on. In an empty field cell pick(2) takes the
        // second field; in a filled cell the count starts at the present value.
        for (int step = 0; step < steps; ++step) press(&general(), Qt::Key_Down);
        press(&general(), Qt::Key_Return);
    }
    void type(const char* value) {
        press(&grid(), Qt::Key_Space);
        ASSERT_TRUE(valueEdit().hasFocus());
        QTest::keyClicks(&valueEdit(), value);
        // Return hands the text over to the cell; until then it is only in the edit.
        press(&valueEdit(), Qt::Key_Return);
    }

    TViewKisit rules{demo.home() / "settings.toml"};
    QWidget window;
    // Declared last, so it is destroyed first: it leaves its parent window before that goes, and
    // the rules it works on outlive it.
    ui::TViewKisit frame{rules, &window};
};

TEST_F(RestrictionFrameWindow, TwoConditionsAndASortByKeysGiveTheirSql) {
    show();
    at(grid(), fieldColumn, 1);
    pick(2); // Tipi
    EXPECT_EQ(grid().Cells(fieldColumn, 1), "Tipi");
    // Taking an entry moves the current cell on, from field to operator to first value, which is
    // why pick() and type() can follow each other without at().
    EXPECT_EQ(grid().Col(), operatorColumn);
    pick(1); // " Eşit "
    EXPECT_EQ(grid().Col(), value1Column);
    type("S");

    press(&grid(), Qt::Key_Insert);
    // The grid counts its heading as a row, so two conditions give 3.
    EXPECT_EQ(grid().RowCount(), 3);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().Cells(connectorColumn, 2), "ve");
    at(grid(), fieldColumn, 2);
    pick(3); // Vade Günü
    pick(5); // " Büyük Eşit "
    type("30");
    EXPECT_EQ(grid().Cells(value1Column, 2), "30");
    // The field type decides the quotes: the ftString value becomes 'S', the ftSmallint value
    // stays 30.
    EXPECT_EQ(frame.LBL_SQL().text(), "Tipi Eşit 'S' ve Vade Günü Büyük Eşit 30");

    auto& tabs = frame.PC();
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
    ASSERT_TRUE(rules.OrderPageActive());
    auto& order = frame.ncOrder();
    // Row 3 of the sort page is the third field, Vade Günü.
    at(order, 2, 3);
    press(&order, Qt::Key_Space);
    // Moves on to column 3, where the next Space opens the list of directions.
    press(&order, Qt::Key_Right);
    press(&order, Qt::Key_Space);
    auto& direction = *frame.findChild<QComboBox*>("CBX_Order");
    ASSERT_TRUE(direction.isVisible());
    press(&direction, Qt::Key_Down);
    press(&direction, Qt::Key_Return);
    EXPECT_EQ(order.Cells(3, 3), "Azalan");
    // The label follows the active page: it showed the conditions before and shows the sort order
    // now.
    EXPECT_EQ(frame.LBL_SQL().text(), "Vade Günü (Azalan)");

    EXPECT_EQ(rules.WhereSql(), "CARI_TIP = 'S' and VADE_GUNU >= 30");
    EXPECT_EQ(rules.OrderSql(), "VADE_GUNU DESC");
    // CARI_KOD as the last sort key settles ties between equal VADE_GUNU values, so both queries
    // list their rows in the same order.
    const auto byHand = demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE CARI_TIP = 'S' AND VADE_GUNU >= 30 "
                                  "ORDER BY VADE_GUNU DESC, CARI_KOD");
    EXPECT_EQ(demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE " + rules.GetMetadata() + " ORDER BY " +
                        rules.OrderSql() + ", CARI_KOD"),
              byHand);
}

TEST_F(RestrictionFrameWindow, KeysOfThePopupWorkOnTheGrid) {
    show();
    at(grid(), fieldColumn, 1);
    pick(1); // Cari Kodu
    press(&grid(), Qt::Key_Insert);
    at(grid(), fieldColumn, 2);
    // Comes after the three fields in the list. Taking it also adds the closing bracket as a row
    // of its own, so the count goes from 3 to 4.
    pick(4); // "("
    EXPECT_EQ(grid().RowCount(), 4);
    EXPECT_EQ(grid().Cells(fieldColumn, 3), ")");
    // The connector of the row after "(" takes no part: no list opens there.
    at(grid(), connectorColumn, 3);
    press(&grid(), Qt::Key_Space);
    EXPECT_FALSE(general().isVisible());

    at(grid(), fieldColumn, 3);
    // Ctrl+Up swaps the row with the one above and the current cell goes along, so the Delete
    // below hits the ")" in row 2.
    press(&grid(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid().Cells(fieldColumn, 2), ")");
    EXPECT_EQ(grid().Row(), 2);
    press(&grid(), Qt::Key_Delete);
    EXPECT_EQ(grid().RowCount(), 3);
    at(grid(), fieldColumn, 1);
    // Backspace empties the cell but keeps the row: the rules still count 2, the grid 3 with its
    // heading.
    press(&grid(), Qt::Key_Backspace);
    EXPECT_EQ(grid().Cells(fieldColumn, 1), "");
    EXPECT_EQ(rules.RowCount(), 2);

    auto& menu = frame.Popup();
    const auto* addRow = menu.findChild<QAction*>("mnAddRow");
    ASSERT_NE(addRow, nullptr);
    EXPECT_TRUE(addRow->isVisible());
    EXPECT_EQ(addRow->shortcut(), QKeySequence{Qt::Key_Insert});
    auto* showSql = menu.findChild<QAction*>("mnShowSQL");
    showSql->trigger();
    EXPECT_FALSE(frame.findChild<QWidget*>("PAN_SQL")->isVisible());
    // A second object reading the same settings file sees the choice, so it was written when the
    // action ran.
    EXPECT_FALSE(TViewKisit{demo.home() / "settings.toml"}.ShowSql());
}

TEST_F(RestrictionFrameWindow, RowsAreDraggedByTheirNumbersOnceNoFieldIsFixed) {
    show();
    at(grid(), fieldColumn, 1);
    pick(1); // Cari Kodu
    press(&grid(), Qt::Key_Insert);
    at(grid(), fieldColumn, 2);
    pick(2); // Tipi
    auto* header = grid().verticalHeader();
    EXPECT_FALSE(header->sectionsMovable());
    EXPECT_TRUE(frame.findChild<QWidget*>("PAN_MoveUpDown")->isVisible());
    // Emptying the list of fixed fields is what frees the rows for dragging; refresh() carries it
    // to the header and hides the panel.
    rules.SetFixFldList({});
    frame.refresh();
    ASSERT_TRUE(header->sectionsMovable());
    EXPECT_FALSE(frame.findChild<QWidget*>("PAN_MoveUpDown")->isVisible());
    header->moveSection(1, 0);
    EXPECT_EQ(grid().Cells(fieldColumn, 1), "Tipi");
    // The first row carries no connector. Tipi loses its "ve" on reaching the top, and Cari Kodu
    // gains one on moving down.
    EXPECT_EQ(grid().Cells(connectorColumn, 1), "");
    EXPECT_EQ(grid().Cells(connectorColumn, 2), "ve");
    // The move is carried out in the rows themselves and the header returns to its natural order;
    // otherwise display and row numbers would drift apart.
    EXPECT_EQ(header->visualIndex(0), 0);

    auto& order = frame.ncOrder();
    order.verticalHeader()->moveSection(2, 0);
    EXPECT_EQ(order.Cells(2, 1), QString::fromUtf8("Vade Günü"));
    EXPECT_EQ(rules.SortRows().front().caption, "Vade Günü");
}

TEST_F(RestrictionFrameWindow, TheLookupButtonAsksTheOwnerForAValue) {
    std::string asked;
    // The value goes in as typed so far and comes out as the handler leaves it: "X" in, "M001"
    // out.
    rules.OnNeedGuide = [&](const std::string& name, const std::string& caption, TFieldType, std::string& value) {
        asked = name + "|" + caption + "|" + value;
        value = "M001";
    };
    show();
    at(grid(), fieldColumn, 1);
    pick(1); // Cari Kodu
    pick(1); // " Eşit "
    press(&grid(), Qt::Key_Space);
    QTest::keyClicks(&valueEdit(), "X");
    auto* lookup = frame.findChild<QToolButton*>("Rehber");
    ASSERT_TRUE(lookup->isVisible());
    // Clicked before Return, while "X" is still in the edit; the Return after it stores the
    // handler's value.
    lookup->click();
    press(&valueEdit(), Qt::Key_Return);
    EXPECT_EQ(asked, "CARI_KOD|Cari Kodu|X");
    EXPECT_EQ(rules.WhereSql(), "CARI_KOD = 'M001'");

    // A list for "in" is typed by hand.
    at(grid(), operatorColumn, 1);
    pick(7); // from " Eşit " to " İçinde "
    press(&grid(), Qt::Key_Space);
    EXPECT_FALSE(lookup->isVisible());
    // Nothing is typed here: the edit opens with M001 from before, and the new operator puts it in
    // brackets.
    press(&valueEdit(), Qt::Key_Return);
    EXPECT_EQ(rules.WhereSql(), "CARI_KOD in ('M001')");
}

TEST(MultiRestrictionDialog, KeepsOnOkOnlyWhatTheDatabaseRan) {
    test::startToolkit();
    test::TestCompany demo;
    test::TestSession session{demo};
    demo.execute("INSERT INTO ESNYAPMASOTR VALUES ('K1'), ('M1')");
    TfrmCokluKisit desk{"", demo.home() / "settings.toml"};
    ui::TfrmCokluKisit dialog{desk};
    ASSERT_TRUE(test::showActive(dialog));
    auto& frame = dialog.vkEsnYapMas();
    EXPECT_EQ(frame.PC().tabText(0), QString::fromUtf8("Yapılandırma Kodu Kısıtı"));
    // This dialog offers conditions only, so the sort page is hidden.
    EXPECT_FALSE(frame.PC().isTabVisible(1));

    auto& grid = frame.ncGrid();
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, fieldColumn - 1));
    auto& list = *frame.findChild<QComboBox*>("CBX_Gen");
    press(&grid, Qt::Key_Space);
    press(&list, Qt::Key_Down); // RYAPKOD
    press(&list, Qt::Key_Return);
    // Without an operator the database refuses the condition, and the dialog stays.
    dialog.btnOK().click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(takeLastPrompt(), testing::HasSubstr("Verilen kısıt"));

    // The refused attempt left the current cell on the operator, so Space opens the operator list
    // without moving there first.
    press(&grid, Qt::Key_Space);
    for (int step = 0; step < 6; ++step) press(&list, Qt::Key_Down); // like
    press(&list, Qt::Key_Return);
    press(&grid, Qt::Key_Space);
    QTest::keyClicks(frame.findChild<QWidget*>("Edit"), "K%");
    press(frame.findChild<QWidget*>("Edit"), Qt::Key_Return);
    dialog.btnOK().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Of the two codes inserted above, K% matches K1 alone.
    EXPECT_THAT(demo.rows("SELECT RYAPKOD FROM ESNYAPMASOTR WHERE " + desk.Result()), ElementsAre("K1"));
}

TEST(ConfigurationCodeFrame, ItsLabelOpensTheDialogAndOkKeepsTheRestriction) {
    test::startToolkit();
    test::TestCompany demo;
    test::TestSession session{demo};
    demo.execute("INSERT INTO ESNYAPMASOTR VALUES ('K1'), ('M1')");
    TFrYapKodSorgula desk;
    QWidget window;
    ui::TFrYapKodSorgula frame{desk, &window};
    frame.move(10, 10);
    frame.setYapKodLeft(120);
    EXPECT_EQ(frame.YapKodLeft(), 120);
    // YapKodLeft is measured from the frame's parent, the child's x from the frame: 120 - 10 =
    // 110.
    EXPECT_EQ(frame.neOzKodlar().x(), 110);
    ASSERT_TRUE(test::showActive(window));

    // Builds the handler that fills in the opened dialog: first field, sixth operator (like), the
    // value, then OK or cancel. It keeps only the pointer to the value, which is enough for string
    // literals.
    const auto restrict = [](const char* value, bool confirm) {
        return [value, confirm](QWidget& dialog) {
            auto& grid = *dialog.findChild<ui::TKavCompGrid*>("ncGrid");
            auto& list = *dialog.findChild<QComboBox*>("CBX_Gen");
            grid.setFocus();
            grid.setCurrentIndex(grid.model()->index(0, fieldColumn - 1));
            press(&grid, Qt::Key_Space);
            press(&list, Qt::Key_Down);
            press(&list, Qt::Key_Return);
            press(&grid, Qt::Key_Space);
            for (int step = 0; step < 6; ++step) press(&list, Qt::Key_Down);
            press(&list, Qt::Key_Return);
            press(&grid, Qt::Key_Space);
            QTest::keyClicks(dialog.findChild<QWidget*>("Edit"), value);
            press(dialog.findChild<QWidget*>("Edit"), Qt::Key_Return);
            dialog.findChild<QPushButton*>(confirm ? "btnOK" : "btnIpt")->click();
        };
    };
    {
        // Must exist before the click, since the click opens the dialog it has to answer.
        test::Person person{{restrict("M%", true)}};
        QTest::mouseClick(&frame.lblOzelYapKisit(), Qt::LeftButton);
    }
    EXPECT_THAT(desk.YAPKODVIEWKISIT, testing::StartsWith("ESNYAPMASOTR.RYAPKOD like 'M%'--"));
    // No space follows WHERE here, so the condition has to bring its own separator.
    EXPECT_THAT(demo.rows("SELECT RYAPKOD FROM ESNYAPMASOTR WHERE" + desk.GetCondition().str()), ElementsAre("M1"));

    // Cancelled, it leaves the restriction as it was.
    const auto kept = desk.YAPKODVIEWKISIT;
    {
        test::Person person{{restrict("K%", false)}};
        QTest::mouseClick(&frame.lblOzelYapKisit(), Qt::LeftButton);
    }
    EXPECT_EQ(desk.YAPKODVIEWKISIT, kept);
}

} // namespace
} // namespace talvoren
