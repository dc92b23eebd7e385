/*
 * Checks the preview side of printing: a recording printer that collects pages, the arithmetic
 * that places and zooms a page in a window, the choice of pages to print and save, and a
 * Windows-style text printer that takes device pixels and records millimetres. The tests work on
 * recorded pages and computed values and need no window. The last one relies on that: it asks for
 * a preview where none can open and expects an error.
 */
#include "platform/base/errors.hpp"
#include "printing/preview/preview_printer.hpp"

#include <gmock/gmock.h>

#include <variant>

namespace talvoren::test {
namespace {

using namespace testing;
using namespace preview;

TEST(PreviewPrinter, RecordsPagesCarriesTheFontAndDropsAnUnusedLastPage) {
    TPreviewPrinter printer;
    std::vector<std::string> statuses;
    // Joins the message and the page number, so that one list shows both the order and the
    // arguments of the calls.
    printer.OnStatus = [&](TPreviewPrinter&, const std::string& message, int page, StatusType) {
        statuses.push_back(message + "/" + std::to_string(page));
    };
    // Opens the first page itself, so the canvas can be used at once without a NewPage.
    printer.BeginDoc();
    EXPECT_EQ(printer.font(), (page::Font{.family = "Times New Roman", .points = 10}));
    printer.font() = {.family = "Arial", .points = 14, .bold = true};
    printer.Canvas().operations.push_back(page::Text{.text = "bir"});
    printer.NewPage();
    printer.Canvas().operations.push_back(page::Text{.text = "iki"});
    printer.NewPage(); // nothing follows it
    printer.EndDoc();

    // The third page was begun and reported in the statuses, but it stayed empty, so EndDoc drops
    // it. Pages are counted from 0, which makes 2 the first index out of range below.
    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_EQ(printer.font(), (page::Font{.family = "Arial", .points = 14, .bold = true}));
    EXPECT_EQ(std::get<page::Text>(printer.Pages(1).operations[0]).text, "iki");
    EXPECT_THAT(statuses, ElementsAre("Paginating page 1/1", "Paginating page 2/2", "Paginating page 3/3",
                                      "Pagination Complete/-1"));
    EXPECT_THROW(printer.Pages(2), EListError);

    printer.BeginDoc(); // a new document starts from no pages and the first page's font
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_EQ(printer.font().family, "Times New Roman");
}

TEST(PreviewPrinter, TheTextOptionsStartAsThePageSetUpKnowsThem) {
    const TTextOptions options;
    EXPECT_EQ(options.BodyFont, (FontChoice{.name = "Arial", .size = 17}));
    EXPECT_EQ(options.HeaderFont, (FontChoice{.name = "Times New Roman", .size = 18, .bold = true}));
    EXPECT_EQ(options.PageNumFont, options.FooterFont);
    EXPECT_TRUE(options.FooterFont.italic);
    EXPECT_EQ(options.HeaderMargin, 0.5);
    EXPECT_EQ(options.FooterMargin, 0.75);
    EXPECT_EQ(options.PageNumAlign, Alignment::right);
    EXPECT_EQ(options.PageNumText, "Page %d");
    EXPECT_EQ(unitFactor(Units::centimetres), 2.54);
}

TEST(PreviewLayout, FitsZoomsAndCentresThePage) {
    const page::Metrics a4{.width = 210, .height = 297};
    // 96 dots an inch: A4 is 8.2677 by 11.6929 inches.
    const auto fit = layOut(-1, 1, {800, 600}, 96, a4);
    // 580 is the window's height of 600 less a border of 10 above and below; the height limits the
    // fit here, at a factor of about 0.517.
    EXPECT_NEAR(fit.factor, 580 / 96.0 / (297 / 25.4), 1e-9);
    EXPECT_EQ(fit.page, (Size{410, 580})); // 96 × 0.5166 × 8.2677 = 410.05
    EXPECT_EQ(fit.container, (Size{799, 600}));
    EXPECT_EQ(fit.left, (799 - 410) / 2);
    EXPECT_EQ(fit.top, 10);

    const auto width = layOut(1, 1, {800, 600}, 96, a4);
    // The width alone decides this time: 800 less the two borders is 780, though the page then
    // stands taller than the window.
    EXPECT_NEAR(width.factor, 780 / 96.0 / (210 / 25.4), 1e-9);
    EXPECT_EQ(width.page.width, 780);

    const auto real = layOut(6, 0.3, {800, 600}, 96, a4); // "100%"
    EXPECT_EQ(real.factor, 1.0);
    // 8.2677 × 96 = 793.7 and 11.6929 × 96 = 1122.5, both rounded up. The container adds the two
    // borders of 10: 794 + 20 = 814.
    EXPECT_EQ(real.page, (Size{794, 1123}));
    EXPECT_EQ(real.container, (Size{814, 1143}));
    // Choice 2 takes the factor passed in, up to the limit of 20; choice 6 above ignored the same
    // 0.3.
    EXPECT_EQ(layOut(2, 0.3, {800, 600}, 96, a4).factor, 0.3);
    EXPECT_EQ(layOut(2, 50, {800, 600}, 96, a4).factor, 20);
    EXPECT_EQ(layOut(13, 0.3, {800, 600}, 96, a4).factor, 1.0);
    EXPECT_EQ(zoomStatus(0.5166), "52%");
    EXPECT_EQ(zoomItemText(4), "50%");
    EXPECT_EQ(zoomItemText(11), "400%");
}

TEST(PreviewLayout, TheZoomToolStopsAtItsBounds) {
    double factor = 1;
    // Twenty clicks go well past the bound, and the exact comparison shows that the factor ends on
    // the bound itself, not on the last step before it.
    for (int click = 0; click < 20; ++click) factor = zoomed(factor, true);
    EXPECT_EQ(factor, 20);
    for (int click = 0; click < 20; ++click) factor = zoomed(factor, false);
    EXPECT_EQ(factor, 0.15);
    EXPECT_EQ(zoomed(1, true), 1.5);
}

TEST(PreviewPages, SavedPictureNamesCutOnlyTheExtension) {
    // The index counts from 0 and the number in the name from 1, so index 11 gives 12. A dot in a
    // folder's name is no extension, and of two dots in the file name only the last one starts it.
    const struct {
        std::string chosen;
        int index;
        std::string file;
    } cases[] = {
        {"/home/ali/fatura.jpg", 0, "/home/ali/fatura1.JPG"},
        {"/home/ali/fatura.jpg", 11, "/home/ali/fatura12.JPG"},
        {"/home/ali.veli/2026.12/fatura.jpeg", 1, "/home/ali.veli/2026.12/fatura2.JPG"},
        {"/home/ali.veli/fatura", 0, "/home/ali.veli/fatura1.JPG"},
        {"/tmp/ocak.rapor.jpg", 2, "/tmp/ocak.rapor3.JPG"},
    };
    for (const auto& [chosen, index, file] : cases) EXPECT_EQ(jpegPageFile(chosen, index), file) << chosen;
}

TEST(PreviewPages, TheGridHasALineForEveryWholeInchAndPrintingTakesTheChosenPages) {
    // 8.5 inches hold eight whole ones, the last line at 203.2 mm; on the height of exactly 11
    // inches the line at the page's edge counts too.
    const auto letter = inchGrid({.width = 8.5 * 25.4, .height = 11 * 25.4});
    EXPECT_EQ(letter.across.size(), 8U);
    EXPECT_EQ(letter.down.size(), 11U);
    EXPECT_DOUBLE_EQ(letter.across.back(), 8 * 25.4);

    EXPECT_EQ(printRange(PrintChoice::all, 5, 2, 1, 5).last, 4);
    EXPECT_EQ(printRange(PrintChoice::selection, 5, 2, 1, 5).first, 2);
    EXPECT_EQ(printRange(PrintChoice::selection, 5, 2, 1, 5).last, 2);
    // The user's page numbers start at 1 and the result at 0: pages 2 to 3 become 1 to 2.
    EXPECT_EQ(printRange(PrintChoice::pages, 5, 0, 2, 3).first, 1);
    EXPECT_EQ(printRange(PrintChoice::pages, 5, 0, 2, 3).last, 2);
}

TEST(PreviewPages, MillimetresBecomeDevicePixels) {
    EXPECT_EQ(MmPiksel(300, 25.4), 300);
    EXPECT_EQ(MmPiksel(600, 10), 236); // 236.22
    // 600 × 1e9 / 25.4 is about 2.4e10, more than a 32-bit integer holds.
    EXPECT_THROW(MmPiksel(600, 1e9), ERangeError);
}

TEST(WindowsTextPrinting, WritesLinesInDevicePixelsOnPagesWithoutAnEmptyLastOne) {
    TWinBasim printing;
    EXPECT_EQ(printing.MmPiksel(25.4), 96);
    // A page of 279.4 mm is 11 inches, and 11 × 96 = 1056.
    EXPECT_EQ(printing.printableHeight(), 1056);
    printing.BelgeBasla();
    printing.MetinYaz(96, 192, "Şişli");
    // Times New Roman 10 pt, six tenths of its size a character: 5 × 6 pt = 30 pt = 40 dots at 96 an inch.
    EXPECT_EQ(printing.MetinGenisligi("Şişli"), 40);
    // Changed only to show that the next page starts again with the default colours.
    printing.colours().brush = 0x00FF00;
    printing.YeniSayfa();
    EXPECT_EQ(printing.colours(), TWinBasim::Colours{});
    printing.printer().font().points = 14;
    printing.MetinYaz(0, 0, "iki");
    // Nothing is written after this, so the document ends with two pages.
    printing.YeniSayfa();
    printing.BelgeBitir();

    const auto& pages = printing.printer().document();
    ASSERT_EQ(pages.pages.size(), 2U);
    EXPECT_NEAR(pages.metrics.width, 215.9, 1e-9);
    EXPECT_NEAR(pages.metrics.height, 279.4, 1e-9);
    const auto& first = std::get<page::Text>(pages.pages[0].operations[0]);
    // 96 and 192 dots are one and two inches, recorded as 25.4 and 50.8 mm.
    EXPECT_DOUBLE_EQ(first.x, 25.4);
    EXPECT_DOUBLE_EQ(first.y, 50.8);
    EXPECT_EQ(first.font.family, "Times New Roman");
    EXPECT_EQ(std::get<page::Text>(pages.pages[1].operations[0]).font.points, 14);
}

TEST(WindowsTextPrinting, APreviewWhereNoWindowCanOpenIsAnError) {
    TWinBasim printing;
    printing.preview = true;
    printing.BelgeBasla();
    printing.MetinYaz(0, 0, "bir");
    EXPECT_THROW(printing.BelgeBitir(), Exception);
    // The failed preview leaves the recorded page in the printer.
    EXPECT_EQ(printing.printer().PageCount(), 1);
}

} // namespace
} // namespace talvoren::test
