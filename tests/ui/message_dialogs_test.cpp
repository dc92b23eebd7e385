#include "platform/automation/sample/basket.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "support/font_cache.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

namespace talvoren {
namespace {

// The windows open on the toolkit's screen without a display; the person is played by its key and mouse events.
const bool offscreen = setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;

} // namespace
} // namespace talvoren

namespace talvoren {
namespace {

/// Runs a script in a host that opens real windows, and gives what it echoed.
std::string run(const std::string& code) {
    std::string echoed;
    vbscript::ScriptHost host{
        sample::library(), {.echo = [&](const std::string& line) { echoed += line + '\n'; }, .windows = windowLibrary}};
    host.engine().execute(code, "dialogs.vbs");
    return echoed;
}

/// What the person does once the script's dialog is up.
void whenTheDialogOpens(std::function<void(QWidget&)> act) {
    ASSERT_TRUE(offscreen);
    ASSERT_NE(windowLibrary().library, nullptr) << windowLibrary().whyNot;
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [watch, act = std::move(act)] {
        if (auto* dialog = QApplication::activeModalWidget(); dialog != nullptr && dialog->isVisible()) {
            watch->stop();
            watch->deleteLater();
            act(*dialog);
        }
    });
    watch->start(5);
}

/// Types text key by key, letters beyond ASCII too, as a Turkish keyboard sends them.
void type(QWidget* field, const QString& text) {
    for (const QChar letter : text) {
        QKeyEvent press{QEvent::KeyPress, 0, Qt::NoModifier, letter};
        QKeyEvent release{QEvent::KeyRelease, 0, Qt::NoModifier, letter};
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

QPushButton& button(QWidget& dialog, const QString& text) {
    for (auto* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text().remove('&') == text) return *candidate;
    throw std::runtime_error{"no button " + text.toStdString()};
}

TEST(MessageDialogs, ShowTheScriptsQuestionAndAnswerWithTheButtonClicked) {
    whenTheDialogOpens([](QWidget& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.windowTitle(), "Faturalar");
        EXPECT_EQ(box.text(), "Fatura kaydedilsin mi?");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_THAT(box.buttons(), testing::SizeIs(2));
        QTest::mouseClick(&button(dialog, "No"), Qt::LeftButton);
    });
    EXPECT_EQ(run(R"(WScript.Echo MsgBox("Fatura kaydedilsin mi?", vbYesNo + vbQuestion, "Faturalar") = vbNo)"),
              "True\n");
}

TEST(MessageDialogs, TakeEnterAndEscapeAsAPersonPressesThem) {
    struct Case {
        const char* call;
        Qt::Key key;
        const char* answer;
    };
    const Case cases[] = {
        {R"(MsgBox("Kaydedildi"))", Qt::Key_Return, "1"},
        {R"(MsgBox("Silinsin mi?", vbYesNoCancel + vbDefaultButton2))", Qt::Key_Return, "7"},
        {R"(MsgBox("Silinsin mi?", vbYesNoCancel + vbDefaultButton3))", Qt::Key_Return, "2"},
        {R"(MsgBox("Devam?", vbOKCancel + vbCritical))", Qt::Key_Escape, "2"},
        {R"(MsgBox("Yeniden?", vbRetryCancel + vbExclamation))", Qt::Key_Return, "4"},
    };
    for (const auto& [call, key, answer] : cases) {
        whenTheDialogOpens([key](QWidget& dialog) { QTest::keyClick(&dialog, key); });
        EXPECT_EQ(run(std::string{"WScript.Echo "} + call), std::string{answer} + '\n') << call;
    }
}

TEST(MessageDialogs, NameTheProgramWhenTheScriptGivesNoTitle) {
    whenTheDialogOpens([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), sample::library().name());
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    run(R"(MsgBox "Kaydedildi", vbInformation)");
}

TEST(InputDialogs, GiveWhatThePersonTypedOrNothingForCancel) {
    whenTheDialogOpens([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sevk");
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), "Ankara");
        field->selectAll();
        type(field, "İzmir");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(run(R"(WScript.Echo "<" & InputBox("Şehir", "Sevk", "Ankara") & ">")"), "<İzmir>\n");

    whenTheDialogOpens([](QWidget& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(run(R"(WScript.Echo "<" & InputBox("Şehir", "Sevk", "Ankara") & ">")"), "<>\n");
}

} // namespace
} // namespace talvoren
