#pragma once

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/ports.hpp"
#include "suite/built_in_libraries.hpp"
#include "talvoren.h"
#include "ui/controls/picture_panel.hpp"
#include "ui/reports/serial_balance_form.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace talvoren {
namespace {

using testing::ElementsAre;

/// Closes the cards that a test left open, so that the next one works in its own.
inline void closeCards() {
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "StokPageForm" && window->isVisible()) window->close();
    test::settle();
}

/// The sample company's items, of which K002 has a box of twelve and a pack of six among its further units.
class StockCardForm : public test::WindowTest {
protected:
    StockCardForm() {
        demo.addSample();
        demo.execute("INSERT INTO TBLSTBIRIM (TIP, KOD, OLCUBIRIMI, ACIKLAMA, PAY, PAYDA) VALUES "
                     "('S', 'K002', 'KL', 'Koli', 1, 12), ('S', 'K002', 'PK', 'Paket', 1, 6)");
    }
    ~StockCardForm() override { closeCards(); }

    /// Opens the card through the host's export, on the code or on a new card.
    QWidget& open(const char* code = "") {
        std::int32_t opened = 0;
        EXPECT_EQ(SabitKartAc(12, code, &opened), TALVOREN_OK) << talvoren_last_error();
        EXPECT_TRUE(opened);
        return test::workingWindow("StokPageForm");
    }
    std::string count(const std::string& table, const std::string& code, const char* column = "STOK_KODU") {
        return demo.row("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = '" + code + "'");
    }
};

inline void leaveWithTab() {
    test::press(QApplication::focusWidget(), Qt::Key_Tab);
    test::settle();
}

inline void press(int key) {
    test::press(QApplication::focusWidget(), key);
    test::settle();
}

/// Types a code into the card's code field and leaves it.
inline void goTo(QWidget& form, const char* code) {
    test::type(form, "STOK_KODUDB", code);
    leaveWithTab();
}

/// Clicks the tab of the card's page.
inline void showPage(QWidget& form, const char* name) {
    auto& pages = test::child<QTabWidget>(form, "StokMasPageKontrol");
    const int index = pages.indexOf(form.findChild<QWidget*>(name));
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(index).center());
    test::settle();
}

/// Types a unit into one of the units page's unit boxes.
inline void typeUnit(QWidget& form, const char* name, const char* unit) {
    auto* edit = test::child<QComboBox>(form, name).lineEdit();
    edit->setFocus(Qt::MouseFocusReason);
    test::settle();
    edit->selectAll();
    QTest::keyClicks(edit, unit);
}

/// Types into the field that has the focus and leaves it with Tab.
inline void enter(const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << test::focused().toStdString();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    leaveWithTab();
}

/// Copies the card of the source into the code shown on a new card.
inline void copyFrom(QWidget& form, const char* code, const char* source) {
    goTo(form, code);
    form.findChild<QAction*>("StokKartKopyalama1")->trigger();
    test::settle();
    QTest::keyClicks(QApplication::focusWidget(), source);
    leaveWithTab();
}

/// Clicks a lookup button of the card and chooses, in its window, the first row whose key begins with the text; the
/// window's title is kept.
inline std::string lookUp(QWidget& form, const char* button, const char* search) {
    std::string title;
    const test::Person person{{[&title, search](QWidget& window) {
        test::settle();
        title = window.windowTitle().toStdString();
        test::type(window, "edAra", search);
        press(Qt::Key_Return);
    }}};
    QTest::mouseClick(form.findChild<QAbstractButton*>(button), Qt::LeftButton);
    // As the desktop does when the lookup's window closes.
    EXPECT_TRUE(test::showActive(form));
    test::settle();
    return title;
}

/// F2 in the field that has the focus, and the same choice in the lookup it opens; Escape when the text is "x".
inline std::string pressF2(QWidget& form, const char* search) {
    std::string title;
    const test::Person person{{[&title, search](QWidget& window) {
        test::settle();
        title = window.windowTitle().toStdString();
        if (std::string_view{search} == "x") return press(Qt::Key_Escape);
        test::type(window, "edAra", search);
        press(Qt::Key_Return);
    }}};
    press(Qt::Key_F2);
    EXPECT_TRUE(test::showActive(form));
    test::settle();
    return title;
}

} // namespace
} // namespace talvoren
