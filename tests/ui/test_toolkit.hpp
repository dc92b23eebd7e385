#pragma once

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

} // namespace talvoren::test
