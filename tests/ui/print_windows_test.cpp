#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "printing/bands/report_designer_window.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/description_window.hpp"
#include "printing/engine/design_engine.hpp"
#include "printing/word/word_file_window.hpp"
#include "server/library.hpp"
#include "support/script/script_runner.hpp"
#include "support/temporary_folder.hpp"
#include "ui/sample_invoice.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <map>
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

/// The sample company, its graphic channel mapped to a file, and the sales invoice of 40 lines, saved from a script.
class PrintWindows : public testing::Test {
protected:
    PrintWindows() {
        test::startToolkit();
        company.addSample();
        company.setSetting(portsKey, "GraphWin", pdf.string());
        company.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001");
        script.runCode(test::fortyLineInvoice);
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

TEST_F(PrintWindows, ALayoutThatAsksForAValuePrintsWhatThePersonTyped) {
    company.execute("INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA) "
                    "SELECT GenelId, '1', 'A', 8, 1, 30, 'Teslim Şekli@' FROM DIZAYNGENEL WHERE SABITID = 9001");
    const Person person{{[](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), "Dizayn açıklama bilgileri");
        QTest::keyClicks(QApplication::focusWidget(), "Kapida teslim");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    print();
    EXPECT_THAT(commandOutput("pdftotext -layout -f 1 -l 1 " + pdf.string() + " -"), HasSubstr("Kapida teslim"));
}

/// An engine that prints nothing: enough for its window.
struct Engine final : TBasim {
    using TBasim::TBasim;
    bool Yazdir() override { return true; }
    std::string ProgramSahaDegeri(const TDizaynSaha&) override { return {}; }
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha&) override { return {}; }
    std::string BasimAnahtari() override { return {}; }
    std::string BelgeTanimi() override { return {}; }
};

/// The progress windows that show, by the layout number in their first box.
std::map<QString, QWidget*> progressWindows() {
    std::map<QString, QWidget*> shown;
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmShow" && window->isVisible())
            shown[window->findChild<QLineEdit*>("Edit1")->text()] = window;
    return shown;
}

QString box(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(name)->text();
}

class PrintProgress : public test::WindowTest {};

TEST_F(PrintProgress, EachEngineShowsItsLayoutInAWindowOfItsOwnThatOnlyItCloses) {
    auto first = std::make_unique<Engine>(9001);
    auto shown = progressWindows();
    ASSERT_EQ(shown.size(), 1U);
    auto* window = shown["9001"];
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Dizayn Basılıyor...");
    EXPECT_EQ(window->size(), QSize(394, 159));
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), "Açıklama");
    EXPECT_FALSE(window->findChild<QLineEdit*>("Edit3")->isEnabled());
    ASSERT_TRUE(first->DizaynOku());
    EXPECT_EQ(box(window, "Edit2"), "STANDART1");
    EXPECT_EQ(box(window, "Edit3"), "Standart satış faturası");
    first->AciklamaYaz("2. kopya");
    EXPECT_EQ(box(window, "Edit3"), "2. kopya");

    {
        const Engine second{9003};
        EXPECT_EQ(progressWindows().size(), 2U);
    }
    // The second engine took its own window with it, and the person cannot close the first's.
    window->close();
    settle();
    shown = progressWindows();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.begin()->first, "9001");
    first.reset();
    EXPECT_TRUE(progressWindows().empty());

    // Where the session opens no window, an engine prints without one.
    talvoren::session().KavrinAppEnv = 1;
    const Engine silent{9001};
    EXPECT_TRUE(progressWindows().empty());
}

class WordFileForm : public test::WindowTest {
protected:
    /// What the port answers, and the name it leaves.
    std::pair<bool, std::string> ask(std::string name) {
        const bool answered = WordFileWindow{}.TfrmMsWordForm(name);
        return {answered, name};
    }
};

TEST_F(WordFileForm, TakesTheNameTypedOrChosenAndNoneWhenThePersonGivesUp) {
    const test::TemporaryFolder folder;
    const auto chosen = (folder.path() / "fatura").string();
    const auto stored = (folder.path() / "eski.docx").string();
    const auto typed = (folder.path() / "yeni.docx").string();
    {
        const Person person{{[&](QWidget& form) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            EXPECT_EQ(form.objectName(), "frmMsWordForm");
            EXPECT_EQ(form.windowTitle(), "Dosya Yolu Sorgulaması");
            EXPECT_EQ(form.size(), QSize(428, 68));
            EXPECT_EQ(test::field(form, "DosyaAdi").text().toStdString(), stored);
            EXPECT_EQ(QApplication::focusWidget(), &test::field(form, "DosyaAdi"));
            test::field(form, "DosyaAdi").selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }}};
        EXPECT_EQ(ask(stored), std::pair(true, typed));
    }
    {
        // The save dialog fills the name; Escape then gives up, and the name given stays.
        const Person person{
            {[](QWidget& form) { QTest::mouseClick(form.findChild<QToolButton*>("sbDialog"), Qt::LeftButton); },
             [&](QWidget& dialog) {
                 EXPECT_EQ(dialog.objectName(), "sdDosyaAdi");
                 EXPECT_THAT(qobject_cast<QFileDialog*>(&dialog)->nameFilters(),
                             testing::ElementsAre("Word files (*.docx)"));
                 auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                 name->setText(QString::fromStdString(chosen));
                 QTest::keyClick(name, Qt::Key_Return);
                 QTimer::singleShot(20, [&] {
                     auto* form = QApplication::activeModalWidget();
                     ASSERT_NE(form, nullptr);
                     EXPECT_EQ(test::field(*form, "DosyaAdi").text().toStdString(), chosen + ".DOCX");
                     QTest::keyClick(form, Qt::Key_Escape);
                 });
             }}};
        EXPECT_EQ(ask(stored), std::pair(false, stored));
    }
    // Where the session opens no window, the name given stands.
    talvoren::session().KavrinAppEnv = 1;
    EXPECT_EQ(ask(stored), std::pair(true, stored));
}

class DescriptionForm : public test::WindowTest {
protected:
    /// What the port answers, and the values it leaves.
    static std::pair<bool, std::vector<std::string>> ask(std::vector<TAciklama> entries) {
        const bool answered = DescriptionWindow{}.TKavBasimForm(entries);
        std::vector<std::string> values;
        for (const auto& entry : entries) values.push_back(entry.value);
        return {answered, values};
    }

    const std::vector<TAciklama> entries{{.caption = "Teslim Şekli", .maxLength = 12}, {.value = "Hafta içi"}};
};

TEST_F(DescriptionForm, TakesTheValuesTypedInItsBoxesAndNoneWhenThePersonCancels) {
    {
        const Person person{{[](QWidget& form) {
            const bool active = QTest::qWaitForWindowActive(&form, 2000);
            EXPECT_TRUE(active);
            EXPECT_EQ(form.windowTitle(), "Dizayn açıklama bilgileri");
            // Two rows of boxes below each other and the buttons: 250 + 100 + 30 wide.
            EXPECT_EQ(form.width(), 380);
            const auto labels = form.findChildren<QLabel*>();
            ASSERT_EQ(labels.size(), 2);
            EXPECT_EQ(labels[0]->text(), "Teslim Şekli");
            EXPECT_EQ(labels[1]->text(), "Açıklama 2");
            auto& first = test::field(form, "Acik_1");
            auto& second = test::field(form, "Acik_2");
            EXPECT_EQ(first.maxLength(), 12);
            EXPECT_EQ(second.maxLength(), 100);
            EXPECT_EQ(second.text(), "Hafta içi");
            EXPECT_EQ(QApplication::focusWidget(), &first);
            QTest::keyClicks(&first, "Kapida teslim edilecek"); // twelve characters fit
            QTest::keyClick(&first, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), &second);
            QTest::keyClick(&second, Qt::Key_End);
            QTest::keyClicks(&second, " 09-18");
            QTest::keyClick(&second, Qt::Key_Return);
        }}};
        EXPECT_EQ(ask(entries), std::pair(true, std::vector<std::string>{"Kapida tesli", "Hafta içi 09-18"}));
    }
    {
        const Person person{{[](QWidget& form) {
            QTest::keyClicks(&test::field(form, "Acik_1"), "Elden");
            QTest::keyClick(&form, Qt::Key_Escape);
        }}};
        EXPECT_EQ(ask(entries), std::pair(false, std::vector<std::string>{"", "Hafta içi"}));
    }
    {
        // Thirty rows do not fit: the form stops at 400 and scrolls.
        const Person person{{[](QWidget& form) {
            EXPECT_EQ(form.height(), 400);
            EXPECT_TRUE(form.findChild<QScrollArea*>("ScrollBox")->verticalScrollBar()->isVisible());
            QTest::mouseClick(form.findChild<QPushButton*>("Tamam"), Qt::LeftButton);
        }}};
        EXPECT_TRUE(ask(std::vector<TAciklama>(30)).first);
    }
    // Where the session opens no window, the preset values stand.
    talvoren::session().KavrinAppEnv = 1;
    EXPECT_EQ(ask(entries), std::pair(true, std::vector<std::string>{"", "Hafta içi"}));
}

class TemplateEditor : public test::WindowTest {
protected:
    static constexpr std::array<bands::TemplateFunction, 1> functions{
        {{"SONUCDEGER", 1, "Function SonucDeger(fSQL:string): Variant;", "Bir sorgunun ilk değeri"}}};
    std::optional<std::string> edit(const std::string& text) {
        return ReportDesignerWindow{}.TasarimAc("Satış faturası", text, functions);
    }
};

TEST_F(TemplateEditor, SavesOnlyATemplateThatReadsAndStaysOpenWithTheReasonOtherwise) {
    const std::string good = "<report><band height='5'><text>Yeni</text></band></report>";
    QString refused;
    {
        const Person person{{[&](QWidget& form) {
                                 EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
                                 EXPECT_EQ(form.objectName(), "frmTemplateEditor");
                                 EXPECT_EQ(form.windowTitle(), "Satış faturası");
                                 auto* functionList = form.findChild<QListWidget*>("Functions");
                                 ASSERT_EQ(functionList->count(), 1);
                                 EXPECT_EQ(functionList->item(0)->text(), "Function SonucDeger(fSQL:string): "
                                                                          "Variant; - Bir sorgunun ilk değeri");
                                 auto* editor = form.findChild<QPlainTextEdit*>("Editor");
                                 EXPECT_EQ(QApplication::focusWidget(), editor);
                                 EXPECT_EQ(editor->toPlainText(), "<report></report>");
                                 // Into the report element.
                                 QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
                                 for (int step = 0; step < 8; ++step) QTest::keyClick(editor, Qt::Key_Right);
                                 QTest::keyClicks(editor, "<rm/>");
                                 QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
                             },
                             [&](QWidget& box) {
                                 EXPECT_EQ(box.objectName(), "TemplateRefused");
                                 refused = qobject_cast<QMessageBox*>(&box)->text();
                                 auto* form = box.parentWidget();
                                 QTest::keyClick(&box, Qt::Key_Return);
                                 // Still open, with the text as it was typed; the person puts it right.
                                 ASSERT_TRUE(form->isVisible());
                                 auto* editor = form->findChild<QPlainTextEdit*>("Editor");
                                 EXPECT_EQ(editor->toPlainText(), "<report><rm/></report>");
                                 editor->selectAll();
                                 QTest::keyClicks(editor, QString::fromStdString(good));
                                 QTest::mouseClick(form->findChild<QPushButton*>("Kaydetbtn"), Qt::LeftButton);
                             }}};
        EXPECT_EQ(edit("<report></report>"), good);
    }
    EXPECT_THAT(refused.toStdString(), HasSubstr("<rm>: bilinmeyen öğe"));
    {
        // Escape gives up: nothing is saved, whatever was typed.
        const Person person{{[](QWidget& form) {
            QTest::keyClicks(form.findChild<QPlainTextEdit*>("Editor"), "x");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }}};
        EXPECT_EQ(edit(good), std::nullopt);
    }
    // Where the session opens no window, the designer is missing as before.
    talvoren::session().KavrinAppEnv = 1;
    EXPECT_THAT([&] { edit(good); }, testing::ThrowsMessage<EMissingLibrary>(
                                         testing::StrEq(EMissingLibrary{ReportDesignerPort::library}.what())));
}

} // namespace
} // namespace talvoren
