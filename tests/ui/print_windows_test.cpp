/*
 * Prints through scripts and engine objects and answers the windows that open on the way: the
 * preview, the progress window of an engine, the form that asks for a Word file name, the form for
 * description texts and the template editor. A Person is made before the call that opens a window
 * and holds one step for each window, in the order they appear; what a step reads is kept in
 * locals and checked after the call. The printing fixtures send a forty-line invoice to a file and
 * read that file back. Tests that set KavrinAppEnv to 1, which stops windows from opening, do so
 * last, after the parts that need a window.
 */
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "printing/bands/report_designer_window.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/description_window.hpp"
#include "printing/engine/design_engine.hpp"
#include "printing/word/word_file_window.hpp"
#include "server/library.hpp"
#include "support/command_output.hpp"
#include "support/script/script_runner.hpp"
#include "support/temporary_folder.hpp"
#include "ui/sample_invoice.hpp"
#include "ui/test_toolkit.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace talvoren {
namespace {

using test::Person;
using test::settle;
using testing::HasSubstr;

using test::commandOutput;

/// The sample company, its graphic channel mapped to a file, and the sales invoice of 40 lines, saved from a script.
class PrintWindows : public testing::Test {
protected:
    // The order matters: addSample brings layout 9001, and without that row the UPDATE would match
    // nothing and raise no error. The layout is sent to port 8, whose output lands in the file set
    // for GraphWin. The script then saves the invoice that print() refers to by its number.
    PrintWindows() {
        test::startToolkit();
        company.addSample();
        company.setSetting(portsKey, "GraphWin", pdf.string());
        company.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001");
        script.runCode(test::fortyLineInvoice);
    }

    // The expected True is asserted inside the script, so a print that reports failure is caught
    // there and not by the caller.
    void print() { script.runCode(R"(Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True)"); }
    // Needs the pdfinfo tool on the machine; the tests look for its page count line in the output.
    static std::string info(const std::filesystem::path& file) { return commandOutput("pdfinfo " + file.string()); }

    test::TestCompany company;
    FixedClock clock{DateTime::of(2026, 6, 1)};
    test::TemporaryFolder folder;
    // The initialiser calls folder.path(), so folder must stay declared above this member.
    std::filesystem::path pdf = folder.path() / "kavprn.pdf";
    ScriptRunner script{serverLibrary()};
};

// The first label of the status bar holds the page text, such as "Sayfa 1 - 2".
QString status(QWidget& preview) {
    return preview.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>()[0]->text();
}

TEST_F(PrintWindows, AGraphicPrintThatAsksForItsPreviewShowsItsPagesThere) {
    // Without the layout's preview the pages go to the file of the port, and no window opens.
    print();
    EXPECT_THAT(info(pdf), HasSubstr("Pages:           2"));
    // The file of the first print has to go, or the check at the end that a previewed print writes
    // no file could not hold.
    std::filesystem::remove(pdf);

    // From here on the layout asks for its preview; nothing else about the print changes.
    company.execute("UPDATE DIZAYNGENEL SET BASKIONIZLEME = 'E' WHERE SABITID = 9001");
    const auto saved = folder.path() / "fatura.pdf";
    QString first;
    QString second;
    // The first step reads the page text before and after turning the page, then works the save
    // menu. The second answers the file dialog which that menu opens.
    const Person person{{[&](QWidget& preview) {
                             EXPECT_EQ(preview.objectName(), "frmPrintPreview");
                             first = status(preview);
                             QTest::mouseClick(preview.findChild<QToolButton*>("tbNext"), Qt::LeftButton);
                             second = status(preview);
                             // The pages saved as a PDF from the save menu's first item.
                             QTest::mouseClick(preview.findChild<QToolButton*>("tbSakla"), Qt::LeftButton);
                             // The popup menu has to be up before it can be looked for, so pending
                             // events are run first.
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
                             // The preview is closed from a timer so that this step can return and
                             // the file dialog can finish first. The timer looks the form up again
                             // by its object name among the visible top-level windows, since the
                             // reference given to the first step is out of reach here.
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
    // The options -f 2 -l 2 restrict the text to the second page and the final "-" sends it to
    // standard output. Finding the line there proves that the saved PDF holds the real second page
    // and not just the right number of pages.
    EXPECT_THAT(commandOutput("pdftotext -layout -f 2 -l 2 " + saved.string() + " -"), HasSubstr("- Nakli Yekun -"));
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "a previewed print writes no file";
}

/// An engine that prints nothing: enough for its window.
struct Engine final : TBasim {
    using TBasim::TBasim;
    // None of these overrides deals with the progress window. What the window shows therefore
    // comes from TBasim itself: the layout number from the constructor, the name and text from
    // DizaynOku, and a new text from AciklamaYaz.
    bool Yazdir() override { return true; }
    std::string ProgramSahaDegeri(const TDizaynSaha&) override { return {}; }
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha&) override { return {}; }
    std::string BasimAnahtari() override { return {}; }
    std::string BelgeTanimi() override { return {}; }
};

/// The progress windows that show, by the layout number in their first box.
std::map<QString, QWidget*> progressWindows() {
    // The layout number is the key, so two engines on the same layout would count as one entry.
    // That is why the test below gives its engines different numbers. Hidden windows are passed
    // over, and a closed one no longer counts.
    std::map<QString, QWidget*> shown;
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmShow" && window->isVisible())
            shown[window->findChild<QLineEdit*>("Edit1")->text()] = window;
    return shown;
}

// The name must be that of a line edit inside the window.
QString box(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(name)->text();
}

// Adds nothing to WindowTest but a suite name of its own.
class PrintProgress : public test::WindowTest {};

TEST_F(PrintProgress, EachEngineShowsItsLayoutInAWindowOfItsOwnThatOnlyItCloses) {
    // Held by pointer so that the test can end the engine's life at a moment of its choosing, by
    // reset() further down.
    auto first = std::make_unique<Engine>(9001);
    auto shown = progressWindows();
    ASSERT_EQ(shown.size(), 1U);
    // Indexing a map with a missing key inserts a null pointer instead of failing, hence the check
    // on the next line.
    auto* window = shown["9001"];
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Dizayn Basılıyor...");
    EXPECT_EQ(window->size(), QSize(394, 159));
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), "Açıklama");
    EXPECT_FALSE(window->findChild<QLineEdit*>("Edit3")->isEnabled());
    // Until the layout is read the window has been checked for its number alone; reading it fills
    // in the name and the description.
    ASSERT_TRUE(first->DizaynOku());
    EXPECT_EQ(box(window, "Edit2"), "STANDART1");
    EXPECT_EQ(box(window, "Edit3"), "Standart satış faturası");
    // Replaces the text in the description box while the engine is at work.
    first->AciklamaYaz("2. kopya");
    EXPECT_EQ(box(window, "Edit3"), "2. kopya");

    {
        // The inner braces end the second engine's life before the test goes on, and its window
        // must go with it.
        const Engine second{9003};
        EXPECT_EQ(progressWindows().size(), 2U);
    }
    // The second engine took its own window with it, and the person cannot close the first's.
    window->close();
    // Running the pending events gives a close, had it been accepted, the time to take effect
    // before the windows are counted again.
    settle();
    shown = progressWindows();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.begin()->first, "9001");
    // No settle follows, so the window has to be gone as soon as the destructor has run.
    first.reset();
    EXPECT_TRUE(progressWindows().empty());

    // Where the session opens no window, an engine prints without one.
    talvoren::session().KavrinAppEnv = 1;
    // The same layout number opened a window at the start of the test, so the setting is the one
    // difference.
    const Engine silent{9001};
    EXPECT_TRUE(progressWindows().empty());
}

class WordFileForm : public test::WindowTest {
protected:
    /// What the port answers, and the name it leaves.
    std::pair<bool, std::string> ask(std::string name) {
        // The port receives the local copy and may rewrite it. The pair thus holds the name as it
        // stands after the call, while the caller's own string is left alone.
        const bool answered = WordFileWindow{}.TfrmMsWordForm(name);
        return {answered, name};
    }
};

// Three ways through the form: typing a name and confirming, choosing one in the dialog and then
// giving up, and no window at all.
TEST_F(WordFileForm, TakesTheNameTypedOrChosenAndNoneWhenThePersonGivesUp) {
    const test::TemporaryFolder folder;
    // Has no extension on purpose, to see the form add one.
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
            // The stored name is already in the field, so it is selected first for the typing to
            // replace it.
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
                             testing::ElementsAre("Word Dosyaları (*.docx)"));
                 auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                 name->setText(QString::fromStdString(chosen));
                 QTest::keyClick(name, Qt::Key_Return);
                 // The dialog has to close before the form can be looked at again. The timer fires
                 // after this step has returned, when the form is once more the active modal
                 // widget.
                 QTimer::singleShot(20, [&] {
                     auto* form = QApplication::activeModalWidget();
                     ASSERT_NE(form, nullptr);
                     // The name was given without an extension, so ".DOCX" is appended to it in
                     // the field.
                     EXPECT_EQ(test::field(*form, "DosyaAdi").text().toStdString(), chosen + ".DOCX");
                     QTest::keyClick(form, Qt::Key_Escape);
                 });
             }}};
        // The field held the chosen name when Escape was pressed, yet the answer is false and the
        // name passed in is unchanged.
        EXPECT_EQ(ask(stored), std::pair(false, stored));
    }
    // Where the session opens no window, the name given stands.
    talvoren::session().KavrinAppEnv = 1;
    EXPECT_EQ(ask(stored), std::pair(true, stored));
}

/// The sample company's invoice layout with two values to ask for, printed to a file.
class DescriptionForm : public testing::Test {
protected:
    // Layout 9001 goes to port 1 here, and its output lands in the file set for LPT1. Both INSERTs
    // take GENELID from that layout's own row, which ties the new items to it. They sit on rows 8
    // and 9 with lengths 20 and 30; the first length comes back in the test as the limit of the
    // input field.
    DescriptionForm() {
        test::startToolkit();
        company.addSample();
        company.setSetting(portsKey, "LPT1", printed.string());
        company.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID = 9001");
        // A caption before "@" asks with that caption; a text without one is the preset value.
        company.execute("INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA, "
                        "BASLIKYAZ) SELECT GenelId, '1', 'A', 8, 1, 20, 'Teslim eden@', 'H' FROM DIZAYNGENEL "
                        "WHERE SABITID = 9001\n"
                        "INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA, "
                        "BASLIKYAZ) SELECT GenelId, '1', 'A', 9, 1, 30, 'Elden teslim', 'H' FROM DIZAYNGENEL "
                        "WHERE SABITID = 9001");
        script.runCode(test::fortyLineInvoice);
    }

    // Inside this method the name printed means the expected result, not the path member. fmt
    // writes the bool as true or false into the script, which compares it with what FaturaBasim
    // returns.
    void print(bool printed) {
        script.runCode(fmt::format(R"(Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), {})", printed));
    }
    // Binary mode keeps the printed bytes as they are. A missing file reads as an empty string, so
    // a failed print shows up in the text checks.
    std::string printedText() const {
        std::ifstream file{printed, std::ios::binary};
        return {std::istreambuf_iterator<char>{file}, {}};
    }
    // The count comes back as text, which is why the tests compare it with "1".
    std::string logCount() { return company.row("SELECT COUNT(*) FROM DZNBASIMLOG"); }

    test::TestCompany company;
    FixedClock clock{DateTime::of(2026, 6, 1)};
    test::TemporaryFolder folder;
    // Built from folder.path(), so this too depends on folder being declared first.
    std::filesystem::path printed = folder.path() / "lpt1.prn";
    ScriptRunner script{serverLibrary()};
};

TEST_F(DescriptionForm, ThePrintCarriesWhatWasTypedAndACancelPrintsNothingAndLogsNothing) {
    {
        const Person person{{[](QWidget& form) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            EXPECT_EQ(form.objectName(), "KavBasimForm");
            EXPECT_EQ(form.windowTitle(), "Dizayn açıklama bilgileri");
            // Two rows of 21 and 10 between them from 10, the buttons below: 10 + 31 + 31 + 25 + 10.
            EXPECT_EQ(form.size(), QSize(380, 107));
            EXPECT_EQ(form.findChild<QLabel*>("Label_1")->text(), "Teslim eden");
            // The second item has no "@", so its text went into the field as a preset and the
            // caption falls back to a numbered one.
            EXPECT_EQ(form.findChild<QLabel*>("Label_2")->text(), "Açıklama 2");
            auto& first = test::field(form, "Acik_1");
            auto& second = test::field(form, "Acik_2");
            EXPECT_EQ(first.geometry(), QRect(120, 10, 250, 21));
            EXPECT_EQ(first.maxLength(), 20);
            EXPECT_EQ(second.text(), "Elden teslim");
            EXPECT_EQ(QApplication::focusWidget(), &first);
            QTest::keyClicks(&first, "Ahmet Demir");
            // Tab leads from the first field to the second, in the order of the layout's rows.
            test::press(&first, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), &second);
            // The preset is selected so that the typing replaces it. Otherwise "Elden teslim"
            // would remain in the field, and the print is checked not to contain it.
            second.selectAll();
            QTest::keyClicks(&second, "Kargo ile");
            test::press(&second, Qt::Key_Return);
        }}};
        print(true);
    }
    const auto text = printedText();
    EXPECT_THAT(text, HasSubstr("Ahmet Demir"));
    EXPECT_THAT(text, HasSubstr("Kargo ile"));
    EXPECT_THAT(text, testing::Not(HasSubstr("Elden teslim")));
    // One completed print leaves one row in the log; the cancelled print below is measured against
    // this count.
    EXPECT_EQ(logCount(), "1");

    // Cleared away so that a file found after the cancelled print could have come from that print
    // alone.
    std::filesystem::remove(printed);
    {
        const Person person{{[](QWidget& form) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            // Something is typed before Escape, to show that a half-filled form is given up as a
            // whole.
            QTest::keyClicks(QApplication::focusWidget(), "Yarim kalan");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }}};
        print(false);
    }
    EXPECT_FALSE(std::filesystem::exists(printed));
    // Still the row of the first print: the cancel has added none.
    EXPECT_EQ(logCount(), "1");
}

class DescriptionWindowTest : public test::WindowTest {};

TEST_F(DescriptionWindowTest, ALongListScrollsInAFormOf400AndWithoutAWindowThePresetsStand) {
    // Twelve entries with default values; two are then changed, one to carry a preset text and one
    // to carry a length limit of its own.
    std::vector<TAciklama> entries(12);
    entries[0].value = "Önceden";
    entries[2].maxLength = 5;
    {
        const Person person{{[](QWidget& form) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            // 12 rows end at 382 and the buttons at 407: more than 400, so the form stops there.
            EXPECT_EQ(form.height(), 400);
            EXPECT_EQ(test::field(form, "Acik_3").maxLength(), 5);
            // An entry that sets no limit gets 100 characters.
            EXPECT_EQ(test::field(form, "Acik_12").maxLength(), 100);
            auto* ok = form.findChild<QPushButton*>("Tamam");
            // The buttons keep the place that follows from the rows, 10 + 12 x 31 = 382, although
            // their lower edge at 407 lies beyond the visible height. They are reached by
            // scrolling.
            EXPECT_EQ(ok->geometry(), QRect(105, 382, 75, 25));
            EXPECT_EQ(form.findChild<QPushButton*>("Iptal")->geometry(), QRect(190, 382, 75, 25));
            // Nothing is selected first, so the typing continues the preset text in the first
            // field.
            QTest::keyClicks(QApplication::focusWidget(), " sonra");
            QTest::mouseClick(form.findChild<QPushButton*>("Iptal"), Qt::LeftButton);
        }}};
        EXPECT_FALSE(DescriptionWindow{}.TKavBasimForm(entries));
    }
    // The form had " sonra" added to this text when it was cancelled. The entries are written back
    // on acceptance, not while the person types.
    EXPECT_EQ(entries[0].value, "Önceden");
    {
        const Person person{{[](QWidget& form) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keyClicks(QApplication::focusWidget(), " sonra");
            QTest::mouseClick(form.findChild<QPushButton*>("Tamam"), Qt::LeftButton);
        }}};
        EXPECT_TRUE(DescriptionWindow{}.TKavBasimForm(entries));
    }
    // The same typing, confirmed this time, reaches the caller's vector. Had the cancelled round
    // left a trace, " sonra" would stand here twice.
    EXPECT_EQ(entries[0].value, "Önceden sonra");
    EXPECT_EQ(entries[1].value, "");

    talvoren::session().KavrinAppEnv = 1;
    EXPECT_TRUE(DescriptionWindow{}.TKavBasimForm(entries));
    // Without a window the answer is true and the entries stay as they were passed in, so a caller
    // can go on with its presets.
    EXPECT_EQ(entries[0].value, "Önceden sonra");
}

class TemplateEditor : public test::WindowTest {
protected:
    // One function is enough to see how the list is made up: the declaration, then " - ", then the
    // description.
    static constexpr std::array<bands::TemplateFunction, 1> functions{
        {{"SONUCDEGER", 1, "Function SonucDeger(fSQL:string): Variant;", "Bir sorgunun ilk değeri"}}};
    // Gives back the text that was saved, or no value when the person gives up. The first argument
    // becomes the window's title.
    std::optional<std::string> edit(const std::string& text) {
        return ReportDesignerWindow{}.TasarimAc("Satış faturası", text, functions);
    }
};

TEST_F(TemplateEditor, SavesOnlyATemplateThatReadsAndStaysOpenWithTheReasonOtherwise) {
    const std::string good = "<report><band height='5'><text>Yeni</text></band></report>";
    QString refused;
    {
        // The first step ends by trying to save a bad template, which raises the message box that
        // the second step answers. The second step then corrects the text in the form behind the
        // box.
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
                                 // Eight steps to the right pass the eight characters of
                                 // "<report>", so the typed element lands between the opening and
                                 // the closing tag.
                                 for (int step = 0; step < 8; ++step) QTest::keyClick(editor, Qt::Key_Right);
                                 QTest::keyClicks(editor, "<rm/>");
                                 QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
                             },
                             [&](QWidget& box) {
                                 EXPECT_EQ(box.objectName(), "TemplateRefused");
                                 refused = qobject_cast<QMessageBox*>(&box)->text();
                                 // The form is taken from the box before Return dismisses it,
                                 // since the box should not be relied on after that.
                                 auto* form = box.parentWidget();
                                 QTest::keyClick(&box, Qt::Key_Return);
                                 // Still open, with the text as it was typed; the person puts it right.
                                 ASSERT_TRUE(form->isVisible());
                                 auto* editor = form->findChild<QPlainTextEdit*>("Editor");
                                 EXPECT_EQ(editor->toPlainText(), "<report><rm/></report>");
                                 editor->selectAll();
                                 QTest::keyClicks(editor, QString::fromStdString(good));
                                 // The first attempt used Ctrl+S and this one uses the button, so
                                 // both ways of saving are covered.
                                 QTest::mouseClick(form->findChild<QPushButton*>("Kaydetbtn"), Qt::LeftButton);
                             }}};
        // The call returns the corrected text, and the refused version does not get out.
        EXPECT_EQ(edit("<report></report>"), good);
    }
    // The reason given names the offending element, so the person can find it in the text.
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
    // The expected message is built from the same exception type and the port's own library name,
    // so the comparison follows any change in its wording.
    EXPECT_THAT([&] { edit(good); }, testing::ThrowsMessage<EMissingLibrary>(
                                         testing::StrEq(EMissingLibrary{ReportDesignerPort::library}.what())));
}

} // namespace
} // namespace talvoren
