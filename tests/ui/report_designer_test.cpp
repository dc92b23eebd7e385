/*
 * Plays a person at the report designer's windows by clicking menus and typing into dialogs, then
 * checks the files, preview lines and print jobs that result. The fixture supplies a sample
 * company, a session with the designer's ports and temporary folders, and mainWindow() opens the
 * report form. A test hands a Person its window handlers, in the order the windows appear, before
 * the click or message that opens them. Handlers pass what they saw back through captured locals,
 * which are checked once the Person's block has ended. The print queues are one object for the
 * whole fixture, so recorded jobs outlive a test.
 */
#include "core/session/environment.hpp"
#include "platform/base/files.hpp"
#include "printing/bands/report_designer_window.hpp"
#include "printing/channel/draft_print.hpp"
#include "reports/viewer/designer_library.hpp"
#include "reports/viewer/report_window.hpp"
#include "reports/wizard/main_window.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "server/client_prompts.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/temporary_folder.hpp"
#include "ui/main/main_form.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/reports/report_main_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <fstream>

namespace talvoren {
namespace {

using test::Person;
using test::settle;
using testing::ElementsAre;
using testing::HasSubstr;

/// A band of the sample's suppliers, counted by the template's own query.
constexpr std::string_view counted =
    "Satici sayisi: [SonucDeger('SELECT COUNT(*) FROM TBLCASABIT WHERE CARI_TIP = ''S''')]";

/// A click on a menu of the bar, then on its item.
void choose(QWidget& window, const char* menuName, const char* itemName) {
    // A failed ASSERT in here returns from this helper only; the calling test carries on with its
    // next line.
    auto& bar = *window.findChild<QMenuBar*>();
    auto* menu = window.findChild<QMenu*>(menuName);
    ASSERT_NE(menu, nullptr) << menuName;
    // The title is a rectangle inside the bar, not a widget of its own, so the click needs that
    // rectangle's centre; without a position it would land in the middle of the bar.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    // Only the menu's direct entries are searched, so an item inside a submenu is not found.
    QAction* item = nullptr;
    for (auto* each : menu->actions())
        if (each->objectName() == itemName) item = each;
    ASSERT_NE(item, nullptr) << itemName;
    ASSERT_TRUE(item->isVisible()) << itemName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    settle();
}

/// The file dialog takes the name typed into it.
std::function<void(QWidget&)> typeName(const std::filesystem::path& folder, const QString& name, const char* dialog) {
    // Captures by value, because the handler runs after typeName has returned. The folder and name
    // are copied, but of the dialog name only the pointer is, so pass a string literal.
    return [=](QWidget& window) {
        auto* files = qobject_cast<QFileDialog*>(&window);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->objectName(), dialog);
        EXPECT_EQ(std::filesystem::path{files->directory().absolutePath().toStdString()}, folder);
        EXPECT_EQ(files->selectedNameFilter(), "Rapor Şablonu (*.xml)");
        // "fileNameEdit" is the name Qt's own file dialog gives its input line; a native system
        // dialog has no such child.
        auto* edit = window.findChild<QLineEdit*>("fileNameEdit");
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

/// The preview's pages as text lines, through its text export, and the preview closed.
std::function<void(QWidget&)> readPreview(const std::filesystem::path& file, std::vector<std::string>& lines) {
    // The file is copied but lines is held by reference, so the caller's vector must outlive the
    // handler. The tests declare it before the Person's block.
    return [&lines, file](QWidget& window) {
        auto* preview = qobject_cast<ui::TfrmPrintPreview*>(&window);
        ASSERT_NE(preview, nullptr);
        constexpr int textExport = 5;
        preview->exportPages(textExport, QString::fromStdString(file.string()));
        std::ifstream input{file};
        // Blank lines are dropped and a carriage return left by a CRLF ending is cut: for
        // "Depolar\r" the last other character is at 6, so substr(0, 7) keeps "Depolar".
        for (std::string line; std::getline(input, line);)
            if (!line.empty() && line != "\r") lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
        QTest::mouseClick(preview->findChild<QPushButton*>("CloseBut"), Qt::LeftButton);
    };
}

/// Two print queues, which remember what was sent to which.
struct Queues final : SpoolerPort {
    // Refers back to the Queues that opened it, so a job must not outlive that object.
    struct Job final : RawJob {
        Job(Queues& owner, int index) : queues{owner}, printer{index} {}
        // The entry is made at the start, as index, space and title, so a job cancelled later
        // still counts as printed.
        void start(const std::string& title) override {
            queues.printed.push_back(std::to_string(printer) + " " + title);
        }
        // Accepts and drops the bytes; the tests look only at which queue got which title.
        bool write(std::string_view) override { return true; }
        void finish() override {}
        void cancel() override {}
        Queues& queues;
        int printer;
    };
    std::unique_ptr<RawJob> open(int printerIndex) override { return std::make_unique<Job>(*this, printerIndex); }
    // The position in this list is the printer index handed to open(): "Muhasebe" is 0, "Depo" is
    // 1.
    std::vector<std::string> printers() const override { return {"Muhasebe", "Depo"}; }
    std::vector<std::string> printed;
};

/// The sample company with the report designer and its executor, the saved reports and the sheets' dialogs.
class ReportDesigner : public testing::Test {
protected:
    // Static because withDesigner() is static and runs while the session member is being built.
    // One instance serves every test of the fixture, so a test that reads printed clears it first.
    inline static std::shared_ptr<Queues> queues = std::make_shared<Queues>();

    static Ports withDesigner() {
        auto ports = builtInLibraries();
        // The prompts get a separate set of the built-in libraries, not the one being filled here,
        // so the ports plugged below are not in theirs.
        ports.plug<PromptPort>(std::make_shared<ClientPrompts>(std::make_shared<Ports>(builtInLibraries())));
        ports.plug<ReportDesignerPort>(std::make_shared<ReportDesignerWindow>());
        ports.plug<ReportDesignerLibraryPort>(std::make_shared<BandTemplateDesigner>());
        ports.plug<SavedReportsPort>(std::make_shared<SavedReports>());
        ports.plug<ReportSheetWindowPort>(std::make_shared<ReportSheetWindows>());
        ports.plug<SpoolerPort>(queues);
        return ports;
    }

    ReportDesigner() {
        demo.addSample();
        // The session's root is the temporary folder, which is why the file dialogs are expected
        // to open in its "Raporlar" folder.
        session->KokDizin = root.path().string() + "/";
    }
    // The body runs before the members are destroyed, so the windows close while the session and
    // company still exist. Closing them also keeps a leftover form from being picked up by the
    // next test's mainWindow().
    ~ReportDesigner() override {
        for (auto* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->close();
        settle();
    }

    // The first folders of the path decide module and group, and the file's stem becomes the
    // report's name. The band goes into the XML unescaped, so it must hold no "<" or "&". The
    // temporary stream closes at the end of its statement, so the file is complete on return.
    void saveTemplate(const std::filesystem::path& relative, std::string_view band) {
        std::filesystem::create_directories((reports / relative).parent_path());
        std::ofstream{reports / relative} << "<report name=\"" << relative.stem().string()
                                          << "\"><band height=\"8\"><text width=\"190\">" << band
                                          << "</text></band></report>";
    }

    // Opens the report desk, then looks for its window among the top-level widgets. It throws
    // instead of using ASSERT because a function that returns a reference cannot use ASSERT;
    // GoogleTest reports the exception as a failure.
    ui::TGRapMForm& mainWindow() {
        desk = GenelRaporAc();
        if (desk == nullptr) throw std::runtime_error{"no main form"};
        for (auto* each : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<ui::TGRapMForm*>(each)) window = found;
        if (window.isNull()) throw std::runtime_error{"no main window"};
        test::showActive(*window);
        return *window;
    }

    // Declared first so that the toolkit is started before any other member is built.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    // Members are built in the order declared and destroyed in reverse: the company must precede
    // the session that uses it, root must precede reports, and the desk goes before the session
    // does.
    test::TestSession session{demo, withDesigner()};
    test::TemporaryFolder root;
    std::filesystem::path reports = root.path() / "Raporlar";
    // Kept apart from root so that exports and definitions never turn up among the reports.
    test::TemporaryFolder work;
    std::shared_ptr<TGRapMFormMasasi> desk;
    // Turns null by itself when the window is destroyed, since Qt may delete it before the fixture
    // ends.
    QPointer<ui::TGRapMForm> window;
};

// The three rounds build on each other: the file created in the first is run in the second and
// reopened in the third.
TEST_F(ReportDesigner, ThePersonDesignsANewTemplateAndTheExecutorRunsItIntoThePreview) {
    auto& main = mainWindow();

    // "Dahili Extend Rapor": a new name in the reports folder starts a new template, which the editor saves there.
    QString started;
    {
        Person person{{typeName(reports, "Saticilar", "SaveDialog"), [&](QWidget& editor) {
                           EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
                           EXPECT_EQ(editor.objectName(), "frmTemplateEditor");
                           // The name was typed without an extension, so the title also shows that
                           // ".xml" was added.
                           EXPECT_EQ(editor.windowTitle(), "Saticilar.xml");
                           auto* text = editor.findChild<QPlainTextEdit*>("Editor");
                           started = text->toPlainText();
                           // Into the empty text of the body's band, on its sixth line.
                           QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
                           for (int line = 0; line < 5; ++line) QTest::keyClick(text, Qt::Key_Down);
                           QTest::keyClick(text, Qt::Key_End);
                           // "</text>" is seven characters long, so seven steps back from the
                           // line's end put the cursor between the tags.
                           for (int step = 0; step < 7; ++step) QTest::keyClick(text, Qt::Key_Left);
                           QTest::keyClicks(text, QString::fromUtf8(counted.data(), counted.size()));
                           QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
                       }}};
        choose(main, "Rapor1", "mnOpenZDER");
    }
    EXPECT_THAT(started.toStdString(), HasSubstr(R"(<report name="Saticilar">)"));
    const auto file = reports / "Saticilar.xml";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The whole element is compared, which proves the text went between the tags and not merely
    // somewhere in the file.
    EXPECT_THAT(readFile(file), HasSubstr("<text width=\"190\" height=\"6\">" + std::string{counted} + "</text>"));

    // "Dahili Extend Raporu Aç": the template chosen runs into the preview, its query on the company's books.
    std::vector<std::string> lines;
    {
        Person person{{typeName(reports, "Saticilar.xml", "OpenDialog"), readPreview(work.path() / "p.txt", lines)}};
        choose(main, "Dosya1", "mnExecZDER");
    }
    // The first and last lines come from the new template itself, the middle one from the typed
    // band. The query stands in single quotes, so the quotes around S are doubled inside it; it
    // finds two suppliers.
    EXPECT_THAT(lines, ElementsAre("Saticilar", "Satici sayisi: 2", "Sayfa 1 / 1"));

    // Opening it in the designer again and giving up leaves the file as it was.
    const auto before = readFile(file);
    {
        // The same menu item and dialog as for a new template, but an existing name opens that
        // file with its contents.
        Person person{{typeName(reports, "Saticilar.xml", "SaveDialog"), [](QWidget& editor) {
                           EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
                           auto* text = editor.findChild<QPlainTextEdit*>("Editor");
                           EXPECT_THAT(text->toPlainText().toStdString(), HasSubstr("Satici sayisi"));
                           // Makes the text differ from the file, so that an Escape which saved
                           // would show in the comparison below.
                           QTest::keyClicks(text, "bozuk");
                           QTest::keyClick(text, Qt::Key_Escape);
                       }}};
        choose(main, "Rapor1", "mnOpenZDER");
    }
    EXPECT_EQ(readFile(file), before);
}

TEST_F(ReportDesigner, AModuleMainFormOffersItsSavedReportsByGroupAndAClickRunsOneIntoThePreview) {
    // One report outside any module, one for module 14 and one for module 3. They are on disk
    // before the form is built, as nothing later asks it to read the folder again.
    saveTemplate("Cari/Satıcılar.xml", counted);
    saveTemplate("14/Kasa/Kasa durumu.xml", "Kasalar");
    saveTemplate("3/Stok/Depolar.xml", "Depolar");

    ui::TBasGFrm main{sessionWindowHost(), nullptr, ui::WithModule{14, 0}};
    main.show();
    auto& menu = main.menu("mnUserReports");
    ASSERT_TRUE(menu.menuAction()->isVisible());
    std::vector<std::string> groups;
    for (auto* entry : menu.actions()) groups.push_back(entry->text().toStdString());
    EXPECT_THAT(groups, ElementsAre("Cari", "Kasa"));
    // The list runs by module, group and caption; the stock module's report stays out of this menu.
    auto* supplier = main.findChild<QAction*>("mnUserCustomreports_0");
    ASSERT_NE(supplier, nullptr);
    EXPECT_EQ(supplier->text(), "Satıcılar");
    // The numbers count the whole list, hidden reports included: "Cari" without a module is 0,
    // module 3 is 1 and module 14 is 2. Modules sort as numbers; as text, "14" would come before
    // "3".
    EXPECT_EQ(main.findChild<QAction*>("mnUserCustomreports_1"), nullptr);
    EXPECT_EQ(main.findChild<QAction*>("mnUserCustomreports_2")->text(), "Kasa durumu");

    std::vector<std::string> lines;
    {
        Person person{{readPreview(work.path() / "p.txt", lines)}};
        // Fires the action directly, without opening the menu; the preview is read and closed
        // before the block ends.
        supplier->trigger();
    }
    // A single line, because saveTemplate writes one band with no title or page number.
    EXPECT_THAT(lines, ElementsAre("Satici sayisi: 2"));
}

TEST_F(ReportDesigner, TheMainFormOpensAHandedOverFileBringsItsFontDialogForwardAndShowsItsHelp) {
    const auto definition = work.path() / "saticilar.qlp";
    {
        // This form and wizard only produce the definition file; the block ends them before the
        // main window opens.
        TGRapMForm main;
        TSihirbaz wizard;
        wizard.Tanim.KaynakTablo = "TBLCASABIT";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
        wizard.SahaEkle({"CARI_KOD", "CARI_ISIM"});
        wizard.KisitEkle({"CARI_TIP"});
        // Index 0 is the CARI_TIP condition added just above; its value S limits the report to
        // suppliers.
        wizard.KisitSakla(0, {.Deger1 = "S"});
        SihirbazMasasi maker{wizard, main, nullptr};
        ASSERT_EQ(maker.save(definition.string(), maker.options()), definition.string());
    }
    auto& main = mainWindow();

    // Message 1099 from another module's main form: the definition's name opens it in the wizard, whose "Rapor" runs
    // it into a new sheet.
    const auto atom = ui::AddAtom(QString::fromStdString(definition.string()));
    {
        Person person{{[](QWidget& wizard) {
            EXPECT_EQ(wizard.objectName(), "Sihirbaz_Form");
            test::click(wizard, "RaporButton1");
        }}};
        ui::sendMessage(&main, {static_cast<ui::Msg>(ui::TGRapMForm::OpenFile), atom, 0});
    }
    ui::DeleteAtom(atom);
    settle();
    ASSERT_EQ(main.children().subWindowList().size(), 1);
    auto& sheet = *desk->Form.Sayfalar().front();
    // Column 2 is CARI_ISIM, the second field added to the wizard.
    EXPECT_EQ(sheet.RaporBook.TextRC(2, 2), "Güneş Toptan Ticaret");

    // "Yazı Tipi" on the tool bar: "Format Cells" comes to the front, and its font goes to the selection.
    bool inFront = false;
    {
        Person person{{[&](QWidget& dialog) {
            EXPECT_EQ(dialog.objectName(), "FormatCells");
            // Taken while the dialog is open, because afterwards it is no longer the active
            // window; the result is checked after the block.
            inFront = QTest::qWaitForWindowActive(&dialog, 2000) && QApplication::activeWindow() == &dialog;
            QTest::mouseClick(dialog.findChild<QCheckBox*>("FontItalic"), Qt::LeftButton);
            test::click(dialog, "OKBtn");
        }}};
        auto& bar = *main.findChild<QToolBar*>("tbRapor");
        // Clicks the button the tool bar made for the action, so the bar itself is tested and not
        // just the action.
        QTest::mouseClick(bar.widgetForAction(main.findChild<QAction*>("fontbtn")), Qt::LeftButton);
    }
    EXPECT_TRUE(inFront);
    // Cell (1, 1) is in the selection and turns italic; (2, 1) lies outside it and must stay as it
    // was.
    EXPECT_TRUE(sheet.RaporBook.CellFormatRC(1, 1).font.italic);
    EXPECT_FALSE(sheet.RaporBook.CellFormatRC(2, 1).font.italic);

    // "İçerik": the form's help.
    int helped = 0;
    main.hooks().help = [&](ui::TBasisKavForm& form) {
        EXPECT_EQ(&form, &main);
        ++helped;
    };
    choose(main, "Yardim1", "Content");
    EXPECT_EQ(helped, 1);
}

TEST_F(ReportDesigner, ThePrinterSetUpChoosesTheQueueOfTheFormsSheets) {
    // Drops jobs that an earlier test may have left in the shared queues.
    queues->printed.clear();
    auto& main = mainWindow();
    TSihirbaz wizard;
    wizard.Tanim.KaynakTablo = "TBLCASABIT";
    wizard.Tanim.RaporKodu = -1;
    wizard.Tanim.Baslik = "Cariler";
    wizard.AlanlariDoldur();
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM"});
    auto* sheet = RaporuCalistir(wizard, SihirbazSecenekleri(wizard), desk->Form, nullptr);
    ASSERT_NE(sheet, nullptr);
    // The sheet was added through desk->Form, not through the window, so the window is refreshed
    // before its menu is used.
    main.refresh();

    // The default queue first, then the spooler's by their index: Down twice is "Depo", Enter takes it.
    QStringList offered;
    {
        Person person{{[&](QWidget& dialog) {
            EXPECT_EQ(dialog.objectName(), "pdGenel");
            auto& printer = test::child<QComboBox>(dialog, "Yazici");
            for (int item = 0; item < printer.count(); ++item) offered << printer.itemText(item);
            test::press(&printer, Qt::Key_Down);
            test::press(&printer, Qt::Key_Down);
            test::press(&printer, Qt::Key_Return);
        }}};
        choose(main, "Dosya1", "YazcAyarlar1");
    }
    EXPECT_EQ(offered, QStringList({"Varsayılan yazıcı", "Muhasebe", "Depo"}));
    // The default entry takes row 0 of the box, so the queue index is the row less one: row 2,
    // "Depo", gives 1.
    EXPECT_EQ(desk->Form.YaziciNo(), 1);
    sheet->Yazdir();
    // The recorded job joins that index with the wizard's Baslik, "Cariler".
    EXPECT_THAT(queues->printed, ElementsAre("1 Cariler"));

    // Given up, the choice stays.
    {
        Person person{{[](QWidget& dialog) {
            auto& printer = test::child<QComboBox>(dialog, "Yazici");
            EXPECT_EQ(printer.currentText(), "Depo");
            // Up moves the box to "Muhasebe", which would be index 0 if Escape took the choice
            // over.
            test::press(&printer, Qt::Key_Up);
            test::press(&printer, Qt::Key_Escape);
        }}};
        choose(main, "Dosya1", "YazcAyarlar1");
    }
    EXPECT_EQ(desk->Form.YaziciNo(), 1);
    EXPECT_EQ(sheet->ReportPrinterIndex, 1);

    // The new report is let go unsaved.
    {
        // Closing asks about the unsaved report. It is answered here because the fixture's
        // destructor closes visible windows with no Person left to reply.
        Person person{{[](QWidget& box) {
            auto* question = qobject_cast<QMessageBox*>(&box);
            ASSERT_NE(question, nullptr);
            QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
        }}};
        main.close();
    }
}

} // namespace
} // namespace talvoren
