#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "printing/command_output.hpp"
#include "printing/page/sheet_pages.hpp"
#include "support/font_cache.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using namespace testing;
using sheets::Workbook;

/// A title row and 120 rows below it, in the three columns of a report.
Workbook report(int rows = 120) {
    Workbook book;
    book.SetTextRC(1, 1, "Hesap");
    book.SetTextRC(1, 2, "Tutar");
    for (int row = 2; row <= rows + 1; ++row) {
        book.SetTextRC(row, 1, "Satır " + std::to_string(row));
        book.SetNumberRC(row, 2, row * 10.5);
    }
    book.SetSelection(-1, 2, -1, 2);
    book.SetNumberFormat("#,##0.00");
    book.SetPrintTitles("A1:IV1");
    book.SetPrintHeader("&LŞirket A.Ş.&CMizan&RSayfa &P / &N");
    book.SetPrintFooter("&C&A &D");
    return book;
}

// A4 with margins of one inch above and below leaves 246.2 mm; a row of 255 twips is 4.498 mm, so after the title row
// 53 rows fit on a page.
TEST(SheetPages, RowsFallOnPagesUnderTheirRepeatedTitlesWithHeaderAndFooter) {
    const test::TemporaryFolder folder;
    const FixedClock clock{DateTime{46022.5}};
    const auto book = report();
    EXPECT_EQ(SheetPageCount(book, 1), 3); // 53 + 53 + 14
    const auto file = folder.path() / "rapor.pdf";
    WriteSheetsPdf(book, file);
    EXPECT_THAT(test::commandOutput("pdfinfo " + file.string()), HasSubstr("Pages:           3"));
    const auto text = test::commandOutput("pdftotext -layout " + file.string() + " -");
    EXPECT_THAT(text, AllOf(HasSubstr("Şirket A.Ş."), HasSubstr("Sayfa 1 / 3"), HasSubstr("Sayfa 3 / 3"),
                            HasSubstr("Sayfa1 31.12.2025"), HasSubstr("Satır 54"), HasSubstr("1.270,50")));
    // The title row is on every page.
    std::size_t titles = 0;
    for (auto at = text.find("Tutar"); at != std::string::npos; at = text.find("Tutar", at + 1)) ++titles;
    EXPECT_EQ(titles, 3u);
}

TEST(SheetPages, CountsPagesByBreaksOrientationAndFitting) {
    struct Case {
        const char* what;
        std::function<void(Workbook&)> setUp;
        int pages;
    };
    const auto wide = [](Workbook& book) {
        // 30 columns of nine characters: 571.5 mm, where a portrait page has 171.9 mm, nine columns a page.
        for (int col = 1; col <= 30; ++col) book.SetTextRC(1, col, "s" + std::to_string(col));
    };
    const Case cases[] = {
        {"a break before row 60", [](Workbook& book) { book.AddRowPageBreak(60); }, 4},
        {"a hidden row keeps its place off the page", [](Workbook& book) { book.SetRowHidden(2, 16, true); }, 2},
        {"fit to one page wide and tall", [](Workbook& book) { book.SetPrintScaleFitToPage(true); }, 1},
        {"thirty columns across four pages", wide, 3 * 4},
        // 159.2 mm high less the title: 34 rows a page, four pages down.
        {"landscape: thirteen columns and 34 rows a page",
         [&](Workbook& book) {
             wide(book);
             book.SetPrintLandscape(true);
         },
         3 * 4},
        {"one page wide, as report forms ask",
         [&](Workbook& book) {
             wide(book);
             book.SetPrintScaleFitToPage(true);
             book.SetPrintScaleFitHPages(1);
             book.SetPrintScaleFitVPages(30000);
         },
         1},
    };
    for (const auto& [what, setUp, pages] : cases) {
        auto book = report();
        setUp(book);
        EXPECT_EQ(SheetPageCount(book, 1), pages) << what;
    }
}

TEST(SheetPages, AnEmptyBookHasNothingToPrint) {
    const test::TemporaryFolder folder;
    Workbook book;
    EXPECT_EQ(SheetPageCount(book, 1), 0);
    EXPECT_THAT([&] { WriteSheetsPdf(book, folder.path() / "x.pdf"); },
                ThrowsMessage<Exception>(StrEq("Nothing to print")));
}

} // namespace
} // namespace talvoren
