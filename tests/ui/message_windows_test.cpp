/*
 * Checks two windows of the messaging services: the form that picks an e-mail design and the one
 * that reports how far an SMS send has got. The form holds up its caller, so a Person is prepared
 * beforehand with the steps to take, and the call then returns the number of the design chosen.
 * The progress window is opened, updated and closed by plain calls, with the test looking at its
 * widgets in between. Both are also tried with the session's KavrinAppEnv set to 1, where no
 * window may open.
 */
#include "core/session/environment.hpp"
#include "server/built_in_ports.hpp"
#include "services/messaging/design_printing.hpp"
#include "services/messaging/message_windows.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QLabel>
#include <QPointer>

namespace talvoren {
namespace {

using test::click;
using test::field;
using test::focused;
using test::Person;
using test::settle;
using test::type;

/// A session with the server's ports, as a kernel's.
class ServerWindowTest : public testing::Test {
protected:
    // Members are built in the order they are declared: the toolkit starts first, then the
    // company, then the session that refers to it.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    test::TestSession session{demo, *builtInPorts()};
};

/// Two invoice designs (kind 3) and one of dispatch notes.
class EmailDesignForm : public ServerWindowTest {
protected:
    // The base class is complete before this body runs, so the company is there to take the rows.
    EmailDesignForm() {
        demo.execute("INSERT INTO EPOSTADIZAYNSABIT (SUBE_KODU, DIZAYNNO, DZNADI, DZNACIK, DIZAYNTIPI) VALUES "
                     "(0, 1, 'FAT1', 'Fatura bildirimi', 3), (0, 2, 'FAT2', 'Fatura, ekli', 3), "
                     "(0, 3, 'IRS1', 'İrsaliye', 4)");
    }
};

TEST_F(EmailDesignForm, ChooseADesignOfTheKindByItsNameOrFromTheLookup) {
    // The first function plays the form and the second the lookup opened from it. Both must be in
    // place before EPostaDizaynSec is called at the end.
    const Person person{{[](QWidget& form) {
                             settle();
                             EXPECT_EQ(form.windowTitle(), "EPosta Dizayn Sorgulama");
                             EXPECT_EQ(field(form, "edTip").text(), "3");
                             // The name the settings ask about does not exist: Tamam keeps the form and the person in
                             // the name.
                             EXPECT_EQ(field(form, "neIsim").text(), "FAT9");
                             click(form, "btnTamam");
                             settle();
                             ASSERT_TRUE(form.isVisible());
                             EXPECT_EQ(focused(), "neIsim");
                             // A name of another kind is not one of these.
                             type(form, "neIsim", "IRS1");
                             // Leaving the field by Tab makes the form check the name. IRS1 has
                             // type 4, so the focus stays and no description appears; FAT1 has
                             // type 3, so its description is filled in.
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                             settle();
                             EXPECT_EQ(focused(), "neIsim");
                             EXPECT_EQ(field(form, "neAciklama").text(), "");
                             type(form, "neIsim", "FAT1");
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                             settle();
                             EXPECT_EQ(field(form, "neAciklama").text(), "Fatura bildirimi");
                             // This opens the lookup, which the second function answers; the name
                             // it chose is in the field afterwards.
                             QTest::mouseClick(form.findChild<QWidget*>("rbDizayn"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "neIsim").text(), "FAT2");
                             click(form, "btnTamam");
                         },
                         [](QWidget& lookup) {
                             settle();
                             EXPECT_EQ(lookup.windowTitle(), "E-Posta Dizaynları");
                             // One Down and Enter take FAT2, the second of the two designs of kind
                             // 3.
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         }}};
    // The result is the DIZAYNNO of the design, so FAT2 gives 2.
    EXPECT_EQ(EPostaDizaynSec(3, ModulBilgisi{.DZNKOD = "FAT9", .SORULSUN = "E"}), 2);
}

TEST_F(EmailDesignForm, ChooseNoneWhenThePersonGivesUpAndSayWhyWhereNoWindowCanOpen) {
    {
        // A valid name is entered before giving up, so -1 shows that cancelling drops even a
        // usable choice.
        const Person person{{[](QWidget& form) {
            settle();
            type(form, "neIsim", "FAT1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            click(form, "btnIptal");
        }}};
        EXPECT_EQ(EPostaDizaynSec(3, std::nullopt), -1);
    }
    // This holds for the rest of the test, so the last call has to find FAT2 with no window to
    // help it.
    talvoren::session().KavrinAppEnv = 1;
    EXPECT_THAT([] { EPostaDizaynSec(3, std::nullopt); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("CalismaModu")));
    // A design that is not asked about is looked up without a window.
    EXPECT_EQ(EPostaDizaynSec(3, ModulBilgisi{.DZNKOD = "FAT2", .SORULSUN = "H"}), 2);
}

class SmsSendingWindow : public ServerWindowTest {};

TEST_F(SmsSendingWindow, SayHowFarTheSendHasGotAndGoWhenItEnds) {
    SmsProgressWindow port;
    port.open(2500);
    // A QPointer turns null when its widget is destroyed, so the check after close proves that the
    // window is gone and not merely hidden.
    QPointer<QWidget> window;
    for (auto* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmSMSSending" && widget->isVisible()) window = widget;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(404, 88));
    EXPECT_EQ(window->findChild<QLabel*>("lblSending")->text(), "Mesaj(lar) gönderiliyor...");
    port.SMSGonderimDurumu(1000, 2500);
    EXPECT_EQ(window->findChild<QLabel*>("lblSending")->text(), "Mesaj(lar) gönderiliyor...  1000/2500");
    port.close();
    EXPECT_EQ(window, nullptr);

    // Where no window may open, the send goes on without one.
    talvoren::session().KavrinAppEnv = 1;
    port.open(10);
    port.SMSGonderimDurumu(10, 10);
    // Hidden widgets are looked at too, so this shows that no such window was even created.
    for (auto* widget : QApplication::topLevelWidgets()) EXPECT_NE(widget->objectName(), "frmSMSSending");
    port.close();
}

} // namespace
} // namespace talvoren
