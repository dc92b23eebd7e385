/*
 * Drives relational reports from the wizard to the grid with real windows, files and a sample
 * database. A report is made in the wizard by keys and clicks, or written as a file by
 * customers(), and is then run by the wizard itself, by a script or in the general report main
 * form. What the grid shows is compared with customersInSql(), and files with SQL in their names
 * or with broken XML must be refused and leave no grid. The steps for modal windows are handed to
 * a Person before the call that opens them, since such a call may not return until they are
 * closed.
 */
#include "core/services/window_host.hpp"
#include "platform/base/files.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "reports/wizard/main_window.hpp"
#include "support/temporary_folder.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/reports/relational_grid_form.hpp"
#include "ui/reports/relational_wizard_form.hpp"
#include "ui/reports/report_main_form.hpp"
#include "ui/reports/restriction_frame.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace talvoren {
namespace {

using test::click;
using test::Person;
using test::press;
using test::settle;
using testing::ElementsAre;
using testing::HasSubstr;

/// Types the start of an entry into a list, as the keyboard finds it, and presses Enter on it.
void typeInto(QWidget& form, const char* name, const QString& entry, bool enter) {
    auto& list = test::child<QListWidget>(form, name);
    list.setFocus(Qt::TabFocusReason);
    // A search begins afresh after the list's pause.
    QTest::qWait(QApplication::keyboardInputInterval() + 10);
    QTest::keyClicks(&list, entry);
    settle();
    // An ASSERT returns from this helper alone; the calling test is marked as failed but runs on.
    ASSERT_NE(list.currentItem(), nullptr);
    ASSERT_TRUE(list.currentItem()->text().startsWith(entry)) << entry.toStdString();
    // Without Enter the entry is just made current, which is how a view is chosen; with it a field
    // goes over to the chosen ones.
    if (enter) press(&list, Qt::Key_Return);
    settle();
}

QStringList entries(QWidget& form, const char* name) {
    QStringList shown;
    auto& list = test::child<QListWidget>(form, name);
    for (int row = 0; row < list.count(); ++row) shown << list.item(row)->text();
    return shown;
}

/// The rows of a grid window, "|" between cells.
std::vector<std::string> rowsOf(const QTableView& grid) {
    // Reads the model rather than the painted cells, so rows scrolled out of sight count too.
    std::vector<std::string> rows;
    const auto* model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows.push_back(cells.join('|').toStdString());
    }
    return rows;
}

std::function<void(QWidget&)> fileName(const std::filesystem::path& file, const char* dialogName) {
    // The path is copied, as the step runs after this call has returned. The dialog's name is kept
    // as a pointer and has to outlive the step, as a literal does.
    return [file, dialogName](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        EXPECT_EQ(dialog.objectName(), dialogName);
        EXPECT_THAT(qobject_cast<QFileDialog*>(&dialog)->nameFilters(),
                    ElementsAre("Kavrin İlişkisel Rapor (*.qlr)", "Bütün Dosyalar (*.*)"));
        // Qt's own file dialog gives its line edit this name; a native dialog would have no such
        // child.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

std::function<void(QWidget&)> failureShown(QString& said) {
    // The text goes out through the reference, so said must live until the Person has done this
    // step.
    return [&said](QWidget& box) {
        ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
        said = qobject_cast<QMessageBox*>(&box)->text();
        qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
    };
}

// Finds the grid without a handle from the code that opened it. Hidden windows are passed over, so
// a grid that is closed but not yet deleted does not count.
ui::TQLRGridFRM* gridWindow() {
    for (auto* window : QApplication::allWidgets())
        if (auto* grid = qobject_cast<ui::TQLRGridFRM*>(window); grid != nullptr && grid->isVisible()) return grid;
    return nullptr;
}

/// The accounts of the sample company, seen through the view CASABIT.
class RelationalReportWindow : public test::WindowTest {
protected:
    RelationalReportWindow() { demo.addSample(); }
    // The loop ends because a closed grid is hidden and gridWindow() no longer finds it.
    ~RelationalReportWindow() override {
        while (auto* grid = gridWindow()) grid->close();
        settle();
    }

    /// A report of the customers' names, codes and risks, sorted by code descending, written as its file.
    std::filesystem::path customers() {
        const auto file = folder.path() / "musteriler.qlr";
        // Filter and order go in as stored XML, so the tests that use this file do not depend on
        // the wizard's pages.
        writeRelationalFile(file.string(),
                            {.Baslik = "Müşteriler",
                             .Gorunum = "CASABIT",
                             .Alanlar = {"CARI_ISIM", "CARI_KOD", "RISK_SINIRI"},
                             .Kisitlar = storedRestrictions(R"(<METADATA><WHERE><ROW FLD="CARI_TIP" OP="0" VAL1="A"/>)"
                                                            R"(</WHERE><ORDER><ROW ALLOW="1" FLD="CARI_KOD" ORD="2" )"
                                                            R"(RID="1"/></ORDER></METADATA>)")});
        return file;
    }
    /// The customers' risk limits as the grid shows them, grouped as the home's locale writes them.
    std::vector<std::string> customersInSql() {
        // The sample data is checked in SQL first, so a change in it shows here and not as a
        // difference in the grid. The two lists differ in the grouping: 50000 from the query is
        // 50.000 in the grid, and 0 stays 0.
        EXPECT_THAT(demo.rows("SELECT CARI_ISIM, CARI_KOD, RISK_SINIRI FROM CASABIT WHERE CARI_TIP = 'A' ORDER BY "
                              "CARI_KOD DESC"),
                    testing::ElementsAre("O'Neill Trading|M003|0", "Öztürk Yapı A.Ş.|M002|50000",
                                         "Çınar Gıda Ltd. Şti.|M001|100000"));
        return {"O'Neill Trading|M003|0", "Öztürk Yapı A.Ş.|M002|50.000", "Çınar Gıda Ltd. Şti.|M001|100.000"};
    }

    test::TemporaryFolder folder;
};

TEST_F(RelationalReportWindow, AReportMadeInTheWizardByKeysAndClicksIsSavedReadBackAndRunInItsGrid) {
    const auto file = folder.path() / "riskler.qlr";
    // Declared outside the Person's block, because the steps read the wizard's rules through a
    // reference to it.
    TQLRWizardFrm wizard{nullptr, true};
    {
        // The first step gets the wizard's form, the second the file dialog that btnBitir opens.
        Person person{{[&](QWidget& form) {
                           EXPECT_EQ(form.windowTitle(), "İlişkisel Serbest Rapor Sihirbazı");
                           EXPECT_FALSE(test::child<QPushButton>(form, "btnIleri").isEnabled()) << "no view yet";
                           typeInto(form, "lbGorunumler", "CASABIT", false);
                           click(form, "btnIleri");
                           settle();

                           // Four fields by Enter; the type is taken out again and the name goes up one place.
                           for (const auto* name : {"CARI_KOD", "CARI_ISIM", "RISK_SINIRI", "CARI_TIP"})
                               typeInto(form, "lbKolonlar", name, true);
                           auto& fields = test::child<QListWidget>(form, "lbAlanlar");
                           // The fields stand in the order in which they were taken, so CARI_TIP
                           // is at 3. With it gone, CARI_ISIM goes up from 1 to 0, past CARI_KOD.
                           fields.setCurrentRow(3);
                           click(form, "btnCikar");
                           settle();
                           fields.setCurrentRow(1);
                           click(form, "btnYukari");
                           settle();
                           EXPECT_THAT(entries(form, "lbAlanlar"), ElementsAre("CARI_ISIM", "CARI_KOD", "RISK_SINIRI"));
                           click(form, "btnIleri");
                           settle();

                           // The customers, by code descending, in the restriction frame.
                           auto& frame = test::child<ui::TViewKisit>(form, "vkFiltre");
                           auto& grid = frame.ncGrid();
                           // The rules are read from the wizard object and not from the widgets,
                           // which shows that the keys reached the report itself.
                           auto& rules = wizard.Wizard.Filtre();
                           const auto choices = rules.Choices(fieldColumn, 1);
                           // The place of CARI_TIP is looked up, as it depends on the fields that
                           // the view offers.
                           const auto type = std::ranges::find(choices, "CARI_TIP", &FrameCell::text) - choices.begin();
                           grid.setFocus();
                           // The rules count columns from 1 and the Qt model from 0.
                           grid.setCurrentIndex(grid.model()->index(0, fieldColumn - 1));
                           auto& general = *frame.findChild<QComboBox*>("CBX_Gen");
                           press(&grid, Qt::Key_Space);
                           // One press more than the index, as the first Down reaches entry 0: an
                           // index of 3 takes 4 presses.
                           for (int step = 0; step <= type; ++step) press(&general, Qt::Key_Down);
                           press(&general, Qt::Key_Return);
                           // Return has moved on to the next cell, so Space now opens the
                           // operator, and after the next Return the value. No cell has to be
                           // selected in between.
                           press(&grid, Qt::Key_Space);
                           press(&general, Qt::Key_Down); // " Eşit "
                           press(&general, Qt::Key_Return);
                           press(&grid, Qt::Key_Space);
                           auto& value = *frame.findChild<QWidget*>("Edit");
                           QTest::keyClicks(&value, "A");
                           press(&value, Qt::Key_Return);
                           EXPECT_EQ(rules.WhereSql(), "CARI_TIP = 'A'");

                           auto& tabs = frame.PC();
                           QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
                           auto& order = frame.ncOrder();
                           const auto& sorts = rules.SortRows();
                           // The index in the rules' list is also the row in the order grid.
                           const auto code = std::ranges::find(sorts, "CARI_KOD", &SortRow::caption) - sorts.begin();
                           order.setFocus();
                           order.setCurrentIndex(order.model()->index(static_cast<int>(code), 1));
                           press(&order, Qt::Key_Space);
                           press(&order, Qt::Key_Right);
                           // One cell to the right is the direction; Space opens its list, where
                           // one Down reaches the descending order.
                           press(&order, Qt::Key_Space);
                           auto& direction = *frame.findChild<QComboBox*>("CBX_Order");
                           press(&direction, Qt::Key_Down);
                           press(&direction, Qt::Key_Return);
                           EXPECT_EQ(rules.OrderSql(), "CARI_KOD DESC");
                           click(form, "btnIleri");
                           settle();

                           test::type(form, "edBaslik", "Risk Listesi");
                           auto& landscape = test::child<QCheckBox>(form, "cbYatay");
                           landscape.setFocus();
                           press(&landscape, Qt::Key_Space);
                           EXPECT_FALSE(test::child<QPushButton>(form, "btnIleri").isEnabled()) << "the last page";
                           // Ends the wizard, which asks for a file name and then opens the grid
                           // on the saved file.
                           click(form, "btnBitir");
                       },
                       fileName(file, "SaveDialog")}};
        // Blocks until the wizard closes, so the Person has to be there before this call.
        wizard.ShowModal();
    }
    settle();

    // The file reads back to the report made, and the grid that it opened shows the rows of the same query.
    const auto read = readRelationalFile(file.string());
    // These values come from the file alone and do not rest on what the wizard still holds in
    // memory.
    EXPECT_EQ(read.Baslik, "Risk Listesi");
    EXPECT_EQ(read.Gorunum, "CASABIT");
    EXPECT_THAT(read.Alanlar, ElementsAre("CARI_ISIM", "CARI_KOD", "RISK_SINIRI"));
    EXPECT_TRUE(read.Yatay);
    // Fields, filter and order meet in one statement, the same that customersInSql() puts to the
    // database directly.
    EXPECT_EQ(relationalStatement(read).str(),
              "SELECT CARI_ISIM, CARI_KOD, RISK_SINIRI FROM CASABIT WHERE CARI_TIP = 'A' ORDER BY CARI_KOD DESC");
    auto* grid = gridWindow();
    ASSERT_NE(grid, nullptr) << "the grid of the saved file opened";
    const auto expected = customersInSql();
    ASSERT_EQ(expected.size(), 3U) << "the three customers";
    EXPECT_EQ(rowsOf(grid->grid()), expected);
    EXPECT_EQ(grid->windowTitle(), "Risk Listesi");
    EXPECT_EQ(grid->grid().model()->headerData(1, Qt::Horizontal).toString(), "CARI_KOD");
}

TEST_F(RelationalReportWindow, AClientRunsAFileInAModalGridAndAHostileFileIsRefusedWith801) {
    const auto file = customers();
    const auto hostile = folder.path() / "zararli.qlr";
    // The source's name carries a second statement. It is refused as a name when the file is read,
    // so the DROP does not get to the database.
    replacePrivateFile(hostile, R"(<QLR version="1"><Source name="CASABIT WHERE 1=1; DROP TABLE TBLCASABIT --"/>)"
                                R"(<Fields><Field name="CARI_KOD"/></Fields></QLR>)");
    const auto broken = folder.path() / "bozuk.qlr";
    // Two elements are left open, so the XML itself cannot be parsed.
    replacePrivateFile(broken, "<QLR version=\"1\"><Fields>");

    std::vector<std::string> shown;
    // Starts as the opposite of what is expected, so a step that did not run would show.
    bool wizardButton = true;
    QSize size;
    std::string said;
    {
        // One step for one window: the customers' file opens a grid, and the other two files must
        // not.
        Person person{{[&](QWidget& window) {
            auto* grid = qobject_cast<ui::TQLRGridFRM*>(&window);
            ASSERT_NE(grid, nullptr);
            settle();
            shown = rowsOf(grid->grid());
            wizardButton = grid->findChild<QAction*>("btnSihirbaz")->isVisible();
            size = grid->size();
            window.close();
        }}};
        // The first file runs without error handling, so a failure there would end the script. The
        // loop then catches the error of each refused file and echoes number, code and description
        // between brackets.
        said = test::saidInSession(fmt::format(R"(
s.QLRRaporCalistir "{}"
For Each file In Array("{}", "{}")
    On Error Resume Next
    s.QLRRaporCalistir file
    WScript.Echo "[" & Err.Number & " " & k.SonKavrinHata.Kod & " " & Err.Description & "]"
    On Error GoTo 0
Next
)",
                                               file.string(), hostile.string(), broken.string()));
    }
    EXPECT_EQ(shown, customersInSql());
    EXPECT_FALSE(wizardButton) << "a client's grid has no wizard button";
    const auto screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Whole-number division of the free screen area: 1920 by 1040 gives 640 by 520.
    EXPECT_EQ(size, QSize(screen.width() / 3, screen.height() / 2));
    EXPECT_THAT(said, HasSubstr(fmt::format("801 Hata Kodu : 801\r\nDetay : {} is no relational report that can be "
                                            "read: 'CASABIT WHERE 1=1; DROP TABLE TBLCASABIT --' names no Source",
                                            hostile.string())));
    EXPECT_THAT(said, HasSubstr(fmt::format("801 Hata Kodu : 801\r\nDetay : {} is no relational report that can be "
                                            "read: the XML is broken",
                                            broken.string())));
    // The bracket is the one echoed after Err.Description, so the description ends with this name.
    EXPECT_THAT(said, HasSubstr("QLRRuntTime]"));
    // The report's filter gives three customers, but the table behind the view holds five records,
    // and they are still there.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLCASABIT"), "5");
    EXPECT_EQ(gridWindow(), nullptr);
}

/// The general report main form with its relational commands.
class RelationalMainWindow : public RelationalReportWindow {
protected:
    RelationalMainWindow() {
        window = new ui::TGRapMForm{sessionWindowHost(), desk};
        window->show();
        // An ASSERT cannot stand in a constructor, as it returns from the function, so this is an
        // EXPECT.
        EXPECT_TRUE(test::showActive(*window));
    }
    ~RelationalMainWindow() override {
        // This destructor runs before the base's, so the main form is closed before the base looks
        // for grids that are still visible.
        if (window) window->close();
        settle();
    }

    void trigger(const char* name) {
        // The action is run by its object name, with no menu or button in between; settle() then
        // lets what it queued happen.
        window->findChild<QAction*>(name)->trigger();
        settle();
    }

    std::shared_ptr<TGRapMFormMasasi> desk = std::make_shared<TGRapMFormMasasi>();
    // Turns null if the form has been deleted, so the destructor closes the form only while it
    // exists.
    QPointer<ui::TGRapMForm> window;
};

TEST_F(RelationalMainWindow, AGridOpensAsAChildAndTakesTheMainFormsWizardAndAHostileFileLeavesNoChild) {
    EXPECT_TRUE(window->findChild<QAction*>("IliskiselRaporAc")->isVisible());
    EXPECT_TRUE(window->findChild<QAction*>("IIliskiselSerbestRapor")->isVisible());
    const auto file = customers();
    // A report that does not exist asks for one; giving up the dialog leaves no child.
    {
        Person person{{[](QWidget& dialog) {
            ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
            press(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Escape);
        }}};
        trigger("IliskiselRaporAc");
        // The wait stays inside the block, because the Person must live until the dialog has come
        // and gone.
        QTest::qWait(50);
        settle();
    }
    settle();
    EXPECT_TRUE(window->children().subWindowList().isEmpty());
    {
        Person person{{fileName(file, "OpenDialog")}};
        trigger("IliskiselRaporAc");
        QTest::qWait(50);
        settle();
    }
    ASSERT_EQ(window->children().subWindowList().size(), 1);
    auto* grid = window->activeGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(rowsOf(grid->grid()), customersInSql());
    EXPECT_EQ(window->children().currentSubWindow()->windowTitle(), "Müşteriler");

    // The preview lays the rows out on pages, upright as the report asks.
    QSize page;
    {
        Person person{{[&](QWidget& preview) {
            auto* pages = qobject_cast<ui::TfrmPrintPreview*>(&preview);
            ASSERT_NE(pages, nullptr);
            // Taken inside the step, while the preview is still open; the comparison follows after
            // it has closed.
            page = pages->pagePicture(0).size();
            preview.close();
        }}};
        // This action belongs to the grid, whereas the wizard is called further down through an
        // action of the main form.
        grid->findChild<QAction*>("btnOnIzleme")->trigger();
    }
    // A page that was not seen fails here too, since a default QSize is -1 by -1.
    EXPECT_GT(page.height(), page.width());

    // "Sihirbaz" reopens the grid's report in the wizard; giving up leaves the grid as it was.
    QStringList fields;
    {
        Person person{{[&](QWidget& form) {
            // The fields are read before the cancel, which closes the wizard.
            fields = entries(form, "lbAlanlar");
            click(form, "btnIptal");
        }}};
        trigger("SihirbazBtn");
    }
    EXPECT_THAT(fields, ElementsAre("CARI_ISIM", "CARI_KOD", "RISK_SINIRI"));
    EXPECT_EQ(window->children().subWindowList().size(), 1);

    // A file with SQL in it is refused over its grid, which then closes: nothing of it is left.
    const auto hostile = folder.path() / "zararli.qlr";
    // The source and the chosen field are plain names this time and the SQL stands in a filter
    // row, so the refusal comes from matching that row with the view's fields.
    replacePrivateFile(hostile, R"(<QLR version="1"><Source name="CASABIT"/><Fields><Field name="CARI_KOD"/></Fields>)"
                                R"(<Filter><METADATA><WHERE><ROW FLD="1=1) OR (1=1" OP="0" VAL1="A"/></WHERE>)"
                                R"(</METADATA></Filter></QLR>)");
    QString said;
    {
        // Two windows come one after the other: the dialog for the file and the box with the
        // refusal.
        Person person{{fileName(hostile, "OpenDialog"), failureShown(said)}};
        trigger("IliskiselRaporAc");
        QTest::qWait(50);
        settle();
    }
    settle();
    EXPECT_THAT(said.toStdString(), HasSubstr("names a field, operator or order that the view CASABIT cannot take"));
    // The one child is still the customers' grid opened earlier.
    EXPECT_EQ(window->children().subWindowList().size(), 1);
}

/// A main form whose relational controls cannot be had.
class Unregistered final : public ReportMainDesk {
public:
    // Sets the caption and leaves the rest of the state at its defaults, with which the form shows
    // no relational commands.
    ReportMainState state(std::uint32_t) override { return {.caption = "Kavrin Rapor (Generic)"}; }
    void command(ReportMainCommand, std::uint32_t) override {}
    void colour(std::int64_t, std::uint32_t) override {}
    void openFile(const std::string&) override {}
    void choosePrinter(int) override {}
    // Empty answers will do, as the test just looks at which actions are visible.
    std::vector<std::shared_ptr<ReportWindowDesk>> newSheets() override { return {}; }
    void closed() override {}
};

TEST_F(RelationalReportWindow, WithoutTheControlsTheMainFormHidesTheirCommands) {
    QPointer<ui::TGRapMForm> window = new ui::TGRapMForm{sessionWindowHost(), std::make_shared<Unregistered>()};
    window->show();
    for (const char* name : {"IliskiselRaporAc", "IliskiselAyrac", "IIliskiselSerbestRapor"})
        EXPECT_FALSE(window->findChild<QAction*>(name)->isVisible()) << name;
    // A command of another kind stays visible, so the three are not hidden along with everything
    // else.
    EXPECT_TRUE(window->findChild<QAction*>("SerbestRapor")->isVisible());
    window->close();
    settle();
}

} // namespace
} // namespace talvoren
