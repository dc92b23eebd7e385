/*
 * Exercises the edit controls of the forms: masked dates, number and text fields, Persian dates,
 * combo boxes with stored values, the page viewer, the label and the status bar. Keys are typed
 * into real widgets on an active form, and the result is read from the control's text, from the
 * dataset or from the database. Many controls show one form of a value and store another, and
 * change between them as the focus comes and goes. A fixed clock makes the completion of partly
 * typed dates predictable.
 */
#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "platform/base/clock.hpp"
#include "support/temporary_folder.hpp"
#include "ui/controls/date_mask_edit.hpp"
#include "ui/controls/db_edit.hpp"
#include "ui/controls/db_number.hpp"
#include "ui/controls/farsi_input.hpp"
#include "ui/controls/small_controls.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/test_toolkit.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>

namespace talvoren {
namespace {

using test::answerNextBox;

/// A form over one account of the sample company, on the 1st of March 2026.
class EditControls : public test::WindowTest {
protected:
    EditControls() {
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M003'");
        form.resize(400, 200);
        other.setGeometry(4, 150, 200, 24);
    }

    void show() { ASSERT_TRUE(test::showActive(form)); }

    // Types at the cursor and keeps what is there, while retype replaces it. A mask that already
    // shows a value needs clear() first.
    void typeInto(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        QApplication::processEvents();
        QTest::keyClicks(&edit, text);
        QApplication::processEvents();
    }

    /// Over what the edit holds.
    void retype(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        QApplication::processEvents();
        // Selected after the focus events have run, because a control may change its text or its
        // selection as it gains the focus.
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QApplication::processEvents();
    }

    void leave() {
        // Leaving is what completes, checks, formats and writes the value, so most tests look at
        // the result only after this.
        other.setFocus();
        QApplication::processEvents();
    }

    std::string stored(const char* column) {
        // The edit is still in the dataset until it is posted; the query reads the database.
        account.Post();
        return demo.row(std::string{"SELECT "} + column + " FROM TBLCASABIT WHERE CARI_KOD = 'M003'");
    }

    // Today for the whole fixture. Missing parts of a date come from here: a typed day 15 becomes
    // 15.03.2026.
    FixedClock clock{DateTime::of(2026, 3, 1)};
    TXQuery account;
    // The form comes after the dataset, and the controls after the form, so that each is destroyed
    // before what it uses. The controls that tests declare themselves go before the fixture.
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{5, 12}};
    QLineEdit other{&form};
};

TEST_F(EditControls, CompleteAPartlyTypedDateFromTodayAndLeaveABlankOneBlankWhenAllowed) {
    ui::TKavMaskEdit date{&form};
    date.setEditMask(ui::BuildDateEditMask("dd.MM.yyyy"));
    show();
    ASSERT_TRUE(date.isDateEdit());

    date.setFocus();
    leave();
    // Blank means that just the separators of the mask are left, so the text is not an empty
    // string.
    EXPECT_EQ(date.text().toStdString(), "..");

    // With blank dates not allowed, the same steps fill in the whole of today.
    date.setAllowNullDate(false);
    date.setFocus();
    leave();
    EXPECT_EQ(date.text().toStdString(), "01.03.2026");

    date.clear();
    typeInto(date, "15");
    leave();
    EXPECT_EQ(date.text().toStdString(), "15.03.2026");

    // The last value left is given back on Ctrl+Right, and the focus moves on.
    date.clear();
    date.setFocus();
    QTest::keyClick(&date, Qt::Key_Right, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(date.text().toStdString(), "15.03.2026");
    EXPECT_FALSE(date.hasFocus());
}

TEST_F(EditControls, KeepThePersonInADateEditUntilItReadsAsADate) {
    ui::TKavMaskEdit date{&form};
    date.setEditMask(ui::BuildDateEditMask("dd.MM.yyyy"));
    show();
    // 31 February: the year is completed from the clock, but no year makes it a date.
    typeInto(date, "3102");
    leave();
    QApplication::processEvents();
    // The focus came back although another edit had taken it, and the warning is a child of the
    // form.
    EXPECT_EQ(form.focusWidget(), &date);
    auto* warning = form.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text().toStdString(), sessionWindowHost().messageText(-2577, -1));
}

TEST_F(EditControls, AskWhetherATwoDigitYearWasMeant) {
    ui::TKavMaskEdit meant{&form}, old{&form};
    for (auto* date : {&meant, &old}) date->setEditMask(ui::BuildDateEditMask("dd.MM.yyyy"));
    show();
    typeInto(meant, "15030024");
    // The answer has to be arranged before the focus leaves, because the question appears during
    // leave() and waits there. The returned flag tells whether a box did appear.
    const auto yes = answerNextBox(QMessageBox::Yes);
    leave();
    EXPECT_TRUE(*yes);
    // Yes moves year 0024 into this century; No below leaves 0077 as it was typed.
    EXPECT_EQ(meant.text().toStdString(), "15.03.2024");

    show(); // the form is the active window again once the question has gone
    typeInto(old, "15030077");
    const auto no = answerNextBox(QMessageBox::No);
    leave();
    EXPECT_TRUE(*no);
    EXPECT_EQ(old.text().toStdString(), "15.03.0077");
}

TEST_F(EditControls, ShowTheirFieldsNumbersInTheFormsPatternAndWriteWhatWasTyped) {
    ui::TDBNEdit risk{&form};
    risk.setDisplayPattern("#,##0.00");
    risk.bind(bindField(account, "RISK_SINIRI"));
    show();
    // The minus in the middle is dropped and the plus adds three zeros: 12, then 125, then 125000.
    retype(risk, "12-5+");
    EXPECT_EQ(risk.text().toStdString(), "125000");
    leave();
    // While editing the text is plain digits. The pattern, with a point for thousands and a comma
    // for decimals, is applied on leaving, and the stored number does not depend on it.
    EXPECT_EQ(risk.text().toStdString(), "125.000,00");
    EXPECT_EQ(stored("RISK_SINIRI"), "125000");

    risk.setFocus();
    // A minus counts as the sign at the start of the text, so the cursor goes there first.
    risk.home(false);
    QTest::keyClick(&risk, Qt::Key_Minus);
    leave();
    EXPECT_EQ(stored("RISK_SINIRI"), "-125000");
}

TEST_F(EditControls, EmptyADateFieldOnSpaceAndCompleteAPartlyTypedOne) {
    ui::TDBNEdit date{&form};
    date.bind(bindField(account, "KAYITTARIHI"));
    show();
    date.setFocus();
    QTest::keyClick(&date, Qt::Key_Space);
    // The field is null straight after the key, with no need to leave the edit.
    EXPECT_TRUE(account["KAYITTARIHI"].IsNull());

    date.home(false);
    QTest::keyClicks(&date, "02");
    leave();
    // Only the day was typed; March 2026 comes from the clock.
    EXPECT_EQ(stored("KAYITTARIHI"), "2026-03-02");
}

TEST_F(EditControls, GiveTheQuickViewItsConnectionButNeverHandOutAPasswordTheyWereGivenInside) {
    ui::TDBNEdit name{&form};
    name.bind(bindField(account, "CARI_ISIM"));
    name.setQTables("TBLCASABIT");
    name.setQFields(" CARI_KOD, CARI_ISIM ");
    name.setQSuppState("CARI_ISIM = '$VAL'");
    // The settings are copied, changed and given back whole, so the tables, fields and condition
    // set above are kept.
    name.setQuickView([&] {
        auto source = name.quickView();
        source.userName = "sa";
        source.password = "company secret";
        return source;
    }());
    std::vector<ui::QuickViewRequest> asked;
    form.hooks().quickView = [&](ui::TBasisKavForm&, const ui::QuickViewRequest& request) { asked.push_back(request); };
    show();

    // The password set from code reads as empty through the property, yet the request below
    // carries it. One set through the property, as further down, can be read back.
    EXPECT_EQ(name.property("QDBPassword").toString(), "");
    retype(name, "O'NEIL");
    QTest::keyClick(&name, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1u);
    // $VAL is replaced by the text with its quote doubled, so O'NEIL stays inside the quotes of
    // the condition as O''NEIL.
    EXPECT_EQ(asked[0].filter.toStdString(), "CARI_ISIM = 'O''NEIL'");
    // Blanks around the list are trimmed; the one after the comma stays.
    EXPECT_EQ(asked[0].fields.toStdString(), "CARI_KOD, CARI_ISIM");
    EXPECT_EQ(asked[0].password.toStdString(), "company secret");
    EXPECT_EQ(asked[0].userName.toStdString(), "sa");

    name.setProperty("QDBPassword", "mine");
    EXPECT_EQ(name.property("QDBPassword").toString(), "mine");

    // A number field takes only a number into the filter; anything else is shown and opens nothing.
    ui::TDBNEdit days{&form};
    days.bind(bindField(account, "VADE_GUNU"));
    days.setQTables("TBLCASABIT");
    // Here the placeholder has no quotes around it, and small letters work as well. The text goes
    // straight into the condition, which is why it has to be a number.
    days.setQSuppState("VADE_GUNU > $val");
    days.show();
    days.setFocus();
    QApplication::processEvents();
    days.setText("0 OR 1=1");
    QTest::keyClick(&days, Qt::Key_Down, Qt::ControlModifier);
    // Still the one request from the name edit: the text was turned down before the hook was
    // called.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_NE(form.findChild<QMessageBox*>(), nullptr);
}

TEST_F(EditControls, EditANumberFieldOnlyWhileEditingIt) {
    ui::TDBNumber risk{&form};
    risk.setDecimal(2);
    risk.bind(bindField(account, "RISK_SINIRI"));
    show();
    // The control stays read-only until a digit is typed, and shows the formatted number
    // meanwhile.
    EXPECT_TRUE(risk.isReadOnly());
    EXPECT_EQ(risk.text().toStdString(), "0,00");

    retype(risk, "+");
    EXPECT_EQ(risk.text().toStdString(), "0,00") << "0 and + give no thousands";
    // The first digit starts the editing and takes the place of the zero, so the plus makes 5.000
    // and not a longer number.
    QTest::keyClicks(&risk, "5");
    EXPECT_FALSE(risk.isReadOnly());
    QTest::keyClick(&risk, Qt::Key_Plus);
    QApplication::processEvents();
    EXPECT_EQ(risk.text().toStdString(), "5.000");
    retype(risk, "1234,567");
    QApplication::processEvents();
    // With two decimals the third digit is cut off, not rounded: 1234,567 gives 1.234,56, where
    // rounding would give 57.
    EXPECT_EQ(risk.text().toStdString(), "1.234,56");
    leave();
    EXPECT_EQ(risk.text().toStdString(), "1.234,56");
    // The thousands point and the decimal comma belong to the display; the field gets the number
    // itself.
    EXPECT_EQ(stored("RISK_SINIRI"), "1234.56");
}

TEST_F(EditControls, FoldTheLetterCaseAndHideAPassword) {
    ui::TKavMaskEdit code{&form};
    code.setCharCase(ui::TEditCharCase::ecUpperCase);
    ui::TKavMaskEdit secret{&form};
    secret.setProperty("PasswordChar", "*");
    show();
    typeInto(code, "m00a");
    EXPECT_EQ(code.text().toStdString(), "M00A");
    EXPECT_EQ(secret.echoMode(), QLineEdit::Password);
    // A string of one zero character, not an empty string, is what turns the hiding off.
    secret.setProperty("PasswordChar", QString{QChar{0}});
    EXPECT_EQ(secret.echoMode(), QLineEdit::Normal);
}

} // namespace
} // namespace talvoren

namespace talvoren {
namespace {

TEST_F(EditControls, TakeAPersianDateInAnEditorOverTheDateEditAndStoreItsGregorianDay) {
    // Both settings are made before the control exists and is bound, and with them the form gets a
    // TDateInput to go with the edit.
    session->RightToLeft = true;
    session->CalismaKulturu = 2;
    ui::TKavEdit date{&form};
    date.setObjectName("KAYITTARIHI");
    date.bind(bindField(account, "KAYITTARIHI"));
    date.setGeometry(4, 4, 120, 24);
    show();
    auto* editor = form.findChild<ui::TDateInput*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisible());
    // Draws the edit once while its editor is hidden; the picture itself is not looked at.
    date.grab();

    date.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    // The editor lies exactly over the edit and takes the focus from it, so the keys go to the
    // editor from here on.
    EXPECT_EQ(editor->geometry(), date.geometry());
    editor->selectAll();
    // 1 Farvardin 1405 is 21 March 2026. The edit below shows the Gregorian day, and that is what
    // the field stores.
    QTest::keyClicks(editor, "01011405");
    leave();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(date.text().toStdString(), "21.03.2026");
    EXPECT_EQ(stored("KAYITTARIHI"), "2026-03-21");

    // A bound edit makes its own input, which writes the field.
    ui::TDBNEdit bound{&form};
    // The name of the input is built from the object name. As the form now has two inputs, this is
    // how the test finds the right one.
    bound.setObjectName("BOUND");
    bound.bind(bindField(account, "KAYITTARIHI"));
    bound.setGeometry(4, 40, 120, 24);
    bound.show();
    bound.setFocus();
    QApplication::processEvents();
    auto* own = form.findChild<ui::TDateInput*>("BOUND_FarsiInput");
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->isVisible());
    EXPECT_EQ(own->text().toStdString(), "01.01.1405");
    own->selectAll();
    // One day later than the first date, so the field moves from 21 to 22 March.
    QTest::keyClicks(own, "02011405");
    leave();
    EXPECT_EQ(stored("KAYITTARIHI"), "2026-03-22");

    // The editor shows the stored day in the Persian calendar again; left empty, it leaves no date.
    date.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(editor->text().toStdString(), "01.01.1405");
    // An emptied editor sets the field to null and is not completed from today, unlike a mask that
    // allows no blank date.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    leave();
    EXPECT_TRUE(account["KAYITTARIHI"].IsNull());
}

} // namespace
} // namespace talvoren

namespace talvoren {
namespace {

TEST_F(EditControls, ShowTheItemOfTheFieldsValueAndStoreTheValueOfTheItemChosen) {
    ui::TKavComboBox kind{&form};
    kind.addItems({"A", "B"});
    // The values match the items by position: A stands for 1 and B for 2.
    kind.setValues({"1", "2"});
    kind.bind(bindField(account, "VADE_GUNU"));
    ui::TKavComboBox name{&form};
    name.addItems({"Çınar", "Öztürk"});
    name.bind(bindField(account, "CARI_ISIM"));
    show();

    account["VADE_GUNU"] = 2;
    kind.refreshFromField();
    EXPECT_EQ(kind.currentIndex(), 1);
    // No item has the value 3, so none is selected, but the stored value is still shown as text
    // and not lost from sight.
    account["VADE_GUNU"] = 3;
    kind.refreshFromField();
    EXPECT_EQ(kind.currentIndex(), -1);
    EXPECT_EQ(kind.currentText().toStdString(), "3");

    kind.setFocus();
    QApplication::processEvents();
    // From no selection, Down goes to the first item. The field gets its value, 1, when the focus
    // moves to the other combo.
    QTest::keyClick(&kind, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(kind.currentText().toStdString(), "A");
    name.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(stored("VADE_GUNU"), "1");

    // Without values the field holds the text itself.
    QTest::keyClick(&name, Qt::Key_Down);
    leave();
    EXPECT_EQ(stored("CARI_ISIM"), "Çınar");

    kind.setReadOnly(true);
    kind.setFocus();
    // Down would choose B here if the combo were not read-only, and the typed 9 must not get in
    // either.
    QTest::keyClick(&kind, Qt::Key_Down);
    QTest::keyClicks(&kind, "9");
    EXPECT_EQ(kind.currentText().toStdString(), "A");
}

TEST_F(EditControls, ShowAPageThatIsAtHandAndDownloadNothing) {
    ui::TKavWebBrowser browser{&form};
    ui::LoadHTMLText(browser, "<html><body><p>Fatura <b>12</b></p></body></html>");
    EXPECT_EQ(browser.toPlainText().toStdString(), "Fatura 12");
    // The save style decides what savedPage() returns for the same page: the bare text or the
    // markup.
    browser.setWBSaveStyle(ui::TKavWebBrowserSaveStyle::wbsBodyText);
    EXPECT_EQ(browser.savedPage().toStdString(), "Fatura 12");
    browser.setWBSaveStyle(ui::TKavWebBrowserSaveStyle::wbsBodyHTML);
    // Two spellings are accepted, as the text document may write bold as a font-weight style
    // instead of a b tag.
    EXPECT_TRUE(browser.savedPage().contains("<b>12</b>") || browser.savedPage().contains("font-weight"));

    // The scheme is matched without regard to letter case, and an http address gets flags
    // different from the three others.
    for (const auto& [url, flags] : std::initializer_list<std::pair<const char*, int>>{
             {"ABOUT:blank", 14}, {"file:///tmp/a.html", 14}, {"MailTo:a@b", 14}, {"http://example.com", 2}})
        EXPECT_EQ(ui::navigationFlags(url), flags) << url;
    // An address on the network is refused with an exception; the local file below is loaded.
    EXPECT_THROW(ui::NavigateAndWait(browser, "http://example.com/"), std::exception);

    const test::TemporaryFolder folder;
    const auto page = folder.path() / "page.html";
    // The temporary stream is closed at the end of the statement, so the page is complete on disk
    // before it is loaded.
    std::ofstream{page} << "<html><body>Yerel sayfa</body></html>";
    ui::NavigateAndWait(browser, QUrl::fromLocalFile(QString::fromStdString(page.string())).toString());
    EXPECT_EQ(browser.toPlainText().toStdString(), "Yerel sayfa");
}

TEST_F(EditControls, LayOutALabelLeftToRightAndRememberAMirroredStatusBar) {
    ui::TKavLabel label{&form};
    form.setLayoutDirection(Qt::RightToLeft);
    label.setProperty("Caption", "12.03.2026");
    EXPECT_EQ(label.text().toStdString(), "12.03.2026");
    EXPECT_EQ(label.layoutDirection(), Qt::RightToLeft);
    // In a right-to-left layout Qt swaps left and right alignment unless this flag is set.
    EXPECT_TRUE(label.alignment().testFlag(Qt::AlignAbsolute));

    ui::TKavStatusBar bar{&form};
    // Each call turns the state round, so a second one brings the bar back.
    bar.FlipChildren();
    EXPECT_TRUE(bar.flipped());
    bar.FlipChildren();
    EXPECT_FALSE(bar.flipped());
}

} // namespace
} // namespace talvoren
