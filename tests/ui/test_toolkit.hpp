#pragma once

#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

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
