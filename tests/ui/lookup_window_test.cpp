/*
 * Works the real lookup window over a sample company, opened by a script's GenelRehber call, by a
 * lookup button or by F2 in an edit. A Person is made before the call that opens the window, and
 * its function receives that window, types, presses keys and checks the grid. The test then
 * compares what the script echoed, or what reached the edit and the table. The helpers find the
 * window's parts by object name, so those names must stay in step with the window.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QStyle>

namespace talvoren {
namespace {

using test::Person;
using test::settle;
using test::type;

// Row 0 holds the headings and is skipped. A search without a match leaves one blank row, so the
// result is then a list with one empty text, not an empty list.
QStringList column(QWidget& window, int number) {
    auto* grid = window.findChild<ui::TStrGrid*>("grdRehber");
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row) cells << grid->Cells(number, row);
    return cells;
}

int currentRow(QWidget& window) {
    return window.findChild<ui::TStrGrid*>("grdRehber")->Row();
}

// The key goes to whichever widget has the focus, so something must be focused when this is
// called.
void press(int key) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    settle();
}

class LookupWindow : public testing::Test {
protected:
    LookupWindow() {
        test::startToolkit();
        company.addSample();
    }

    /// What the script's lookup over the customers answers: their name (GeriDonus 1), or the error it raised.
    std::string lookUp(const std::string& table = "TBLCASABIT", const std::string& restriction = "CARI_TIP = 'A'",
                       const std::string& beforeLookup = "") {
        // The table and restriction are pasted between the script's double quotes, so they must
        // not contain one themselves. The columns come as five groups of field, caption and
        // number, the last two unused. beforeLookup runs ahead of On Error Resume Next, so its own
        // errors are not turned into an answer. The brackets make an empty answer visible as "[]".
        return test::saidInSession(beforeLookup + R"(
On Error Resume Next
chosen = s.GenelRehber(")" + table +
                                   R"(", "CARI_KOD", "Kod", 1, "CARI_ISIM", "Ünvan", 1, "CARI_IL", "İl", 1, "", "", 0, _
    "", "", 0, "Müşteriler", ")" + restriction +
                                   R"(", 1, "")
If Err.Number <> 0 Then chosen = "error: " & Err.Description
WScript.Echo "[" & chosen & "]"
)");
    }

    test::TestCompany company;
};

TEST_F(LookupWindow, ChooseACustomerByTheStartOfTheColumnThePersonSearches) {
    const Person person{{[](QWidget& window) {
        settle();
        EXPECT_EQ(window.windowTitle(), "Müşteriler");
        EXPECT_EQ(column(window, 1), QStringList({"M001", "M002", "M003"})) << "the suppliers are restricted away";
        EXPECT_EQ(column(window, 3), QStringList({"İstanbul", "Ankara", "Dublin"}));
        // Every text shows whole between the margins that the style keeps in a cell, and the last column reaches
        // the grid's right edge.
        auto& grid = *window.findChild<ui::TStrGrid*>("grdRehber");
        // The allowance is both side margins plus one more pixel: a style margin of 2 gives 2 * (2
        // + 1) + 1 = 7. A column must be at least that much wider than its longest text.
        const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
        int widths = 0;
        for (int number = grid.FixedCols(); number < grid.ColCount(); ++number) {
            widths += grid.ColWidths(number);
            for (const auto& text : column(window, number))
                EXPECT_GE(grid.ColWidths(number) - margins, grid.fontMetrics().horizontalAdvance(text))
                    << text.toStdString();
        }
        EXPECT_EQ(widths, grid.viewport()->width());
        // Up and Down walk the rows and stop at either end.
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) press(key);
        // Three customers fill rows 1 to 3, so row 3 is the last one and Down cannot go past it.
        EXPECT_EQ(currentRow(window), 3);
        press(Qt::Key_Up);
        EXPECT_EQ(currentRow(window), 2);
        // The key column is searched by default; the restriction holds through every search.
        type(window, "edAra", "S0");
        EXPECT_EQ(column(window, 1), QStringList({""}));
        // Down in the list of columns searches the names; what is typed is a value, quote and all.
        window.findChild<QComboBox*>("cmbSaha")->setFocus(Qt::MouseFocusReason);
        // Choosing a column sends the focus back to the search edit, so the person can type at
        // once.
        press(Qt::Key_Down);
        EXPECT_EQ(window.findChild<QComboBox*>("cmbSaha")->currentText(), "Ünvan");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "edAra");
        type(window, "edAra", "O'N");
        EXPECT_EQ(column(window, 1), QStringList({"M003"}));
        type(window, "edAra", "Ö");
        EXPECT_EQ(column(window, 2), QStringList({"Öztürk Yapı A.Ş."}));
        // An empty status label shows that the search with a quote and the one with "Ö" left no
        // message behind. One row remains, and Return takes it.
        EXPECT_EQ(window.findChild<QLabel*>("lblDurum")->text(), "");
        press(Qt::Key_Return);
    }}};
    EXPECT_EQ(lookUp(), "[Öztürk Yapı A.Ş.]");
}

TEST_F(LookupWindow, AnswerNothingWhenThePersonGivesUpOrNoWindowCanOpen) {
    {
        // The braces end this person before the next lookup, in which no window opens for anyone
        // to answer.
        const Person person{{[](QWidget&) {
            settle();
            press(Qt::Key_Escape);
        }}};
        EXPECT_EQ(lookUp(), "[]");
    }
    // The working mode is changed by the script before the lookup. The result is an empty answer,
    // as after Escape, and not an error.
    EXPECT_EQ(lookUp("TBLCASABIT", "CARI_TIP = 'A'", "k.yeniKavrinCore(s).Session.DataGlobal.Session.CalismaModu = 1"),
              "[]");
}

TEST_F(LookupWindow, RefuseATableThatIsNoNameAndARestrictionTooLongBeforeAnyWindowOpens) {
    EXPECT_THAT(lookUp("TBLCASABIT; DELETE FROM TBLCASABIT"), testing::StartsWith("[error: "));
    // The restriction is 13 characters, 1100 times "x" and a closing quote, 1114 in all, which is
    // over the limit.
    EXPECT_EQ(lookUp("TBLCASABIT", "CARI_KOD <> '" + std::string(1100, 'x') + "'"),
              "[error: LookUpError.RestrictionSizeExceeded]");
    // The five sample accounts are still there, so the text after the semicolon was not run.
    EXPECT_EQ(company.row("SELECT COUNT(*) FROM TBLCASABIT"), "5");
}

/// An account's ledger code with its lookup button over the chart of accounts, as a card has it.
class LedgerCodeLookup : public test::WindowTest {
protected:
    // The form is shown and the edit focused here, so each test starts with a working card.
    // EXPECT_TRUE is used because the ASSERT macros return from the function, which a constructor
    // does not allow.
    LedgerCodeLookup() {
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M001'");
        code.setObjectName("M_KOD");
        code.bind(bindField(account, "M_KOD"));
        button.setObjectName("btnMuhRehber");
        button.setProperty("LUTableName", "TBLMUPLAN");
        button.setColumn(1, "Hesap Kodu", 1, "HESAP_KODU");
        button.setColumn(2, "Hesap Adı", 1, "HS_ADI");
        button.setProperty("LURestriction", "AGM = 'M'");
        button.setLUFormCaption("Muhasebe Rehberi");
        button.setLUCustomEdit(&code);
        form.resize(300, 80);
        code.setGeometry(4, 4, 120, 24);
        button.move(128, 4);
        EXPECT_TRUE(test::showActive(form));
        code.setFocus();
        settle();
    }

    // Reads the table rather than the open query, so it sees a change only after Post.
    std::string storedCode() { return demo.row("SELECT M_KOD FROM TBLCASABIT WHERE CARI_KOD = 'M001'"); }

    // The query is declared first to outlive the edit bound to it, and the form precedes its child
    // controls so that they are destroyed before it.
    TXQuery account;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 2}};
    ui::TKavEdit code{&form};
    ui::TRehberBtn button{&form};
};

TEST_F(LedgerCodeLookup, WriteTheCodeChosenThroughTheButtonOrF2IntoTheRecord) {
    {
        const Person person{{[](QWidget& window) {
            settle();
            EXPECT_EQ(window.windowTitle(), "Muhasebe Rehberi");
            // Typing "120" leaves two codes with the first one current, so one Down and Return
            // choose 120-01-002.
            type(window, "edAra", "120");
            EXPECT_EQ(column(window, 1), QStringList({"120-01-001", "120-01-002"}));
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        }}};
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }
    EXPECT_EQ(code.text(), "120-01-002");
    EXPECT_EQ(button.lastValue(), "120-01-002");
    {
        // F2 in the edit opens its button's lookup; Escape leaves the code as it is.
        const Person person{{[](QWidget& window) {
            settle();
            EXPECT_EQ(window.windowTitle(), "Muhasebe Rehberi");
            press(Qt::Key_Escape);
        }}};
        code.setFocus();
        QTest::keyClick(&code, Qt::Key_F2);
        settle();
    }
    EXPECT_EQ(code.text(), "120-01-002");
    // One Post comes after both lookups, so the stored code also shows that the cancelled one
    // changed nothing in the record.
    account.Post();
    EXPECT_EQ(storedCode(), "120-01-002");
}

} // namespace
} // namespace talvoren
