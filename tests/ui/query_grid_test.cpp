/*
 * Drives a TXGrid over a table of job parts beside a form's query of the same table. A test
 * usually adds records, sets the columns, joins grid and query with follow(), shows the form and
 * then opens the grid, which reads its own SQL into a window of rows. From there control runs both
 * ways: a move of the query brings the mark >> to its record's row, shifting the window if need
 * be, while a double click, Space or a header search puts the query on a record. Records are
 * matched by the key fields in MasterFields.
 */
#include "core/data/query.hpp"
#include "core/services/grid_dataset.hpp"
#include "core/services/window_host.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/query/grid_event.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>

namespace talvoren {
namespace {

using ui::TXGrid;
using Scroll = TXGrid::Scroll;

/// Parts of a job, keyed by part and step; a query grid over them follows a form's query of the same table.
class QueryGrid : public test::WindowTest {
protected:
    QueryGrid() {
        // The primary key has the same two parts that follow() gives as keys by default, so a
        // record is told by both together.
        demo.execute("CREATE TABLE ISPARCA (PARCA VARCHAR(10) NOT NULL, SIRA VARCHAR(10) NOT NULL, ACIKLAMA "
                     "VARCHAR(40), ADET INT, PRIMARY KEY (PARCA, SIRA))");
        form.resize(420, 300);
        grid.setGeometry(4, 4, 400, 280);
        grid.setObjectName("grdParcalar");
    }

    void addParts(int count) {
        for (int part = 1; part <= count; ++part)
            demo.execute(fmt::format("INSERT INTO ISPARCA VALUES ('P{:03}', '1', 'Parça {}', {})", part, part, part));
    }

    /// The form's query, and the grid over the same table with `rows` rows in its window.
    void follow(int rows, const char* table = "ISPARCA", std::vector<std::string> keys = {"PARCA", "SIRA"}) {
        source.TableName = table;
        source.MasterFields = std::move(keys);
        source.OpenSQL(trustedSql(fmt::format("SELECT * FROM {}", table)));
        // With this off, the row count set next stands whatever the widget's height; the resize
        // test turns it on to have the rows refitted.
        grid.setProperty("WMSizeEnabled", false);
        // Row 0 holds the titles, so a window of 5 records needs a row count of 6.
        grid.setRowCount(rows + 1);
        // Query and SQL are in place before a test calls setActive, which opens the grid on them.
        grid.setSourceQuery(gridDataset(source));
        grid.setSQL({QString{"SELECT * FROM "} + table});
    }

    void columns(std::initializer_list<const char*> fields) {
        // One column more than the fields, as column 0 is the indicator that carries the mark.
        grid.setColCount(int(fields.size()) + 1);
        for (const auto* field : fields) {
            auto& column = grid.addColumn();
            column.setTitle(field);
            column.setDataField(field);
        }
    }

    void show() {
        ASSERT_TRUE(test::showActive(form));
        grid.setFocus();
    }

    // Reads from row 1, past the titles, to the last row of the window; rows without a record give
    // empty strings.
    QStringList column(int index) const {
        QStringList shown;
        for (int row = 1; row < grid.RowCount(); ++row) shown << grid.Cells(index, row);
        return shown;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { test::press(&grid, key, modifiers); }

    void doubleClick(int column, int row) {
        // Column and row count as in Cells, with indicator and titles at 0, but the model holds
        // just the data cells: column 2 of row 3 is index(2, 1) there.
        const auto cell = grid.visualRect(grid.model()->index(row - 1, column - 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }

    TXQuery source;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    // Declared last and so destroyed first: the grid leaves its parent form before the form would
    // delete its children, and the source outlives it.
    TXGrid grid{&form};
};

TEST_F(QueryGrid, ScrollsItsWindowOverTheQueryAndTheBarTellsWhere) {
    addParts(12);
    columns({"PARCA", "ACIKLAMA", "ADET"});
    follow(5);
    show();
    grid.setActive(true);
    EXPECT_EQ(column(1), (QStringList{"P001", "P002", "P003", "P004", "P005"}));
    EXPECT_EQ(grid.Cells(3, 2), "2");
    EXPECT_EQ(grid.verticalBar().value(), TXGrid::barTop);

    press(Qt::Key_PageDown);
    // The window moves by its five rows, from record 1 to record 6.
    EXPECT_EQ(column(1), (QStringList{"P006", "P007", "P008", "P009", "P010"}));
    EXPECT_EQ(grid.verticalBar().value(), TXGrid::barMiddle);

    // An arrow key at the window's edge shifts it by one record: Up in row 1 takes the start from
    // 6 to 5, and Down twice in row 5 takes it from 5 to 7.
    grid.setRow(1);
    press(Qt::Key_Up);
    EXPECT_EQ(column(1), (QStringList{"P005", "P006", "P007", "P008", "P009"}));
    grid.setRow(5);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(column(1), (QStringList{"P007", "P008", "P009", "P010", "P011"}));

    // Past the end the last full page stands, and past the beginning the first.
    press(Qt::Key_PageDown);
    // Paging from 7 would start at 12, but the start stops at 12 - 5 + 1 = 8 so that the window
    // stays full.
    EXPECT_EQ(column(1), (QStringList{"P008", "P009", "P010", "P011", "P012"}));
    EXPECT_EQ(grid.verticalBar().value(), TXGrid::barBottom);
    press(Qt::Key_Down);
    EXPECT_EQ(column(1).last(), "P012");
    press(Qt::Key_PageUp);
    // 8 - 5 = 3; the next page up would start at -2 and stops at 1.
    EXPECT_EQ(column(1), (QStringList{"P003", "P004", "P005", "P006", "P007"}));
    press(Qt::Key_PageUp);
    EXPECT_EQ(column(1).first(), "P001");
    EXPECT_EQ(grid.verticalBar().value(), TXGrid::barTop);

    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(column(1).first(), "P008");
    EXPECT_EQ(grid.Row(), 5);
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(column(1).first(), "P001");
    EXPECT_EQ(grid.Row(), 1);

    // A click on the bar below its thumb pages down.
    auto& bar = grid.verticalBar();
    // The point lies a bar's width and 4 pixels above the bottom, clear of an arrow button as high
    // as the bar is wide.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint{bar.width() / 2, bar.height() - bar.width() - 4});
    QApplication::processEvents();
    EXPECT_EQ(column(1).first(), "P006");
}

TEST_F(QueryGrid, StopsScrollingWhenTheWholeResultFits) {
    addParts(3);
    columns({"PARCA", "ACIKLAMA"});
    follow(5);
    show();
    grid.setActive(true);
    EXPECT_FALSE(grid.scrollingEnabled());
    EXPECT_EQ(column(1), (QStringList{"P001", "P002", "P003", "", ""}));
    // Three records leave rows 4 and 5 blank, and the current row may stand on a blank one.
    grid.setRow(5);
    press(Qt::Key_Down);
    EXPECT_EQ(column(1).first(), "P001");
    EXPECT_EQ(grid.Row(), 5);

    // A blank row gives only the double-click event.
    int doubleClicks = 0;
    QObject::connect(&grid, &ui::TStrGrid::OnDblClick, [&] { ++doubleClicks; });
    // The source is put on P002 first, so that a move caused by the blank row would show.
    ASSERT_TRUE(source.FindKey("P002", "1"));
    doubleClick(1, 5);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(source["PARCA"].AsString(), "P002");
    EXPECT_EQ(grid.Cells(0, 2), ">>");

    // A record the form adds is shown when the source tells the grid.
    source.InsertRecord();
    // Both key parts are NOT NULL, so both are set before Post.
    source["PARCA"] = "P004";
    source["SIRA"] = "1";
    source.Post();
    EXPECT_THAT(column(1), testing::Contains("P004"));
}

TEST_F(QueryGrid, PutsTheFormsRecordOnTheRowThatIsDoubleClickedByItsRealKey) {
    addParts(6);
    columns({"PARCA", "ACIKLAMA"});
    follow(4);
    show();
    grid.setActive(true);
    // After opening, the source stands on its first record, which is row 1 here.
    EXPECT_EQ(grid.MarkSourceRecord(), 1);
    EXPECT_EQ(grid.Cells(0, 1), ">>");

    doubleClick(2, 3);
    EXPECT_EQ(source["PARCA"].AsString(), "P003");
    EXPECT_EQ(grid.Cells(0, 3), ">>");
    EXPECT_EQ(grid.Cells(0, 1), "");

    // What is then written reaches the row that was chosen.
    source["ACIKLAMA"] = "Değişti";
    source.Post();
    // Asked of the database, not of the grid: had the source stayed on P001, that record would
    // have been changed instead.
    EXPECT_EQ(demo.row("SELECT PARCA FROM ISPARCA WHERE ACIKLAMA = 'Değişti'"), "P003");

    // Space acts as a double click.
    grid.setRow(4);
    press(Qt::Key_Space);
    EXPECT_EQ(source["PARCA"].AsString(), "P004");
}

TEST_F(QueryGrid, TellsKeysApartPartByPart) {
    // Joined without a border both keys read 123, so it takes a comparison part by part to tell
    // them apart.
    demo.execute("INSERT INTO ISPARCA VALUES ('1', '23', 'birinci', 1) INSERT INTO ISPARCA VALUES ('12', '3', "
                 "'ikinci', 2)");
    columns({"PARCA", "SIRA", "ACIKLAMA"});
    follow(4);
    show();
    grid.setActive(true);
    EXPECT_EQ(grid.rowKey(1), (std::vector<QString>{"1", "23"}));
    ASSERT_TRUE(source.FindKey("12", "3"));
    EXPECT_EQ(grid.Cells(0, 2), ">>");
    EXPECT_EQ(grid.Cells(0, 1), "");
    doubleClick(3, 1);
    EXPECT_EQ(source["ACIKLAMA"].AsString(), "birinci");
}

TEST_F(QueryGrid, FindsRecordsByDateAndByLongKeysInOneForm) {
    demo.execute("CREATE TABLE ISGUNLUK (TARIH DATETIME NOT NULL, NOTLAR VARCHAR(700) NOT NULL, ADET INT, "
                 "PRIMARY KEY (TARIH, NOTLAR))");
    // NOTLAR is 520 times x and a last digit, so the two records of one day differ in the 521st
    // character alone.
    const std::string common(520, 'x');
    for (int day = 1; day <= 4; ++day)
        demo.execute(fmt::format("INSERT INTO ISGUNLUK VALUES ('2026-03-{:02}', '{}{}', {})", day, common, day, day));
    demo.execute(fmt::format("INSERT INTO ISGUNLUK VALUES ('2026-03-02', '{}9', 9)", common));
    columns({"TARIH", "ADET"});
    follow(6, "ISGUNLUK", {"TARIH", "NOTLAR"});
    show();
    grid.setActive(true);
    // In key order the two records of the second day stand side by side, 2 before 9, as the last
    // character decides between them. Five records leave the sixth row blank.
    EXPECT_EQ(column(2), (QStringList{"1", "2", "9", "3", "4", ""}));

    // The second record of a day: the keys are alike in their first 521 characters.
    ASSERT_TRUE(source.FindKey(DateTime{46083}, common + "9"));
    EXPECT_EQ(grid.MarkSourceRecord(), 3);
    doubleClick(2, 2);
    EXPECT_EQ(source["ADET"].AsInteger(), 2);
    doubleClick(2, 3);
    EXPECT_EQ(source["ADET"].AsInteger(), 9);
}

TEST_F(QueryGrid, HoldsAWindowOfAnyHeight) {
    addParts(240);
    columns({"PARCA"});
    follow(150);
    show();
    grid.setActive(true);
    EXPECT_EQ(grid.windowRows(), 150);
    // Paging from 1 would start at 151, but the last full window starts at 240 - 150 + 1 = 91. Row
    // 140 is then record 91 + 139 = 230.
    press(Qt::Key_PageDown);
    EXPECT_EQ(grid.Cells(1, 150), "P240");
    EXPECT_EQ(grid.Cells(1, 1), "P091");
    doubleClick(1, 140);
    EXPECT_EQ(source["PARCA"].AsString(), "P230");
    EXPECT_EQ(grid.MarkSourceRecord(), 140);
}

TEST_F(QueryGrid, FollowsTheMovesOfTheFormsQuery) {
    addParts(12);
    columns({"PARCA"});
    follow(4);
    show();
    grid.setActive(true);
    // The next record is in the window already, so moving the mark to row 2 is enough.
    source.MoveNext();
    EXPECT_EQ(grid.Cells(0, 2), ">>");
    // A record off the window brings the window to it.
    ASSERT_TRUE(source.FindKey("P009", "1"));
    // The found record comes first in the window, which here is also the last full one: 12 - 4 + 1
    // = 9.
    EXPECT_EQ(grid.Cells(1, 1), "P009");
    EXPECT_EQ(grid.Cells(0, 1), ">>");
    source.MoveLast();
    EXPECT_EQ(grid.Cells(1, 4), "P012");
    EXPECT_EQ(grid.Cells(0, 4), ">>");
}

TEST_F(QueryGrid, OpensAndClosesWithTheFormsQueryAndFillsTheFormFromItsIndicatorHeader) {
    addParts(12);
    columns({"PARCA"});
    follow(4);
    // With ShowLastRecord the grid opens on the last full window, from 12 - 4 + 1 = 9, instead of
    // on record 1.
    grid.setProperty("ShowLastRecord", true);
    show();
    EXPECT_FALSE(grid.Active());
    // Opening the form's query opens the grid too, without a call of setActive.
    source.OpenSQL("SELECT * FROM ISPARCA");
    ASSERT_TRUE(grid.Active());
    EXPECT_EQ(column(1), (QStringList{"P009", "P010", "P011", "P012"}));

    // QTableView has no accessor for its corner button, so it is looked up among the children.
    auto* corner = grid.findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    // Kept for the comparison after the second click, which undoes the first.
    const auto bounds = grid.geometry();
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_EQ(grid.geometry(), form.rect());
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_EQ(grid.geometry(), bounds);

    source.CloseIfActive();
    EXPECT_FALSE(grid.Active());
    EXPECT_EQ(column(1), (QStringList{"", "", "", ""}));
}

TEST_F(QueryGrid, FollowsAScriptsQueryObject) {
    addParts(8);
    columns({"PARCA", "ADET"});
    grid.setProperty("WMSizeEnabled", false);
    // This test does without follow(), as its query belongs to a script object. A count of 4 gives
    // three rows of records.
    grid.setRowCount(4);
    show();
    auto object = makeObject<TKavComQuery>();
    object->query().TableName = "ISPARCA";
    object->query().MasterFields = {"PARCA", "SIRA"};
    object->query().OpenSQL("SELECT * FROM ISPARCA");
    grid.SetExternalQuery(gridDatasetOf(object));
    grid.setSQL({"SELECT * FROM ISPARCA"});
    grid.setActive(true);
    EXPECT_EQ(column(1), (QStringList{"P001", "P002", "P003"}));
    EXPECT_EQ(grid.Cells(0, 1), ">>");

    // The object tells the grid through the event object that the grid gave it.
    ASSERT_TRUE(object->query().FindKey("P006", "1"));
    EXPECT_EQ(column(1), (QStringList{"P006", "P007", "P008"}));
    EXPECT_EQ(grid.Cells(0, 1), ">>");
    doubleClick(1, 3);
    EXPECT_EQ(object->query()["PARCA"].AsString(), "P008");

    grid.SetExternalQuery(nullptr);
    EXPECT_FALSE(grid.Active());
    // The move takes the object to P001, yet row 1 stays unmarked, as the grid no longer listens
    // to it.
    object->query().MoveFirst();
    EXPECT_EQ(grid.Cells(0, 1), "");
}

TEST_F(QueryGrid, SearchesTheTableFromAColumnHeader) {
    addParts(9);
    demo.execute("UPDATE ISPARCA SET ACIKLAMA = 'Kablo' WHERE PARCA = 'P007'");
    columns({"PARCA", "ACIKLAMA", "ADET"});
    follow(4);
    show();
    grid.setActive(true);
    const auto header = [&](int column, const QString& typed) {
        // Sections count from 0 and columns from 1; 5 pixels past the section's left edge falls on
        // its title.
        const int x = grid.horizontalHeader()->sectionViewportPosition(column - 1) + 5;
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint{x, 5});
        QApplication::processEvents();
        EXPECT_TRUE(grid.searchBox().isVisible());
        QTest::keyClicks(&grid.searchBox(), typed);
        QTest::keyClick(&grid.searchBox(), Qt::Key_Return);
        QApplication::processEvents();
    };
    // A text column is searched for a part of its value: abl is found inside Kablo.
    header(2, "abl");
    EXPECT_EQ(source["PARCA"].AsString(), "P007");
    // Off the window: it shows the last full page, with the found record marked.
    EXPECT_EQ(column(1), (QStringList{"P006", "P007", "P008", "P009"}));
    // The last full window starts at 9 - 4 + 1 = 6, which puts P007 in its second row.
    EXPECT_EQ(grid.Cells(0, 2), ">>");
    EXPECT_FALSE(grid.searchBox().isVisible());

    header(3, "5");
    EXPECT_EQ(source["PARCA"].AsString(), "P005");

    // A text that is no number ends the search; a quote stays inside the value.
    header(3, "x");
    EXPECT_EQ(source["PARCA"].AsString(), "P005");
    header(2, "' OR 1=1 --");
    EXPECT_EQ(source["PARCA"].AsString(), "P005");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM ISPARCA"), "9");
    // Neither of the two searches that found nothing put up a message.
    EXPECT_EQ(form.findChild<QMessageBox*>(), nullptr);
}

TEST_F(QueryGrid, SaysWhenTheFormsQueryHasNoRecordForWhatTheSearchFound) {
    addParts(9);
    columns({"PARCA", "ACIKLAMA", "ADET"});
    follow(4);
    // The form's query now holds four records while the grid's SQL still covers nine. The search
    // for 7 finds P007 in the table, where the source cannot follow.
    source.OpenSQL("SELECT * FROM ISPARCA WHERE ADET < 5");
    show();
    grid.setActive(true);
    const int x = grid.horizontalHeader()->sectionViewportPosition(2) + 5;
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint{x, 5});
    QTest::keyClicks(&grid.searchBox(), "7");
    QTest::keyClick(&grid.searchBox(), Qt::Key_Return);
    QApplication::processEvents();
    // The box is still open when the keys have been handled, so it does not hold up the form's
    // events.
    auto* box = form.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), sessionWindowHost().messageText(-1429, -1));
    EXPECT_EQ(source["PARCA"].AsString(), "P001");
}

TEST_F(QueryGrid, FillsItsRowsAgainWhenItIsResized) {
    addParts(30);
    columns({"PARCA"});
    follow(4);
    grid.setProperty("WMSizeEnabled", true);
    show();
    grid.setActive(true);
    press(Qt::Key_PageDown);
    // The resize takes a new row count from the height and starts again at the first record,
    // though the window had been paged down.
    grid.resize(400, 140);
    QApplication::processEvents();
    EXPECT_TRUE(grid.Active());
    EXPECT_EQ(grid.Cells(1, 1), "P001");
    const int rows = grid.windowRows();
    EXPECT_EQ(grid.RowCount(), rows + 1);
    // arg pads the number with zeros to three digits, so with 4 rows the last one must read P004.
    EXPECT_EQ(grid.Cells(1, rows), QString("P%1").arg(rows, 3, 10, QChar{'0'}));
}

TEST_F(QueryGrid, SaysWhyItsQueryDoesNotOpen) {
    columns({"PARCA"});
    follow(4);
    // The table has no column YOKALAN. The SQL is merely stored here and fails when the grid
    // opens.
    grid.setSQL({"SELECT * FROM ISPARCA WHERE YOKALAN = 1"});
    show();
    try {
        grid.setActive(true);
        // FAIL returns from the test, so a grid that opens without an exception does not get to
        // the check below.
        FAIL();
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(), testing::StartsWith("XGrid - Open \r\n"));
    }
    EXPECT_FALSE(grid.Active());
}

} // namespace
} // namespace talvoren
