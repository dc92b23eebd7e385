/*
 * Runs the two stock summary reports from their pre-query windows and compares the printed rows
 * with figures worked out from the sample movements. A test calls open() first, since control()
 * and click() act on the window it stores; run() then presses the start button, waits for the
 * report window and returns its rows as numbered text. The pre-query window stays open after a
 * run, so a test can change an option and run again.
 */
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "reports/objects/stock_movement_form.hpp"
#include "reports/objects/stock_summary_form.hpp"
#include "sample_stock_movements.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

namespace talvoren {
namespace {

using test::press;
using test::settle;

class StockSummaryWindow : public test::WindowTest {
protected:
    StockSummaryWindow() {
        // The movements go in after the sample company, and Proje is set before open() creates a
        // form.
        demo.addSample();
        demo.execute(sampleStockMovements);
        user->Proje = true;
    }
    ~StockSummaryWindow() override {
        // The windows are gathered before the first delete, and as QPointers: if deleting one
        // takes another with it, that pointer turns null and its delete does nothing. This body
        // runs before the members are destroyed, so the company and session outlive the windows.
        std::vector<QPointer<QWidget>> windows;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "OnSorguForm" || qobject_cast<ui::TBasisRaporForm*>(window) != nullptr)
                windows.emplace_back(window);
        for (auto& window : windows) delete window.data();
    }

    template <class Form>
    QWidget& open() {
        auto form = std::make_shared<Form>();
        form->FormCreate();
        EXPECT_TRUE(OnSorguFormuAc(form));
        // Raises when no such window is visible, so window_ is not left pointing at an earlier
        // one.
        window_ = &test::workingWindow("OnSorguForm");
        return *window_;
    }

    template <typename Control = QWidget>
    Control& control(const char* name) {
        return test::child<Control>(*window_, name);
    }
    /// A check box stretches over its row: it is clicked on its box, as a person does.
    void click(const char* name) {
        auto& button = control<QAbstractButton>(name);
        const bool box = qobject_cast<QCheckBox*>(&button) != nullptr;
        // QTest takes a null point as the centre of the widget, which on a stretched check box can
        // lie beyond the part that reacts.
        QTest::mouseClick(&button, Qt::LeftButton, {}, box ? QPoint{8, button.height() / 2} : QPoint{});
        settle();
    }

    /// The start button, and the rows of the report window it opened once its worker is done, numbered.
    std::vector<std::string> run() {
        // Report windows of earlier runs may still be open; only one missing from this list counts
        // as the new report.
        std::vector<QWidget*> before;
        for (auto* window : QApplication::topLevelWidgets()) before.push_back(window);
        click("RaporBtn1");
        ui::TBasisRaporForm* report = nullptr;
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<ui::TBasisRaporForm*>(window);
                shown != nullptr && std::ranges::find(before, window) == before.end())
                report = shown;
        if (report == nullptr) return {};
        // The report's tool bar shows once the report is complete.
        auto* tools = report->findChild<QToolBar*>("tbRapor");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                report->refresh();
                return tools != nullptr && !tools->isHidden();
            },
            10000));
        settle();
        report->refresh();
        std::vector<std::string> rows;
        auto& model = *report->RaporBook().model();
        // Reads at most 60 rows and the first five columns. Trailing empty cells are cut and blank
        // rows skipped, but the number is the row's place in the sheet: index 1 with four filled
        // cells gives "2: Stok kodu|K001|Stok Adı|Çelik çaydanlık".
        for (int row = 0; row < std::min(model.rowCount(), 60); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < 5; ++column)
                cells.push_back(model.index(row, column).data().toString().toStdString());
            while (!cells.empty() && cells.back().empty()) cells.pop_back();
            if (!cells.empty()) rows.push_back(fmt::format("{}: {}", row + 1, fmt::join(cells, "|")));
        }
        return rows;
    }

    // Hides the base class's demo. It must stay above user, which is built on it and has to be
    // destroyed first.
    test::TestCompany demo;
    test::TestSession user{demo};
    QPointer<QWidget> window_;
};

TEST_F(StockSummaryWindow, TheMonthlySummarysPageChoosesTypesAndProjectsAndRunsIntoItsWindow) {
    open<Tstaylikicmal>();
    EXPECT_EQ(user->GetProgramNo(), Tstaylikicmal::ProgramNo) << "the active form's program";
    auto& pages = control<QTabWidget>("PageControl");
    EXPECT_EQ(pages.currentWidget()->objectName(), "Genel");
    EXPECT_EQ(control<QLineEdit>("yil").text().toStdString(), "2026");
    auto& last = control<QComboBox>("Tip__2");
    EXPECT_EQ(last.count(), 13);
    EXPECT_EQ(last.currentText().toStdString(), "M-Zayı İade");
    EXPECT_EQ(control<QComboBox>("htip__1").currentText().toStdString(), " ");

    // Summary mode takes the break by project away, and gives it back unchecked.
    auto& byProject = control<QCheckBox>("chkproje");
    EXPECT_TRUE(byProject.isVisible());
    click("chkproje");
    click("icmal");
    EXPECT_FALSE(byProject.isVisible());
    click("icmal");
    EXPECT_TRUE(byProject.isVisible());
    EXPECT_FALSE(byProject.isChecked());

    // The sales are the J types, which the excluded range leaves out: chosen by keys, J is three above M.
    auto& excluded = control<QComboBox>("htip__1");
    excluded.setFocus();
    // From the blank entry, ten steps down reach the tenth type, J. With both ends on J the range
    // excludes that type alone.
    for (int step = 0; step < 10; ++step) press(&excluded, Qt::Key_Down);
    auto& excludedTo = control<QComboBox>("htip__2");
    excludedTo.setFocus();
    for (int step = 0; step < 10; ++step) press(&excludedTo, Qt::Key_Down);
    EXPECT_EQ(excludedTo.currentText().toStdString(), "J- Açık Fatura");

    // K001: January's transfer, March's return, purchase and cost movement; K002: March's purchase and April's
    // invoice (I) and other sale (D).
    const auto rows = run();
    // The row numbers pin each line to its place although the matcher ignores order. K001's total
    // is January plus March: 10 + 21 = 31 pieces and 500 + 1,340 = 1,840.
    EXPECT_THAT(
        rows, testing::IsSupersetOf({"2: Stok kodu|K001|Stok Adı|Çelik çaydanlık", "5: Ocak|10,000|500,00|0,000|0,00",
                                     "6: Şubat|0,000|0,00|0,000|0,00", "7: Mart|21,000|1.340,00|0,000|0,00",
                                     "17: Toplam|31,000|1.840,00|0,000|0,00", "32: Nisan|0,000|0,00|50,000|1.224,00"}));
    EXPECT_EQ(control<QComboBox>("htip__2").currentText().toStdString(), "J- Açık Fatura") << "kept for the next run";
}

TEST_F(StockSummaryWindow, TheMovementSummaryStartsInOneBlockOfAllItems) {
    open<TstokHareketicmali>();
    EXPECT_EQ(user->GetProgramNo(), TstokHareketicmali::ProgramNo);
    auto& pages = control<QTabWidget>("PageControl");
    EXPECT_EQ(pages.currentWidget()->objectName(), "GenelTSheet");
    EXPECT_TRUE(control<QCheckBox>("icmal").isChecked());
    const auto rows = run();
    // With a single block, both total rows carry the same figures.
    EXPECT_THAT(rows, testing::IsSupersetOf({"4: Hareket Türü|Giriş Miktarı|Giriş Tutarı|Çıkış Miktarı|Çıkış Tutarı",
                                             "12: H- İrsaliye|140,000|2.640,00|0,000|0,00",
                                             "18: Toplam|151,000|3.280,00|62,000|2.464,00",
                                             "19: Toplam|151,000|3.280,00|62,000|2.464,00"}));

    click("icmal");
    const auto items = run();
    // The balances per item agree with the single block above: 151 in less 62 out is 89, which is
    // 19 + 70.
    EXPECT_THAT(items, testing::IsSupersetOf({"2: Stok kodu|K001|Stok Adı|Çelik çaydanlık", "20: Bakiye|19,000|AD",
                                              "44: Bakiye|70,000|AD"}));
}

} // namespace
} // namespace talvoren
