/*
 * Checks the mail form of a report by filling it in as a person does: wrong entries hold it open,
 * a right one sends the report, a failed sending is told, and a switch disables it. The fixture
 * points the company's mail settings at a local test server and offers a small fake sheet as the
 * report. Each test prepares its Person first and then opens the form; once the form has closed,
 * it looks at the received message and at the kinds the sheet was written as.
 */
#include "core/session/environment.hpp"
#include "printing/mail/report_mail.hpp"
#include "server/built_in_ports.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <fstream>

namespace talvoren {
namespace {

using namespace testing;
using test::click;
using test::field;
using test::focused;
using test::Person;
using test::settle;
using test::type;

/// A report's sheet of one line, which remembers the kinds it was written as.
struct Sheet : RaporSayfasi {
    void DosyayaYaz(const std::filesystem::path& file, DosyaTipi kind) override {
        // Kept in the order of writing, so a test sees both which format was asked for and how
        // many times the file was made.
        kinds.push_back(static_cast<int>(kind));
        // Fixed text that the sending test finds again in the received mail, as proof that this
        // file was attached.
        std::ofstream{file, std::ios::binary} << "Ocak\t1.250,00\r\n";
    }
    std::vector<int> kinds;
};

/// A session with the server's ports and mail going to the test server.
class ReportMailForm : public testing::Test {
protected:
    ReportMailForm() {
        demo.setSetting(MailServer::settingsKey, "Sunucu", "127.0.0.1");
        demo.setSetting(MailServer::settingsKey, "Port", std::int64_t{smtp.port()});
        demo.setSetting(MailServer::settingsKey, "Guvenlik", "yok");
        session.emplace(demo, *builtInPorts());
        (*session)->EPostaVar = true;
        demo.execute("UPDATE TBLKULLANP SET EMAIL = 'rapor@demo.test'");
    }

    // Comes back when the form has closed, so a Person with the steps must exist before the call.
    void open() { RaporEPostaFormu({.RaporForm = &sheet, .Baslik = "Aylık satışlar", .Konu = "Satışlar", .Acik = {}}); }

    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    // Declared before the session and used in the constructor's body for its port; the server
    // therefore outlives the session that sends to it.
    test::TestServer smtp{"smtp_server.py", {}};
    test::TestCompany demo;
    std::optional<test::TestSession> session;
    Sheet sheet;
};

TEST_F(ReportMailForm, SendsOnceTheAddressesAndTheSubjectAreRightAndThenCloses) {
    const Person person{{[](QWidget& form) {
        settle();
        EXPECT_EQ(form.windowTitle(), "Kavrin E-Posta");
        EXPECT_EQ(form.findChild<QLabel*>("Baslik")->text(), "Aylık satışlar");
        EXPECT_EQ(form.findChild<QLabel*>("edKime_L")->text(), "Kime");
        EXPECT_EQ(form.findChild<QCheckBox*>("cbSignFile")->text(), "Dosya imzala");
        // The second format is the form's own choice for a report, so the click on rgDosya_0
        // further down is a real change.
        EXPECT_TRUE(form.findChild<QRadioButton*>("rgDosya_1")->isChecked());
        EXPECT_EQ(field(form, "edKonu").text(), "Satışlar");

        // Each wrong field keeps the form open and takes the focus, in the order of the form.
        click(form, "btnTamam");
        settle();
        EXPECT_EQ(focused(), "edKime");
        // An address without "@" is refused just like the empty one before it.
        type(form, "edKime", "patron.demo.test");
        click(form, "btnTamam");
        settle();
        EXPECT_EQ(focused(), "edKime");
        // Typing replaces the field's old text: the received mail has this address alone in its
        // "To" line.
        type(form, "edKime", "patron@demo.test");
        type(form, "edKopya", "muhasebe");
        click(form, "btnTamam");
        settle();
        EXPECT_EQ(focused(), "edKopya");
        // A copy field of blanks counts as empty and is let through, so the next complaint is
        // about the subject, where a blank isn't enough.
        type(form, "edKopya", "   ");
        type(form, "edKonu", " ");
        click(form, "btnTamam");
        settle();
        EXPECT_EQ(focused(), "edKonu");
        ASSERT_TRUE(form.isVisible());

        type(form, "edKonu", "Ocak raporu"); // The test tool types ASCII alone.
        auto* body = form.findChild<QPlainTextEdit*>("mAcik");
        body->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(body, "Ektedir.");
        // Return inside the text starts a new line and doesn't send; the mail must show the two
        // lines apart.
        QTest::keyClick(body, Qt::Key_Return);
        QTest::keyClicks(body, "Selamlar");
        // On its circle: the button takes clicks on its circle and text alone.
        auto* asText = form.findChild<QRadioButton*>("rgDosya_0");
        QTest::mouseClick(asText, Qt::LeftButton, {}, QPoint{6, asText->height() / 2});
        click(form, "btnTamam");
    }}};
    open();

    const auto mail = test::readableMail(smtp.text("1.eml"));
    // The blank copy field must leave no "Cc:" line at all, and the attachment takes the extension
    // of the chosen format.
    EXPECT_THAT(mail, AllOf(HasSubstr("To: patron@demo.test\r\n"), HasSubstr("Subject: Ocak raporu\r\n"),
                            HasSubstr("Ektedir.\r\nSelamlar"), HasSubstr("filename=\"KavRapor.Txt\""),
                            HasSubstr("Ocak\t1.250,00"), Not(HasSubstr("Cc:"))));
    // The 3 is the number of the DosyaTipi value, not the index of the radio button, which was 0.
    // A single entry also shows that the refused clicks wrote no file.
    EXPECT_THAT(sheet.kinds, ElementsAre(3)); // Text, chosen before the file was made.
}

TEST_F(ReportMailForm, SaysSoAndStaysOpenWhenTheMailIsNotSent) {
    (*session)->EPostaVar = false;
    const Person person{{[](QWidget& form) {
        settle();
        type(form, "edKime", "patron@demo.test");
        click(form, "btnTamam");
        settle();
        EXPECT_TRUE(form.isVisible());
        QMessageBox* told = nullptr;
        // Hidden boxes can be among the children too, so the one on the screen is picked.
        for (auto* box : form.findChildren<QMessageBox*>())
            if (box->isVisible()) told = box;
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->text(), "E-posta gönderilemedi: şirketin e-posta gönderimi kapalı.");
        // The message goes first, then the form is cancelled, which lets open() return.
        told->close();
        click(form, "btnIptal");
    }}};
    open();
    EXPECT_EQ(smtp.text("1.eml"), "");
}

TEST_F(ReportMailForm, WithMailingOfReportsSwitchedOffNothingCanBeEnteredAndACallersFileKeepsItsFormat) {
    (*session)->CustomPrm.Add("RAPOR", "RAPOREPOSTAGONDERME", "E");
    const Person person{{[](QWidget& form) {
        settle();
        for (const auto* name : {"edKime", "edKopya", "edKonu", "mAcik", "cbSignFile", "btnTamam", "rbEPosta1"})
            EXPECT_FALSE(form.findChild<QWidget*>(name)->isEnabled()) << name;
        EXPECT_FALSE(form.findChild<QGroupBox*>("rgDosya")->isEnabled());
        // No format is given here, so the PDF choice comes from the extension of the caller's
        // file.
        EXPECT_TRUE(form.findChild<QRadioButton*>("rgDosya_3")->isChecked());
        EXPECT_EQ(form.findChild<QRadioButton*>("rgDosya_3")->text(), "PDF");
        QTest::keyClick(&form, Qt::Key_Escape);
        settle();
        // Whether or not Escape has closed the form, it must be gone after this line, or the call
        // that opened it would not return.
        if (form.isVisible()) click(form, "btnIptal");
    }}};
    RaporEPostaFormu({.EkDosya = "/tmp/rapor.pdf", .Baslik = "E-Posta Gönderimi"});
    EXPECT_EQ(smtp.text("1.eml"), "");
}

} // namespace
} // namespace talvoren
