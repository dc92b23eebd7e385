/*
 * Prepares a company, a session and the account rules for tests of the account card, with helpers
 * that find the open card and move its focus. The tests type into Qt's focus widget and then
 * compare database rows as text.
 */
#pragma once

#include "core/data/transaction.hpp"
#include "integration/services/chart.hpp"
#include "platform/db/connection.hpp"
#include "reports/accounting/account_card.hpp"
#include "suite/libraries/workflow_paths.hpp"
#include "talvoren.h"
#include "ui/reports/scope_panel.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>

namespace talvoren {
// A namespace of its own, so that each test file that includes it has the same fixture.
namespace account_card_tests {

using testing::ElementsAre;
using AnswerKind = AccountCodeAnswer::Outcome;

/// The sample chart (100, 100-01, 100-01-001, ...) with the levels 3-2-3 fixed, at head office 0 of plant 1. A second
/// company DEMO2 stands beside it on the same server.
class AccountCardTest : public testing::Test {
protected:
    // The members are already built when this body runs. DEMO2 is a copy of DEMO's database file
    // plus a row in the company table.
    AccountCardTest() {
        test::startToolkit();
        const auto data = demo.home() / "data";
        std::filesystem::copy_file(data / "DEMO.db", data / "DEMO2.db");
        demo.execute("INSERT INTO KAVRIN..SIRKETLER30 (SIRKET, SIRKETYILI) VALUES ('DEMO2', 2026)");
        demo.execute("UPDATE TBLMUHAPRM SET DIGER = 'E', BASLIK1 = 'Bütçe'");
        auto& levels = session->MuhRec;
        levels.HesapSeviyeSabit = true;
        levels.HesapSeviyeSayisi = 3;
        // With these lengths the digits 10001002 that a test types become the code 100-01-002.
        levels.SeviyeUzunlugu(1) = 3;
        levels.SeviyeUzunlugu(2) = 2;
        levels.SeviyeUzunlugu(3) = 3;
        session->DovizliMuhasebe = 'I';
        session->VeriTabaniAdi = "DEMO";
    }

    // Gives the row as one text with "|" between the columns, plant and branch last. Tests compare
    // the whole text, so the column order is part of their expectations.
    std::string account(const std::string& code) {
        return demo.row("SELECT AGM, HS_ADI, HS_GRKOD, HS_BLKZ, CALIS_TIP, CALIS_BAG, HESAPLAMATURU, DOVIZ_TIPI, "
                        "UPDATE_KODU, ISLETME_KODU, SUBE_KODU FROM TBLMUPLAN WHERE HESAP_KODU = '" +
                        code + "'");
    }

    // The order matters: the session is built from the company and destroyed before it.
    test::TestCompany demo;
    test::TestSession session{demo};
    LedgerAccountCard card{nullptr};
};

// Null when no card is visible; a hidden one does not count.
inline QWidget* openCard() {
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "MuhHesapForm" && window->isVisible()) return window;
    return nullptr;
}

inline QString focused() {
    auto* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName() : QString{};
}

// Some widget must have the focus.
inline void leaveWithTab() {
    test::press(QApplication::focusWidget(), Qt::Key_Tab);
    test::settle();
}

} // namespace account_card_tests
} // namespace talvoren
