/*
 * Opens the page set-up and the zoom dialog from a report form's menu handlers and answers them
 * with real clicks and keys. A Person is set up before the handler is called, because the handler
 * returns only after the dialog has closed. What the dialog showed is checked inside the Person's
 * step, what it changed in the report's book afterwards. The helpers at the top find controls by
 * object name and let events run after a click, so that the next line sees its effect.
 */
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "server/built_in_ports.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace talvoren {
namespace {

using namespace testing;
using test::click;
using test::field;
using test::Person;
using test::settle;
using test::type;

void clickTool(QWidget& form, const char* name) {
    QTest::mouseClick(form.findChild<QToolButton*>(name), Qt::LeftButton);
    settle();
}

// Aims at the circle near the left edge, since a radio button wider than its text does not react
// to a click in its middle.
void clickCircle(QWidget& form, const char* name) {
    auto* button = form.findChild<QRadioButton*>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint{6, button->height() / 2});
    settle();
}

/// On its box: a check box takes clicks on its box and text alone.
void clickBox(QWidget& form, const char* name) {
    auto* box = form.findChild<QCheckBox*>(name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint{6, box->height() / 2});
    settle();
}

// Dereferences the result at once, so the name has to be that of an existing table in the form.
QTableWidget& grid(QWidget& form, const char* name) {
    return *form.findChild<QTableWidget*>(name);
}

/// A report form with a sheet of two cells, over the server's ports, so that its dialogs open as windows.
class SheetDialogs : public testing::Test {
protected:
    SheetDialogs() {
        report.Caption = "Stok Raporu";
        // The set-up is kept under this ID, and the end of the page set-up test looks it up by it
        // again.
        report.ReportUniqueID = "STOK-RAPORU";
        report.RaporBook.SetTextRC(1, 1, "Kod");
        report.RaporBook.SetNumberRC(2, 1, 12);
    }

    // First among the members, so that the toolkit is running before the session and the report
    // are built.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    test::TestSession session{demo, *builtInPorts()};
    TRaporForm report;
};

TEST_F(SheetDialogs, ThePageSetUpComposesAHeaderByKeysAndAppliesItToTheSheet) {
    const Person person{{[](QWidget& form) {
        settle();
        EXPECT_EQ(form.windowTitle(), "Sayfa Düzeni");
        auto& pages = *form.findChild<QTabWidget*>("PageControl1");
        EXPECT_EQ(pages.currentWidget()->objectName(), "Kenarlar");
        EXPECT_EQ(field(form, "TopM").text(), "1");
        EXPECT_EQ(field(form, "LeftM").text(), "0.75");
        type(form, "TopM", "0.5");
        type(form, "PrintScale", "90");
        clickBox(form, "YatayOrt");
        // The label shown follows the two centring boxes: with only the horizontal one ticked,
        // this one replaces the label for neither.
        EXPECT_TRUE(form.findChild<QLabel*>("YatNotDus")->isVisible());
        EXPECT_FALSE(form.findChild<QLabel*>("NotYatNotDus")->isVisible());

        pages.setCurrentIndex(1);
        settle();
        auto& header = grid(form, "Header_List");
        // A fresh form shows the report's caption in the centre of the first row.
        EXPECT_EQ(header.item(0, 1)->text(), "Stok Raporu");
        // The left column is current, so the text composed next goes there and leaves the caption
        // in the centre alone.
        EXPECT_EQ(header.currentColumn(), 0);
        click(form, "ButtonYeni");
        settle();
        auto& composed = field(form, "NewHeaderFooter");
        ASSERT_TRUE(composed.isVisible());
        // While a text is being composed, neither OK nor the grid can be used; the Tamam button
        // ends that state.
        EXPECT_FALSE(form.findChild<QPushButton*>("OKBtn")->isEnabled());
        EXPECT_FALSE(header.isEnabled());
        // The tool puts in its field with a space before it. The text grows from " {SayfaNo}" by
        // the typed " /" to " {SayfaNo} /", and then by " {ToplamSayfa}".
        clickTool(form, "SayfaNo");
        composed.setFocus(Qt::MouseFocusReason);
        // Moves the cursor to the end, so that the typed characters follow the field whatever the
        // focus change selected.
        QTest::keyClick(&composed, Qt::Key_End);
        QTest::keyClicks(&composed, " /");
        clickTool(form, "ToplamSayfa");
        EXPECT_EQ(composed.text(), " {SayfaNo} / {ToplamSayfa}");
        clickTool(form, "ButtonTamam");
        EXPECT_FALSE(composed.isVisible());
        EXPECT_TRUE(header.isEnabled());
        EXPECT_EQ(header.item(0, 0)->text(), " {SayfaNo} / {ToplamSayfa}");
        auto& options = *form.findChild<QComboBox*>("OptionsCB");
        EXPECT_EQ(options.count(), 8);
        // The composed text joined the list as its eighth and last entry, ready to be used in
        // other cells.
        EXPECT_EQ(options.itemText(7), " {SayfaNo} / {ToplamSayfa}");

        // The footer's grid takes the page number from the list.
        clickCircle(form, "HeaderFooter_1");
        auto& footer = grid(form, "Footer_List");
        EXPECT_TRUE(footer.isEnabled());
        EXPECT_FALSE(header.isEnabled());
        EXPECT_EQ(form.findChild<QPushButton*>("ButtonYeni")->text(), "Yeni Alt Bilgi");
        footer.setFocus(Qt::MouseFocusReason);
        // Two steps to the right go from column 0 to column 2, the right-hand part of the footer.
        QTest::keyClick(&footer, Qt::Key_Right);
        QTest::keyClick(&footer, Qt::Key_Right);
        settle();
        options.setFocus(Qt::MouseFocusReason);
        // One step down in the list selects its page number entry, which goes straight into the
        // current footer cell.
        QTest::keyClick(&options, Qt::Key_Down);
        settle();
        EXPECT_EQ(footer.item(0, 2)->text(), "{SayfaNo}");

        pages.setCurrentIndex(2);
        settle();
        clickBox(form, "Sat1Bas");
        clickBox(form, "GridLines");
        clickCircle(form, "SayfaSiraGB_1");
        EXPECT_TRUE(form.findChild<QLabel*>("SagAsg")->isVisible());
        click(form, "OKBtn");
    }}};
    report.mnSayfaDuzeniClick();

    const auto& print = report.RaporBook.print();
    // Each filled part becomes its letter code, the text with &P for the page and &N for the page
    // count, then font and size. The left part is " &L " followed by " &P / &N", which explains
    // the two spaces, and a line break parts it from the centre.
    EXPECT_EQ(print.header, " &L  &P / &N&\"Arial\"&10\r\n &C Stok Raporu&\"Arial\"&10");
    EXPECT_EQ(print.footer, " &R &P&\"Arial\"&10");
    EXPECT_EQ(print.topMargin, 0.5);
    EXPECT_EQ(print.scale, 90);
    EXPECT_TRUE(print.hCenter);
    EXPECT_FALSE(print.vCenter);
    EXPECT_TRUE(print.gridLines);
    EXPECT_TRUE(print.leftToRight);
    // Comes from ticking Sat1Bas: row 1 across all 256 columns, A to IV.
    EXPECT_EQ(print.titles, "$A$1:$IV$1");

    // Kept for the report: the next set-up shows them again.
    PageSetupRules again{report.RaporBook, report.ReportUniqueID};
    again.FormShow();
    // The first index is the row, the second the column: 0 is left, 2 is right.
    EXPECT_EQ(again.state().Header_List[0][0], " {SayfaNo} / {ToplamSayfa}");
    EXPECT_EQ(again.state().Footer_List[0][2], "{SayfaNo}");
}

TEST_F(SheetDialogs, AMarginThatIsNoNumberKeepsTheFormOpenAndCancelChangesNothing) {
    const Person person{{[](QWidget& form) {
        settle();
        type(form, "RightM", "genis");
        click(form, "OKBtn");
        settle();
        // Looked up as a child of the form, as the message belongs to it and is open while the
        // form still is.
        auto* told = form.findChild<QMessageBox*>();
        // Inside a lambda this leaves only the lambda, so the test itself goes on after a failure.
        ASSERT_NE(told, nullptr);
        EXPECT_THAT(told->text().toStdString(), HasSubstr("genis"));
        told->button(QMessageBox::Ok)->click();
        settle();
        EXPECT_TRUE(form.isVisible());
        click(form, "CancelBtn");
    }}};
    // Copied before the dialog opens, so that the comparison covers the whole print set-up and not
    // just the margin typed.
    const auto before = report.RaporBook.print();
    report.mnSayfaDuzeniClick();
    EXPECT_EQ(report.RaporBook.print(), before);
}

TEST_F(SheetDialogs, TheZoomDialogSetsTheSheetsScale) {
    // The rows build on one another, as they share one report: 200, then 150, then a cancel that
    // must leave 150 although another item was picked, then 50. A null custom marks an item with a
    // fixed scale.
    const struct {
        const char* item;
        const char* custom;
        bool ok;
        int scale;
    } choices[] = {{"Buyultme_0", nullptr, true, 200},
                   {"Buyultme_2", "150", true, 150},
                   {"Buyultme_4", nullptr, false, 150},
                   {"Buyultme_4", nullptr, true, 50}};
    for (const auto& choice : choices) {
        const Person person{{[&](QWidget& form) {
            settle();
            EXPECT_EQ(form.windowTitle(), "Yakınlaştır");
            // The same item is checked at each opening, whatever scale the previous round left.
            EXPECT_TRUE(form.findChild<QRadioButton*>("Buyultme_3")->isChecked());
            EXPECT_EQ(form.findChild<QRadioButton*>("Buyultme_2")->text(), "Özel");
            auto& custom = *form.findChild<QSpinBox*>("EditOzel");
            EXPECT_FALSE(custom.isEnabled());
            clickCircle(form, choice.item);
            // The number field opens only for the item labelled "Özel", the one row that has a
            // number to type.
            EXPECT_EQ(custom.isEnabled(), choice.custom != nullptr);
            if (choice.custom) {
                custom.setFocus(Qt::MouseFocusReason);
                // Selects the old number, so that the typed digits replace it and are not added to
                // it.
                custom.selectAll();
                QTest::keyClicks(&custom, choice.custom);
            }
            click(form, choice.ok ? "OKBtn" : "CancelBtn");
        }}};
        report.mnYakinClick();
        EXPECT_EQ(report.RaporBook.ViewScale(), choice.scale) << choice.item;
    }
}

} // namespace
} // namespace talvoren
