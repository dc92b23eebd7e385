#include "core/session/environment.hpp"
#include "services/scale/weighbridge.hpp"
#include "support/servers/simulated_scale.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace talvoren {
namespace {

using test::Person;
using test::settle;

QString data(QWidget& window) {
    return window.findChild<QPlainTextEdit*>("mmData")->toPlainText();
}

/// Until the data box holds something, for at most two seconds.
void waitForData(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (data(window).isEmpty() && waited.elapsed() < 2000) QTest::qWait(20);
}

bool checked(QWidget& window, const char* item) {
    return window.findChild<QRadioButton*>(item)->isChecked();
}

/// A weighbridge on COM3, read through the test window: the weight is the 11 characters from the seventh. Another scale
/// stands on COM5, and COM4 does not open.
class SerialTestWindow : public testing::Test {
protected:
    SerialTestWindow() {
        test::startToolkit();
        setenv("TALVOREN_ANSWER", "yes", 1); // the question that confirms the weight
        company.setSetting(weighbridgeKey, "COM3", scale.device());
        company.setSetting(weighbridgeKey, "COM4", "/dev/talvoren-no-such-port");
        company.setSetting(weighbridgeKey, "COM5", other.device());
        company.execute(R"(
            INSERT INTO KANTPRM (KANTARKOD, SCRIPTSAYIOKU, COMPORT, BPS, databit, C_YEDEK2, S_YEDEK1, b_yedek1, l_yedek1)
                VALUES ('K1', 'H', 3, 19200, 7, 'E', 'E', 7, 11))");
        company.execute("INSERT INTO KAVRIN..PRGOZELPRM (PAKETNO, GRUPKOD, ANAHTAR, DEGER) VALUES (0, 'KANTAR', "
                        "'GONDER', 'P')");
    }
    ~SerialTestWindow() override { unsetenv("TALVOREN_ANSWER"); }

    /// What the script's KantardanSayiOku answers, or the error it raised.
    std::string weigh(const std::string& beforeReading = "") {
        return test::saidInSession(beforeReading + R"(
On Error Resume Next
weight = s.KantardanSayiOku(True, "K1", False, 0)
If Err.Number <> 0 Then weight = "error: " & Err.Description
WScript.Echo "[" & weight & "]"
)");
    }

    test::TestCompany company;
    test::SimulatedScale scale;
    test::SimulatedScale other;
};

TEST_F(SerialTestWindow, ShowWhatThePortChosenSendsAndTakeTheWeightFromTheDataBox) {
    scale.play(test::SimulatedScale::Mode::onRequest, "ST,GS,+  1234.5kg\r\n");
    other.play(test::SimulatedScale::Mode::endless, "ST,GS,+    42.0kg\r\n");
    const Person person{
        {[this](QWidget& window) {
             settle();
             // The row's port opens in its frame and is sent the request character, which the scale answers; the
             // bytes below 32 are shown as "?".
             EXPECT_TRUE(window.findChild<QWidget*>("pnInfo")->isVisible());
             EXPECT_EQ(talvoren::session().GetProgramNo(), 9) << "the session works in the test window's program";
             for (const auto* item :
                  {"rgCom_3", "rgBaud_9", "rgDataBits_2", "rbStopBits_0", "rgParity_0", "rgDegerGonder_0"})
                 EXPECT_TRUE(checked(window, item)) << item;
             EXPECT_EQ(window.findChild<QRadioButton*>("rgDegerGonder_1")->text(), "Evet");
             EXPECT_EQ(window.findChild<QRadioButton*>("rgCom_0")->text(), "Hiçbiri");
             // The settings in the words a Turkish user of a serial port reads.
             const std::pair<const char*, const char*> words[] = {
                 {"rgDataBits_0", "5 bit"},   {"rgDataBits_3", "8 bit"}, {"rbStopBits_0", "1 bit"},
                 {"rbStopBits_1", "1,5 bit"}, {"rbStopBits_2", "2 bit"}, {"rgParity_0", "Yok"},
                 {"rgParity_1", "Tek"},       {"rgParity_2", "Çift"},    {"rgParity_3", "İşaret"},
                 {"rgParity_4", "Boşluk"}};
             for (const auto& [item, word] : words)
                 EXPECT_EQ(window.findChild<QRadioButton*>(item)->text().toStdString(), word) << item;
             EXPECT_FALSE(window.windowIcon().isNull());
             EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
             EXPECT_EQ(
                 QApplication::windowIcon().pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage{":/talvoren/talvoren.png"}.convertToFormat(QImage::Format_ARGB32_Premultiplied));
             const auto mode = scale.settings();
             EXPECT_EQ(::cfgetospeed(&mode), B19200);
             waitForData(window);
             EXPECT_EQ(data(window).toStdString(), "ST,GS,+  1234.5kg??");
             EXPECT_EQ(scale.request(), 'P');
             // Each click opens the port anew, as the groups now say.
             QTest::mouseClick(window.findChild<QRadioButton*>("rgCom_4"), Qt::LeftButton);
             // In the desktop's words, not the system's English ones, and naming the device.
             EXPECT_THAT(data(window).toStdString(),
                         testing::MatchesRegex("Bağlantı kurulamadı\\. Sistem belirtilen dosyayı bulamıyor\\. "
                                               "\\(/dev/.+\\)"));
             QTest::mouseClick(window.findChild<QRadioButton*>("rgCom_5"), Qt::LeftButton);
             waitForData(window);
             EXPECT_THAT(data(window).toStdString(), testing::StartsWith("ST,GS,+    42.0kg??"));
             test::click(window, "btnTamam");
         },
         [](QWidget& box) {
             // The person is asked whether to take the value read.
             EXPECT_THAT(static_cast<QMessageBox&>(box).text().toStdString(), testing::HasSubstr("42.0"));
             QTest::keyClick(&box, Qt::Key_Return);
         }}};
    EXPECT_EQ(weigh(), "[42.0]");
}

TEST_F(SerialTestWindow, SayWhyWhereTheSessionOpensNoWindow) {
    EXPECT_THAT(weigh("k.yeniKavrinCore(s).Session.DataGlobal.Session.CalismaModu = 1"),
                testing::AllOf(testing::HasSubstr("Kantar test penceresi"), testing::HasSubstr("CalismaModu")));
}

} // namespace
} // namespace talvoren
