#pragma once

#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace talvoren::test {

/// The toolkit on the offscreen platform, started once and kept for the process.
inline void startToolkit() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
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

} // namespace talvoren::test
