#include "core/services/window_host.hpp"
#include "platform/base/clock.hpp"
#include "printing/channel/output_channel.hpp"
#include "server/library.hpp"
#include "support/script/script_runner.hpp"
#include "support/temporary_folder.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <memory>

namespace talvoren {
namespace {

using test::Person;
using test::settle;
using testing::HasSubstr;

std::string commandOutput(const std::string& command) {
    std::string text;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    std::array<char, 4096> buffer{};
    while (const auto read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) text.append(buffer.data(), read);
    return text;
}

/// The sample company, its graphic channel mapped to a file, and a sales invoice of 40 lines, saved from a script.
class PrintWindows : public testing::Test {
protected:
    PrintWindows() {
        test::startToolkit();
        company.addSample();
        company.setSetting(portsKey, "GraphWin", pdf.string());
        company.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001");
        script.runCode(R"(
Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
Set invoice = k.yeniFatura(s, ftSFat)
invoice.Ust.CariKod = "M001"
invoice.Ust.FATIRS_NO = "A00000000000001"
invoice.Ust.KDV_DAHILMI = False
For n = 1 To 40
    Set line = invoice.kalemYeni("K002")
    line.STra_GCMIK = n
    line.STra_BF = 2.5
Next
invoice.kayitYeni
Set b = k.yeniBasim(s)
)");
    }

    void print() { script.runCode(R"(Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True)"); }
    static std::string info(const std::filesystem::path& file) { return commandOutput("pdfinfo " + file.string()); }

    test::TestCompany company;
    FixedClock clock{DateTime::of(2026, 6, 1)};
    test::TemporaryFolder folder;
    std::filesystem::path pdf = folder.path() / "kavprn.pdf";
    ScriptRunner script{serverLibrary()};
};

QString status(QWidget& preview) {
    return preview.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>()[0]->text();
}

TEST_F(PrintWindows, AGraphicPrintThatAsksForItsPreviewShowsItsPagesThere) {
    // Without the layout's preview the pages go to the file of the port, and no window opens.
    print();
    EXPECT_THAT(info(pdf), HasSubstr("Pages:           2"));
    std::filesystem::remove(pdf);

    company.execute("UPDATE DIZAYNGENEL SET BASKIONIZLEME = 'E' WHERE SABITID = 9001");
    const auto saved = folder.path() / "fatura.pdf";
    QString first;
    QString second;
    const Person person{{[&](QWidget& preview) {
                             EXPECT_EQ(preview.objectName(), "frmPrintPreview");
                             first = status(preview);
                             QTest::mouseClick(preview.findChild<QToolButton*>("tbNext"), Qt::LeftButton);
                             second = status(preview);
                             // The pages saved as a PDF from the save menu's first item.
                             QTest::mouseClick(preview.findChild<QToolButton*>("tbSakla"), Qt::LeftButton);
                             settle();
                             auto* menu = QApplication::activePopupWidget();
                             ASSERT_NE(menu, nullptr);
                             QTest::keyClick(menu, Qt::Key_Down);
                             QTest::keyClick(menu, Qt::Key_Return);
                         },
                         [&](QWidget& dialog) {
                             auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                             ASSERT_NE(name, nullptr);
                             name->setText(QString::fromStdString(saved.string()));
                             QTest::keyClick(name, Qt::Key_Return);
                             QTimer::singleShot(50, [] {
                                 for (auto* window : QApplication::topLevelWidgets())
                                     if (window->objectName() == "frmPrintPreview" && window->isVisible())
                                         window->findChild<QPushButton*>("CloseBut")->click();
                             });
                         }}};
    print();
    EXPECT_EQ(first, "Sayfa 1 - 2");
    EXPECT_EQ(second, "Sayfa 2 - 2");
    EXPECT_THAT(info(saved), HasSubstr("Pages:           2"));
    EXPECT_THAT(commandOutput("pdftotext -layout -f 2 -l 2 " + saved.string() + " -"), HasSubstr("- Nakli Yekun -"));
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "a previewed print writes no file";
}

} // namespace
} // namespace talvoren
