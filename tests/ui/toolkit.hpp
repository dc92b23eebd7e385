#pragma once

#include <QApplication>
#include <cstdlib>

namespace talvoren::test {

/// The toolkit on the offscreen platform, started once for the test program.
inline void startToolkit() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (QApplication::instance() == nullptr) new QApplication(argc, argv); // lives as long as the process
}

} // namespace talvoren::test
