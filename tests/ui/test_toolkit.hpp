#pragma once

#include "platform/windows/window_library.hpp"
#include "server/library.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "support/script/script_runner.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvoren::test {

/// The toolkit on the offscreen platform, started once and kept for the process, as the window library starts it for
/// the server: in the home's language and with the program's icon.
inline void startToolkit() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (QApplication::instance() != nullptr) return;
    if (windowLibrary().library == nullptr) throw std::runtime_error{"no window library: " + windowLibrary().whyNot};
}

/// Shows the window and waits until it is the active one, as the window a person works in.
inline bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

/// A key pressed in a control, and what it sets off.
inline void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QApplication::processEvents();
}

/// Presses a button of the next message box that waits for an answer, as the person would; the flag says it did. It
/// gives up after two seconds, so that a box that never came answers no later one.
inline void answerBox(QMessageBox::StandardButton button, std::shared_ptr<bool> answered, int tries) {
    QTimer::singleShot(20, [button, answered, tries] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            box->button(button)->click();
            *answered = true;
        } else if (tries > 0) {
            answerBox(button, answered, tries - 1);
        }
    });
}

inline std::shared_ptr<bool> answerNextBox(QMessageBox::StandardButton button) {
    auto answered = std::make_shared<bool>(false);
    answerBox(button, answered, 100);
    return answered;
}

/// A test of windows over a company of its own: the toolkit is started and the company's session is current.
class WindowTest : public testing::Test {
protected:
    struct Toolkit {
        Toolkit() { startToolkit(); }
    } toolkit;
    TestCompany demo;
    TestSession session{demo};
};

/// What the person does in each modal window that the script opens, in turn. An act that is left when the test ends
/// failed to find its window.
class Person {
public:
    explicit Person(std::vector<std::function<void(QWidget&)>> acts) : acts_{std::move(acts)} { look(); }
    ~Person() { EXPECT_TRUE(acts_.empty()) << "a window did not open"; }

private:
    // A timer of its own for each look, so that a look goes on while an act waits in a window it opened. A window is
    // handed over only once it is the active one: until then it has no focused control to type into, and a late
    // activation on a loaded machine would leave a key with nowhere to go.
    void look() {
        QTimer::singleShot(10, &guard_, [this] {
            auto* window = QApplication::activeModalWidget();
            if (window == nullptr || !window->isVisible() || !window->isActiveWindow() ||
                std::ranges::count(seen_, QPointer<QWidget>{window}) != 0)
                return look();
            seen_.emplace_back(window);
            auto act = acts_.front();
            acts_.erase(acts_.begin());
            if (!acts_.empty()) look();
            act(*window);
        });
    }

private:
    std::vector<std::function<void(QWidget&)>> acts_;
    std::vector<QPointer<QWidget>> seen_;
    QObject guard_;
};

inline void settle() {
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

/// The name of the control that has the focus; empty for none.
inline QString focused() {
    auto* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName() : QString{};
}

/// A control of the form by its name; raises when the form has none.
template <typename Control = QWidget>
Control& child(QWidget& form, const char* name) {
    auto* found = form.findChild<Control*>(name);
    if (found == nullptr) throw std::runtime_error{std::string{"no control "} + name};
    return *found;
}

/// The visible window of that name, made the one a person works in; raises when none has opened.
inline QWidget& workingWindow(const char* name) {
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) {
            EXPECT_TRUE(showActive(*window));
            settle();
            return *window;
        }
    throw std::runtime_error{std::string{"the window "} + name + " did not open"};
}

inline QLineEdit& field(QWidget& form, const char* name) {
    auto* found = form.findChild<QLineEdit*>(name);
    if (found == nullptr) throw std::runtime_error{std::string{"no field "} + name};
    return *found;
}

/// Types into a field, as a person who has clicked into it.
inline void type(QWidget& form, const char* name, const QString& text) {
    auto& edit = field(form, name);
    edit.setFocus(Qt::MouseFocusReason);
    settle();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

inline void click(QWidget& form, const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
}

/// What a script says whose `body` runs on the sample company's session `s` of the kernel `k`, up to its last "]".
/// `functions` come before, at the top level.
inline std::string saidInSession(const std::string& body, const std::string& functions = "") {
    ScriptRunner script{serverLibrary()};
    script.runCode(functions + R"(
Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
)" + body);
    auto said = script.output();
    return said.substr(0, said.find_last_of(']') + 1);
}

} // namespace talvoren::test
