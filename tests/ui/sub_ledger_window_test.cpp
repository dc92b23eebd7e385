#include "core/reporting/report_thread.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "support/company/quarter_ledger.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/test_toolkit.hpp"
#include "ui/windows/serial_test_form.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace talvoren {
namespace {

using test::press;
using test::settle;
using testing::ElementsAre;

/// The head office of a company that keeps its branches' books apart, with the chart's levels 3-2-3 fixed.
class SubLedgerWindow : public test::WindowTest {
protected:
    SubLedgerWindow() {
        demo.addSample();
        demo.execute(test::quarterLedger);
        user->MerkezSubeMi = true;
        user->vouchersByBranch = true;
        auto& levels = user->MuhRec;
        levels.HesapSeviyeSabit = true;
        levels.HesapSeviyeSayisi = 3;
        levels.SeviyeUzunlugu(1) = 3;
        levels.SeviyeUzunlugu(2) = 2;
        levels.SeviyeUzunlugu(3) = 3;
    }
    ~SubLedgerWindow() override {
        std::vector<QPointer<QWidget>> windows;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "OnSorguForm" || qobject_cast<ui::TBasisRaporForm*>(window) != nullptr)
                windows.emplace_back(window);
        for (auto& window : windows) delete window.data();
    }

    QWidget& open(const std::string& account) {
        EXPECT_TRUE(MuavinOnSorguAc(account));
        window_ = &test::workingWindow("OnSorguForm");
        return *window_;
    }

    template <typename Control = QWidget>
    Control& control(const char* name) {
        return test::child<Control>(*window_, name);
    }
    std::string text(const char* edit) { return control<QLineEdit>(edit).text().toStdString(); }
    QString page() { return control<QTabWidget>("PageControl").currentWidget()->objectName(); }
    void click(const char* name) {
        QTest::mouseClick(&control<QAbstractButton>(name), Qt::LeftButton);
        settle();
    }
    /// Types into the edit as a person does, over what it held.
    void type(const char* edit, const QString& typed) {
        auto& into = control<QLineEdit>(edit);
        into.setFocus();
        settle();
        into.selectAll();
        QTest::keyClicks(&into, typed);
    }
    /// The control that the form gave the focus to after a lookup window, which it gets when the form is active.
    QString focusedAfterLookup() {
        settle();
        auto* focus = window_->window()->focusWidget();
        return focus != nullptr ? focus->objectName() : QString{};
    }
    void leave() {
        press(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }

    /// The start button, and the rows of the report window it opened once the worker is done.
    std::vector<std::string> run() {
        std::vector<QWidget*> before;
        for (auto* window : QApplication::topLevelWidgets()) before.push_back(window);
        click("RaporBtn1");
        ui::TBasisRaporForm* report = nullptr;
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<ui::TBasisRaporForm*>(window);
                shown != nullptr && std::ranges::find(before, window) == before.end())
                report = shown;
        if (report == nullptr) return {};
        // The status bar tells when the run is over.
        auto* status = report->findChild<QStatusBar*>("RaporStatus");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                report->refresh();
                return status != nullptr && status->currentMessage().startsWith("Rapor tamamlandı  -  Geçen süre ");
            },
            10000));
        settle();
        report->refresh();
        std::vector<std::string> rows;
        auto& model = *report->RaporBook().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells.push_back(model.index(row, column).data().toString().toStdString());
            while (!cells.empty() && cells.back().empty()) cells.pop_back();
            if (cells.empty() && row + 1 < model.rowCount() && model.index(row + 1, 0).data().toString().isEmpty() &&
                model.index(row + 1, 3).data().toString().isEmpty())
                break;
            rows.push_back(fmt::format("{}", fmt::join(cells, "|")));
        }
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }

    test::TestCompany demo;
    test::TestSession user{demo};
    QPointer<QWidget> window_;
};

TEST_F(SubLedgerWindow, AMonthOfOneAccountTypedIntoThePagesRunsIntoTheReportWindow) {
    open("");
    auto& pages = control<QTabWidget>("PageControl");
    EXPECT_EQ(page(), "TabSheet1");
    EXPECT_EQ(pages.tabText(0).toStdString(), "Ön Sorgulama-1");
    EXPECT_EQ(pages.tabText(1).toStdString(), "Ön Sorgulama-2");
    for (const char* hidden : {"KisitTabSheet", "SiralamaTabSheet"})
        EXPECT_FALSE(pages.isTabVisible(pages.indexOf(&control(hidden)))) << hidden;
    EXPECT_TRUE(control<QCheckBox>("aykirilma").isChecked());
    EXPECT_TRUE(control<QCheckBox>("CBSubeDahil").isVisible()) << "a head office that keeps its branches apart";
    EXPECT_FALSE(control<QCheckBox>("CBSubeDahil").isChecked());
    EXPECT_EQ(control<QCheckBox>("CBSubeDahil").text().toStdString(), "Şubeler Dahil Mi");

    // Leaving the first code formats it by the levels and copies an existing account to the second; an unknown one
    // keeps the focus and copies nothing.
    type("hesKodu__1", "12001009");
    leave();
    EXPECT_EQ(text("hesKodu__1"), "120-01-009");
    EXPECT_EQ(test::focused(), "hesKodu__1");
    EXPECT_EQ(text("heskodu__2"), "");
    type("hesKodu__1", "12001001");
    leave();
    EXPECT_EQ(text("hesKodu__1"), "120-01-001");
    EXPECT_EQ(text("heskodu__2"), "120-01-001");
    EXPECT_EQ(test::focused(), "heskodu__2");

    type("trh__1", "01032026");
    type("Trh__2", "31032026");
    EXPECT_EQ(text("trh__1"), "01.03.2026");
    click("TutarBakiye");

    // 1,200 brought forward from February; March's invoice 2,400 and collection 1,500 leave 2,100. The other branch's
    // 999 and April's invoice are not there.
    const auto title = "Hesap Kodu|||Hesap Adı|Devir Borç|Devir Alacak|Bakiye";
    const auto headings = "Tarih|Fiş No|Sıra No|Açıklama|Borç Tutarı|Alacak Tutarı|Tutar Bakiye";
    EXPECT_THAT(run(), ElementsAre(title, "120-01-001|||Yurt İçi Alıcılar|1.200,00|0,00|1.200,00", headings,
                                   "05.03.2026|0000003|1|Fatura F-2|2.400,00|0,00|3.600,00",
                                   "10.03.2026|0000004|2|Tahsilat M001|0,00|1.500,00|2.100,00",
                                   "|||Ara Toplam|2.400,00|1.500,00", "|||Toplam|3.600,00|1.500,00",
                                   "|||Bakiye|2.100,00|0,00", "||||3.600,00|1.500,00"));

    // With the branches the other branch's line comes in: 3,600 + 999 = 4,599 before the collection, 3,099 after.
    click("CBSubeDahil");
    const auto branches = run();
    ASSERT_GE(branches.size(), 7U);
    EXPECT_EQ(branches[5], "20.03.2026|0000005|1|Başka şube|999,00|0,00|3.099,00");
    EXPECT_EQ(branches.back(), "||||4.599,00|1.500,00");
    EXPECT_EQ(text("trh__1"), "01.03.2026") << "the form stays for the next run";
}

TEST_F(SubLedgerWindow, TheCurrencyChoiceAndABadDateMoveAsTheFormsRulesSay) {
    open("120-01-001");
    EXPECT_EQ(text("hesKodu__1"), "120-01-001");
    EXPECT_EQ(text("heskodu__2"), "120-01-001");
    click("SadeceTL");
    control<QTabWidget>("PageControl").setCurrentIndex(1);
    settle();
    auto& currency = control<ui::TRadioGroup>("DovizYazilsin");
    EXPECT_FALSE(currency.isEnabled());
    EXPECT_EQ(currency.ItemIndex(), 2);
    EXPECT_FALSE(control("dovizTipi").isVisible());
    control<QTabWidget>("PageControl").setCurrentIndex(0);
    click("SadeceTL");
    control<QTabWidget>("PageControl").setCurrentIndex(1);
    settle();
    EXPECT_TRUE(currency.isEnabled());
    click("DovizYazilsin_0");
    EXPECT_TRUE(control("dovizTipi").isVisible()) << "the operation currency asks for its number";
    EXPECT_TRUE(control("DOVREH").isVisible());

    // A date that does not read: its page comes forward with the focus on it, and no report starts.
    control<QTabWidget>("PageControl").setCurrentIndex(0);
    type("trh__1", "31022026");
    control<QTabWidget>("PageControl").setCurrentIndex(1);
    settle();
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(page(), "TabSheet1");
    EXPECT_EQ(test::focused(), "trh__1");
}

TEST_F(SubLedgerWindow, TheLookupsPutTheChosenCodeIntoTheirEditsAndAGivenUpOneLeavesItAsItWas) {
    demo.execute("UPDATE TBLMUHAPRM SET REF = 'E'");
    demo.execute("INSERT INTO TBLMUHAREF (SUBE_KODU, ISLETME_KODU, GRUP_KOD, GRUP_ISIM) VALUES "
                 "(-1, -1, 'R1', 'Satış'), (-1, -1, 'R2', 'Tahsilat')");
    open("");
    /// What the person does in the lookup window: a search by the start of the key, or a row by the keys.
    const auto search = [](const QString& start) {
        return [start](QWidget& window) {
            settle();
            auto& edit = test::child<QLineEdit>(window, "edAra");
            edit.setFocus();
            QTest::keyClicks(&edit, start);
            settle();
            press(QApplication::focusWidget(), Qt::Key_Return);
        };
    };
    {
        const test::Person person{{search("600-01-001")}};
        click("Reh_Muh1");
    }
    EXPECT_EQ(text("hesKodu__1"), "600-01-001");
    EXPECT_EQ(focusedAfterLookup(), "hesKodu__1");
    {
        // Given up: the excluded range stays empty.
        const test::Person person{{[](QWidget&) {
            settle();
            press(QApplication::focusWidget(), Qt::Key_Escape);
        }}};
        click("Reh_Muh3");
    }
    EXPECT_EQ(text("hsHAric__1"), "");
    {
        const test::Person person{{search("100-01-001")}};
        click("Reh_Muh4");
    }
    EXPECT_EQ(text("hsHAric__2"), "100-01-001");
    // The reference codes: the second row by the arrow key.
    {
        const test::Person person{{[](QWidget&) {
            settle();
            press(QApplication::focusWidget(), Qt::Key_Down);
            press(QApplication::focusWidget(), Qt::Key_Return);
        }}};
        click("Reh_Ref2");
    }
    EXPECT_EQ(text("grup__2"), "R2");
    EXPECT_EQ(focusedAfterLookup(), "grup__2");
}

} // namespace
} // namespace talvoren
