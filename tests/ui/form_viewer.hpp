#pragma once

// What the files of form_viewer share: each shows the screens of its own names.

#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <optional>
#include <string_view>

namespace talvoren {

/// The main form keeps Escape for its cards, and a window that no window manager activated has no focus to give
/// them: here Escape anywhere ends the viewer.
class EscapeCloses final : public QObject {
public:
    explicit EscapeCloses(QWidget& window) : window_{window} { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        window_.close();
        return true;
    }

private:
    QWidget& window_;
};

std::optional<int> showBarcodeScreen(std::string_view name, int argc, char** argv);
std::optional<int> showStockCardPageScreen(std::string_view name, int argc, char** argv);

// Over the sample company and its session, once the toolkit runs; none for a name that is not the file's own.
std::optional<int> showLedgerScreen(std::string_view name, QApplication& application, const test::TestSession& session);
std::optional<int> showStockCardScreen(std::string_view name, QApplication& application);
std::optional<int> showReportScreen(std::string_view name, QApplication& application, test::TestCompany& demo);
/// The account screens, and otherwise the account's card inside the module main form.
int showAccountScreen(std::string_view name, QApplication& application);

/// A picture of a record, a blue-green sweep, stored as a bitmap of its kind (TABLOTIPI) and code.
void storePicture(int kind, const char* code);

} // namespace talvoren
