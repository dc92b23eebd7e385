/*
 * Runs a query's rows through a worker thread into a report sheet form, finds the window that
 * opens for it, and lets a script drive the spreadsheet control in that window. The fixture's
 * constructor does the run and waits for it to finish, so the test bodies start from a filled
 * sheet. Its run() hands the script the window's form and a scratch folder; what the script sets
 * stays for later runCode calls in the same test. Results are then checked in the form's book, in
 * the view, in saved files and in the print queues, which are files too. Reading the view needs
 * test::settle() first.
 */
#include "core/data/query.hpp"
#include "platform/base/files.hpp"
#include "printing/channel/device_record.hpp"
#include "reports/viewer/file_queues.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "scripting/components/wrappers.hpp"
#include "server/library.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/script/script_runner.hpp"
#include "support/sheet_rows.hpp"
#include "support/temporary_folder.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <regex>

namespace talvoren {
namespace {

/// The accounts of the sample under a heading row, one row for each, written through the form's thread.
class AccountList final : public TRaporThread {
public:
    explicit AccountList(TBasisRaporForm& form) : TRaporThread{form}, form_{form} {}
    // Stopped here and not left to the base, since form_, row_ and the overrides are gone by the
    // time a base destructor runs.
    ~AccountList() override { Stop(); }

    // Public because the first test runs the same query itself and compares the rows with the
    // exported workbook; the ORDER BY keeps both in one order.
    static constexpr char query[] =
        "SELECT CARI_KOD, CARI_ISIM, CARI_IL, RISK_SINIRI FROM TBLCASABIT ORDER BY CARI_KOD";

private:
    // Fills row 1 before the accounts. SonrakiSatir moves row_ on, so the first account lands in
    // row 2.
    void Hazirlik() override {
        const char* headings[] = {"Kod", "Unvan", "İl", "Risk"};
        for (int column = 1; column <= 4; ++column) form_.HucreYaz(headings[column - 1], 0, row_, column);
        form_.SonrakiSatir(row_);
    }

    // Reads on the worker's side and passes only the writing to SyncCall. A cancel is noticed
    // between two rows, and a SyncCall that returns false ends the run at once.
    void Calistir() override {
        TXQuery rows;
        for (rows.OpenSQL(SqlText{query}); !rows.Eof() && !IsCancelled(); rows.MoveNext()) {
            // The row is copied out of the query first, so the code run by SyncCall touches the
            // form and these values but not the open query.
            std::vector<Variant> values;
            for (int field = 0; field < rows.FieldCount(); ++field) values.push_back(rows.Fields(field).AsVariant());
            if (!SyncCall([&] { write(values); })) return;
        }
    }

    void write(const std::vector<Variant>& values) {
        // Columns count from 1 and values from 0. Column 4, the risk limit, passes 1 where the
        // others pass 0; the first test then finds type 1 in that column and type 2 in the codes.
        for (int column = 1; column <= static_cast<int>(values.size()); ++column)
            form_.HucreYaz(values[column - 1], column == 4 ? 1 : 0, row_, column);
        form_.SonrakiSatir(row_);
    }

    TBasisRaporForm& form_;
    // The sheet row that is written next, shared by the heading and the accounts.
    int row_ = 1;
};

/// The pages of a PDF file: its page objects, not the tree that holds them.
int pdfPages(const std::filesystem::path& file) {
    // Searches the raw bytes, so it counts only page objects that stand uncompressed in the file.
    const auto bytes = readFile(file);
    // The last class takes one more character that is not an "s": "/Type /Page" before a line
    // break counts, "/Type /Pages" does not.
    static const std::regex page{R"(/Type\s*/Page[^s])"};
    return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}));
}

// The control found as a form's script finds it: under the panel that holds it, by its class.
constexpr std::string_view prelude = R"vbs(
Function BookOf(form)
    Dim i, found
    For i = 0 To form.ComponentCount - 1
        Set found = form.Components(i).FindComponents("TF1Book_5")
        If found.Count > 0 Then
            Set BookOf = found.Items(0)
            Exit Function
        End If
    Next
    Assert.Fail "no spreadsheet control"
End Function
)vbs";

/// The accounts of the sample company run into a report sheet form, whose window a script is then given.
class SheetAutomation : public testing::Test {
protected:
    // Static, because it is called while the members are still being initialised. The queues stay
    // shared with the fixture, which reads from them what was printed.
    static Ports withScripts(std::shared_ptr<FileQueues> queues) {
        auto ports = builtInLibraries();
        ports.plug<ReportSheetWindowPort>(std::make_shared<ReportSheetWindows>());
        ports.plug<WindowScriptsPort>(std::make_shared<FormScripts>());
        ports.plug<SpoolerPort>(std::move(queues));
        return ports;
    }

    SheetAutomation() {
        // The sample has to be there before the worker's query starts, or the sheet would hold the
        // heading alone.
        demo.addSample();
        // Set before the run; the printing test finds the same text as the title of the print job.
        form->Caption = "Cari Listesi";
        EXPECT_EQ(RaporuCalistir(form, std::make_unique<AccountList>(*form)), nullptr);
        // The run does not hand back its window, so it is looked up as the visible top-level
        // widget of the report class.
        for (auto* shown : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<ui::TBasisRaporForm*>(shown); report != nullptr && report->isVisible())
                window = report;
        // A constructor cannot use gtest's ASSERT macros. It leaves window null instead, and the
        // tests check that first.
        if (window.isNull()) return;
        EXPECT_TRUE(test::showActive(*window));
        // Waits up to 10 seconds while still processing events, so this thread is not blocked
        // while the worker needs it for its rows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->Finished; }, 10000));
        test::settle();
    }

    // Closes the window while the form, the session and the toolkit still exist, as members are
    // destroyed only after this body. The window may be gone already, hence the check.
    ~SheetAutomation() override {
        if (!window.isNull()) window->close();
        test::settle();
    }

    /// Runs the code with the window's form as "Form" and the folder's path as "Folder"; false when it ended early.
    bool run(std::string_view code) {
        // Goes from the window to its name and from the name to its script object. The result is
        // null if the lookup gives a value of another type.
        const auto held =
            window->ScriptNesnesiBul(window->NesneAdi(window)).value<std::shared_ptr<ScriptObjectHandle>>();
        EXPECT_TRUE(held != nullptr);
        // With no handle the script gets Nothing and fails by itself, where dereferencing the null
        // pointer would end the whole test program.
        script.add("Form", held != nullptr ? Variant{objectOf(*held)} : Variant::nothing());
        script.add("Folder", Variant{folder.path().string()});
        // The prelude goes in front of the code, so BookOf is defined before the first line that
        // calls it.
        return script.runCode(std::string{prelude} + std::string{code});
    }

    // The text the view displays, not what the book holds. Sheet cells count from 1 and the model
    // from 0: row 7, column 1 is index (6, 0).
    std::string shown(int row, int column) const {
        return window->RaporBook().model()->index(row - 1, column - 1).data().toString().toStdString();
    }

    // Declared first so that the toolkit is started before the other members are built, and
    // outlives them.
    struct Toolkit {
        Toolkit() { test::startToolkit(); }
    } toolkit;
    test::TestCompany demo;
    test::TemporaryFolder printed;
    // The order matters here: it needs the path of printed, and the session below takes the queues
    // while it is being built.
    std::shared_ptr<FileQueues> queues = std::make_shared<FileQueues>(printed.path());
    test::TestSession session{demo, withScripts(queues)};
    test::TemporaryFolder folder;
    ScriptRunner script{serverLibrary()};
    std::shared_ptr<TRaporForm> form = std::make_shared<TRaporForm>();
    // Turns null by itself when Qt deletes the window, which lets the destructor and the last test
    // tell whether it still exists.
    QPointer<ui::TBasisRaporForm> window;
};

TEST_F(SheetAutomation, AFormsScriptReadsAndWritesTheSheetAndSavesItAsAnExcelWorkbook) {
    ASSERT_FALSE(window.isNull());
    const auto accounts = demo.rows(AccountList::query);
    // The script counts on this: a heading and five accounts fill rows 1 to 6, so its total goes
    // into row 7.
    ASSERT_EQ(accounts.size(), 5U);
    const auto first = accounts.front();
    // Rows come as fields joined by "|", so the text before the first one is the account's code.
    script.add("FirstCode", Variant{first.substr(0, first.find('|'))});

    // Width is read in two units. 40 characters are 40 * 256 = 10240 in the default unit and 40 *
    // 120 = 4800 twips once ColWidthUnits is 1. The script sets the unit back to 0, as the later
    // checks of 10240 depend on it.
    EXPECT_TRUE(run(R"vbs(
Set Book = BookOf(Form)
' The control's own interface is no component: the owner's list refuses it, the search hands it out.
For i = 0 To Form.ComponentCount - 1
    If Form.Components(i).Name = "Panel1" Then Set panel = Form.Components(i)
Next
Assert.Equal panel.FindComponents("TF1Book_5").Count, 1
Assert.Fails "Set x = panel.Components(0)", "Interface not supported"

' What the worker wrote: a heading and five accounts, the risk limits as numbers.
Assert.Equal Array(Book.LastRow, Book.LastCol, Book.MaxRow, Book.MaxCol), Array(6, 4, 16384, 256)
Assert.Equal Book.TextRC(1, 2), "Unvan"
Assert.Equal Book.TextRC(2, 1), FirstCode
Assert.Equal Array(Book.TypeRC(2, 1), Book.TypeRC(2, 4), Book.TypeRC(7, 1)), Array(2, 1, 0)

' A total row under them, its format, a wider name column and a page set-up.
Book.TextRC(7, 1) = "Toplam"
Book.NumberRC(7, 4) = 1234.5
Assert.Equal Book.NumberRC(7, 4), 1234.5
Book.SetSelection 2, 4, 7, 4
Book.NumberFormat = "#,##0.00"
Book.FontBold = True
Book.SetActiveCell 7, 4
Assert.Equal Book.NumberFormat, "#,##0.00"
Assert.IsTrue Book.FontBold
' By the session's separators.
Assert.Equal Book.FormattedTextRC(7, 4), "1.234,50"
Assert.Equal Book.FormattedTextRC(1, 4), "Risk"
Book.ColWidth(2) = 40 * 256
Assert.Equal Book.ColWidth(2), 10240
' Ten-point characters are 120 twips wide.
Assert.Equal Book.ColWidthTwips(2), 4800
Book.ColWidthUnits = 1
Assert.Equal Book.ColWidth(2), 4800
Book.ColWidthUnits = 0
Book.AddRowPageBreak 4
Assert.Equal Array(Book.NextRowPageBreak(2), Book.NextRowPageBreak(5)), Array(4, 0)
Book.FrozenRows = 1
Assert.Equal Array(Book.FrozenRows, Book.FrozenCols), Array(1, 0)
Book.PrintHeader = "&CCari Listesi"
Book.PrintTitles = "A1:IV1"
Book.PrintLandscape = True
Book.AllowInCellEditing = False

Book.Write Folder & "/cari.xls", 4
Book.Write Folder & "/cari.vts", 1
)vbs"));

    // The server's book holds what the script wrote, and the view shows it once the script is done.
    auto& book = form->RaporBook;
    EXPECT_EQ(book.TextRC(7, 1), "Toplam");
    // Row 2 is the first of the selection, rows 2 to 7 of column 4, that the format was given to.
    EXPECT_EQ(book.CellFormatRC(2, 4).numberFormat, "#,##0.00");
    EXPECT_TRUE(book.CellFormatRC(5, 4).font.bold);
    // The column beside the selection stays as it was.
    EXPECT_FALSE(book.CellFormatRC(5, 3).font.bold);
    EXPECT_EQ(book.ColWidth(2), 10240);
    EXPECT_EQ(book.NextRowPageBreak(1), 4);
    EXPECT_EQ(book.FrozenRows(), 1);
    EXPECT_EQ(book.PrintHeader(), "&CCari Listesi");
    EXPECT_TRUE(book.PrintLandscape());
    EXPECT_FALSE(book.AllowInCellEditing);
    // The view catches up only when events are processed; the checks above read the book and need
    // no wait.
    test::settle();
    EXPECT_EQ(shown(7, 1), "Toplam");
    EXPECT_EQ(shown(7, 4), "1.234,50");
    // A row the worker wrote, shown in the format the script chose afterwards.
    EXPECT_EQ(shown(2, 4), "100.000,00");
    // The table counts columns from 0, so 1 is the sheet's column 2; 4800 / 15 gives 320 pixels.
    EXPECT_EQ(window->RaporBook().table().columnWidth(1), 4800 / 15) << "40 characters, at 15 twips a pixel";

    // The Excel file gives the same cells: the heading, the five accounts as SQL gives them, the total.
    std::vector<std::string> expected{"Kod|Unvan|İl|Risk"};
    expected.insert(expected.end(), accounts.begin(), accounts.end());
    // Two empty cells lie between the label and the sum, and the number comes without its display
    // format.
    expected.emplace_back("Toplam|||1234.5");
    EXPECT_EQ(test::freeXlRows(folder.path() / "cari.xls"), expected);

    // The book's own file gives it back whole, formats and all, after the cells were cleared.
    EXPECT_TRUE(script.runCode(R"vbs(
Book.ClearRange 1, 1, 7, 4, 1
Assert.Equal Book.LastRow, 0
Book.Read Folder & "/cari.vts", 1
Assert.Equal Book.TextRC(7, 1), "Toplam"
Assert.Equal Book.FormattedTextRC(7, 4), "1.234,50"
Assert.Equal Book.ColWidth(2), 10240
)vbs"));
}

TEST_F(SheetAutomation, RowsColumnsSheetsAndFilesOutsideWhatTheBookHasAreScriptErrors) {
    ASSERT_FALSE(window.isNull());
    // A copy of the sheet from before the script, for the comparison after all the refused calls.
    const auto before = form->RaporBook.sheet();
    // The statements under test are texts inside the script, so their own quotes are doubled.
    // Limits are tried just past the edge: the sheet has 16384 rows and 256 columns, so row 16385
    // and column 257 fail, as do 0 and -1. Frozen rows stop at 16383, one less than the sheet has.
    // In eight bits 257 would become 257 - 256 = 1, a valid alignment.
    EXPECT_TRUE(run(R"vbs(
Set Book = BookOf(Form)
Assert.Fails "x = Book.TextRC(16385, 1)", "Satır 16385 sayfanın dışında"
Assert.Fails "Book.TextRC(0, 1) = ""x""", "Satır 0 sayfanın dışında"
Assert.Fails "Book.NumberRC(1, 257) = 1", "Sütun 257 sayfanın dışında"
Assert.Fails "x = Book.FormattedTextRC(-1, 1)", "Satır -1"
Assert.Fails "Book.ColWidth(300) = 2560", "Sütun 300"
Assert.Fails "x = Book.ColWidth(0)", "Sütun 0"
Assert.Fails "Book.RowHeight(16385) = 300", "Satır 16385"
Assert.Fails "Book.RowHidden(0) = True", "Satır 0"
Assert.Fails "Book.SetSelection 1, 1, 20000, 1", "Satır 20000"
Assert.Fails "Book.SetActiveCell 1, 0", "Sütun 0"
Assert.Fails "Book.TopRow = 16385", "Satır 16385"
Assert.Fails "Book.FrozenRows = 16384", "Dondurulan satır sayısı 0 ile 16383 arasında"
Assert.Fails "Book.FrozenCols = -1", "Dondurulan sütun sayısı 0 ile 255 arasında"
Assert.Fails "x = Book.NextRowPageBreak(-3)", "Satır -3"
Assert.Fails "Book.AddRowPageBreak 16385", "Satır 16385"
Assert.Fails "Book.Sheet = 2", "Sayfa 2 yok"
Assert.Fails "Book.NumSheets = 0", "Sayfa sayısı 1 ile 256 arasında"
Assert.Fails "Book.InsertRange 1, 1, 1, 1, 5", "Kaydırma türü"
Assert.Fails "Book.EditClear 0", "Silme türü"
' 257 would pass for 1 once narrowed to the book's code.
Assert.Fails "Book.HAlignment = 257", "Hizalama 1 ile 4"

Assert.Fails "Book.Write Folder & ""/cari.xyz"", 7", "/cari.xyz dosyası yazılamadı: Dosya türü 7"
Assert.Fails "Book.Read Folder & ""/cari.htm"", 9", "/cari.htm dosyası okunamadı"
Assert.Fails "Book.Read Folder & ""/yok.xls"", 4", "/yok.xls"
Assert.Fails "Book.Write Folder & ""/yok/cari.xls"", 4", "/yok/cari.xls dosyası yazılamadı"
Assert.Fails "Book.Write """", 4", "Dosya adı boş"
)vbs"));
    EXPECT_EQ(form->RaporBook.sheet(), before) << "a refused member changes nothing";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cari.xyz"));
    // Neither the refused writes nor the failed reads may leave a file behind, not even an empty
    // one.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(SheetAutomation, AScriptPrintsTheReportOnThePrinterOfTheRecordItGaveAsManyPagesAsTheSheetLaysOut) {
    ASSERT_FALSE(window.isNull());
    // Three printers, numbered from 0, so that queue2 is the last of them.
    queues->printers = 3;
    const auto second = PrinterDevice{.queue = "queue2", .copies = 1, .landscape = false, .paper = "A4"}.record();
    form->RaporBook.PrintDevMode = second;
    // 100 bytes where a record has 156, to be refused for its length.
    script.add("Short", Variant{Bytes(100, 0)});
    // UBound is the last index, so 155 means 156 bytes. The break before row 4 splits the six rows
    // into rows 1 to 3 and rows 4 to 6. Record stays in the script for the next step.
    EXPECT_TRUE(run(R"vbs(
Set Book = BookOf(Form)
Record = Book.PrintDevMode
Assert.Equal UBound(Record), 155
' Six rows of four columns fill part of one A4 page; a break before row 4 makes two of it.
Assert.Equal Book.PrintPageCount, 1
Book.AddRowPageBreak 4
Book.PrintTitles = "A1:IV1"
Assert.Equal Book.PrintPageCount, 2
Assert.Fails "Book.PrintDevMode = Short", "Yazıcı ayarı 156 baytlık bir dizi olmalı"
Assert.Fails "Book.PrintDevMode = ""queue1""", "156 baytlık"
Assert.Fails "Book.PrintDevMode = Empty", "156 baytlık"
)vbs"));
    EXPECT_EQ(form->RaporBook.PrintDevMode, second) << "a refused record changes nothing";

    // The record the script kept takes the report back to its printer after another was set.
    form->RaporBook.PrintDevMode = PrinterDevice{.queue = "queue0", .copies = 1, .paper = "A4"}.record();
    EXPECT_TRUE(script.runCode(R"vbs(
Book.PrintDevMode = Record
Book.FilePrint False
)vbs"));
    EXPECT_EQ(form->RaporBook.PrintDevMode, second);
    // Number 2 alone was opened, though queue0 was set in between.
    EXPECT_THAT(queues->opened, testing::ElementsAre(2));
    EXPECT_EQ(queues->finished, 1);
    EXPECT_THAT(queues->titles, testing::ElementsAre("Cari Listesi"));
    EXPECT_EQ(readFile(queues->file(2)).substr(0, 5), "%PDF-");
    // The printed file has as many pages as PrintPageCount told the script.
    EXPECT_EQ(pdfPages(queues->file(2)), 2);

    // With the dialog: the form's page set-up, whose print button prints on the same printer.
    {
        // Set up before the script runs, because FilePrint True does not return until the dialog
        // has been answered.
        const test::Person person{{[&](QWidget& setUp) {
            EXPECT_EQ(setUp.objectName(), "PrinterForm");
            test::click(setUp, "YazBtn");
        }}};
        EXPECT_TRUE(script.runCode("Book.FilePrint True\n"));
    }
    // The list grows with each print, so the second 2 comes from the dialog's button.
    EXPECT_THAT(queues->opened, testing::ElementsAre(2, 2));
    EXPECT_EQ(queues->finished, 2);
}

TEST_F(SheetAutomation, AScriptOpensThePreviewAndFormatCellsForAPersonWhoseChangeReachesTheSheet) {
    ASSERT_FALSE(window.isNull());
    {
        // One step for each window, in the order the script opens them: preview, cell format,
        // font.
        const test::Person person{{
            [&](QWidget& preview) {
                EXPECT_NE(qobject_cast<ui::TfrmPrintPreview*>(&preview), nullptr);
                QTest::mouseClick(preview.findChild<QPushButton*>("CloseBut"), Qt::LeftButton);
            },
            [&](QWidget& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Format Cells");
                dialog.findChild<QComboBox*>("NumberFormat")->setCurrentText("#,##0.00");
                QTest::mouseClick(dialog.findChild<QCheckBox*>("FontBold"), Qt::LeftButton);
                test::click(dialog, "OKBtn");
            },
            [&](QWidget& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Format Cells") << "the font is set there";
                // Takes bold off but then cancels, so the script must still find the selection
                // bold afterwards.
                QTest::mouseClick(dialog.findChild<QCheckBox*>("FontBold"), Qt::LeftButton);
                test::click(dialog, "CancelBtn");
            },
        }};
        EXPECT_TRUE(run(R"vbs(
Set Book = BookOf(Form)
Book.FilePrintPreview
Book.SetSelection 2, 4, 3, 4
Book.FormatCellsDlg
Assert.Equal Book.FormattedTextRC(2, 4), "100.000,00"
Assert.IsTrue Book.FontBold
Book.FormatFontDlg
Assert.IsTrue Book.FontBold
)vbs"));
    }
    // Row 3 is the last selected row and row 4 the first one outside.
    EXPECT_TRUE(form->RaporBook.CellFormatRC(3, 4).font.bold);
    EXPECT_FALSE(form->RaporBook.CellFormatRC(4, 4).font.bold) << "the selection alone";
    test::settle();
    EXPECT_EQ(shown(2, 4), "100.000,00");
}

TEST_F(SheetAutomation, APlainViewersSheetHasNoPrintingOrDialogsToRun) {
    ASSERT_FALSE(window.isNull());
    // The fixture's own window has to go first, or the search below could pick it in place of the
    // viewer's.
    window->close();
    test::settle();
    // The same worker fills a TBasisRaporForm here, where the other tests use a TRaporForm. Cells
    // can be read all the same, but the printing and dialog calls are refused.
    const auto viewer = std::make_shared<TBasisRaporForm>();
    ASSERT_EQ(RaporuCalistir(viewer, std::make_unique<AccountList>(*viewer)), nullptr);
    for (auto* shown : QApplication::topLevelWidgets())
        if (auto* report = qobject_cast<ui::TBasisRaporForm*>(shown); report != nullptr && report->isVisible())
            window = report;
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->Finished; }, 10000));
    EXPECT_TRUE(run(R"vbs(
Set Book = BookOf(Form)
Assert.Equal Book.TextRC(1, 1), "Kod"
Assert.Fails "Book.FilePrint False", "sayfa komutları yok"
Assert.Fails "Book.FormatCellsDlg", "sayfa komutları yok"
)vbs"));
    EXPECT_EQ(queues->finished, 0);
}

TEST_F(SheetAutomation, TheControlsInterfaceFailsOnceItsWindowIsGone) {
    ASSERT_FALSE(window.isNull());
    // Leaves Book set in the script, so that the interface is still held when the window closes.
    EXPECT_TRUE(run(R"vbs(
Set Book = BookOf(Form)
Assert.Equal Book.TextRC(1, 1), "Kod"
)vbs"));
    window->close();
    test::settle();
    // Proves that the window was deleted and not merely hidden; settle() gives a pending deletion
    // its turn.
    ASSERT_TRUE(window.isNull());
    // Calls runCode directly, since run() would go through the window pointer, which is null by
    // now.
    EXPECT_TRUE(script.runCode(R"vbs(
Assert.Fails "x = Book.TextRC(1, 1)", "no longer exists"
Assert.Fails "Book.NumberFormat = ""0""", "no longer exists"
Assert.Fails "Book.FilePrintPreview", "no longer exists"
Assert.Fails "x = Book.PrintPageCount", "no longer exists"
)vbs"));
}

} // namespace
} // namespace talvoren
