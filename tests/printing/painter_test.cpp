/*
 * Writes page documents to PDF files and has the pdfinfo and pdftotext commands read them back,
 * which checks page count, title and texts without relying on the painter itself.
 */
#include "printing.hpp"
#include "printing/page/painter.hpp"
#include "support/font_cache.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace talvoren::test {
namespace {

using namespace testing;

TEST(Painter, APageModelBecomesAPdfOfItsPagesAndTexts) {
    const TemporaryFolder folder;
    page::Document document{.title = "Fatura"};
    // The picture names a file that does not exist; the PDF must still come out with both of its
    // pages.
    document.newPage().operations = {
        page::Text{.x = 20, .y = 20, .text = "FATURA No: A-1", .font = {.points = 14, .bold = true}},
        page::Line{.x1 = 20, .y1 = 30, .x2 = 190, .y2 = 30},
        page::Picture{.x = 20, .y = 40, .width = 10, .height = 10, .file = "missing.png"},
    };
    document.newPage().operations = {page::Text{.x = 20, .y = 20, .text = "Şişli Çarşı"}};
    const auto file = folder.path() / "fatura.pdf";
    // Noted before the painting, because only a variable that was unset at the start can show
    // whether WritePdf leaves it behind.
    const bool platformGiven = std::getenv("QT_QPA_PLATFORM") != nullptr;
    WritePdf(document, file);
    if (!platformGiven) {
        EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr); // Windows would take it for a display.
    }

    EXPECT_THAT(commandOutput("pdfinfo " + file.string()), AllOf(HasSubstr("Pages:           2"), HasSubstr("Fatura")));
    EXPECT_THAT(commandOutput("pdftotext -layout " + file.string() + " -"),
                AllOf(HasSubstr("FATURA No: A-1"), HasSubstr("Şişli Çarşı")));
}

TEST(Painter, AFileThatCannotBeWrittenIsAnError) {
    page::Document document;
    // With a page in the document, the missing folder is what makes the writing fail.
    document.newPage();
    EXPECT_ANY_THROW(WritePdf(document, "/no/such/folder/x.pdf"));
}

} // namespace
} // namespace talvoren::test
