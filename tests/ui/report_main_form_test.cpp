#include "core/session/environment.hpp"
#include "platform/base/letter_case.hpp"
#include "reports/wizard/main_window.hpp"
#include "reports/wizard/wizard_window.hpp"
#include "server/client_prompts.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/temporary_folder.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace talvoren {
namespace {

using test::Person;
using test::settle;
using testing::ElementsAre;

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
    test::press(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Escape);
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

} // namespace
} // namespace talvoren
