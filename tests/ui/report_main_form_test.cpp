#include "core/session/environment.hpp"
#include "platform/base/letter_case.hpp"
#include "reports/wizard/main_window.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "server/client_prompts.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/temporary_folder.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/reports/report_main_form.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>

namespace talvoren {
namespace {

using test::Person;
using test::settle;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The cells of a row of the book, "|" between them.
std::string rowText(const sheets::Workbook& book, int row) {
    std::string text;
    for (int column = 1; column <= book.LastCol(); ++column) {
        if (column > 1) text += '|';
        text += book.TextRC(row, column);
    }
    return text;
}

/// The person's answer to the save question.
std::function<void(QWidget&)> answer(QMessageBox::StandardButton button) {
    return [button](QWidget& box) {
        ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
        EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->text(), "Rapor değişti. Kaydedilsin mi?");
        QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(button), Qt::LeftButton);
    };
}

/// The file dialog given up by Escape.
void giveUp(QWidget& dialog) {
    ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
    EXPECT_EQ(dialog.objectName(), "SaveDialog");
    // The toolkit's own words in the person's language.
    const std::pair<const char*, const char*> words[] = {
        {"lookInLabel", "Arama konumu:"}, {"fileNameLabel", "Dosya adı:"}, {"fileTypeLabel", "Dosyaların türü:"}};
    for (const auto& [label, word] : words)
        EXPECT_EQ(dialog.findChild<QLabel*>(label)->text().remove('&').toStdString(), word) << label;
    EXPECT_EQ(QFileIconProvider{}.type(QFileInfo{QDir::tempPath()}).toStdString(), "Klasör"); // a folder's kind
    // The dates as the home writes them, under a heading shown whole.
    auto& details = *dialog.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return details.model()->rowCount(details.rootIndex()) > 0; }, 5000));
    const auto date = details.model()->index(0, 3, details.rootIndex()).data().toString().toStdString();
    EXPECT_THAT(date, testing::MatchesRegex("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}"));
    EXPECT_GE(details.header()->sectionSize(3), details.header()->sectionSizeHint(3));
    QStringList buttons;
    for (auto* button : dialog.findChild<QDialogButtonBox*>()->buttons()) buttons << button->text().remove('&');
    EXPECT_THAT(buttons.join(' ').toStdString(),
                testing::AllOf(testing::HasSubstr("Kaydet"), testing::HasSubstr("İptal")));
    test::press(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Escape);
}

/// The file dialog takes the name, under the filter it opened with.
std::function<void(QWidget&)> fileName(const std::filesystem::path& file, const char* dialogName) {
    return [file, dialogName](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        EXPECT_EQ(dialog.objectName(), dialogName);
        EXPECT_EQ(qobject_cast<QFileDialog*>(&dialog)->selectedNameFilter(), "Kavrin Rapor Dosyası (*.qlp)");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

/// A click on a menu of the bar, then on its item.
void choose(QWidget& window, const char* menuName, const char* itemName) {
    auto& bar = *window.findChild<QMenuBar*>();
    auto* menu = window.findChild<QMenu*>(menuName);
    ASSERT_NE(menu, nullptr) << menuName;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    auto* item = menu->findChild<QAction*>(itemName);
    if (item == nullptr)
        for (auto* each : menu->actions())
            if (each->objectName() == itemName) item = each;
    ASSERT_NE(item, nullptr) << itemName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    settle();
}

/// The sample's accounts in the main form of the general report, its dialogs and questions in windows.
class ReportMainWindow : public testing::Test {
protected:
    static Ports withWindows() {
        auto ports = builtInLibraries();
        ports.plug<PromptPort>(std::make_shared<ClientPrompts>(std::make_shared<Ports>(builtInLibraries())));
        return ports;
    }

    ReportMainWindow() {
        demo.addSample();
        DosyaDiyaloglariniBagla(main);
        SihirbazPencereleriniBagla(main);
    }
    ~ReportMainWindow() override {
        for (auto* window : QApplication::topLevelWidgets())
            if (qobject_cast<ui::TBasisRaporForm*>(window) != nullptr) {
                window->close();
            }
        settle();
    }

    /// A new report of the accounts' codes and names whose type is the one given, written into a new sheet.
    TGenelRaporSheet& accounts(const std::string& type) {
        TSihirbaz wizard;
        wizard.Tanim.KaynakTablo = "TBLCASABIT";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
        wizard.SahaEkle({"CARI_KOD", "CARI_ISIM"});
        wizard.KisitEkle({"CARI_TIP"});
        wizard.KisitSakla(0, {.Deger1 = type});
        auto* sheet = RaporuCalistir(wizard, SihirbazSecenekleri(wizard), main, nullptr);
        if (sheet == nullptr) throw std::runtime_error{"no report"};
        return *sheet;
    }

    static ui::TBasisRaporForm* reportWindow() {
        for (auto* window : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<ui::TBasisRaporForm*>(window); report != nullptr && report->isVisible())
                return report;
        return nullptr;
    }

    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    test::TestSession session{demo, withWindows()};
    TGRapMForm main;
    test::TemporaryFolder folder;
};

TEST_F(ReportMainWindow, ASheetsWindowKeepsItsReportUntilThePersonLetsItGo) {
    auto& sheet = accounts("S");
    ASSERT_THAT(demo.rows("SELECT CARI_KOD, CARI_ISIM FROM TBLCASABIT WHERE CARI_TIP = 'S' ORDER BY CARI_KOD"),
                ElementsAre("S001|Güneş Toptan Ticaret", "S002|Işık Ambalaj"));
    ASSERT_TRUE(SayfaPenceresiAc(main, sheet));
    QPointer<ui::TBasisRaporForm> window = reportWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::showActive(*window));

    // Yes to save, then the file dialog given up: the window stays with its rows, and the sheet takes reports still.
    {
        Person person{{answer(QMessageBox::Yes), giveUp}};
        window->close();
    }
    settle();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(sheet.Closing());
    EXPECT_EQ(main.Sayfalar().size(), 1U);
    EXPECT_EQ(window->RaporBook().model()->index(1, 1).data().toString(), "Güneş Toptan Ticaret");

    // Cancel keeps it too.
    {
        Person person{{answer(QMessageBox::Cancel)}};
        window->close();
    }
    settle();
    ASSERT_FALSE(window.isNull());

    // The sheet's report again, for the other type, runs into the same sheet and window.
    {
        TSihirbaz wizard;
        wizard.MevcutSayfa = true;
        wizard.SayfadanSihirbazaAktar(sheet.Tanim);
        wizard.AlanlariDoldur();
        wizard.KisitSakla(0, {.Deger1 = "A"});
        RaporuCalistir(wizard, SihirbazSecenekleri(wizard), main, &sheet);
    }
    settle();
    window->refresh();
    EXPECT_EQ(rowText(sheet.RaporBook, 4), "M003|O'Neill Trading");
    EXPECT_EQ(window->RaporBook().model()->index(1, 0).data().toString(), "M001");

    // No: it closes unsaved, and the main form lets the sheet go.
    {
        Person person{{answer(QMessageBox::No)}};
        window->close();
    }
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(main.Sayfalar().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ReportMainWindow, APersonOpensADefinitionRunsItIntoASheetAndSavesItUnderAnotherName) {
    const auto file = folder.path() / "saticilar.qlp";
    const auto renamed = folder.path() / "saticilar2.qlp";
    {
        TSihirbaz wizard;
        wizard.Tanim.KaynakTablo = "TBLCASABIT";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
        wizard.SahaEkle({"CARI_KOD", "CARI_ISIM"});
        wizard.KisitEkle({"CARI_TIP"});
        wizard.KisitSakla(0, {.Deger1 = "S"});
        SihirbazMasasi maker{wizard, main, nullptr};
        ASSERT_EQ(maker.save(file.string(), maker.options()), file.string());
    }
    // The report's stored layout for this user, and one of another report that stays out of the copy.
    const auto EskiAd = upperTurkish(file.string());
    const auto YeniAd = upperTurkish(renamed.string());
    for (const auto& [report, layout] : {std::pair{EskiAd, "sütunlar"}, std::pair{std::string{"BASKA.QLP"}, "başka"}})
        demo.execute(fmt::format("INSERT INTO KAVRIN..RAPFORDATA (PRGNO, SIRKET, SUBE, RAPNO, KULNO, VERI) "
                                 "VALUES ({}, '{}', '{}', '{}', {}, '{}')",
                                 talvoren::session().GetProgramNo(), test::TestCompany::name,
                                 talvoren::session().GetSubeKodu(), report, talvoren::session().KullaniciNo, layout));

    const auto desk = GenelRaporAc();
    ASSERT_NE(desk, nullptr);
    QPointer<ui::TGRapMForm> window;
    for (auto* each : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<ui::TGRapMForm*>(each)) window = found;
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(test::showActive(*window));
    EXPECT_EQ(window->windowTitle(), "Kavrin Rapor (Generic)");

    // With no sheet the sheet's commands do nothing.
    choose(*window, "Duzen1", "Kes1");
    EXPECT_TRUE(window->children().subWindowList().isEmpty());

    // "Aç" on the tool bar: the definition into the wizard, whose "Rapor" runs it into a new child window.
    auto& bar = *window->findChild<QToolBar*>("tbRapor");
    {
        Person person{{fileName(file, "OpenDialog"), [](QWidget& wizard) {
                           EXPECT_EQ(wizard.objectName(), "Sihirbaz_Form");
                           test::click(wizard, "RaporButton1");
                       }}};
        QTest::mouseClick(bar.widgetForAction(window->findChild<QAction*>("DosyaAcBtn")), Qt::LeftButton);
    }
    settle();
    ASSERT_EQ(window->children().subWindowList().size(), 1);
    auto* sheetWindow = window->activeSheet();
    ASSERT_NE(sheetWindow, nullptr);
    ASSERT_EQ(desk->Form.Sayfalar().size(), 1U);
    auto& sheet = *desk->Form.Sayfalar().front();
    EXPECT_EQ(sheet.ReportUniqueID, EskiAd);
    const auto cell = [&](int row, int column) {
        return sheetWindow->RaporBook().model()->index(row - 1, column - 1).data().toString().toStdString();
    };
    EXPECT_EQ(cell(1, 1), "CARI_KOD");
    EXPECT_EQ(cell(2, 1) + "|" + cell(2, 2), "S001|Güneş Toptan Ticaret");
    EXPECT_EQ(cell(3, 1) + "|" + cell(3, 2), "S002|Işık Ambalaj");
    EXPECT_EQ(cell(4, 1), "");

    // A format command of the tool bar acts on the sheet's selection.
    QTest::mouseClick(bar.widgetForAction(window->findChild<QAction*>("Sagdan")), Qt::LeftButton);
    EXPECT_EQ(sheet.RaporBook.CellFormatRC(1, 1).hAlign, sheets::HAlign::Right);

    // "Başka İsimle Sakla": the definition under the new name, and the layout goes along; the other report's stays.
    {
        Person person{{fileName(renamed, "SaveDialog")}};
        choose(*window, "Dosya1", "BakasimleSakla1");
    }
    EXPECT_TRUE(std::filesystem::exists(renamed));
    EXPECT_EQ(sheet.ReportUniqueID, YeniAd);
    EXPECT_THAT(demo.rows("SELECT RAPNO, VERI FROM KAVRIN..RAPFORDATA ORDER BY RAPNO"),
                UnorderedElementsAre("BASKA.QLP|başka", YeniAd + "|sütunlar", EskiAd + "|sütunlar"));

    // Saved and unchanged, the sheet lets the main form close without a question.
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(desk->Form.Sayfalar().empty());
}

} // namespace
} // namespace talvoren
