/*
 * Checks draft printing byte by byte: workbooks are laid out in character columns, printed, and
 * the file written by the queue is compared with the expected printer codes and code page 857
 * text. TaslakBicimle measures the columns and leaves their widths in the report data and their
 * sum in the form; TaslakYazdir reads both. Tests about printing alone therefore set the widths by
 * hand first. Ports are plugged before a session is opened, so a test that changes one opens the
 * session again. The last tests cover failing queues and drafts printed by the report library.
 */
#include "core/services/message_box.hpp"
#include "file_queues.hpp"
#include "platform/base/files.hpp"
#include "printing/channel/draft_print.hpp"
#include "reports/viewer/draft_print.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <fstream>

namespace talvoren {
namespace {

using testing::HasSubstr;
using testing::Not;

// count must not be negative, as the cast would turn it into a huge length.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

struct DraftPrinting : testing::Test {
    DraftPrinting() { start(); }

    // Opens a session over the current ports. Tests that plug or unplug a port call it again so
    // that the new session gets the change.
    void start() {
        session.reset();
        session.emplace(home, ports);
        (*session)->FirmaAdi = "Öztürk Gıda Ltd.";
    }

    /// The widths of columns A, B, ... in characters, and the report's width.
    void widths(std::initializer_list<int> characters) {
        int column = 0;
        form.ReportCharCount = 0;
        for (const int width : characters) {
            // Widths are stored under zero-based column numbers, while the workbook counts its
            // columns from 1.
            data.write<ReportCode::draftWidth>(column++, width);
            form.ReportCharCount += width;
        }
    }

    /// The texts r1, r2, ... down column A.
    void numberedRows(int count) {
        for (int row = 1; row <= count; ++row) book.SetTextRC(row, 1, fmt::format("r{}", row));
        widths({4});
    }

    // Each call prints a whole new job and returns the bytes of that job, so tests may call it in
    // a loop.
    std::string printed() {
        TaslakYazdir(form);
        return readFile(queues->file(form.ReportPrinterIndex));
    }

    test::TestHome home;
    test::TemporaryFolder folder;
    std::shared_ptr<FileQueues> queues = std::make_shared<FileQueues>(folder.path());
    // The initialiser uses queues, which in turn uses folder, so these three must keep their
    // order.
    Ports ports = [this] {
        auto plugged = builtInLibraries();
        plugged.plug<SpoolerPort>(queues);
        return plugged;
    }();
    std::optional<test::TestSession> session;
    sheets::Workbook book;
    ReportData data = ReportData::forViewer();
    // The form refers to book and data instead of holding its own, so cells set later in a test
    // are the ones printed. Both must be declared above it.
    DraftForm form{.RaporBook = book, .Data = data, .TarihSaatMetni = "29.12.2026 14:05 Salı"};
};

// Draft formatting.

struct WidthCase {
    std::string_view name;
    std::vector<std::string> texts; ///< Row 1, from column A; "#" a number 1234.5 shown "1.234,50".
    bool draft = true;
    // The sheet's orientation before formatting; landscape below is the one expected afterwards.
    bool landscapeBefore = false;
    std::vector<int> widths;
    int count;
    bool landscape;
    double fontSize;
    bool bold = false;
};

// A column is as wide as its longest text plus one, in characters and not bytes: "Açıklama uzun"
// has 13, giving 14, and "1.234,50" has 8, giving 9. Up to 80 in all the font stays at 10. A width
// of 100 gets 7, or bold 6 when not a draft, but keeps 10 on a landscape sheet, and 150 turns the
// sheet and gets 7.
TEST_F(DraftPrinting, ColumnsGetTheirWidthsInCharactersAndWideReportsASmallerFont) {
    const std::string w24(24, 'w');
    const std::string w29(29, 'w');
    const std::string w39(39, 'w');
    const std::vector<WidthCase> cases{
        {"texts and numbers", {"Kod", "Açıklama uzun", "#"}, true, false, {4, 14, 9}, 27, false, 10},
        {"80 wide stays", {w39, w39}, true, false, {40, 40}, 80, false, 10},
        {"100 wide shrinks", {w24, w24, w24, w24}, true, false, {25, 25, 25, 25}, 100, false, 7},
        {"100 wide, not draft", {w24, w24, w24, w24}, false, false, {25, 25, 25, 25}, 100, false, 6, true},
        {"100 wide on landscape", {w24, w24, w24, w24}, true, true, {25, 25, 25, 25}, 100, true, 10},
        {"150 wide turns", {w29, w29, w29, w29, w29}, true, false, {30, 30, 30, 30, 30}, 150, true, 7},
        {"empty", {}, true, false, {0}, 0, false, 10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        sheets::Workbook sheet;
        auto settings = ReportData::forViewer();
        // The old width 5 here and the count 200 below are there to be overwritten; the empty case
        // expects both to become 0.
        settings.write<ReportCode::draftWidth>(0, 5);
        DraftForm draft{.RaporBook = sheet, .Data = settings, .Draft = test.draft, .ReportCharCount = 200};
        for (std::size_t column = 0; column < test.texts.size(); ++column) {
            const int at = static_cast<int>(column) + 1;
            if (test.texts[column] != "#") {
                sheet.SetTextRC(1, at, test.texts[column]);
                continue;
            }
            sheet.SetNumberRC(1, at, 1234.5);
            // The format applies to the active cell, and it decides the width: the number is
            // measured as the text it shows.
            sheet.SetActiveCell(1, at);
            sheet.SetNumberFormat("#,##0.00");
        }
        sheet.SetPrintLandscape(test.landscapeBefore);
        sheet.SetPrintScaleFitToPage(true);

        // The arguments are first row, first column, last column and last row; -1 and 0 leave the
        // rows open, so the whole sheet is taken.
        TaslakBicimle(draft, -1, 1, sheet.LastCol(), 0);

        for (std::size_t column = 0; column < test.widths.size(); ++column)
            EXPECT_EQ(settings.read<ReportCode::draftWidth>(static_cast<int>(column)), test.widths[column]) << column;
        EXPECT_EQ(draft.ReportCharCount, test.count);
        EXPECT_EQ(sheet.PrintLandscape(), test.landscape);
        EXPECT_FALSE(sheet.PrintScaleFitToPage());
        // For an empty sheet only the widths, count, orientation and scaling are checked.
        if (test.texts.empty()) continue;
        EXPECT_TRUE(sheet.PrintHCenter());
        EXPECT_EQ(sheet.CellFormatRC(1, 1).font.name, "Courier New");
        EXPECT_EQ(sheet.CellFormatRC(1, 1).font.size, test.fontSize);
        EXPECT_EQ(sheet.CellFormatRC(1, 1).font.bold, test.bold);
        EXPECT_EQ(sheet.DefaultFontName(), "Courier New");
    }
}

TEST_F(DraftPrinting, EverySheetIsFittedOverItsRowsAndTheWidestColumnsWin) {
    book.SetNumSheets(3);
    book.SetSheet(1);
    book.SetTextRC(1, 1, "a");
    book.SetTextRC(4, 2, "bbbbb");
    book.SetSheet(2);
    book.SetTextRC(6, 1, "aaaaaaa");
    book.SetSheet(3);
    book.SetTextRC(2, 2, "bb");
    std::vector<std::array<int, 4>> fitted;
    // The callback receives the last column before the last row, while SetColWidthAuto wants the
    // row first.
    form.KolonlariSigdir = [&](int row1, int column1, int column2, int row2) {
        fitted.push_back({book.Sheet(), row1, column1, row2});
        EXPECT_EQ(column2, 2);
        book.SetColWidthAuto(row1, column1, row2, column2, false);
    };

    TaslakBicimle(form, 2, 1, 2, 5);

    // The first sheet from the first row to its last, the middle one whole, the last one to the last row given.
    EXPECT_THAT(fitted, testing::ElementsAre(std::array{1, 2, 1, 4}, std::array{2, -1, 1, 6}, std::array{3, -1, 1, 5}));
    // Column A's width comes from the seven letters on sheet 2 and column B's from the five on
    // sheet 1, each plus one: 8 + 6 = 14.
    EXPECT_EQ(data.read<ReportCode::draftWidth>(0), 8);
    EXPECT_EQ(data.read<ReportCode::draftWidth>(1), 6);
    EXPECT_EQ(form.ReportCharCount, 14);
}

// Draft printing.

std::string pageFooter(int page) {
    // The number ends one blank before the right edge of the 34 characters: 32 blanks, one digit,
    // one blank. This holds for pages 1 to 9. The form feed at the end ejects the page.
    return "\x12\r\n\x1bG" + blanks(34 - 2) + std::to_string(page) + " \r\n\x1bH\x0c";
}

/// Row n + 1 of the sales list: its code, its name in code page 857 and its amount 1000 + n.
std::string salesRow(int n) {
    // Row 70 alone has a bold first cell, so its first code ends in G where the others have H. The
    // code is given per cell, and the rest of that row stays plain.
    const std::string code = n == 69 ? "\x12\x1bG" : "\x12\x1bH";
    return code + fmt::format("K{:02} ", n) + "\x12\x1bH\x9e" + "eker \x98\x87i A\xa7\x8dr G\x81ve\x87 " +
           fmt::format("\x12\x1bH1.0{:02},00\r\n", n);
}

TEST_F(DraftPrinting, SeventyRowsGoToTheQueueAsCodePage857LinesOnPagesOfTheirLength) {
    book.SetTextRC(1, 1, "Kod");
    book.SetTextRC(1, 2, "Ad");
    book.SetTextRC(1, 3, "Tutar");
    for (int n = 1; n <= 69; ++n) {
        book.SetTextRC(n + 1, 1, fmt::format("K{:02}", n));
        book.SetTextRC(n + 1, 2, "Şeker İçi Ağır Güveç");
        book.SetNumberRC(n + 1, 3, 1000 + n);
    }
    book.SetSelection(2, 3, 70, 3);
    book.SetNumberFormat("#,##0.00");
    book.SetActiveCell(70, 1);
    book.SetFontBold(true);
    // Row 40 holds K39, so page 2 stops after K38 although it has room for more rows.
    book.AddRowPageBreak(40);
    book.SetPrintHeader("&LMerkez Şube\nX&CSatış Listesi&R");
    book.SetPrintFooter("&R&P");
    // Row 1 becomes the title row, printed as part of each page's header and left out of the data
    // rows.
    book.SetPrintTitles("A1:IV1");
    form.Perforated = 30;
    form.ReportPrinterIndex = 2;
    form.MainCaption = "Ana Program";
    form.Caption = "Satış Listesi";
    form.TarihSaatMetni = "29.12.2026 14:05";

    TaslakBicimle(form, -1, 1, book.LastCol(), 0);
    EXPECT_EQ(data.read<ReportCode::draftWidth>(0), 4);
    EXPECT_EQ(data.read<ReportCode::draftWidth>(1), 21);
    EXPECT_EQ(data.read<ReportCode::draftWidth>(2), 9);
    EXPECT_EQ(form.ReportCharCount, 34);
    EXPECT_EQ(TaslakYazdir(form), 0);

    // The lines of &L but its last, then the company cut to 34 - 20 characters and the date; the title centred; the
    // title row, each cell filled out to its column.
    const std::string header = "\x12"
                               "\x1bGMerkez \x9e"
                               "ube\r\n"
                               "\x99zt\x81rk G\x8d"
                               "da Lt"
                               "29.12.2026 14:05\r\n\x1bH"
                               "\x1bG" +
                               blanks(10) +
                               "Sat\x8d\x9f Listesi\r\n\r\n\x1bH"
                               "\x1bG\x12Kod \x12"
                               "Ad" +
                               blanks(19) + "\x12Tutar    \r\n\x1bH";
    // The job opens by sending the page length as one byte, here 0x1e for the 30 lines of
    // Perforated. It closes with 'B', which is 66.
    std::string expected = "\x1b"
                           "C\x1e" +
                           header;
    // 30 lines less 2 bottom lines and 2 for the page number: a page is full past 26 lines, 5 of them the header's;
    // row 40 begins a page of its own.
    for (int n = 1; n <= 22; ++n) expected += salesRow(n);
    expected += pageFooter(1) + header;
    for (int n = 23; n <= 38; ++n) expected += salesRow(n);
    expected += pageFooter(2) + header;
    for (int n = 39; n <= 60; ++n) expected += salesRow(n);
    expected += pageFooter(3) + header;
    for (int n = 61; n <= 69; ++n) expected += salesRow(n);
    expected += pageFooter(4) + "\x1b"
                                "CB";
    EXPECT_EQ(readFile(queues->file(2)), expected);
    // All four pages go out as one job, opened once and titled with both captions.
    EXPECT_THAT(queues->opened, testing::ElementsAre(2));
    EXPECT_THAT(queues->titles, testing::ElementsAre("Ana Program - Satış Listesi"));
    EXPECT_EQ(queues->finished, 1);
    EXPECT_EQ(queues->cancelled, 0);
    EXPECT_EQ(form.Perforated, 30);
}

TEST_F(DraftPrinting, ATextRunsOnOverEmptyCellsAndNumbersStandRightInTheirColumns) {
    widths({4, 10, 3});
    // The text has 17 characters, exactly the 4 + 10 + 3 of the row. The next text is cut to
    // "Kısa" because the cell beside it is filled.
    book.SetTextRC(1, 1, "Uzun başlık metni");
    book.SetTextRC(2, 1, "Kısaltılacak");
    book.SetNumberRC(2, 2, 1234.5);
    book.SetTextRC(2, 3, "x");
    // Formatted, this is 123.456.789,50, which is 14 characters for a column of 10.
    book.SetNumberRC(3, 2, 123456789.5);
    book.SetTextRC(3, 3, "y");
    book.SetSelection(2, 2, 3, 2);
    book.SetNumberFormat("#,##0.00");

    // Row 1 prints its only text whole; a number one blank before its column's end, and "#"s when it is too long.
    EXPECT_EQ(printed(), "\x1b"
                         "CB\x12"
                         "\x12\x1bHUzun ba\x9fl\x8dk metni\x12\x1bH\x12\x1bH\r\n"
                         "\x12\x1bHK\x8dsa\x12\x1bH 1.234,50 \x12\x1bHx\r\n"
                         "\x12\x1bH    \x12\x1bH########## \x12\x1bHy\r\n"
                         "\x12\x1bH\x0c\x1b"
                         "CB");
}

TEST_F(DraftPrinting, HiddenZerosPrintAsBlanks) {
    widths({6, 6, 4});
    book.SetShowZeroValues(false);
    book.SetNumberRC(1, 1, 0);
    book.SetActiveCell(1, 1);
    book.SetNumberFormat("#,##0.00");
    book.SetTextRC(1, 2, "abc");
    // This cell holds text, not a number, and is still blanked: hiding goes by what the cell
    // shows. "-0" counts as zero, while "0 TL" does not.
    book.SetTextRC(1, 3, "0");
    EXPECT_THAT(printed(), HasSubstr("\x12\x1bH      \x12\x1bHabc   \x12\x1bH\r\n"));

    const std::vector<std::pair<std::string, std::string>> texts{
        {"0,00", ""}, {"0", ""}, {"-0", ""}, {"abc", "abc"}, {"1,5", "1,5"}, {"0 TL", "0 TL"}, {"", ""}};
    for (const auto& [text, shown] : texts) EXPECT_EQ(SifirGizle(book, text), shown) << text;
    book.SetShowZeroValues(true);
    EXPECT_EQ(SifirGizle(book, "0,00"), "0,00");
}

// top is what is expected before the first row's own codes, and bottom what follows the last row
// up to the closing page length.
struct HeaderCase {
    std::string_view header;
    std::string_view footer;
    std::string top;
    std::string bottom;
};

// The parts mostly act as switches. &R prints the form's date text, not "Tarih", cut to 20
// characters: the width of 24 leaves 4 for the company, blank when there is no &L. With &L the
// last line gives way to the company, cut to "Öztü". &P prints the page number 22 blanks in.
TEST_F(DraftPrinting, HeadersAndFootersTakeTheirPartsOfTheSheetsTexts) {
    const std::vector<HeaderCase> cases{
        {"", "", "\x12", "\x12\x1bH\x0c"},
        {"&CÖzet", "", "\x12\x1bG" + blanks(10) + "\x99zet\r\n\r\n\x1bH", "\x12\x1bH\x0c"},
        {"&RTarih", "", "\x12\x1bG" + blanks(4) + "29.12.2026 14:05 Sal\r\n\x1bH", "\x12\x1bH\x0c"},
        {"&LSatır 1\nSatır 2&CÖzet", "&P",
         "\x12\x1bGSat\x8dr 1\r\n\x99zt\x81\r\n\x1bH\x1bG" + blanks(10) + "\x99zet\r\n\r\n\x1bH",
         "\x12\r\n\x1bG" + blanks(22) + "1 \r\n\x1bH\x0c"},
    };
    widths({24});
    book.SetTextRC(1, 1, "v");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.header);
        book.SetPrintHeader(std::string{test.header});
        book.SetPrintFooter(std::string{test.footer});
        EXPECT_EQ(printed(), "\x1b"
                             "CB" +
                                 test.top + "\x12\x1bHv\r\n" + test.bottom +
                                 "\x1b"
                                 "CB");
    }
}

// The titles are set on the first sheet only. The first row of sheet 2 is therefore data and is
// printed, unlike row 1 of sheet 1, which appears just as the title.
TEST_F(DraftPrinting, TitleRowsOpenEveryPageAndAreNotPrintedAgainOnTheFirstSheet) {
    widths({6, 4});
    book.SetTextRC(1, 1, "Başlık");
    book.SetTextRC(1, 2, "Uzun sütun");
    for (int row = 2; row <= 6; ++row) book.SetTextRC(row, 1, fmt::format("s{}", row));
    book.SetPrintTitles("A1:IV1");
    book.SetNumSheets(2);
    book.SetSheet(2);
    book.SetTextRC(1, 1, "iki");
    book.SetTextRC(1, 2, "x");
    book.SetSheet(1);
    form.Perforated = 7;

    // 7 lines less 2: the title row and five rows fill the first page; the second sheet's row opens the next one,
    // under the first sheet's title row.
    const std::string titles = "\x12\x1bG\x12"
                               "Ba\x9fl\x8dk\x12Uzun\r\n\x1bH";
    std::string expected = "\x1b"
                           "C\x07" +
                           titles;
    for (int row = 2; row <= 6; ++row) expected += fmt::format("\x12\x1bHs{}\x12\x1bH\r\n", row);
    // Rows of the second sheet follow the same page count, so "iki" opens page 2 because page 1 is
    // full.
    expected += "\x12\x1bH\x0c" + titles + "\x12\x1bHiki   \x12\x1bHx\r\n\x12\x1bH\x0c\x1b" + "CB";
    EXPECT_EQ(printed(), expected);
}

// A pageBreak of 0 means none. rowsOnFirstPage is the last row that must still be on page 1.
struct PageCase {
    int perforated;
    std::string_view footer;
    bool resetBottomLine;
    int pageBreak;
    char pageLength; ///< As sent to the printer.
    int rowsOnFirstPage;
};

// Lengths of 5 and 120 are replaced by 66. A page takes one row past its limit: 60 lines less 6
// give 55 rows, 59 less 2 give 58, and &P costs two more. Without bottom lines, 40 lines hold 40
// rows. A break at 20 ends the page after 19. One at 58 lets it run on to row 57, past the usual
// 55, while one at 61 lies beyond the page and changes nothing.
TEST_F(DraftPrinting, APageHoldsItsLengthLessTheBottomLinesOrEndsAtABreak) {
    const std::vector<PageCase> cases{
        {120, "", false, 0, 'B', 61},  {5, "", false, 0, 'B', 61},   {60, "", false, 0, '<', 55},
        {60, "&P", false, 0, '<', 53}, {59, "", false, 0, ';', 58},  {40, "&P", true, 0, '(', 39},
        {40, "", true, 0, '(', 40},    {60, "", false, 20, '<', 19}, {60, "", false, 58, '<', 57},
        {60, "", false, 61, '<', 55},
    };
    // With 130 rows even the longest page overflows, so the first page always ends for one of the
    // tested reasons.
    numberedRows(130);
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} lines, footer \"{}\", reset {}, break {}", test.perforated, test.footer,
                                 test.resetBottomLine, test.pageBreak));
        book.SetPrintFooter(std::string{test.footer});
        if (test.pageBreak != 0) book.AddRowPageBreak(test.pageBreak);
        form.Perforated = static_cast<std::int16_t>(test.perforated);
        form.ResetBottomLine = test.resetBottomLine;

        const auto bytes = printed();
        EXPECT_EQ(bytes.substr(0, 3), std::string{"\x1b"
                                                  "C"} +
                                          test.pageLength);
        // The length actually used is written back to the form, so 5 and 120 read 66 here and each
        // case has to set its own again.
        EXPECT_EQ(form.Perforated, static_cast<unsigned char>(test.pageLength));
        const auto firstPage = bytes.substr(0, bytes.find('\x0c'));
        // The code before the row name and the line end after it make the match exact; "r5" cannot
        // be found inside "r55".
        EXPECT_THAT(firstPage, HasSubstr(fmt::format("\x1bHr{}\r\n", test.rowsOnFirstPage)));
        EXPECT_THAT(firstPage, Not(HasSubstr(fmt::format("\x1bHr{}\r\n", test.rowsOnFirstPage + 1))));
        // The workbook is shared by the cases, so a break left in place would shorten the next
        // one's page.
        if (test.pageBreak != 0) book.RemoveRowPageBreak(test.pageBreak);
    }
}

TEST_F(DraftPrinting, CountingPagesPrintsNothingAndCountsEveryPageToTheLast) {
    // 10 lines less 2: nine rows a page.
    const std::vector<std::pair<int, int>> rowsAndPages{{1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}};
    widths({4});
    form.Perforated = 10;
    for (const auto& [rows, pages] : rowsAndPages) {
        SCOPED_TRACE(rows);
        sheets::Workbook sheet;
        // In this mode the return value is the number of pages; in a normal print it is 0. The
        // widths come from the fixture's data, written above.
        DraftForm counting{
            .RaporBook = sheet, .Data = data, .Perforated = 10, .SayfaSayisiGosterilecek = true, .ReportCharCount = 4};
        for (int row = 1; row <= rows; ++row) sheet.SetTextRC(row, 1, "r");
        // Nine rows fill a page exactly and do not start an empty second one; the tenth does.
        EXPECT_EQ(TaslakYazdir(counting), pages);
    }
    // One job was cancelled for each of the five counts.
    EXPECT_EQ(queues->cancelled, 5);
    EXPECT_EQ(queues->finished, 0);
    EXPECT_FALSE(std::filesystem::exists(queues->file(-1)));

    // Printed, the same pages are each ejected.
    numberedRows(19);
    EXPECT_EQ(TaslakYazdir(form), 0);
    EXPECT_EQ(std::ranges::count(readFile(queues->file(-1)), '\x0c'), 3);
}

// Five columns of 29 letters plus one blank make 150 characters, so the sheet turns to landscape
// and each cell starts with 0x0f where narrower reports have 0x12.
TEST_F(DraftPrinting, AWideReportPrintsCondensed) {
    const std::string text(29, 'w');
    for (int column = 1; column <= 5; ++column) book.SetTextRC(1, column, text);
    TaslakBicimle(form, -1, 1, book.LastCol(), 0);
    EXPECT_TRUE(book.PrintLandscape());
    EXPECT_THAT(printed(), HasSubstr("\x0f\x1bH" + text + " \x0f\x1bH"));
}

TEST_F(DraftPrinting, AFailedPrintIsToldAndItsJobCancelled) {
    numberedRows(3);
    queues->refusing = 2;
    // The failure does not reach the caller as an exception: the result is 0 as for a good print,
    // and only the prompt and the cancelled job show it.
    EXPECT_EQ(TaslakYazdir(form), 0);
    EXPECT_EQ(queues->cancelled, 1);
    EXPECT_EQ(queues->finished, 0);
    const auto told = takeLastPrompt();
    EXPECT_THAT(told, HasSubstr("Taslak rapor yazdırılamadı:\n"));
    EXPECT_THAT(told, HasSubstr("Taslak rapor yazıcıya gönderilemedi."));

    // With no spooler plugged at all, the print ends the same way, with 0 and a prompt.
    ports.plug<SpoolerPort>(nullptr);
    start();
    EXPECT_EQ(TaslakYazdir(form), 0);
    EXPECT_THAT(takeLastPrompt(), HasSubstr("Yazıcı kuyruğu"));
}

// Records the forms it is given before it throws, so a failed call is counted too. An empty pages
// stands for a library that cannot tell the number.
struct StoredDrafts : StoredDraftPort {
    void PrintDraftReport(TBasisRaporForm* form) override {
        printed.push_back(form);
        if (failing) throw Exception{"Taslak şablonu yok"};
    }
    std::optional<int> NumberOfPage(TBasisRaporForm*) override {
        ++asked;
        return pages;
    }
    std::vector<TBasisRaporForm*> printed;
    int asked = 0;
    std::optional<int> pages;
    bool failing = false;
};

TEST_F(DraftPrinting, AStoredDraftIsTheReportLibrarysToPrint) {
    numberedRows(3);
    form.StoredDraft = true;
    // With no library plugged, a stored draft is not sent to the queue instead: nothing is opened
    // and the result is 0.
    EXPECT_EQ(TaslakYazdir(form), 0);
    EXPECT_TRUE(queues->opened.empty());

    const auto library = std::make_shared<StoredDrafts>();
    ports.plug<StoredDraftPort>(library);
    start();
    EXPECT_EQ(TaslakYazdir(form), 0);
    EXPECT_EQ(library->printed.size(), 1U);
    EXPECT_EQ(library->asked, 0);

    // The page count is asked for only once this is set; the print before it left asked at 0.
    // Without an answer the result is 0 and the user is told.
    form.SayfaSayisiGosterilecek = true;
    library->pages = 3;
    EXPECT_EQ(TaslakYazdir(form), 3);
    library->pages.reset();
    EXPECT_EQ(TaslakYazdir(form), 0);
    EXPECT_THAT(takeLastPrompt(), HasSubstr("sayfa sayısını veremiyor"));

    // The counting flag is still set, so this also shows that PrintDraftReport is called when
    // counting. Unlike a queue failure, the library's exception goes on to the caller, with the
    // library's name added to its text.
    library->failing = true;
    EXPECT_THAT([&] { TaslakYazdir(form); },
                testing::ThrowsMessage<Exception>(HasSubstr("Taslak şablonu yok\r\nDLLName=Rapor kütüphanesi")));
    EXPECT_TRUE(queues->opened.empty());
}

} // namespace
} // namespace talvoren
