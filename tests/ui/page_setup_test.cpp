/*
 * Tests the page setup form against the PageSetup it edits. The form shows the values of that
 * object, the tests change them as a person would, and OK writes them back and closes the form.
 * Set Default keeps the values apart from the object, and ApplyDefaults later puts them into
 * another one without the form being shown.
 */
#include "core/services/window_host.hpp"
#include "ui/printing/page_setup_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QMessageBox>
#include <QRadioButton>

namespace talvoren {
namespace {

using test::settle;

class PageSetupDialog : public test::WindowTest {
protected:
    QRadioButton& radio(QWidget& form, const char* name) { return *form.findChild<QRadioButton*>(name); }
    /// A click on the button's circle.
    void choose(QWidget& form, const char* name) {
        auto& button = radio(form, name);
        // A radio button may be wider than its circle and text, and a click at its centre could
        // then miss, so this aims 6 pixels from the left edge at half height.
        QTest::mouseClick(&button, Qt::LeftButton, {}, {6, button.height() / 2});
    }
    QPushButton& button(QWidget& form, const char* name) { return *form.findChild<QPushButton*>(name); }
};

TEST_F(PageSetupDialog, ShowsTheOptionsAndStoresWhatThePersonChanged) {
    ui::PageSetup setup;
    ui::TPageSetupForm form{sessionWindowHost(), setup};
    ASSERT_TRUE(test::showActive(form));
    settle();
    EXPECT_EQ(form.windowTitle(), "Page Setup");
    EXPECT_TRUE(radio(form, "InchBut").isChecked());
    EXPECT_TRUE(radio(form, "PortBut").isChecked());
    EXPECT_TRUE(radio(form, "HdrCenterBut").isChecked());
    EXPECT_TRUE(radio(form, "PageBotBut").isChecked());
    EXPECT_TRUE(radio(form, "PageRightBut").isChecked());
    EXPECT_EQ(test::field(form, "PageNumEdit").text(), "Page %d");
    EXPECT_EQ(button(form, "HdrFontBut").text(), "Times New Roman 18 pt");
    const QString half = test::field(form, "HdrMarginEdit").text();
    EXPECT_TRUE(half == "0,500" || half == "0.500") << half.toStdString();
    // The decimal mark depends on the locale, so it is taken from the text shown: "0,500" gives a
    // comma, and the margin below is typed as "2,5".
    const QString point = half.mid(1, 1);

    choose(form, "CentBut");
    choose(form, "LandBut");
    choose(form, "HdrLeftBut");
    choose(form, "PageNoneBut");
    test::type(form, "LeftEdit", "2" + point + "5");
    test::type(form, "HeaderEdit", "Aylik Rapor");
    test::click(form, "OKBut");
    settle();

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(setup.units, preview::Units::centimetres);
    EXPECT_EQ(setup.unitFactor, 2.54);
    EXPECT_EQ(setup.orientation, preview::Orientation::landscape);
    // Numbers are stored as they stand in the fields. Choosing centimetres converts neither the
    // 2.5 typed nor the 0.5 already there.
    EXPECT_EQ(setup.options.MarginLeft, 2.5);
    EXPECT_EQ(setup.options.HeaderMargin, 0.5);
    EXPECT_EQ(setup.options.HeaderAlign, preview::Alignment::left);
    EXPECT_EQ(setup.options.PrintPageNumber, preview::PageNumberPlace::none);
    EXPECT_EQ(setup.options.Header, "Aylik Rapor");
    EXPECT_EQ(setup.options.HeaderFont, (preview::FontChoice{.name = "Times New Roman", .size = 18, .bold = true}));
}

TEST_F(PageSetupDialog, AMarginThatIsNoNumberStopsTheStoreAfterTheValuesBeforeIt) {
    ui::PageSetup setup;
    ui::TPageSetupForm form{sessionWindowHost(), setup};
    ASSERT_TRUE(test::showActive(form));
    settle();
    choose(form, "CentBut");
    test::type(form, "TopEdit", "bir");
    test::click(form, "OKBut");
    settle();
    EXPECT_TRUE(form.isVisible());
    // The click has returned with the message box still open, so the test finds it among the
    // form's children and closes it itself.
    const auto boxes = form.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "'bir' is not a valid floating point value");
    boxes[0]->accept();
    // The units were written before the top margin failed, and they are not taken back.
    EXPECT_EQ(setup.units, preview::Units::centimetres);
    EXPECT_EQ(setup.options.Header, "");
}

// The inner block destroys the first form and its setup, so the values checked afterwards can only
// come from the stored defaults.
TEST_F(PageSetupDialog, SetDefaultKeepsTheValuesThatApplyingTheDefaultsGivesANewPreview) {
    {
        ui::PageSetup setup;
        ui::TPageSetupForm form{sessionWindowHost(), setup};
        ASSERT_TRUE(test::showActive(form));
        settle();
        const QString point = test::field(form, "HdrMarginEdit").text().mid(1, 1);
        test::type(form, "LeftEdit", "1" + point + "25");
        test::type(form, "FooterEdit", "Gizli");
        ui::chooseFont(*form.findChild<QFontDialog*>("FooterFontDialog"), QFont{"DejaVu Sans", 11});
        QString asked;
        // Prepared before the click, since the question is answered while the click is running. If
        // no box came up, asked would stay empty and the check below would fail.
        const test::Person person{{[&](QWidget& box) {
            asked = static_cast<QMessageBox&>(box).text();
            QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::Yes), Qt::LeftButton);
        }}};
        test::click(form, "SetDefaultBut");
        EXPECT_EQ(asked, "Are you sure you want to save these values as the Default Settings?");
    }
    ui::PageSetup fresh;
    ui::TPageSetupForm form{sessionWindowHost(), fresh};
    form.ApplyDefaults();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(fresh.options.MarginLeft, 1.25);
    EXPECT_EQ(fresh.options.Footer, "Gizli");
    EXPECT_EQ(fresh.options.FooterFont.name, "DejaVu Sans");
    EXPECT_EQ(fresh.options.FooterFont.size, 11);
    EXPECT_FALSE(fresh.options.FooterFont.italic);
    // The header font was not touched in the first form, so it keeps its usual name.
    EXPECT_EQ(fresh.options.HeaderFont.name, "Times New Roman");
}

} // namespace
} // namespace talvoren
