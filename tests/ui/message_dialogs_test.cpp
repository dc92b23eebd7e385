/*
 * Drives the message and input boxes that a script opens, and checks both what they show and what
 * they give back to the script. Each test first arms a timer with the person's part, then runs a
 * script, whose modal box holds up that run while the box's event loop keeps the timer going. The
 * timer finds the box, reads it and answers it by mouse or key, and the script's echo then proves
 * the answer. Arming has to come first, since nothing else here would close the box.
 */
#include "platform/automation/sample/basket.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "support/font_cache.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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
    // Every echo gets a newline of its own, so one echo of True comes back as "True\n" and a
    // script that echoes nothing gives an empty string.
    vbscript::ScriptHost host{
        sample::library(), {.echo = [&](const std::string& line) { echoed += line + '\n'; }, .windows = windowLibrary}};
    host.engine().execute(code, "dialogs.vbs");
    return echoed;
}

/// What the person does once the script's dialog is up.
void whenTheDialogOpens(std::function<void(QWidget&)> act) {
    // Also true when the variable was set beforehand: setenv without overwrite returns 0 and
    // leaves the old value alone.
    ASSERT_TRUE(offscreen);
    ASSERT_NE(windowLibrary().library, nullptr) << windowLibrary().whyNot;
    auto* watch = new QTimer;
    // The test is stuck inside the dialog until it closes, so the answer must come from a timer. A
    // tick that finds no visible dialog does nothing, and the next one tries again.
    QObject::connect(watch, &QTimer::timeout, [watch, act = std::move(act)] {
        if (auto* dialog = QApplication::activeModalWidget(); dialog != nullptr && dialog->isVisible()) {
            // Stopped before acting, because act may run events, and a further tick would answer
            // twice. deleteLater keeps the timer alive until this handler has returned.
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
        // The key code is 0 and the letter travels as the event's text, so a letter like İ needs
        // no key constant.
        QKeyEvent press{QEvent::KeyPress, 0, Qt::NoModifier, letter};
        QKeyEvent release{QEvent::KeyRelease, 0, Qt::NoModifier, letter};
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

/// The buttons' words, without their accelerator marks, in the order they stand.
std::vector<std::string> buttonTexts(QWidget& dialog) {
    std::vector<std::string> texts;
    // Hidden buttons are left out, and callers compare the words without regard to order.
    for (auto* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->isVisible()) texts.push_back(candidate->text().remove('&').toStdString());
    return texts;
}

/// The program's own icon, which every window shows, rather than the toolkit's.
void expectTheProgramsIcon(const QWidget& window) {
    const auto icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Equal cache keys mean both icons share one set of data; the pixels below then tie that icon
    // to the program's resource.
    EXPECT_EQ(icon.cacheKey(), QApplication::windowIcon().cacheKey());
    const auto ours = QImage{":/talvoren/talvoren.png"}.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(icon.pixmap(ours.size()).toImage().convertToFormat(ours.format()), ours);
}

TEST(MessageDialogs, ShowTheScriptsQuestionAndAnswerWithTheButtonClicked) {
    whenTheDialogOpens([](QWidget& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.windowTitle(), "Faturalar");
        EXPECT_EQ(box.text(), "Fatura kaydedilsin mi?");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_THAT(buttonTexts(dialog), testing::UnorderedElementsAre("Evet", "Hayır"));
        expectTheProgramsIcon(dialog);
        QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(run(R"(WScript.Echo MsgBox("Fatura kaydedilsin mi?", vbYesNo + vbQuestion, "Faturalar") = vbNo)"),
              "True\n");
}

TEST(MessageDialogs, TakeEnterAndEscapeAsAPersonPressesThem) {
    struct Case {
        const char* call;
        Qt::Key key;
        const char* answer;
        std::vector<std::string> buttons; // in the person's language
    };
    // The answers are VBScript's button numbers: vbOK 1, vbCancel 2, vbRetry 4, vbIgnore 5, vbNo
    // 7. With vbDefaultButton2, Enter on Yes, No, Cancel takes No and gives 7; with
    // vbDefaultButton3 it gives 2. Without such a flag Enter takes the first button, so the retry
    // case gives 4.
    const Case cases[] = {
        {R"(MsgBox("Kaydedildi"))", Qt::Key_Return, "1", {"Tamam"}},
        {R"(MsgBox("Silinsin mi?", vbYesNoCancel + vbDefaultButton2))",
         Qt::Key_Return,
         "7",
         {"Evet", "Hayır", "İptal"}},
        {R"(MsgBox("Silinsin mi?", vbYesNoCancel + vbDefaultButton3))",
         Qt::Key_Return,
         "2",
         {"Evet", "Hayır", "İptal"}},
        {R"(MsgBox("Devam?", vbOKCancel + vbCritical))", Qt::Key_Escape, "2", {"Tamam", "İptal"}},
        {R"(MsgBox("Yeniden?", vbRetryCancel + vbExclamation))", Qt::Key_Return, "4", {"Yeniden Dene", "İptal"}},
        {R"(MsgBox("Sürdürülsün mü?", vbAbortRetryIgnore + vbDefaultButton3))",
         Qt::Key_Return,
         "5",
         {"İptal Et", "Yeniden Dene", "Yoksay"}},
    };
    for (const auto& [call, key, answer, buttons] : cases) {
        // Holding buttons by reference is sound because run below returns before the loop moves to
        // the next case.
        whenTheDialogOpens([key, &buttons, call](QWidget& dialog) {
            EXPECT_THAT(buttonTexts(dialog), testing::UnorderedElementsAreArray(buttons)) << call;
            QTest::keyClick(&dialog, key);
        });
        EXPECT_EQ(run(std::string{"WScript.Echo "} + call), std::string{answer} + '\n') << call;
    }
}

TEST(MessageDialogs, NameTheProgramWhenTheScriptGivesNoTitle) {
    whenTheDialogOpens([](QWidget& dialog) {
        // The expected title is read from the same library that run hands to the host.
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
        EXPECT_THAT(buttonTexts(dialog), testing::UnorderedElementsAre("Tamam", "İptal"));
        expectTheProgramsIcon(dialog);
        // With the default selected, the first letter typed replaces it, so no part of "Ankara" is
        // left in the answer.
        field->selectAll();
        type(field, "İzmir");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(run(R"(WScript.Echo "<" & InputBox("Şehir", "Sevk", "Ankara") & ">")"), "<İzmir>\n");

    // Cancelling gives an empty string and not the default "Ankara"; the angle brackets make that
    // visible as "<>".
    whenTheDialogOpens([](QWidget& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(run(R"(WScript.Echo "<" & InputBox("Şehir", "Sevk", "Ankara") & ">")"), "<>\n");
}

} // namespace
} // namespace talvoren
