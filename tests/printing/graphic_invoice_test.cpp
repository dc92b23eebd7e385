/*
 * Prints sales invoices through DizaynlaBas and judges the result from outside: pdfinfo and
 * pdftotext read the page count and the text of the PDF, and zbarimg reads the barcode from a
 * picture of a page. The fixture sends port LPT1 to a file in a temporary folder, so a print can
 * be read back once the call returns. The outcome is checked in the table DZNBASIMLOG too, where
 * an empty HATA goes with a print that succeeded.
 */
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/notices/printing.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/documents/invoice_print.hpp"
#include "support/command_output.hpp"
#include "support/documents/invoice_template.hpp"
#include "support/documents/test_document.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace talvoren::test {
namespace {

using namespace testing;

Ports withDocumentPrinter() {
    auto ports = builtInLibraries();
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinter>());
    return ports;
}

struct GraphicInvoice : testing::Test {
    GraphicInvoice() {
        session().formats = FormatSettings::turkish();
        // Layout 100 comes before the standard invoice layout 9001 of the same type.
        useTwoPageInvoiceLayout(demo, templateFile);
    }

    // Equal -f and -l keep the text to one page, counted from 1, and the last "-" sends it to
    // standard output.
    std::string pageText(int page) const {
        return commandOutput(fmt::format("pdftotext -layout -f {0} -l {0} {1} -", page, pdf.string()));
    }

    // The order of the members matters: both paths need the folder, and demo needs the PDF's path.
    // They are destroyed backwards, so demo is gone before its folder.
    TemporaryFolder folder;
    std::filesystem::path templateFile = folder.path() / "fatura.xml";
    std::filesystem::path pdf = folder.path() / "lpt1.pdf";
    SampleCompany demo{withDocumentPrinter(), {{std::string{portsKey}, "LPT1", pdf.string()}}};
};

TEST_F(GraphicInvoice, FortyLinesFlowOntoASecondPageWithTheHeadersFootersAndTotals) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    for (int line = 1; line <= 40; ++line) invoice.add("K002", line, 2.5); // Line n: n glasses of 2,50.
    ASSERT_TRUE(invoice.save()) << invoice.complaints();

    ASSERT_TRUE(DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter));

    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           2"));
    const auto first = pageText(1);
    const auto second = pageText(2);
    for (const auto& page : {first, second})
        EXPECT_THAT(page, AllOf(HasSubstr("SATIŞ FATURASI"), HasSubstr("Belge No: 000000000000001"),
                                HasSubstr("Tarih: 15.06.2026"), HasSubstr("Çınar Gıda Ltd. Şti."),
                                HasSubstr("Stok Kodu"), ContainsRegex("K002 +Su bardağı")));
    // Page 1 holds lines 1 to 36 and carries nothing in; page 2 carries 2,50 × (1 + ... + 36) = 1.665,00.
    EXPECT_THAT(first, AllOf(ContainsRegex("Devreden: +0,00"), HasSubstr("36,00"), Not(HasSubstr("37,00")),
                             HasSubstr("Sayfa 1 / 2"), Not(HasSubstr("Brüt Tutar"))));
    // The 40 lines hold 1 + ... + 40 = 820 glasses: 820 × 2,50 = 2.050,00, and 20% VAT makes
    // 2.460,00.
    EXPECT_THAT(second,
                AllOf(ContainsRegex("Devreden: +1.665,00"), HasSubstr("37,00"), HasSubstr("100,00"),
                      ContainsRegex("Brüt Tutar: +2.050,00"), ContainsRegex("Satır Sayısı: +40"),
                      ContainsRegex("Genel Toplam: +2.460,00"), HasSubstr("Yalnız: "), HasSubstr("Sayfa 2 / 2")));

    // No extension here: with -singlefile, pdftoppm adds ".png" itself.
    const auto picture = (folder.path() / "sayfa").string();
    commandOutput(fmt::format("pdftoppm -r 150 -f 2 -l 2 -png -singlefile {} {}", pdf.string(), picture));
    // Comparing the whole output also proves that the page carries no second barcode.
    EXPECT_EQ(commandOutput("zbarimg -q --raw " + picture + ".png"), "000000000000001\n");
    EXPECT_THAT(demo.rows("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG"), ElementsAre("100|"));
}

TEST_F(GraphicInvoice, AChannelThatCannotBeWrittenFailsThePrintAndIsLogged) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K002", 1, 2.5);
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    demo.change(fmt::format("UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID = 100"));
    std::filesystem::create_directories(pdf); // A folder where the file should be.
    // The failure comes back as false, not as an exception, and its reason is left in the log row.
    EXPECT_FALSE(DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter));
    EXPECT_THAT(demo.rows("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG"),
                ElementsAre("100|Dizayn basımı çıktı kanalına yazılamadı."));
}

} // namespace
} // namespace talvoren::test
