/*
 * Checks how a report's look is stored in KAVRIN..RAPFORDATA, laid over a later run and used for
 * draft printing. One row per report key holds two independent texts: VERI for the sheet's layout
 * and TASLAK for the draft layout. The tests reach the library through the form's own calls or
 * directly, and then look at the table, the workbook or the printed file. The fixture plugs a
 * single library object into both the extension port and the stored draft port, and file queues
 * into the spooler port.
 */
#include "../viewer/file_queues.hpp"
#include "core/services/message_box.hpp"
#include "core/session/environment.hpp"
#include "platform/base/files.hpp"
#include "reports/extension/draft_layout.hpp"
#include "reports/extension/extension_library.hpp"
#include "reports/extension/layout_store.hpp"
#include "reports/viewer/report_form.hpp"
#include "reports/wizard/main_form.hpp"
#include "support/company/test_session.hpp"
#include "support/faults/statement_faults.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A selection from row 1 down to here covers whole columns, so its format is part of the saved
// look and also reaches rows that a later run adds.
constexpr int allRows = sheets::MaxSheetRows;

// The order of the members matters. The session is built from demo, and its lambda reads library
// and queues, so those come before it; form comes last, so it is built while the session exists
// and destroyed before it.
struct ReportExtension : testing::Test {
    ReportExtension() { form.ReportUniqueID = "STOK-DEGER"; }

    /// A stock value report as its worker leaves it: a heading row and three items.
    static void fill(TBasisRaporForm& report) {
        // Row 1 supplies the column names that a draft layout shows, and the items take rows 2 to
        // 4. The tests address these cells by number, so another row or column here changes their
        // expected values.
        auto& book = report.RaporBook;
        const char* headings[] = {"Kod", "Stok adı", "Miktar", "Tutar"};
        for (int column = 1; column <= 4; ++column) book.SetTextRC(1, column, headings[column - 1]);
        const struct {
            const char* code;
            const char* name;
            double quantity;
            double amount;
        } items[] = {{"S001", "Çiğdem", 12, 1234.5}, {"S002", "Zeytinyağı", 0, 0}, {"S003", "Un", 40, 86}};
        int row = 2;
        for (const auto& item : items) {
            book.SetTextRC(row, 1, item.code);
            book.SetTextRC(row, 2, item.name);
            book.SetNumberRC(row, 3, item.quantity);
            book.SetNumberRC(row, 4, item.amount);
            ++row;
        }
        book.SetPrintTitles("A1:IV1");
    }

    /// What the person made of the report's look: the columns' widths, formats, a hidden column, frozen panes and the
    /// page; and one row in italics, which belongs to this run alone.
    void lookAsThePersonLeftIt() {
        auto& book = form.RaporBook;
        // Widths are in 1/256 of a character, so this is 20 characters, stored as 5120.
        book.SetColWidth(2, 2, 20 * 256);
        book.SetSelection(1, 4, allRows, 4);
        book.SetNumberFormat("#,##0.00");
        book.SetSelection(1, 1, allRows, 1);
        book.SetFontBold(true);
        book.SetSelection(1, 2, allRows, 2);
        book.SetHAlignment(sheets::HAlign::Right);
        book.SetSelection(1, 3, allRows, 3);
        book.SetPattern(1, 0xFFFF00, 0xFFFF00);
        // Column 5 lies beyond the four filled ones, so the layout must carry columns that hold no
        // cells.
        book.SetColHidden(5, 5, true);
        book.SetFrozenPanes(1, 1);
        book.SetPrintLandscape(true);
        book.SetPrintHeader("&CStok Değer");
        // This selection covers row 3 only, so the italics are cell formats and not a column's
        // look.
        book.SetSelection(3, 1, 3, 4);
        book.SetFontItalic(true);
    }

    // Gives every row of the table as its key fields joined by '|', with '-' or 'T' at the end for
    // a missing or present draft layout. The order by RAPNO keeps the result comparable.
    std::vector<std::string> stored() {
        return demo.rows("SELECT PRGNO, SIRKET, SUBE, RAPNO, KULNO, CASE WHEN TASLAK IS NULL THEN '-' ELSE 'T' END "
                         "FROM KAVRIN..RAPFORDATA ORDER BY RAPNO");
    }
    // Builds the line that stored() gives for one row, so the order of the parts must follow that
    // SELECT. The fixed 0 is SUBE, and draft must be "-" or "T".
    std::string key(std::string_view report, std::string_view draft) const {
        return fmt::format("{}|{}|0|{}|{}|{}", session().GetProgramNo(), test::TestCompany::name, report,
                           session().KullaniciNo, draft);
    }
    // Index -1 means the latest file: the draft test calls this after each of two prints and
    // expects that print's own text.
    std::string printed() { return readFile(queues->file(-1)); }

    test::TestCompany demo;
    test::TemporaryFolder folder;
    std::shared_ptr<FileQueues> queues = std::make_shared<FileQueues>(folder.path());
    std::shared_ptr<ReportExtensions> library = std::make_shared<ReportExtensions>();
    test::TestSession user{demo, [this] {
                               auto ports = builtInLibraries();
                               ports.plug<ReportExtensionPort>(library);
                               ports.plug<StoredDraftPort>(library);
                               ports.plug<SpoolerPort>(queues);
                               return ports;
                           }()};
    TBasisRaporForm form;
};

TEST_F(ReportExtension, APrivateLayoutIsOneRowOfItsKeyAndComesBackOverTheNextRun) {
    fill(form);
    lookAsThePersonLeftIt();
    form.OzelSakla();
    // The second save under the same key must replace the first: one row remains, and the next run
    // gets 22 characters, not 20.
    form.RaporBook.SetColWidth(2, 2, 22 * 256);
    form.OzelSakla();
    EXPECT_THAT(stored(), ElementsAre(key("STOK-DEGER", "-")));
    // The saved layout must hold the look without the cells' text, or old values would come back
    // over the new run.
    const auto layout = demo.rows("SELECT VERI FROM KAVRIN..RAPFORDATA").at(0);
    EXPECT_THAT(layout, Not(HasSubstr("Zeytinyağı")));

    // The next month's run: other rows, a heading of its own in bold.
    TBasisRaporForm next;
    next.ReportUniqueID = "STOK-DEGER";
    auto& book = next.RaporBook;
    fill(next);
    // Row 5 did not exist when the layout was saved. It still has to show 98.765,40, which proves
    // that the number format comes from column 4 and not from saved cells.
    book.SetNumberRC(5, 4, 98765.4);
    // Row 2 is made bold across all four columns. Column 3 is not bold in the saved look, so bold
    // in cell (2, 3) afterwards can only be the run's own.
    book.SetSelection(2, 1, 2, 4);
    book.SetFontBold(true);
    next.OzelOku();

    EXPECT_EQ(book.ColWidth(2), 22 * 256);
    EXPECT_EQ(book.FormattedTextRC(2, 4), "1.234,50");
    EXPECT_EQ(book.FormattedTextRC(5, 4), "98.765,40");
    EXPECT_TRUE(book.CellFormatRC(4, 1).font.bold);
    EXPECT_EQ(book.CellFormatRC(3, 2).hAlign, sheets::HAlign::Right);
    EXPECT_EQ(book.CellFormatRC(4, 3).fill, 0xFFFF00U);
    EXPECT_TRUE(book.ColHidden(5));
    EXPECT_EQ(book.FrozenRows(), 1);
    EXPECT_EQ(book.FrozenCols(), 1);
    EXPECT_TRUE(book.PrintLandscape());
    EXPECT_EQ(book.PrintHeader(), "&CStok Değer");
    EXPECT_EQ(book.PrintTitles(), "A1:IV1");
    // The run keeps its values and what belongs to its rows; the italics of the saved run's row 3 stay behind.
    EXPECT_EQ(book.TextRC(3, 2), "Zeytinyağı");
    EXPECT_TRUE(book.CellFormatRC(2, 3).font.bold);
    EXPECT_FALSE(book.CellFormatRC(3, 2).font.italic);

    // Reading again changes nothing more.
    const auto formats = book.sheet().formats().size();
    next.OzelOku();
    // An unchanged count shows that a second reading reuses the formats already in the book;
    // otherwise the list would grow with every reading.
    EXPECT_EQ(book.sheet().formats().size(), formats);
}

TEST_F(ReportExtension, SavingUnderAnotherNameCopiesTheRowThatTheLibraryWrote) {
    fill(form);
    lookAsThePersonLeftIt();
    form.ReportUniqueID = "ESKI.QLP";
    // The draft text is written first, so the sheet's save below meets an existing row and has to
    // leave its TASLAK as it is. The text sets a page of 40 lines and prints column 1 at 6
    // characters.
    RaporDuzeniYaz("ESKI.QLP", RaporDuzeniAlani::TASLAK, "TASLAK\t1\nsayfa\t40\nkolon\t1\t1\t6\n");
    // The sheet's layout keeps the draft layout of its row, and the other way round.
    form.OzelSakla();
    EXPECT_THAT(stored(), ElementsAre(key("ESKI.QLP", "T")));

    // Both texts go along to the new name: the copy gets its column widths from VERI and its page
    // length from TASLAK.
    RaporFormatKopyala("ESKI.QLP", "YENI.QLP");
    TBasisRaporForm copy;
    copy.ReportUniqueID = "YENI.QLP";
    fill(copy);
    copy.OzelOku();
    EXPECT_EQ(copy.RaporBook.ColWidth(2), 20 * 256);
    EXPECT_TRUE(copy.RaporBook.ColHidden(5));
    const auto draft = TaslakDuzeni(copy);
    EXPECT_EQ(draft.pageLength, 40);
    EXPECT_EQ(draft.columns.at(0).width, 6);
}

TEST_F(ReportExtension, AReportWithoutALayoutStaysAsItIsAndADamagedOneIsRefusedByItsName) {
    fill(form);
    // With nothing stored under the key, RaporOku returns false and leaves the book alone; it does
    // not throw.
    EXPECT_FALSE(library->RaporOku(form));
    EXPECT_EQ(form.RaporBook.ColWidth(2), form.RaporBook.DefaultColWidth());

    // The width on the fourth line is out of range, after the header, book and sheet lines. The
    // error must give the table, the report and that line number.
    RaporDuzeniYaz("STOK-DEGER", RaporDuzeniAlani::VERI,
                   "TALVOREN-SHEETS\t1\nbook\tArial\t10\t1\t1\t\nsheet\tS\nwidth\t2\t99999999\nend\n");
    EXPECT_THAT([&] { library->RaporOku(form); },
                testing::ThrowsMessage<Exception>(HasSubstr("RAPFORDATA STOK-DEGER: satır 4")));
    EXPECT_EQ(form.RaporBook.ColWidth(2), form.RaporBook.DefaultColWidth());
    EXPECT_EQ(form.RaporBook.TextRC(2, 2), "Çiğdem");
}

TEST_F(ReportExtension, ALayoutIsSavedWholeOrNotAtAll) {
    fill(form);
    RaporDuzeniYaz("STOK-DEGER", RaporDuzeniAlani::TASLAK, "taslak");
    // The old VERI is not a readable layout, so a save must be able to replace it without reading
    // it first.
    RaporDuzeniYaz("STOK-DEGER", RaporDuzeniAlani::VERI, "eski");
    form.RaporBook.SetColWidth(1, 1, 3000);
    test::StatementFaults faults{demo, session().connections(), {"KAVRIN..RAPFORDATA"}};
    // States what a finished save leaves: the draft text untouched, the new width in VERI, and
    // still a single row.
    faults.whenDone = [&] {
        EXPECT_EQ(RaporDuzeniOku("STOK-DEGER", RaporDuzeniAlani::TASLAK), "taslak");
        EXPECT_THAT(*RaporDuzeniOku("STOK-DEGER", RaporDuzeniAlani::VERI), HasSubstr("width\t1\t3000"));
        EXPECT_EQ(stored().size(), 1U);
    };
    faults.eachRound([&] { return [&] { return library->RaporSakla(form); }; });
    // Without a lower bound on the statements, the test would also pass if the save had hardly
    // touched the table.
    EXPECT_GE(faults.statements(), 3);
}

TEST_F(ReportExtension, ADraftLayoutStartsFromTheSheetAndTakesWhatWasStored) {
    fill(form);
    // This is 3850 units, a little over 15 characters, so the draft column gets 16.
    form.RaporBook.SetColWidth(2, 2, 15 * 256 + 10);
    form.RaporBook.SetColHidden(3, 3, true);
    // The index counts from 0, so this gives column 1 its draft width of 6 characters, which wins
    // over the width of the sheet's column.
    form.ReportData_.write<ReportCode::draftWidth>(0, 6);
    // The layout does not take 120 as its page length but gets 66 lines; a stored page length of
    // 120 is refused too.
    form.Perforated = 120;
    form.Caption = "Stok Değer Raporu";
    auto layout = TaslakDuzeni(form);
    EXPECT_EQ(layout.title, "Stok Değer Raporu");
    EXPECT_EQ(layout.pageLength, 66);
    // Measured in characters by draft formatting, else as wide as shown, rounded up; a hidden column does not print.
    EXPECT_THAT(layout.columns,
                ElementsAre(DraftLayoutColumn{1, "Kod", true, 6}, DraftLayoutColumn{2, "Stok adı", true, 16},
                            DraftLayoutColumn{3, "Miktar", false, 9}, DraftLayoutColumn{4, "Tutar", true, 9}));

    layout.columns[0].printed = false;
    layout.columns[3].width = 12;
    layout.pageLength = 40;
    layout.condensed = true;
    const auto text = TaslakDuzeniMetni(layout);
    // The title and the column names are not in the text. When it is read back they come from the
    // form, so a renamed heading needs no new save.
    EXPECT_EQ(text, "TASLAK\t1\nsayfa\t40\nsikistir\t1\nsayfano\t0\nkolon\t1\t0\t6\nkolon\t2\t1\t16\nkolon\t3\t0\t9\n"
                    "kolon\t4\t1\t12\n");
    RaporDuzeniYaz("STOK-DEGER", RaporDuzeniAlani::TASLAK, text);
    // A column that the report has since gained prints as the sheet shows it.
    form.RaporBook.SetTextRC(1, 5, "Birim");
    auto again = TaslakDuzeni(form);
    ASSERT_EQ(again.columns.size(), 5U);
    EXPECT_EQ(again.columns[4], (DraftLayoutColumn{5, "Birim", true, 9}));
    // The stored text knows four columns; without the added fifth, the result must equal what was
    // saved.
    again.columns.pop_back();
    EXPECT_EQ(again, layout);
}

TEST_F(ReportExtension, AStoredDraftLayoutThatTheLibraryCannotHoldIsRefused) {
    const std::string name = "RAPFORDATA X";
    // Each text breaks one rule: a missing or unknown header, a value out of range or not a
    // number, a column given twice, a missing field, or an unknown word. Column 257 lies just past
    // IV, the 256th.
    for (const auto* text :
         {"", "sayfa\t40\n", "TASLAK\t2\n", "TASLAK\t1\nsayfa\t120\n", "TASLAK\t1\nsayfa\tkırk\n",
          "TASLAK\t1\nkolon\t1\t1\t0\n", "TASLAK\t1\nkolon\t257\t1\t5\n", "TASLAK\t1\nkolon\t1\t2\t5\n",
          "TASLAK\t1\nkolon\t1\t1\t5\nkolon\t1\t0\t5\n", "TASLAK\t1\nkolon\t1\t1\n", "TASLAK\t1\nrenk\t1\n"})
        EXPECT_THAT([&] { TaslakDuzeniOku(text, name); }, testing::ThrowsMessage<Exception>(HasSubstr(name))) << text;

    // This layout passes the check, so each refusal below comes from the one value that its case
    // changes.
    DraftLayoutSheet layout{.columns = {{.column = 1, .printed = true, .width = 10}}, .pageLength = 66};
    EXPECT_NO_THROW(TaslakDuzeniDenetle(layout));
    const struct {
        int pageLength;
        int width;
        bool printed;
        const char* why;
    } refused[] = {{6, 10, true, "sayfa boyu"},
                   {101, 10, true, "sayfa boyu"},
                   {66, 0, true, "genişliği"},
                   {66, 256, true, "genişliği"},
                   {66, 10, false, "basılacak bir sütun yok"}};
    // Each case sets all three values, so nothing is left over from the case before.
    for (const auto& [pageLength, width, printed, why] : refused) {
        layout.pageLength = pageLength;
        layout.columns[0].width = width;
        layout.columns[0].printed = printed;
        EXPECT_THAT([&] { TaslakDuzeniDenetle(layout); }, testing::ThrowsMessage<EKavrinWarning>(HasSubstr(why)));
    }
}

TEST_F(ReportExtension, AStoredDraftPrintsItsColumnsInCodePage857AndCountsItsPages) {
    fill(form);
    // Without title rows the heading prints as the sheet's ordinary first row, and it counts as a
    // row in the page counts below.
    form.RaporBook.SetPrintTitles("");
    form.RaporBook.SetSelection(1, 4, allRows, 4);
    form.RaporBook.SetNumberFormat("#,##0.00");
    form.Draft = true;
    form.StoredDraft = true;
    RaporDuzeniYaz("STOK-DEGER", RaporDuzeniAlani::TASLAK,
                   "TASLAK\t1\nsayfa\t20\nsikistir\t1\nsayfano\t0\nkolon\t1\t1\t6\nkolon\t2\t0\t10\n"
                   "kolon\t3\t0\t5\nkolon\t4\t1\t10\n");
    form.Yazdir();
    EXPECT_EQ(takeLastPrompt(), "");

    // ESC C 20; each cell condensed (7 points) and not bold; a number right with one blank after it; Ç and ğ as
    // code page 857 has them; the last page's footer, and 66 lines again.
    const std::string cell = "\x0f\x1bH";
    // The literals are split because a hex escape takes in every hex digit after it: "\x1bC" would
    // be read as one escape. In a field of 10, 1.234,50 takes 8 places after one blank, and the
    // blank behind it is dropped at the end of the line, as is the padding after Tutar.
    const std::string expected = std::string{"\x1b"
                                             "C\x14"} +
                                 "\x0f" +                                   //
                                 cell + "Kod   " + cell + "Tutar\r\n" +     //
                                 cell + "S001  " + cell + " 1.234,50\r\n" + //
                                 cell + "S002  " + cell + "     0,00\r\n" + //
                                 cell + "S003  " + cell + "    86,00\r\n" + //
                                 "\x0f\x1bH\x0c\x1b"
                                 "CB";
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(queues->finished, 1);
    // The sheet itself is as it was.
    EXPECT_EQ(form.RaporBook.CellFormatRC(2, 1).font.size, 10);
    EXPECT_EQ(form.RaporBook.TextRC(2, 2), "Çiğdem");

    // With the names printed, and 25 rows on pages of 10 lines less 2 at the bottom: 9, 9 and 7 rows.
    RaporDuzeniYaz("STOK-DEGER", RaporDuzeniAlani::TASLAK,
                   "TASLAK\t1\nsayfa\t10\nkolon\t1\t0\t6\nkolon\t2\t1\t6\nkolon\t3\t0\t6\nkolon\t4\t0\t6\n");
    library->PrintDraftReport(&form);
    // This layout has no sikistir line, so the cell starts with \x12 where the condensed print had
    // \x0f. Çiğdem fills the 6 characters exactly.
    EXPECT_THAT(printed(), HasSubstr("\x12\x1bH\x80i\xa7"
                                     "dem\r\n"));
    EXPECT_EQ(library->NumberOfPage(&form), 1);
    // The heading and three items were 4 rows on one page; these 21 more make 25.
    for (int row = 5; row <= 25; ++row) form.RaporBook.SetTextRC(row, 2, "Un");
    form.PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    // Earlier calls may have cancelled jobs as well, so only the difference made by this Yazdir is
    // compared: it reports the page count and cancels its job.
    const int before = queues->cancelled;
    form.Yazdir();
    EXPECT_EQ(takeLastPrompt(), "Yazdırılan sayfa sayısı: 3");
    EXPECT_EQ(queues->cancelled, before + 1);
}

TEST_F(ReportExtension, TheDialogsSayWhyTheyCannotOpenWithoutAWindow) {
    fill(form);
    EXPECT_THAT([&] { form.TaslakAyar(); },
                testing::ThrowsMessage<Exception>(HasSubstr("Taslak ayarları penceresi açılamıyor")));
    EXPECT_THAT([&] { form.EPosta(); }, testing::ThrowsMessage<Exception>(HasSubstr("E-Posta penceresi açılamıyor")));
    // The refused dialog must not leave a draft layout behind; nullopt means that none is stored.
    EXPECT_EQ(RaporDuzeniOku("STOK-DEGER", RaporDuzeniAlani::TASLAK), std::nullopt);
}

} // namespace
} // namespace talvoren
