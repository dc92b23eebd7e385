/*
 * Checks what scripts and forms can ask of the desktop: messages to windows, opening documents and
 * reading text aloud. The window and document tests run VBScript through the server library, so a
 * call passes from script to kernel object to toolkit and back as a result or an error text. The
 * speech tests call the form functions directly. The toolkit has to be started before a widget is
 * made, and the document test changes the PATH of the whole process, which it must put back.
 */
#include "core/services/speech.hpp"
#include "core/services/window_host.hpp"
#include "platform/base/errors.hpp"
#include "platform/windows/window_library.hpp"
#include "server/library.hpp"
#include "support/script/script_runner.hpp"
#include "ui/desktop/speech.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextToSpeech>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <thread>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A window of the forms that answers every message with the sum of its parameters.
class Adder final : public QWidget {
public:
    // Message ids in the order they arrived, whether sent or posted, so the tests can check both
    // delivery and order.
    std::vector<std::int32_t> heard;

protected:
    bool event(QEvent* event) override {
        auto* message = ui::windowMessageIn(event);
        // Events that carry no window message go to the base class, otherwise the widget would
        // stop painting, taking focus and so on.
        if (message == nullptr) return QWidget::event(event);
        heard.push_back(static_cast<std::int32_t>(message->message().id));
        // The sum proves that both parameters got through and that the answer came back: 3 and 4
        // give 7 in the script below.
        message->answer(message->message().wParam + message->message().lParam);
        return true;
    }
};

TEST(Desktop, ScriptsOfTheServerReachOnlyLivingWindowsOfTheFormsByTheirHandles) {
    test::startToolkit();
    test::TestCompany company;
    Adder adder;
    auto* gone = new QWidget;
    // The handle has to be taken while the window lives. After the delete it is a number that once
    // was valid, which is a different case from 0 or from H + 100000.
    const auto goneHandle = ui::handleOf(gone);
    delete gone;

    ScriptRunner script{serverLibrary()};
    script.add("H", static_cast<std::int32_t>(ui::handleOf(&adder)));
    script.add("Gone", static_cast<std::int32_t>(goneHandle));
    script.runCode(R"(
Set k = CreateObject("TalvorenX.Kernel")
Set w = k.yeniKavrinCore(k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)).Win32
Assert.Equal w.SendMessage(H, 2000, 3, 4), 7
Assert.IsTrue w.PostMessage(H, 2001, 5, 6)
w.ProcessMessages
Assert.Fails "w.SendMessage Gone, 2000, 0, 0", Gone & " numaralı bir pencere yok"
Assert.Fails "w.PostMessage Gone, 2000, 0, 0", "numaralı bir pencere yok"
Assert.Fails "w.SendMessage 0, 2000, 0, 0", "0 numaralı bir pencere yok"
Assert.Fails "w.SendMessage H + 100000, 2000, 0, 0", "numaralı bir pencere yok"
Assert.Fails "w.SendMessage -1, 2000, 0, 0", "Range check error"
)");
    EXPECT_THAT(adder.heard, ElementsAre(2000, 2001)) << "the posted one after ProcessMessages";

    // The windows and their handles belong to the toolkit's thread.
    auto& windows = *windowLibrary().library;
    std::string refused;
    // The failure is caught inside the thread because an exception that leaves a thread function
    // ends the process. The join comes before refused is read, so the two threads never touch the
    // string at once.
    std::thread{[&] {
        try {
            windows.sendMessage({ui::handleOf(&adder), 2000, 0, 0});
        } catch (const std::exception& failure) {
            refused = failure.what();
        }
    }}.join();
    EXPECT_THAT(refused, HasSubstr("iş parçacığından"));
    // Still the two messages from the script: the refused call did not reach the window.
    EXPECT_THAT(adder.heard, testing::SizeIs(2));
}

TEST(Desktop, ScriptsOpenDocumentsWithTheDesktopsProgramForThem) {
    test::startToolkit();
    test::TestCompany company;
    const auto folder = std::filesystem::temp_directory_path() / ("desktop_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto opened = folder / "opened.txt";
    const auto launcher = folder / "xdg-open";
    // The launcher writes each argument on a line of its own, so a path split at its blank would
    // show as two lines. Streaming a path puts it in quotes, which the shell accepts after the
    // redirection.
    std::ofstream{launcher} << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " << opened << "\n";
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    // The desktop's opener.
    const std::string path = std::getenv("PATH");
    // The folder goes in front, so its xdg-open is found before one the machine may have.
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

    ScriptRunner script{serverLibrary()};
    script.add("Path", (folder / "fatura 1.pdf").string());
    script.runCode(R"(
Set k = CreateObject("TalvorenX.Kernel")
k.yeniKavrinCore(k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)).Win32.OpenDocument Path
)");
    // The launcher runs as a process of its own, so its output is waited for, at most 100 times 50
    // ms, or five seconds, with the event loop running meanwhile.
    for (int waited = 0; waited < 100 && !std::filesystem::exists(opened); ++waited) QTest::qWait(50);
    std::ifstream said{opened};
    std::string line;
    std::getline(said, line);
    // The program gets a file URL, not the bare path: the blank in "fatura 1.pdf" arrives as %20.
    EXPECT_EQ(line, QUrl::fromLocalFile(QString::fromStdString((folder / "fatura 1.pdf").string()))
                        .toString(QUrl::FullyEncoded)
                        .toStdString())
        << "one argument, however the path is written";

    std::filesystem::remove(launcher);
    // PATH now holds just the folder whose launcher was removed, so no xdg-open can be found. The
    // script still uses k and Path from the first run.
    setenv("PATH", folder.c_str(), 1);
    script.runCode(
        R"(Assert.Fails "k.yeniKavrinCore(k.yeniSirket(vtMSSQL, ""DEMO"", ""sa"", """", ""ADMIN"", ""open-sesame"", 0)).Win32.OpenDocument Path", "Belge açılamadı: " & Path & vbCrLf & "bu masaüstünde xdg-open yok")");
    // Put back before the folder goes, since later tests in this process use the same PATH.
    setenv("PATH", path.c_str(), 1);
    std::filesystem::remove_all(folder);
}

TEST(Desktop, FormsReadAloudOnlyWhereTheSessionAndTheProgramAskForIt) {
    const FormSession speaking{.speech = true, .speechSwitch = true};
    EXPECT_TRUE(ui::speaksAloud(speaking));
    // Each switch is turned off alone, through a pointer to member, to show that both are needed.
    for (auto quiet : {&FormSession::speech, &FormSession::speechSwitch}) {
        auto session = speaking;
        session.*quiet = false;
        EXPECT_FALSE(ui::speaksAloud(session));
    }
    // Either of these set to 2 silences the form although both switches are on.
    for (auto other : {&FormSession::culture, &FormSession::language}) {
        auto session = speaking;
        session.*other = 2;
        EXPECT_FALSE(ui::speaksAloud(session));
    }

    test::startToolkit();
    QLineEdit edit{"Merhaba"};
    QComboBox combo;
    combo.addItem("Nakit");
    QCheckBox box{"&KDV dahil"};
    EXPECT_EQ(ui::spokenText(&edit), "Merhaba");
    EXPECT_EQ(ui::spokenText(&combo), "Nakit");
    // The ampersand marks the shortcut letter and is not part of what is read.
    EXPECT_EQ(ui::spokenText(&box), "KDV dahil");
    EXPECT_EQ(ui::spokenText(nullptr), "");
}

TEST(Desktop, SpeechSaysWhyItCannotBeHeard) {
    test::startToolkit();
    test::TestCompany demo;
    test::TestSession session{demo};
    // A form whose program was not started to speak consumes Ctrl+S and says nothing.
    session->Seslendirme = true;
    ui::TKavForm form{sessionWindowHost(), nullptr, ui::WithModule{}};
    QLineEdit edit{"Merhaba", &form};
    ASSERT_TRUE(test::showActive(form));
    edit.setFocus();
    test::press(&edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form.findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(edit.text(), "Merhaba");

    // Blank text returns before an engine is looked for, so this holds on machines without one
    // too.
    EXPECT_NO_THROW(ui::speakAloud("  ")) << "nothing to say";
    session->Seslendirme = false;
    EXPECT_NO_THROW(Seslendir("Merhaba")) << "the setting is off";
    session->Seslendirme = true;
    // The checks below need a machine without an engine. Those above have already counted by the
    // time the test is skipped.
    if (!QTextToSpeech::availableEngines().isEmpty()) GTEST_SKIP() << "this machine has a speech engine";
    EXPECT_THAT([] { ui::speakAloud("Merhaba"); },
                testing::ThrowsMessage<ui::EKavrinWarning>(HasSubstr("konuşma motoru kurulu değil")));
    // Through Seslendir the same failure arrives as the server's warning type, with a DLLName line
    // naming the library it came from.
    EXPECT_THAT([] { Seslendir("Merhaba"); }, testing::ThrowsMessage<EKavrinWarning>(testing::AllOf(
                                                  HasSubstr("Metin seslendirilemiyor: bu makinede konuşma motoru"),
                                                  HasSubstr("DLLName=libtalvoren-ui.so"))));
}

} // namespace
} // namespace talvoren
