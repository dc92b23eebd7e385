/*
 * Drives the report window with mouse clicks, key presses and answered dialogs over a sample
 * database, and compares the sheet's stored cells with what the window displays. A test gives a
 * form and a query worker to RaporuCalistir, then looks for the visible window among the
 * application's top-level widgets. The worker reads records on its own and passes each row to the
 * form through SyncCall, so rows arrive while the test waits and lets events run. Dialogs opened
 * by a command are answered by a Person that is set up before the command is triggered. The later
 * tests cover withheld rights, a window closed in the middle of a run, a window that closes itself
 * and a run with no window at all.
 */
#include "core/data/query.hpp"
#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"
#include "reports/extension/extension_library.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "server/built_in_ports.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/temporary_folder.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QWheelEvent>

namespace talvoren {
namespace {

/// The accounts of the sample, one row for each record of the query, written through the form's thread.
class AccountList final : public TRaporThread {
public:
    AccountList(TBasisRaporForm& form, SqlText query) : TRaporThread{form}, form_{form}, query_{std::move(query)} {}
    // Stops here and not in a base destructor: by then query_ and row_ would be destroyed while
    // Calistir might still be using them.
    ~AccountList() override { Stop(); }

private:
    // Puts the headings in row 1, where row_ starts, and moves row_ on, so the first record lands
    // in row 2.
    void Hazirlik() override {
        const char* headings[] = {"Kod", "Unvan", "İl", "Risk"};
        // Sheet columns count from 1 and the array from 0, hence column - 1.
        for (int column = 1; column <= 4; ++column) form_.HucreYaz(headings[column - 1], 0, row_, column);
        form_.SonrakiSatir(row_);
    }

    void Calistir() override {
        TXQuery query;
        // Cancellation is looked at once for each record, so a stopped run ends between two rows
        // and never inside one.
        for (query.OpenSQL(query_); !query.Eof() && !IsCancelled(); query.MoveNext()) {
            // The record is copied out of the query first, so the call below touches the sheet
            // alone and leaves the query to this thread.
            std::vector<Variant> values;
            for (int field = 0; field < query.FieldCount(); ++field) values.push_back(query.Fields(field).AsVariant());
            // The lambda holds values by reference, so the call has to be over before this turn of
            // the loop ends. A false result ends the run early.
            if (!SyncCall([&] { write(values); })) return;
        }
    }

    // Whatever the query, its fourth field is taken as the risk and written with 1 as second
    // argument where the others get 0. A query given to this worker should therefore keep its
    // number in fourth place, as the long one further down does with its constant 1.
    void write(const std::vector<Variant>& values) {
        for (int column = 1; column <= static_cast<int>(values.size()); ++column)
            form_.HucreYaz(values[column - 1], column == 4 ? 1 : 0, row_, column);
        form_.SonrakiSatir(row_);
    }

    // A reference only: the form must outlive the worker.
    TBasisRaporForm& form_;
    SqlText query_;
    // The row that is written next. Hazirlik and write both move it on through SonrakiSatir.
    int row_ = 1;
};

// The columns stand in the order of the worker's headings. The sorting by code lets the tests name
// cells: M001 is in row 2 and the account from Bursa in row 6.
constexpr char accounts[] = "SELECT CARI_KOD, CARI_ISIM, CARI_IL, RISK_SINIRI FROM TBLCASABIT ORDER BY CARI_KOD";

/// The sample company in a session whose report sheets have their dialogs.
class ReportWindow : public testing::Test {
protected:
    // The server's own libraries: find, replace, "Format Cells" and the extension library as a person gets them.
    static Ports withDialogs() { return *builtInPorts(); }

    // Members are built before this body runs, so the company is there to take the sample.
    ReportWindow() { demo.addSample(); }
    ~ReportWindow() override {
        // A window that a failed test left open must not be taken for the next test's.
        for (auto* window : QApplication::topLevelWidgets())
            if (qobject_cast<ui::TBasisRaporForm*>(window) != nullptr) window->close();
        // Closed windows delete themselves in a later turn of the event loop. Letting it run here
        // gives them that turn while session and demo still exist, as members are destroyed after
        // this body.
        test::settle();
    }

    /// Runs the accounts into a new sheet form and gives its window once the report is complete.
    ui::TBasisRaporForm* runAccounts(const std::shared_ptr<TBasisRaporForm>& form) {
        // Set before the run, because the window takes its title from it.
        form->Caption = "Cari Listesi";
        // The result is null in every run of these tests, so it cannot serve to reach the window;
        // reportWindow looks for that.
        EXPECT_EQ(RaporuCalistir(form, std::make_unique<AccountList>(*form, accounts)), nullptr);
        auto* window = reportWindow();
        if (window == nullptr) return nullptr;
        EXPECT_TRUE(test::showActive(*window));
        // Waiting this way keeps events running, which the worker needs to get its rows into the
        // sheet. A blocking wait would hold both up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->Finished; }, 10000));
        test::settle();
        window->refresh();
        return window;
    }

    // Takes the first visible report window it meets, so a test should have only one open at a
    // time. Null means that none is shown, which the run without a display counts on.
    static ui::TBasisRaporForm* reportWindow() {
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<ui::TBasisRaporForm*>(window); report != nullptr && report->isVisible())
                return report;
        return nullptr;
    }

    // The text as the view displays it, which can differ from the stored value once a number
    // format applies. Sheet cells count from 1 and the model from 0: cell (2, 4) is index (1, 3).
    static std::string shown(ui::TBasisRaporForm& window, int row, int column) {
        return window.RaporBook().model()->index(row - 1, column - 1).data().toString().toStdString();
    }

    // Throws for an unknown name, so that the test fails with that name in its message and not on
    // a null pointer.
    static QAction& action(QWidget& window, const char* name) {
        auto* found = window.findChild<QAction*>(name);
        if (found == nullptr) throw std::runtime_error{std::string{"no action "} + name};
        return *found;
    }

    /// A click on the cell, with Shift held to stretch the selection to it.
    static void clickCell(ui::TBasisRaporForm& window, int row, int column, Qt::KeyboardModifiers keys = {}) {
        // The rectangle of a cell is in the viewport's coordinates, so the click goes to the
        // viewport and not to the table. The cell has to be scrolled into view for the click to
        // reach it.
        auto& table = window.RaporBook().table();
        const auto index = table.model()->index(row - 1, column - 1);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, keys, table.visualRect(index).center());
        test::settle();
    }

    // Declared first because members are built in order of declaration: the toolkit must run
    // before the company and the session are made.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    // Built from demo, so it has to stay below it.
    test::TestSession session{demo, withDialogs()};
    test::TemporaryFolder folder;
};

TEST_F(ReportWindow, AWorkerFillsTheShownSheetAndTheMenusOpenWhenTheReportIsComplete) {
    // Set before the form is made; the mail command is expected to be visible further down.
    session->EPostaVar = true;
    auto form = std::make_shared<TRaporForm>();
    auto* window = runAccounts(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "RaporForm");
    EXPECT_EQ(window->windowTitle(), "Cari Listesi");

    // The sheet shows the query's rows as they are in the database, under the heading.
    const auto rows = demo.rows(accounts);
    // An assertion that stops the test, since the loop below reads rows[0] to rows[4] for sheet
    // rows 2 to 6.
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(shown(*window, 1, 2), "Unvan");
    for (int row = 2; row <= 6; ++row) {
        // The first three columns are compared as displayed, the risk as the stored number, so
        // that number formatting plays no part in the comparison.
        auto texts = fmt::format("{}|{}|{}|{}", shown(*window, row, 1), shown(*window, row, 2), shown(*window, row, 3),
                                 form->RaporBook.NumberRC(row, 4));
        EXPECT_EQ(texts, rows[row - 2]);
    }
    EXPECT_EQ(shown(*window, 2, 4), "100000");
    // Row 7 is the first below the heading and five accounts, so nothing was written past the last
    // record.
    EXPECT_EQ(shown(*window, 7, 1), "");

    // Complete and shown only: the options and the tool bar are there, the form drew the person's attention once.
    EXPECT_TRUE(window->findChild<QMenu*>("mnRapSec")->menuAction()->isEnabled());
    EXPECT_TRUE(window->findChild<QToolBar*>("tbRapor")->isVisible());
    EXPECT_TRUE(action(*window, "mnEPosta").isVisible());
    EXPECT_FALSE(action(*window, "mnOzelSakla").isEnabled()) << "no report id, no own layouts";
    EXPECT_EQ(window->flashes(), 1);

    // The tool bar's buttons: the mail form over this sheet, and the chart of its table in the preview.
    auto& bar = *window->findChild<QToolBar*>("tbRapor");
    {
        // Stands ready before the click, because the dialog opens during it. The block ends this
        // Person before the next one is made for the chart.
        const test::Person person{{[&](QWidget& mail) {
            EXPECT_EQ(mail.objectName(), "frmEPosta");
            EXPECT_EQ(mail.findChild<QWidget*>("Baslik")->property("text").toString(), "Cari Listesi");
            test::click(mail, "btnIptal");
        }}};
        QTest::mouseClick(bar.widgetForAction(&action(*window, "tbEPosta")), Qt::LeftButton);
    }
    {
        const test::Person person{{[&](QWidget& chart) {
            EXPECT_EQ(chart.objectName(), "frmPrintPreview");
            QTest::mouseClick(chart.findChild<QPushButton*>("CloseBut"), Qt::LeftButton);
        }}};
        QTest::mouseClick(bar.widgetForAction(&action(*window, "tbPrepGraph")), Qt::LeftButton);
    }
    window->close();
}

TEST_F(ReportWindow, KeysAndMenusWorkOnTheSheetAsAPersonUsesThem) {
    auto form = std::make_shared<TRaporForm>();
    // A guarded pointer, since the window deletes itself after closing; the end of the test sees
    // it turn null.
    QPointer<ui::TBasisRaporForm> window = runAccounts(form);
    ASSERT_NE(window, nullptr);
    auto& table = window->RaporBook().table();
    table.setFocus();

    // Ctrl+C gives the selected cells to the desktop; Ctrl+V at another cell brings them back, formats and all.
    clickCell(*window, 2, 1);
    clickCell(*window, 2, 2, Qt::ShiftModifier);
    test::press(&table, Qt::Key_C, Qt::ControlModifier);
    // Cells of a row are parted by a tab and the row ends with a carriage return and a line feed.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "M001\tÇınar Gıda Ltd. Şti.\r\n");
    clickCell(*window, 10, 1);
    test::press(&table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->RaporBook.TextRC(10, 1), "M001");
    EXPECT_EQ(form->RaporBook.TextRC(10, 2), "Çınar Gıda Ltd. Şti.");
    EXPECT_EQ(shown(*window, 10, 2), "Çınar Gıda Ltd. Şti.");
    // Ctrl+X takes them away again.
    clickCell(*window, 10, 2, Qt::ShiftModifier);
    test::press(&table, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form->RaporBook.TextRC(10, 1), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "M001\tÇınar Gıda Ltd. Şti.\r\n");

    // A notch of the wheel down moves the top row by 12.
    const auto centre = QPointF{table.viewport()->rect().center()};
    // Qt counts 120 units for one notch of a common wheel, and a negative value turns it towards
    // the user. From row 1 the view goes to 1 + 12 = 13.
    QWheelEvent wheel{
        centre, table.viewport()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
        false};
    QApplication::sendEvent(table.viewport(), &wheel);
    EXPECT_EQ(form->RaporBook.TopRow(), 13);
    EXPECT_EQ(window->RaporBook().TopRow(), 13);
    // Back to the top, since the clicks that follow need cells near row 1 to be in view.
    window->RaporBook().SetTopRow(1);

    // Freezing at C3 keeps two rows and two columns in view; the item is checked until it unfreezes.
    clickCell(*window, 3, 3);
    action(*window, "mnDondur").trigger();
    EXPECT_EQ(form->RaporBook.FrozenRows(), 2);
    EXPECT_EQ(form->RaporBook.FrozenCols(), 2);
    EXPECT_TRUE(action(*window, "mnDondur").isChecked());
    // The same command again takes the freeze away.
    action(*window, "mnDondur").trigger();
    EXPECT_EQ(form->RaporBook.FrozenRows(), 0);
    EXPECT_FALSE(action(*window, "mnDondur").isChecked());

    // Find goes to the cell; replace changes every text cell that holds the text.
    {
        const test::Person person{{[&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Bul");
            EXPECT_FALSE(dialog.findChild<QLineEdit*>("YeniDeger")->isVisible());
            test::type(dialog, "Aranan", "bursa");
            test::click(dialog, "SonrakiBtn");
            // The search for "bursa" stops at "Bursa", so case does not matter. The sheet says row
            // 6 and the view's index row 5, the same cell counted from 1 and from 0.
            EXPECT_EQ(form->RaporBook.Row(), 6);
            EXPECT_EQ(form->RaporBook.Col(), 3);
            EXPECT_EQ(window->RaporBook().table().currentIndex().row(), 5);
            dialog.findChild<QCheckBox*>("HucreninTamami")->setChecked(true);
            test::type(dialog, "Aranan", "Ank");
            test::click(dialog, "SonrakiBtn");
            EXPECT_EQ(dialog.findChild<QLabel*>("Sonuc")->text(), "\"Ank\" bulunamadı.");
            test::click(dialog, "KapatBtn");
        }}};
        action(*window, "mnBul").trigger();
    }
    {
        const test::Person person{{[&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Değiştir");
            test::type(dialog, "Aranan", "Ltd.");
            test::type(dialog, "YeniDeger", "Limited");
            test::click(dialog, "TumunuBtn");
            // One cell only: the copy pasted into row 10 held the same text, but it was cut
            // before. Had it stayed, the count would be 2.
            EXPECT_EQ(dialog.findChild<QLabel*>("Sonuc")->text(), "1 hücre değiştirildi.");
            test::click(dialog, "KapatBtn");
        }}};
        action(*window, "mnDegistir").trigger();
    }
    EXPECT_EQ(form->RaporBook.TextRC(2, 2), "Çınar Gıda Limited Şti.");
    EXPECT_EQ(shown(*window, 2, 2), "Çınar Gıda Limited Şti.");

    // "Format Cells" comes up in front of the report; what the person changed goes over the selection alone.
    clickCell(*window, 2, 4);
    // Selects D2 and D3. D4 stays outside and shows below that neither the bold font nor the
    // number format spread.
    clickCell(*window, 3, 4, Qt::ShiftModifier);
    {
        const test::Person person{{[&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Format Cells");
            // Activation comes from the window system after the dialog is shown, so it is waited
            // for before the active window is compared.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, 2000));
            EXPECT_EQ(QApplication::activeWindow(), &dialog);
            dialog.findChild<QComboBox*>("NumberFormat")->setCurrentText("#,##0.00");
            QTest::mouseClick(dialog.findChild<QCheckBox*>("FontBold"), Qt::LeftButton);
            test::click(dialog, "OKBtn");
        }}};
        action(*window, "mnHucreBic").trigger();
    }
    EXPECT_TRUE(form->RaporBook.CellFormatRC(2, 4).font.bold);
    EXPECT_TRUE(form->RaporBook.CellFormatRC(3, 4).font.bold);
    EXPECT_FALSE(form->RaporBook.CellFormatRC(4, 4).font.bold);
    EXPECT_EQ(shown(*window, 2, 4), "100.000,00") << "the separators of the home's locale";
    EXPECT_EQ(shown(*window, 4, 4), "0");

    // Saved through the menu as Excel, and read back.
    const auto file = folder.path() / "cariler.xls";
    {
        const test::Person person{{[&](QWidget& dialog) {
            auto& chooser = *qobject_cast<QFileDialog*>(&dialog);
            EXPECT_THAT(chooser.nameFilters(), testing::ElementsAre("Metin Dosyası (*.txt)", "Excel Dosyası (*.xls)",
                                                                    "Rapor Sayfası (*.vts)", "HTML (*.html)"));
            chooser.selectNameFilter("Excel Dosyası (*.xls)");
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            name->setText(QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Return);
        }}};
        action(*window, "mnKaydet").trigger();
    }
    // A fresh workbook, so what is checked below can only have come from the file.
    sheets::Workbook back;
    back.Read(file, sheets::SheetFile::Excel);
    EXPECT_EQ(back.TextRC(2, 2), "Çınar Gıda Limited Şti.");
    EXPECT_EQ(back.TextRC(6, 3), "Bursa");
    // The cell displays its number with separators and decimals, yet 50000 comes back as a number:
    // the value was saved and not its display text.
    EXPECT_EQ(back.NumberRC(3, 4), 50000);

    // The preview shows the sheet's page and closes back to the report.
    {
        const test::Person person{{[&](QWidget& preview) {
            EXPECT_EQ(preview.objectName(), "frmPrintPreview");
            QTest::mouseClick(preview.findChild<QPushButton*>("CloseBut"), Qt::LeftButton);
        }}};
        action(*window, "mnOnIzle").trigger();
    }
    ASSERT_FALSE(window.isNull());
    window->close();
    // Without this turn of the event loop the window would be closed but not yet deleted.
    test::settle();
    EXPECT_TRUE(window.isNull()) << "the window frees itself";
}

TEST_F(ReportWindow, ALockedReportHidesItsCommandsAndRefusesTheClipboardKeys) {
    // The record has to be in the table before KullaniciHaklariniYukle reads the rights of user 7
    // below.
    demo.execute("INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, "
                 "SILME) VALUES (0, 7, 4, 1, 'E', 'E', 'H', 'H')");
    session->AdminMi = false;
    session->KullaniciNo = 7;
    ASSERT_TRUE(KullaniciHaklariniYukle(7));
    auto form = std::make_shared<TRaporForm>();
    form->SetProgramKodu(4, 9);
    form->ProgramNumber = 2;
    // With an id set, the hidden layout commands cannot be put down to a missing one, which in the
    // first test disables mnOzelSakla.
    form->ReportUniqueID = "CARILISTE";
    auto* window = runAccounts(form);
    ASSERT_NE(window, nullptr);
    for (const char* hidden : {"mnOzelSakla", "mnOzelOku", "mnTaslakAyar", "tbOzelSakla", "tbSep1", "mnSayfaDuzeni",
                               "tbSayfaDuzeni", "mnHucreBic", "tbHucreBicim", "mnDegistir", "tbDegistir"})
        EXPECT_FALSE(action(*window, hidden).isVisible()) << hidden;
    EXPECT_TRUE(action(*window, "mnBul").isVisible());

    // A known text to start from: a copy that went through would replace it with "M001", and a
    // paste that went through would write it over cell (2, 1).
    QApplication::clipboard()->setText("önceki");
    auto& table = window->RaporBook().table();
    table.setFocus();
    clickCell(*window, 2, 1);
    test::press(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "önceki");
    test::press(&table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->RaporBook.TextRC(2, 1), "M001");
    window->close();
}

TEST_F(ReportWindow, ClosingTheWindowMidRunStopsTheWorkerWithNothingLeftRunning) {
    auto form = std::make_shared<TRaporForm>();
    form->ReportTextFileName = (folder.path() / "yarim").string();
    // Five tables of five accounts joined without a condition give 5 x 5 x 5 x 5 x 5 = 3125
    // records, enough for the window to be closed while the worker is still reading.
    auto worker = std::make_unique<AccountList>(
        *form, "SELECT A.CARI_KOD, B.CARI_ISIM, C.CARI_IL, 1 FROM TBLCASABIT A, TBLCASABIT B, TBLCASABIT C, "
               "TBLCASABIT D, TBLCASABIT E");
    // Taken before the pointer is moved away. It is good only while the form keeps its worker, so
    // it must not be used after form.reset() below.
    auto& run = *worker;
    ASSERT_EQ(RaporuCalistir(form, std::move(worker)), nullptr);
    QPointer<ui::TBasisRaporForm> window = reportWindow();
    ASSERT_NE(window, nullptr);
    // Waits for some rows, so that the run is known to be under way when the window closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->RaporBook.LastRow() >= 10; }, 10000));
    EXPECT_TRUE(run.Running());

    window->close();
    // Checked with no events run in between: close itself has to wait for the worker's end.
    EXPECT_TRUE(run.Ended());
    EXPECT_TRUE(form->Closing());
    EXPECT_FALSE(form->Finished);
    // One heading and 3125 records would be the complete sheet; fewer rows prove that the run was
    // cut short.
    EXPECT_LT(form->RaporBook.LastRow(), 1 + 3125);
    test::settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "yarim.TXT"));
    // The window held the form; with the last holder it goes, and its worker with it.
    form.reset();
    EXPECT_EQ(runningReportThreads().Count(), 0U);
}

TEST_F(ReportWindow, AFormThatCountsItsPagesClosesItsWindowWhenComplete) {
    // A plain viewer: no sheet commands of its own.
    auto form = std::make_shared<TBasisRaporForm>();
    form->PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    form->Caption = "Cari Listesi";
    // Started directly and not through runAccounts, which goes on using the window after the
    // report is complete; this one closes itself at that point.
    ASSERT_EQ(RaporuCalistir(form, std::make_unique<AccountList>(*form, accounts)), nullptr);
    QPointer<ui::TBasisRaporForm> window = reportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "BasisRaporForm");
    EXPECT_EQ(window->findChild<QMenu*>("mnDosya"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    EXPECT_TRUE(form->Finished);
    EXPECT_TRUE(form->Closing());
    // The test still holds the form, so its sheet can be read after the window is gone.
    EXPECT_EQ(form->RaporBook.TextRC(6, 3), "Bursa");
}

TEST_F(ReportWindow, WithoutADisplayTheFormRunsToItsEndOnTheCallersThread) {
    // Must be set before the run, which then opens no window and returns only when the report is
    // complete. That is why Finished is checked without waiting.
    session->KavrinAppEnv = 1;
    auto form = std::make_shared<TRaporForm>();
    EXPECT_EQ(RaporuCalistir(form, std::make_unique<AccountList>(*form, accounts)), nullptr);
    EXPECT_EQ(reportWindow(), nullptr);
    EXPECT_TRUE(form->Finished);
    // The heading and five accounts: 1 + 5 = 6.
    EXPECT_EQ(form->RaporBook.LastRow(), 6);
    // Its sheet's dialogs say why they cannot open.
    EXPECT_THROW(form->mnBulClick(), EKavrinWarning);
}

} // namespace
} // namespace talvoren
