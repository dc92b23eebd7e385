/*
 * Types into edits and a grid on a form and checks the text shown, where the focus ends up, and
 * what reaches the bound field and the database. An edit filters keys while it has the focus and
 * finishes its work when it is left: it reformats, checks the value or writes it to its field.
 * Tests therefore move the focus and process events before they look at such a result or post the
 * record. Hooks that act while the form is being shown are set before that. Grid row 0 and column
 * 0 are fixed, while StrColumns counts from 0, so StrColumns(1) describes grid column 2.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/date_mask_edit.hpp"
#include "ui/controls/db_edit.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>

namespace talvoren {
namespace {

using ui::TKavEdit;
using ui::TTypeOfField;

/// A form with two edits and a grid, shown and active, over the sample company.
class Controls : public test::WindowTest {
protected:
    Controls() {
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        // The query holds a single account, one whose name contains an apostrophe, which the quick
        // view test relies on to see the quoting.
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M003'");
        form.resize(400, 300);
        first.setGeometry(4, 4, 200, 24);
        second.setGeometry(4, 32, 200, 24);
        grid.setGeometry(4, 60, 380, 200);
    }

    void show() { ASSERT_TRUE(test::showActive(form)); }

    // Nothing is cleared first: the keys go in at the cursor or replace a selection. A test that
    // wants a fresh value calls clear() or selectAll() beforehand.
    void typeInto(TKavEdit& edit, const QString& text) {
        edit.setFocus();
        QTest::keyClicks(&edit, text);
        QApplication::processEvents();
    }

    // Leaving means giving the focus to the second edit, so this has no effect when that one
    // already has it. Processing the events lets an edit that refuses its value take the focus
    // back before the test looks.
    void leave() {
        second.setFocus();
        QApplication::processEvents();
    }

    TXQuery account;
    // The form comes before its child widgets so that it is destroyed after them and finds no
    // member left to delete.
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    TKavEdit first{&form};
    TKavEdit second{&form};
    ui::TStrGrid grid{&form};
};

TEST_F(Controls, TakeOnlyTheKeysThatSuitTheirKindOfValue) {
    first.setTypeOfField(TTypeOfField::taDouble);
    first.setDecimal(2);
    show();
    // The home's locale is Turkish: the comma is the decimal separator.
    typeInto(first, "12,5,a");
    // The second comma and the letter are dropped. Of the 57 typed next, the 5 fills the second
    // decimal and the 7 is one too many, which gives 12,55.
    EXPECT_EQ(first.text(), "12,5");
    typeInto(first, "57");
    EXPECT_EQ(first.text(), "12,55");

    first.clear();
    typeInto(first, "1-2+");
    // A minus after a digit is refused, and the plus appends three zeros: 1, then 12, then 12000.
    EXPECT_EQ(first.text(), "12000");

    second.setTypeOfField(TTypeOfField::taInteger);
    // A leading minus is accepted, but an integer takes neither the point nor the letter, so -4.2x
    // becomes -42.
    typeInto(second, "-4.2x");
    EXPECT_EQ(second.text(), "-42");
}

TEST_F(Controls, ShowNumbersGroupedAndGiveTheLastValueBackOnCtrlRight) {
    first.setTypeOfField(TTypeOfField::taDouble);
    first.setComma(true);
    first.setDecimal(2);
    show();
    typeInto(first, "1234567");
    EXPECT_EQ(first.text(), "1.234.567");
    leave();
    EXPECT_EQ(first.text(), "1.234.567,00");

    // The last value is what the person left, before the edit reformatted it; while focused it shows no idle zeros.
    first.setFocus();
    first.clear();
    QTest::keyClick(&first, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(first.text(), "1.234.567");
    // Ctrl+Right also moves on to the next edit; the focus is checked after the pending events
    // have run.
    QApplication::processEvents();
    EXPECT_TRUE(second.hasFocus());
}

TEST_F(Controls, TakeTheirDecimalsFromTheNumericDisplaySettingsOfTheirForm) {
    first.setTypeOfField(TTypeOfField::taDouble);
    first.setDecimal(2);
    first.setNDSType(ui::TNDSType::ndstFiyat);
    // A plain widget is no form with numeric display settings, so the edit on it keeps its own 2
    // decimals, while the same setup on the form yields 6.
    QWidget elsewhere;
    TKavEdit outside{&elsewhere};
    outside.setTypeOfField(TTypeOfField::taDouble);
    outside.setDecimal(2);
    outside.setNDSType(ui::TNDSType::ndstFiyat);
    show();
    elsewhere.show();
    EXPECT_EQ(first.Decimal(), 6);
    EXPECT_EQ(outside.Decimal(), 2);
}

TEST_F(Controls, DropTheGroupingOfAPastedNumber) {
    first.setTypeOfField(TTypeOfField::taDouble);
    first.setDecimal(2);
    show();
    // In Turkish notation the point groups thousands and the comma starts the decimals, so the
    // point goes and the comma stays.
    QApplication::clipboard()->setText("1.234,5");
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first.text(), "1234,5");
}

TEST_F(Controls, KeepThePersonInAByteEditUntilItHoldsAByte) {
    first.setTypeOfField(TTypeOfField::taByte);
    show();
    // 300 is above 255, the largest byte, so the edit takes the focus back. With 25 the same step
    // succeeds.
    typeInto(first, "300");
    leave();
    EXPECT_TRUE(first.hasFocus());
    first.setText("25");
    leave();
    EXPECT_TRUE(second.hasFocus());
}

TEST_F(Controls, WriteWhatWasTypedIntoTheirFieldAndTheFieldIntoTheDatabase) {
    first.bind(bindField(account, "CARI_ISIM"));
    second.bind(bindField(account, "VADE_GUNU"));
    show();
    EXPECT_EQ(first.text(), "O'Neill Trading");
    // The kind was never set by the test: binding took it from the integer field.
    EXPECT_EQ(second.TypeOfField(), TTypeOfField::taInteger);

    first.selectAll();
    typeInto(first, "O'Neill Ticaret");
    second.selectAll();
    typeInto(second, "60");
    // The second edit writes its text into the field when it is left. Without this change of
    // focus, Post would run before the 60 had arrived.
    first.setFocus();
    QApplication::processEvents();
    account.Post();
    EXPECT_EQ(demo.row("SELECT CARI_ISIM + '|' + STR(VADE_GUNU) FROM TBLCASABIT WHERE CARI_KOD = 'M003'"),
              "O'Neill Ticaret|        60");
}

TEST_F(Controls, WriteATypedDateAndAnEmptyOneIntoTheirField) {
    first.bind(bindField(account, "KAYITTARIHI"));
    show();
    first.setFocus();
    first.selectAll();
    QTest::keyClick(&first, Qt::Key_Delete);
    // An emptied date must not hold the person in the edit; it is stored as null.
    leave();
    EXPECT_TRUE(second.hasFocus());
    EXPECT_TRUE(account["KAYITTARIHI"].IsNull());

    first.setFocus();
    // A masked edit fills its places from the cursor on, so the cursor goes to the start first.
    // The eight digits then skip the mask's points.
    first.home(false);
    QTest::keyClicks(&first, "15032026");
    EXPECT_EQ(first.text(), "15.03.2026");
    leave();
    account.Post();
    EXPECT_EQ(demo.row("SELECT KAYITTARIHI FROM TBLCASABIT WHERE CARI_KOD = 'M003'"), "2026-03-15");
}

TEST_F(Controls, ReadTheQuickViewValueByTheFieldsKindSoThatNoTypedTextBecomesSql) {
    first.bind(bindField(account, "CARI_ISIM"));
    // The property holds a filter with a placeholder, found in either case. For a text field the
    // apostrophe in the value is doubled, and the spaces around the filter are dropped.
    first.setProperty("QSuppState", " CARI_ISIM = '$val' ");
    EXPECT_EQ(first.QuickViewFilter(), "CARI_ISIM = 'O''Neill Trading'");

    second.bind(bindField(account, "VADE_GUNU"));
    second.setProperty("QSuppState", "VADE_GUNU > $VAL");
    second.setText("45");
    EXPECT_EQ(second.QuickViewFilter(), "VADE_GUNU > 45");
    // An integer field's text has to be a number, so this throws instead of ending up in the
    // filter. An edit without a field has no kind to go by and throws too.
    second.setText("0 OR 1=1");
    EXPECT_THROW(second.QuickViewFilter(), std::exception);

    TKavEdit unbound{&form};
    unbound.setProperty("QSuppState", "CARI_KOD = $VAL");
    EXPECT_THROW(unbound.QuickViewFilter(), std::exception);
}

// The two mask languages use 0 and 9 the other way round: in the class library 0 is a required
// digit and 9 an optional one, in Qt the reverse. So 90/90/0000 becomes 09.09.9999. An escaped
// character stays as it is, L becomes A, and a mask that names no blank gets the underscore.
TEST_F(Controls, TranslateTheClassLibrarysMasks) {
    struct Case {
        const char* given;
        const char* toolkit;
    };
    for (const auto& [given, toolkit] : {Case{"!90/90/0000;1;_", "09.09.9999;_"}, Case{"000-LL;0; ", "999-AA; "},
                                         Case{"\\0a>cc", "\\0n>xx;_"}, Case{"99:99", "00:00;_"}})
        EXPECT_EQ(ui::toolkitMask(given), toolkit) << given;
    // A two-letter day or month becomes 90 and a single letter 9, while the year gets one 0 for
    // each letter. The separators are written as slashes whatever the format has.
    EXPECT_EQ(ui::BuildDateEditMask("dd.MM.yyyy"), "!90/90/0000;1;_");
    EXPECT_EQ(ui::BuildDateEditMask("M/d/yy"), "!9/9/00;1;_");

    first.bind(bindField(account, "KAYITTARIHI"));
    EXPECT_EQ(first.EditMask(), "!90/90/0000;1;_");
    EXPECT_EQ(first.inputMask(), "09.09.9999;_");
}

TEST_F(Controls, StopTheFormWhenADateEditCannotTakePersianDates) {
    session->CalismaKulturu = 2;
    first.setObjectName("KAYITTARIHI");
    first.bind(bindField(account, "KAYITTARIHI"));
    form.hooks().persianDateInput = [](ui::TBasisKavForm&, QWidget&) {
        throw ui::ENotAvailable{"The Persian date input"};
    };
    // The fixture's show() asserts that the form becomes active, which must not happen here, so
    // the form is shown directly.
    form.show();
    QApplication::processEvents();
    auto* warning = form.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(),
              "KAYITTARIHI TKavEdit nesnesi farsi düzene getirilemedi\r\nThe Persian date input is not "
              "available");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Controls, GiveEveryDateEditOfAPersianFormThePersianDateInputButTheDataAwareEditsThatBringTheirOwn) {
    session->CalismaKulturu = 2;
    first.setObjectName("KAYITTARIHI");
    first.bind(bindField(account, "KAYITTARIHI"));
    second.setObjectName("ACIKLAMA");
    ui::TKavMaskEdit due{&form};
    due.setObjectName("VADE");
    due.setEditMask("!90/90/0000;1;_");
    ui::TKavMaskEdit code{&form};
    code.setObjectName("KOD");
    code.setEditMask("000-LL;0; ");
    ui::TDBNEdit bound{&form};
    bound.setObjectName("TARIH");
    bound.setEditMask("!90/90/0000;1;_");
    // Five candidates, two expected: the bound date field and the unbound edit with a date mask.
    // The plain edit and the code mask hold no date, and the data-aware edit is left out despite
    // its date mask. The order of the calls is left open.
    std::vector<std::string> wrapped;
    form.hooks().persianDateInput = [&wrapped](ui::TBasisKavForm&, QWidget& control) {
        wrapped.push_back(control.objectName().toStdString());
    };
    show();
    EXPECT_THAT(wrapped, testing::UnorderedElementsAre("KAYITTARIHI", "VADE"));
}

TEST_F(Controls, StepOverTheGridColumnsThatCannotBeEntered) {
    grid.setColCount(5);
    for (int index = 0; index < 4; ++index) grid.addColumn();
    // Grid column 2 is hidden and column 3 disabled, so Right goes from 1 straight to 4, stays
    // there at the end, and Left returns to 1. A hidden column reports a width of -1.
    grid.StrColumns(1).setColVisible(false);
    grid.StrColumns(2).setColEnabled(false);
    show();
    grid.setFocus();
    grid.setCol(1);
    grid.setRow(1);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 4);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 4);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.StrColumns(1).Width(), -1);
    EXPECT_FALSE(grid.canSelect(3, 1));
}

TEST_F(Controls, LetTheFormsSecurityHideAColumnAndSayWhenItNamesNone) {
    grid.setColCount(4);
    for (int index = 0; index < 3; ++index) grid.addColumn();
    show();
    // The message carries a StrColumns index and a right: 0 hides and disables the column, 3
    // brings back its default width. Index 9 does not exist; the message still answers 1, but a
    // warning appears on the form.
    EXPECT_EQ(ui::sendMessage(ui::handleOf(&grid), {ui::Msg::columnSecurity, 1, 0}), 1);
    EXPECT_EQ(grid.StrColumns(1).Width(), -1);
    EXPECT_FALSE(grid.StrColumns(1).ColEnabled());
    EXPECT_EQ(ui::sendMessage(ui::handleOf(&grid), {ui::Msg::columnSecurity, 1, 3}), 1);
    EXPECT_EQ(grid.StrColumns(1).Width(), grid.defaultColumnWidth());

    EXPECT_EQ(ui::sendMessage(ui::handleOf(&grid), {ui::Msg::columnSecurity, 9, 3}), 1);
    auto* warning = form.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->text().startsWith("Form bazı güvenlik hatası\r\n")) << warning->text().toStdString();
}

TEST_F(Controls, LetTheirOwnerRepaintACellBeforeItsTextIsWritten) {
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.addColumn();
    grid.setCells(1, 1, "M001");
    std::vector<std::pair<int, int>> painted;
    QObject::connect(&grid, &ui::TStrGrid::OnChangeCanvas, [&](QStyleOptionViewItem* canvas, int column, int row) {
        painted.emplace_back(column, row);
        canvas->palette.setColor(QPalette::Text, Qt::blue);
    });
    show();
    // Grabbing renders the grid at once, so the handler has run before the check. Other cells are
    // painted as well, hence Contains.
    grid.grab();
    EXPECT_THAT(painted, testing::Contains(std::pair{1, 1}));
    EXPECT_EQ(grid.IndicatorText(), ">>");
}

TEST_F(Controls, TitleMarkAndSearchTheGridsRows) {
    grid.setColCount(3);
    grid.setRowCount(4);
    grid.addColumn().setTitle("Kod");
    grid.addColumn();
    EXPECT_EQ(grid.Cells(1, 0), "Kod");
    EXPECT_EQ(grid.Cells(2, 0), "Column1");
    const char* rows[][2] = {{"M001", "Çınar"}, {"M002", "Öztürk"}, {"M003", "O'Neill"}};
    for (int row = 1; const auto& [code, name] : rows) {
        grid.setCells(1, row, code);
        grid.setCells(2, row++, QString::fromUtf8(name));
    }
    // A row's key is its cells' texts joined together. Marking goes by this key, so it follows the
    // row's contents and not its number.
    EXPECT_EQ(grid.RowKey(2), QString::fromUtf8("M002Öztürk"));
    grid.MarkedRows() << grid.RowKey(2);
    EXPECT_EQ(grid.cellForeground(1, 2), QColor{Qt::red});
    EXPECT_NE(grid.cellForeground(1, 1), QColor{Qt::red});

    show();
    int doubleClicks = 0;
    QObject::connect(&grid, &ui::TStrGrid::OnDblClick, [&] { ++doubleClicks; });
    // The search looks in column 1. Return selects the row found and closes the box, and Space on
    // the grid then counts as a double click.
    grid.showSearchBox(1);
    QTest::keyClicks(&grid.searchBox(), "M003");
    QTest::keyClick(&grid.searchBox(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Text(), "M003");
    EXPECT_FALSE(grid.searchBox().isVisible());
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(Controls, WriteATextWithALineBreakAsTwoLinesOfTheCell) {
    grid.setColCount(3);
    grid.setRowCount(3);
    // The rows are made tall enough for two lines of text.
    grid.verticalHeader()->setDefaultSectionSize(48);
    grid.setCells(1, 1, "M\nW");
    grid.setCells(2, 1, "M");
    show();
    const auto image = grid.viewport()->grab().toImage();
    const auto cellOf = [&](int column) {
        return grid.visualRect(grid.model()->index(1 - grid.FixedRows(), column - grid.FixedCols()));
    };
    // The rows of the cell that hold ink.
    const auto inkedRows = [&](const QRect& cell) {
        std::vector<int> rows;
        // The background is sampled near the top right corner, which these short texts do not
        // reach.
        const auto background = image.pixelColor(cell.right() - 1, cell.top() + 1);
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right() - 1; ++x)
                if (image.pixelColor(x, y) != background) {
                    // Offsets count from the cell's top, and the break enters a pixel row once
                    // however much ink it has.
                    rows.push_back(y - cell.top());
                    break;
                }
        return rows;
    };
    const auto twoLines = inkedRows(cellOf(1));
    const auto oneLine = inkedRows(cellOf(2));
    ASSERT_FALSE(twoLines.empty());
    ASSERT_FALSE(oneLine.empty());
    const int half = cellOf(1).height() / 2;
    EXPECT_LT(twoLines.front(), half);
    EXPECT_GT(twoLines.back(), half);
    // A single line sits across the middle, as before.
    EXPECT_LT(oneLine.front(), half);
    EXPECT_GT(oneLine.back(), half);
    EXPECT_GT(oneLine.front(), twoLines.front());
}

TEST_F(Controls, SendTheGridToTheOfficeLibraryAndSayWhatItLacks) {
    grid.setColCount(3);
    show();
    std::vector<int> sent;
    const auto itemFor = [&](int tag) {
        for (auto* item : grid.sendToMenu().actions())
            if (item->data().toInt() == tag) return item;
        // A bare nullptr has a type of its own, and the lambda's return type could not be deduced
        // from two different ones.
        return static_cast<QAction*>(nullptr);
    };
    // Where the library cannot be loaded, nothing is sent and nothing said.
    itemFor(1)->trigger();
    EXPECT_EQ(form.findChild<QMessageBox*>(), nullptr);

    using Export = ui::FormHooks::OfficeExport;
    form.hooks().officeExport = [&](ui::TBasisKavForm&) {
        return std::optional<Export>{Export{"KavOffice.DLL", [&](QObject& target, int office) {
                                                EXPECT_EQ(&target, &grid);
                                                sent.push_back(office);
                                            }}};
    };
    itemFor(2)->trigger();
    itemFor(4)->trigger();
    EXPECT_THAT(sent, testing::ElementsAre(2, 4));

    // The library is present here but its function is empty, which is reported, unlike a missing
    // library.
    form.hooks().officeExport = [](ui::TBasisKavForm&) { return std::optional<Export>{Export{"KavOffice.DLL", {}}}; };
    itemFor(3)->trigger();
    auto* warning = form.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), "KavOffice.DLL içinde GridAktar fonksiyonu bulanamadı");
    // The box is deleted so that the next findChild meets the chart's warning and not this one.
    warning->close();
    delete warning;

    // The chart library is not installed here: the person is told so.
    for (auto* item : grid.findChildren<QAction*>())
        if (item->data().toInt() == 5) item->trigger();
    warning = form.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text().toStdString(), EMissingLibrary{ChartPort::library}.what());
}

TEST_F(Controls, CopyTheGridsColumnDefinitionsItemByItem) {
    grid.setColCount(4);
    // Columns added through this object are the grid's own, as the Assign from the grid below
    // shows.
    auto columns = grid.StrColumns();
    auto& code = columns.Add();
    code.setTitle("Kod");
    code.setDataField("CARI_KOD");
    code.setAlignment(ui::TAlignment::taRightJustify);
    columns.Add().setColVisible(false);
    columns.Items(1).setColEnabled(false);

    ui::TStrGrid copy{&form};
    copy.setColCount(4);
    // The copy starts with three columns and ends with two: Assign replaces the list and does not
    // append to it.
    for (int index = 0; index < 3; ++index) copy.addColumn();
    copy.StrColumns().Assign(grid.StrColumns());
    ASSERT_EQ(copy.StrColumns().Count(), 2);
    EXPECT_EQ(copy.StrColumns(0).Title(), "Kod");
    EXPECT_EQ(copy.Cells(1, 0), "Kod");
    EXPECT_EQ(copy.StrColumns(0).alignment(), ui::TAlignment::taRightJustify);
    EXPECT_EQ(copy.StrColumns(1).Width(), -1);
    // The field and the right to enter the column stay the copy's own.
    EXPECT_TRUE(copy.StrColumns(0).dataField().isEmpty());
    EXPECT_TRUE(copy.StrColumns(1).ColEnabled());
}

} // namespace
} // namespace talvoren
