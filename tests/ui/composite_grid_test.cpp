/*
 * Sends key presses to a composite grid on a shown form and checks the outcome in the edit laid
 * over the cell, in the cell itself and in the database record. The fixture's constructor fills
 * the grid and connects two handlers: one copies a cell into its edit as editing starts, the other
 * writes accepted text into the record. Tests that send keys call show() first, since focus needs
 * an active window. Cells count a fixed row 0 and column 0, while column controls count from 0 at
 * the first titled column, so control 1 belongs to cell column 2.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

namespace talvoren {
namespace {

using test::press;
using ui::TKavCompGrid;
using ui::TKavEdit;

/// The accounts of the sample company in a grid whose name and payment-term columns are edited in edits of the form;
/// what is stored into a cell is written into the account's record.
class CompositeGrid : public test::WindowTest {
protected:
    CompositeGrid() {
        demo.addSample();
        accounts.TableName = "TBLCASABIT";
        accounts.MasterFields = {"CARI_KOD"};
        accounts.OpenSQL("SELECT * FROM TBLCASABIT WHERE 1=1");
        form.resize(520, 300);
        grid.setGeometry(4, 4, 500, 200);
        other.setGeometry(4, 220, 100, 24);
        grid.setColCount(4);
        for (const auto* title : {"Kod", "Ünvan", "Vade"}) grid.addColumn().setTitle(QString::fromUtf8(title));
        grid.setColWidths(2, 200);
        const auto codes = demo.rows("SELECT CARI_KOD FROM TBLCASABIT ORDER BY CARI_KOD");
        // Row 0 holds the titles, so N accounts take N + 1 rows and fill rows 1 to N.
        grid.setRowCount(int(codes.size()) + 1);
        for (int row = 1; const auto& code : codes) {
            grid.setCells(1, row, QString::fromStdString(code));
            grid.setCells(
                2, row,
                QString::fromStdString(demo.row("SELECT CARI_ISIM FROM TBLCASABIT WHERE CARI_KOD = '" + code + "'")));
            // STR pads its result on the left, hence the trimming. The row moves on here, after
            // the last of the account's three cells.
            grid.setCells(3, row++,
                          QString::fromStdString(
                              demo.row("SELECT STR(VADE_GUNU) FROM TBLCASABIT WHERE CARI_KOD = '" + code + "'"))
                              .trimmed());
        }
        term.setTypeOfField(ui::TTypeOfField::taInteger);
        grid.setColumnControl(1, &name);
        grid.setColumnControl(2, &term);
        // Selecting the loaded text makes the first typed key replace it, so 4 and 5 typed over an
        // old term give 45 instead of being added to the old digits.
        QObject::connect(&grid, &TKavCompGrid::OnGetDataValue,
                         [this](TKavCompGrid*, int column, int, const QString& value) {
                             auto& edit = column == 2 ? name : term;
                             edit.setText(value);
                             edit.selectAll();
                         });
        // The value is trimmed through its pointer, so the grid gets back the same text as the
        // record. ASSERT_TRUE leaves just this handler: for an unknown code nothing is posted, but
        // the test goes on.
        QObject::connect(
            &grid, &TKavCompGrid::OnSetDataValue, [this](TKavCompGrid*, int column, int row, QString* value) {
                *value = value->trimmed();
                ASSERT_TRUE(accounts.FindKey(grid.Cells(1, row).toStdString()));
                bindField(accounts, column == 2 ? "CARI_ISIM" : "VADE_GUNU")->setText(value->toStdString());
                accounts.Post();
            });
    }

    void show() {
        ASSERT_TRUE(test::showActive(form));
        grid.setFocus();
    }

    // Model indexes leave out the fixed row and column, so at(2, 1) selects index(0, 1).
    void at(int column, int row) {
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(row - 1, column - 1));
    }

    std::string stored(const char* field, const char* code) {
        return demo.row(std::string{"SELECT "} + field + " FROM TBLCASABIT WHERE CARI_KOD = '" + code + "'");
    }

    // The form is declared before its child widgets and so destroyed after them. By then the
    // children have left it; otherwise it would delete members that do not live on the heap.
    TXQuery accounts;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    TKavCompGrid grid{&form};
    TKavEdit name{&form};
    TKavEdit term{&form};
    TKavEdit other{&form};
};

TEST_F(CompositeGrid, StoresWhatWasTypedWithEnterAndMovesToTheNextEditableCell) {
    show();
    EXPECT_FALSE(name.isVisible());
    at(2, 1);
    const auto code = grid.Cells(1, 1).toStdString();
    press(&grid, Qt::Key_Space);
    ASSERT_TRUE(name.isVisible());
    EXPECT_TRUE(name.hasFocus());
    EXPECT_EQ(name.text(), grid.Cells(2, 1));
    // The edit is a child of the form, so the cell's corner is mapped from the viewport to the
    // form before the two are compared.
    EXPECT_EQ(name.geometry().topLeft(), grid.viewport()->mapTo(&form, grid.visualRect(grid.currentIndex()).topLeft()));
    QTest::keyClicks(&name, "Yeni Ünvan");
    press(&name, Qt::Key_Return);
    EXPECT_FALSE(name.isVisible());
    EXPECT_EQ(grid.Cells(2, 1), "Yeni Ünvan");
    EXPECT_EQ(stored("CARI_ISIM", code.c_str()), "Yeni Ünvan");
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_TRUE(grid.hasFocus());

    // A key that types opens the editor and goes into it.
    press(&grid, Qt::Key_4);
    ASSERT_TRUE(term.isVisible());
    QTest::keyClicks(&term, "5");
    press(&term, Qt::Key_Enter);
    EXPECT_EQ(grid.Cells(3, 1), "45");
    EXPECT_EQ(stored("VADE_GUNU", code.c_str()), "45");
    // From the last column it wraps to the next row's first editable one.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(CompositeGrid, LeavesTheCellAsItWasOnEscapeOrWhenTheOwnerForbidsIt) {
    show();
    at(3, 2);
    const auto before = grid.Cells(3, 2);
    press(&grid, Qt::Key_Space);
    ASSERT_TRUE(term.isVisible());
    QTest::keyClicks(&term, "99");
    press(&term, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(term.isVisible());
    EXPECT_EQ(grid.Cells(3, 2), before);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(grid.hasFocus());

    // The owner is asked with the row: row 2 is refused, while row 1 still opens its edit.
    QObject::connect(&grid, &TKavCompGrid::OnCheckDataValue,
                     [](TKavCompGrid*, int, int row, bool* allowed) { *allowed = row != 2; });
    press(&grid, Qt::Key_Space);
    EXPECT_FALSE(term.isVisible());
    at(3, 1);
    press(&grid, Qt::Key_Space);
    EXPECT_TRUE(term.isVisible());

    // Going elsewhere keeps nothing that was not confirmed.
    QTest::keyClicks(&term, "7");
    other.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(term.isVisible());
    EXPECT_NE(grid.Cells(3, 1), "7");
}

TEST_F(CompositeGrid, TakesATextFromOutsideThroughTheCurrentCellsEditor) {
    show();
    const auto code = grid.Cells(1, 3).toStdString();
    at(3, 3);
    QApplication::clipboard()->setText("  60 ");
    press(&grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(term.isVisible());
    EXPECT_EQ(term.text(), "60");
    press(&term, Qt::Key_Return);
    EXPECT_EQ(stored("VADE_GUNU", code.c_str()), "60");

    // A lookup's answer arrives as the grid's text.
    form.hooks().generalLookup = [this](ui::TBasisKavForm&) { ui::SetControlText(&grid, "Bulunan Cari"); };
    at(2, 3);
    press(&grid, Qt::Key_F2);
    ASSERT_TRUE(name.isVisible());
    EXPECT_EQ(name.text(), "Bulunan Cari");
    press(&name, Qt::Key_Return);
    EXPECT_EQ(stored("CARI_ISIM", code.c_str()), "Bulunan Cari");

    at(3, 3);
    // A text set while no edit is open is stored at once, and the selection moves on from the last
    // column of row 3 to row 4. Column 1 has no control, so it refuses the text.
    EXPECT_TRUE(grid.setWindowText("15"));
    EXPECT_FALSE(term.isVisible());
    EXPECT_EQ(stored("VADE_GUNU", code.c_str()), "15");
    EXPECT_EQ(grid.Row(), 4);
    at(1, 3);
    EXPECT_FALSE(grid.setWindowText("X"));
}

TEST_F(CompositeGrid, EndsItsSearchForAnEditorAfterOneRound) {
    grid.setColumnControl(1, nullptr);
    grid.setColumnControl(2, nullptr);
    show();
    at(2, 2);
    // No column has a control left, so a search without an end condition would circle for ever. It
    // has to stop at the cell where it began.
    grid.MoveToNextEditableCell(2, 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
    // Without an editor, keys are the string grid's.
    press(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 3);
}

TEST_F(CompositeGrid, RefusesItselfAsAnEditorAndForgetsOneThatIsFreed) {
    EXPECT_THROW(grid.setColumnControl(0, &grid), std::invalid_argument);
    // Freeing the edit also takes it out of the form, so it is not deleted twice. The grid has to
    // answer null afterwards, not a dangling pointer.
    auto gone = std::make_unique<TKavEdit>(&form);
    grid.setColumnControl(0, gone.get());
    EXPECT_EQ(grid.columnControl(0), gone.get());
    gone.reset();
    EXPECT_EQ(grid.columnControl(0), nullptr);
    QWidget* chosen = &other;
    // The handler's answer wins over the column's own control: column 2 gets other although name
    // is set. A null answer falls back, so column 3 keeps term.
    QObject::connect(&grid, &TKavCompGrid::OnFindControl,
                     [&](TKavCompGrid*, int column, QWidget** value) { *value = column == 2 ? chosen : nullptr; });
    EXPECT_EQ(grid.FindCellEditor(2), &other);
    EXPECT_EQ(grid.FindCellEditor(3), &term);
}

} // namespace
} // namespace talvoren
