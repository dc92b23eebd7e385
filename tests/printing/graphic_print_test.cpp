/*
 * Prints a saved invoice of 40 lines with TFatDizaynBas itself, on the graphic channel and without
 * a window. The tests follow the pages to the file configured for the channel's port, then read
 * the log for the outcome. When the file cannot be written the error reaches the caller as an
 * exception, and the log keeps its text.
 */
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/notices/printing.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/documents/document_printer.hpp"
#include "support/command_output.hpp"
#include "support/documents/test_document.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using namespace testing;

/// A sample company whose graphic channel writes to `pdf`, with a sales invoice of 40 lines; the standard invoice
/// layout prints on that channel and asks for its preview, which no window here can show.
struct GraphicPrint {
    // The invoice is saved here, so each test starts with a document that the layout can read.
    // EXPECT_ is used because ASSERT_ returns from its function, which a constructor does not
    // allow.
    explicit GraphicPrint(const std::filesystem::path& pdf)
        : demo{builtInLibraries(), {{std::string{portsKey}, "GraphWin", pdf.string()}}} {
        session().formats = FormatSettings::turkish();
        demo.change("UPDATE DIZAYNGENEL SET PRINTERPORT = 8, BASKIONIZLEME = 'E' WHERE SABITID = 9001");
        for (int line = 1; line <= 40; ++line) invoice.add("K002", line, 2.5);
        EXPECT_TRUE(invoice.save()) << invoice.complaints();
    }

    // Bas runs only after DizaynOku has read the layout; a layout that cannot be read gives false
    // without printing.
    bool print() {
        TFatDizaynBas printer{9001, *invoice, PrintJob::noPrinter};
        return printer.DizaynOku() && printer.Bas(1, true, false, TekrarModu::none);
    }
    std::vector<std::string> log() { return demo.rows("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG ORDER BY KAYITNO"); }

    // Declared before the invoice, so the company exists when the document is built and outlives
    // it.
    SampleCompany demo;
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
};

TEST(GraphicChannel, WithNoWindowThePagesGoToTheFileOfItsPort) {
    const TemporaryFolder folder;
    const auto pdf = folder.path() / "fatura.pdf";
    GraphicPrint job{pdf};
    ASSERT_TRUE(job.print());
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           2"));
    EXPECT_THAT(commandOutput("pdftotext -layout -f 2 -l 2 " + pdf.string() + " -"),
                AllOf(HasSubstr("Sayfa:   2"), HasSubstr("- Nakli Yekun -"), HasSubstr("2.460,00")));
    EXPECT_THAT(job.log(), ElementsAre("9001|"));
}

TEST(GraphicChannel, AFileThatCannotBeWrittenFailsThePrintAndTheLogSaysWhy) {
    const TemporaryFolder folder;
    // The folder "yok" is never created, so the file in it cannot be opened.
    GraphicPrint job{folder.path() / "yok" / "fatura.pdf"};
    EXPECT_THAT([&] { job.print(); }, ThrowsMessage<std::exception>(HasSubstr("yok/fatura.pdf")));
    // The row is written although the print threw, and its HATA names the path.
    EXPECT_THAT(job.log(), ElementsAre(AllOf(StartsWith("9001|"), HasSubstr("yok/fatura.pdf"))));
}

} // namespace
} // namespace talvoren::test
