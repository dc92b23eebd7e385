#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "printing/page/sheet_pages.hpp"
#include "support/command_output.hpp"
#include "support/font_cache.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <algorithm>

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

// The figures of the page above; a character of Arial 10 is 2.117 mm and a column of nine 19.05 mm, so a portrait
// page has 171.9 mm for nine columns.
TEST(SheetPages, HeadingsTakeTheirRoomFromEveryPage) {
    struct Case {
        const char* what;
        int cols;
        bool rowHeadings;
        bool colHeadings;
        int pages;
        bool fit = false;
    };
    const Case cases[] = {
        // 106 rows under the title, 53 a page.
        {"no headings", 2, false, false, 2},
        // The letters' row leaves 237.2 mm: 52 rows a page.
        {"column letters", 2, false, true, 3},
        {"27 columns, nine a page", 27, false, false, 3 * 2},
        // Numbers up to 107 take four characters, 8.47 mm: eight columns a page.
        {"27 columns beside row numbers", 27, true, false, 4 * 2},
        {"both", 27, true, true, 4 * 3},
        {"both, fitted to one page", 27, true, true, 1, true},
    };
    for (const auto& [what, cols, rowHeadings, colHeadings, pages, fit] : cases) {
        auto book = report(106);
        for (int col = 3; col <= cols; ++col) book.SetTextRC(1, col, "s" + std::to_string(col));
        book.print().rowHeadings = rowHeadings;
        book.print().colHeadings = colHeadings;
        book.SetPrintScaleFitToPage(fit);
        EXPECT_EQ(SheetPageCount(book, 1), pages) << what;
    }
}

template <typename Operation>
std::vector<Operation> operationsOf(const page::Page& page) {
    std::vector<Operation> found;
    for (const auto& operation : page.operations)
        if (const auto* one = std::get_if<Operation>(&operation)) found.push_back(*one);
    return found;
}

const page::Text* textOf(const page::Page& page, std::string_view text) {
    for (const auto& operation : page.operations)
        if (const auto* one = std::get_if<page::Text>(&operation); one && one->text == text) return one;
    return nullptr;
}

/// A navy heading on yellow in A1 and a number in B2.
Workbook coloured() {
    Workbook book;
    book.SetTextRC(1, 1, "Hesap");
    book.SetNumberRC(2, 2, 12.5);
    book.SetActiveCell(1, 1);
    book.SetFontColor(0x800000); // navy, as the control gives colours: blue in the high byte
    book.SetPattern(1, 0xFFFF00, 0xFFFF00);
    book.print().rowHeadings = true;
    book.print().colHeadings = true;
    return book;
}

TEST(SheetPages, HeadingsStandInGreyBoxesAboveAndBesideTheCells) {
    const auto document = SheetPages(coloured(), 1);
    ASSERT_EQ(document.pages.size(), 1u);
    const auto& page = document.pages.front();
    // Left margin 19.05 mm, top 25.4 mm; row numbers up to 2 take two characters (4.233 mm), letters a row of 4.498.
    const auto* a = textOf(page, "A");
    const auto* b = textOf(page, "B");
    const auto* one = textOf(page, "1");
    const auto* two = textOf(page, "2");
    ASSERT_TRUE(a && b && one && two);
    EXPECT_NEAR(a->x, 19.05 + 4.233, 0.01);
    EXPECT_NEAR(b->x, 19.05 + 4.233 + 19.05, 0.01);
    EXPECT_NEAR(a->width, 19.05, 0.01);
    EXPECT_EQ(a->align, page::Align::centre);
    EXPECT_NEAR(one->x, 19.05, 0.01);
    EXPECT_NEAR(one->width, 4.233, 0.01);
    EXPECT_GT(one->y, 25.4 + 4.498);
    EXPECT_LT(one->y, 25.4 + 2 * 4.498);
    EXPECT_NEAR(two->y - one->y, 4.498, 0.01);
    // A corner, two letters and two numbers, each a grey box drawn round; the cell's fill lies under its text.
    const auto boxes = operationsOf<page::Polygon>(page);
    EXPECT_EQ(std::ranges::count_if(boxes, [](const auto& box) { return box.fill == 0xE0E0E0 && box.outlined; }), 5);
    const auto yellow = std::ranges::find_if(boxes, [](const auto& box) { return box.fill == 0xFFFF00; });
    ASSERT_NE(yellow, boxes.end());
    EXPECT_FALSE(yellow->outlined);
    EXPECT_NEAR(yellow->points.front().x, 19.05 + 4.233, 0.01);
    EXPECT_NEAR(yellow->points.front().y, 25.4 + 4.498, 0.01);
    const auto* hesap = textOf(page, "Hesap");
    ASSERT_NE(hesap, nullptr);
    EXPECT_EQ(hesap->color, 0x000080u);
    EXPECT_NEAR(hesap->x, 19.05 + 4.233 + 0.6, 0.01);
}

TEST(SheetPages, BlackAndWhiteDropsEveryColour) {
    auto book = coloured();
    book.print().noColor = true;
    const auto page = SheetPages(book, 1).pages.front();
    for (const auto& box : operationsOf<page::Polygon>(page)) EXPECT_EQ(box.fill, 0xFFFFFFu);
    EXPECT_EQ(operationsOf<page::Polygon>(page).size(), 5u); // the headings' boxes stay, white
    for (const auto& text : operationsOf<page::Text>(page)) EXPECT_EQ(text.color, 0u) << text.text;
}

TEST(SheetPages, PagesAreNumberedDownThenAcrossOrAcrossThenDown) {
    // 60 rows of twelve columns: 54 rows and nine columns a page, so four pages.
    Workbook book;
    for (int row = 1; row <= 60; ++row)
        for (int col = 1; col <= 12; ++col) book.SetTextRC(row, col, std::to_string(row) + "/" + std::to_string(col));
    book.SetPrintFooter("&CSayfa &P");
    const auto firstCells = [&] {
        std::vector<std::string> first;
        for (const auto& page : SheetPages(book, 1).pages) {
            first.push_back(operationsOf<page::Text>(page).front().text);
            EXPECT_TRUE(textOf(page, "Sayfa " + std::to_string(first.size()))) << first.back();
        }
        return first;
    };
    EXPECT_THAT(firstCells(), ElementsAre("1/1", "55/1", "1/10", "55/10"));
    book.print().leftToRight = true;
    EXPECT_THAT(firstCells(), ElementsAre("1/1", "1/10", "55/1", "55/10"));
}

TEST(SheetPages, CentringVerticallyPutsTheCellsInTheMiddleOfThePage) {
    Workbook book;
    book.SetTextRC(1, 1, "Orta");
    const auto topOf = [&] { return textOf(SheetPages(book, 1).pages.front(), "Orta")->y; };
    // A row of 4.498 mm, text of 10 points (3.528 mm) at its foot, 0.2 mm above the border.
    EXPECT_NEAR(topOf(), 25.4 + 4.498 - 3.528 - 0.2, 0.01);
    book.print().vCenter = true;
    EXPECT_NEAR(topOf(), 25.4 + (246.2 - 4.498) / 2 + 4.498 - 3.528 - 0.2, 0.01);
}

TEST(SheetPages, APdfShowsTheHeadings) {
    const test::TemporaryFolder folder;
    auto book = report(20);
    book.print().rowHeadings = true;
    book.print().colHeadings = true;
    const auto file = folder.path() / "basliklar.pdf";
    WriteSheetsPdf(book, file);
    const auto text = test::commandOutput("pdftotext -layout " + file.string() + " -");
    EXPECT_THAT(text, ContainsRegex("A +B"));
    EXPECT_THAT(text, ContainsRegex("21 +Satır 21"));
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
