/*
 * Checks how a failure becomes text and a window, and how the script editor on a form treats its
 * keys. A failure travels from a key in the editor through a hook that throws to the exception
 * display, which picks the exception window or a plain message box according to the session and to
 * whether a display is installed. The host is shared by the whole process, so each test must leave
 * it, and the display, as it found them. Windows opened by failures belong to no test and are
 * deleted by the fixture.
 */
#include "core/services/window_host.hpp"
#include "platform/windows/grid_dataset.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/exceptions/exception_display.hpp"
#include "ui/exceptions/script_editor.hpp"
#include "ui/forms/exception_event.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forwarding_host.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace talvoren {
namespace {

using test::startToolkit;
using testing::ElementsAre;
using testing::HasSubstr;

/// The session's host, with the files that failures name given by the test.
class FilesHost final : public test::ForwardingHost {
public:
    // Without a session the display gets a default FormSession, which leads it to the standard
    // box.
    FormSession session() const override { return withSession ? real_.session() : FormSession{}; }
    ProgramFile ownFile() const override { return own; }
    std::string libraryVersion(const std::string& library) const override {
        // One exact path has a version. For others the text is empty, as for a file that carries
        // none.
        return library == R"(C:\Kavrin\kvmail.dll)" ? "5.0.1.2" : "";
    }

    ProgramFile own{"LIBTALVOREN.SO", "1.4.0.0"};
    bool withSession = true;
};

/// The exception display of the process keeps the host it was first given.
FilesHost& filesHost() {
    // Static, because the display goes on using its first host in later tests; one owned by a test
    // would be gone by then.
    static FilesHost host;
    return host;
}

/// A failure of a sibling library, as the server raises it again.
std::exception_ptr libraryFailure() {
    try {
        try {
            throw std::runtime_error{"SMTP 550"};
        } catch (...) {
            // The last line names the library the failure came from, and the nested exception
            // keeps the cause, which the details show later.
            std::throw_with_nested(std::runtime_error{"Posta gönderilemedi  \r\nDLLName=C:\\Kavrin\\kvmail.dll"});
        }
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

template <typename Call>
auto withFailure(std::exception_ptr failure, Call&& call) {
    // Rethrowing hands over the exception object itself, with its nested cause. A copy made as a
    // plain std::exception would lose both the text and the cause.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& raised) {
        return call(raised);
    }
}

/// A form that counts its record commands, with an editor on it.
class ScriptCard final : public ui::TKavForm {
public:
    // The base class is built first, so the editor member can take the form as its owner and be
    // prepared here.
    explicit ScriptCard(WindowHost& host) : TKavForm{host, nullptr, ui::WithModule{5, 12}} {
        editor.setObjectName("kvcDizayn");
        editor.Prepare();
        editor.setGeometry(4, 4, 300, 200);
        resize(320, 220);
    }

    std::vector<ui::RecordCommand> commands;
    ui::TKVCEXP editor{*this};

protected:
    std::optional<std::int32_t> windowMessage(const ui::WindowMessage& message) override {
        // Record commands are noted and answered with 0 and do not reach the base class, so no
        // record is touched. Other messages take their normal way.
        if (message.id != ui::Msg::recordCommand) return TKavForm::windowMessage(message);
        commands.push_back(static_cast<ui::RecordCommand>(message.wParam));
        return 0;
    }
};

class Exceptions : public testing::Test {
protected:
    Exceptions() { startToolkit(); }
    ~Exceptions() override {
        // The display goes first, so that no failure opens a new window while the old ones are
        // deleted. The loop runs over a list returned by value, which deleting does not disturb.
        ui::removeExceptionDisplay();
        for (auto* window : QApplication::topLevelWidgets())
            if (qobject_cast<ui::TKavExceptionForm*>(window) != nullptr ||
                qobject_cast<QMessageBox*>(window) != nullptr)
                delete window;
        // The host outlives the fixture, so changes a test made to it would show up in the next
        // one.
        host.own = {"LIBTALVOREN.SO", "1.4.0.0"};
        host.withSession = true;
    }

    Ports withScripts() const {
        // Called while the session member is being initialised, before host is bound, so it must
        // not use members of the fixture.
        auto ports = builtInLibraries();
        ports.plug<WindowScriptsPort>(std::make_shared<FormScripts>());
        return ports;
    }

    void show(QWidget& form) {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <typename Window>
    static Window* shown() {
        // Returns the first visible window of that type, or null, which tests also use to show
        // that a window did not appear.
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<Window*>(window); found != nullptr && found->isVisible()) return found;
        return nullptr;
    }

    test::TestCompany demo;
    test::TestSession session{demo, withScripts()};
    FilesHost& host = filesHost();
};

TEST_F(Exceptions, NameTheFileAFailureCameFromAndShowNothingForAnAbort) {
    ui::TKavExpEngine engine{host};
    // Blanks at both ends go and the single line feed becomes CR LF. The file lines follow after
    // an empty line.
    EXPECT_EQ(engine.messageOf(std::runtime_error{" Stok bulunamadı\nSatır 2  "}),
              "Stok bulunamadı\r\nSatır 2\r\n\r\nFile Name=LIBTALVOREN.SO\r\nFile Ver=1.4.0.0");
    // The DLLName line is taken out of the message and turned into the file lines: the name
    // without its folder and in capitals, the version as the host gives it.
    EXPECT_EQ(withFailure(libraryFailure(), [&](const std::exception& failure) { return engine.messageOf(failure); }),
              "Posta gönderilemedi\r\n\r\nFile Name=KVMAIL.DLL\r\nFile Ver=5.0.1.2");
    // Only a failure raised again for a sibling library names one.
    EXPECT_EQ(engine.messageOf(std::runtime_error{"Yok\r\nDLLName=x.dll"}),
              "Yok\r\nDLLName=x.dll\r\n\r\nFile Name=LIBTALVOREN.SO\r\nFile Ver=1.4.0.0");
    // This text stands for an abort the person chose, so there is no message at all, which is not
    // the same as an empty one.
    EXPECT_EQ(engine.messageOf(std::runtime_error{"Operation aborted"}), std::nullopt);

    host.own.version.clear();
    // With no version known, the File Ver line is left out altogether.
    EXPECT_EQ(ui::TKavExpEngine{host}.messageOf(std::runtime_error{"Yok"}), "Yok\r\n\r\nFile Name=LIBTALVOREN.SO");
}

TEST_F(Exceptions, AreShownInTheExceptionWindowWhileAMainFormHasSetTheDisplay) {
    ScriptCard form{host};
    // F4 in the editor calls this hook, so the exception is thrown inside an event handler, as a
    // real one would be.
    form.hooks().calculator = [](ui::TBasisKavForm&) { std::rethrow_exception(libraryFailure()); };
    ui::installExceptionDisplay(host);
    show(form);
    QTest::keyClick(&form.editor, Qt::Key_F4);

    auto* window = shown<ui::TKavExceptionForm>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->message(), "Posta gönderilemedi");
    // The window opens with the message alone; the button brings out the rest.
    EXPECT_FALSE(window->detailsShown());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->findChild<QPushButton*>("btnDetay")->click();
    EXPECT_TRUE(window->detailsShown());
    const auto details = window->details().split('\n');
    // Only the first two lines have a fixed place; the others are looked for anywhere in the
    // details. Source is the form, and Cause the nested exception.
    EXPECT_THAT(details.mid(0, 2), ElementsAre("File Name=KVMAIL.DLL", "File Ver=5.0.1.2"));
    EXPECT_TRUE(details.contains("Source=(TKavForm)"));
    EXPECT_TRUE(details.contains("Cause=SMTP 550"));
    EXPECT_TRUE(details.contains("Class=runtime_error")) << details.join('|').toStdString();
    EXPECT_TRUE(ui::applicationExceptionEvent());

    QPointer<QWidget> alive = window;
    QTest::keyClick(window->findChild<QPushButton*>("btnTamam"), Qt::Key_Escape);
    // Escape closes the window, which is then deleted later through a posted event. Sending those
    // events here makes the deletion happen now, and the QPointer turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(alive, nullptr);

    // With the main form gone, and without a session, failures are shown as before.
    ui::removeExceptionDisplay();
    // The form needs to be active again before the key can reach its editor.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form.editor, Qt::Key_F4);
    ASSERT_NE(shown<QMessageBox>(), nullptr);
    // The text comes through as it was raised, with the DLLName line that the exception window had
    // taken out.
    EXPECT_THAT(shown<QMessageBox>()->text().toStdString(), HasSubstr("DLLName="));
}

TEST_F(Exceptions, WithoutASessionAreShownInTheStandardBox) {
    host.withSession = false;
    ui::TKavExpEngine engine{host};
    engine.IstisnaGoster(nullptr, std::runtime_error{"Bağlantı yok"});
    ASSERT_NE(shown<QMessageBox>(), nullptr);
    EXPECT_EQ(shown<QMessageBox>()->text(), "Bağlantı yok\r\n\r\nFile Name=LIBTALVOREN.SO\r\nFile Ver=1.4.0.0");
    EXPECT_EQ(shown<ui::TKavExceptionForm>(), nullptr);
}

TEST_F(Exceptions, EditorFindsAgainWithF3AndLeavesTheOtherKeysToItsForm) {
    session->EnterIleIlerle = true;
    ScriptCard form{host};
    show(form);
    auto& editor = form.editor;
    EXPECT_EQ(editor.Captions().split('\n').size(), 54);
    EXPECT_EQ(editor.Captions().split('\n').front().toStdString(), host.messageText(-1923, -1));
    EXPECT_THAT(editor.namedObjects(), ElementsAre("KavrinCore"));

    editor.setFocus();
    QTest::keyClicks(&editor, "Dim a");
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Tab);
    QTest::keyClicks(&editor, "Dim b");
    QTest::keyClick(&editor, Qt::Key_F5);
    // With this setting on, Return and Tab still go into the text and the focus stays, while F5
    // passes to the form as a post command.
    EXPECT_EQ(editor.toPlainText(), "Dim a\n\tDim b");
    EXPECT_TRUE(editor.hasFocus());
    EXPECT_THAT(form.commands, ElementsAre(ui::RecordCommand::post));

    auto cursor = editor.textCursor();
    cursor.setPosition(0);
    // The selected word, Dim, is what F3 looks for. The text is "Dim a", a line break, a tab and
    // "Dim b", so the second Dim starts at 5 + 1 + 1 = 7.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QTest::keyClick(&editor, Qt::Key_F3);
    EXPECT_EQ(editor.textCursor().selectionStart(), 7);
    QTest::keyClick(&editor, Qt::Key_F3); // round to the first again
    EXPECT_EQ(editor.textCursor().selectionStart(), 0);
    // Backwards from the first match, the search goes round the start of the text to the last one.
    QTest::keyClick(&editor, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(editor.textCursor().selectionStart(), 7);
    EXPECT_EQ(editor.textCursor().selectedText(), "Dim");
}

} // namespace
} // namespace talvoren
