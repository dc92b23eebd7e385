#pragma once

#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/sql/dialect.hpp"
#include "finance/collections/cashier_window.hpp"
#include "finance/collections/currency_dialog.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_time.hpp"
#include "root/objects/error_collector.hpp"
#include "server/library.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "support/script/script_runner.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/test_toolkit.hpp"
#include "ui/windows/server_windows.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using test::click;
using test::field;
using test::focused;
using test::Person;
using test::settle;
using test::type;

inline void tab(QWidget& form) {
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form, Qt::Key_Tab);
    settle();
}

inline QString gridCell(QWidget& form, int column, int row) {
    return form.findChild<ui::TStrGrid*>("xgTahsilat")->Cells(column, row);
}

/// Tabs on until the row is stored as row `row` of the grid.
inline void tabUntilStored(QWidget& form, int row) {
    for (int step = 0; step < 12; ++step) {
        tab(form);
        if (!gridCell(form, 1, row).isEmpty()) return;
    }
    ADD_FAILURE() << "row " << row << " was not stored; the focus is on " << focused().toStdString();
}

inline QString label(QWidget& form, const char* name) {
    return form.findChild<QLabel*>(name)->text();
}

class CollectionWindows : public testing::Test {
protected:
    CollectionWindows() {
        test::startToolkit();
        company.addSample();
        // Cash sales are collected on the spot, through the customer's account; a bank takes cards in one instalment.
        company.execute(
            "UPDATE TBLSFATUPRM SET HIZLITAHSILAT = 'E', KAPALIFATURACARI = 'E'\n"
            "INSERT INTO TBLKRTSOZMAS (SOZKOD, BANKAKAVHESKODU, ACIKLAMA) VALUES ('K3', 'BNK01', 'Tek çekim')\n"
            "INSERT INTO TBLKRTSOZTRA (KRTSOZMASINCKEYNO, TAKSITBAS, TAKSITBIT, VADEATLAMA) VALUES (1, 0, 1, 0)");
    }

    /// A closed sale of 10 of K001 at 100 with 20 % VAT, 1200, saved from a script: the error it raised, or "".
    std::string saveSale(const std::string& number, const std::string& beforeSaving = "") {
        ScriptRunner script{serverLibrary()};
        script.runCode(R"(
Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
)" + beforeSaving + R"(
Set f = k.yeniFatura(s, ftSFat)
f.Ust.CariKod = "M001"
f.Ust.FATIRS_NO = ")" + number +
                       R"("
f.Ust.TIPI = ft_Kapali
f.Ust.KDV_DAHILMI = False
With f.kalemYeni("K001")
    .STra_GCMIK = 10
    .STra_BF = 100
End With
On Error Resume Next
f.kayitYeni
WScript.Echo Err.Description
)");
        auto said = script.output();
        while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
        return said;
    }

    std::vector<std::string> collections() {
        return company.rows("SELECT SOZKODU, TAKSITSAY, TUTAR, KRTSOZMASINCKEYNO, KRTSOZTRAINCKEYNO, CARIDOVTIP, "
                            "CARIDOVTUTAR, IIF(UPDATE_KODU IS NULL, 'posted', 'open') FROM TAHSILAT ORDER BY INCKEYNO");
    }

    test::TestCompany company;
    FixedClock clock{DateTime::of(2026, 6, 1)};
};

} // namespace
} // namespace talvoren
