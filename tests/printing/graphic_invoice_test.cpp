#include "command_output.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/notices/printing.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/documents/invoice_print.hpp"
#include "support/documents/test_document.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace talvoren::test {
namespace {

using namespace testing;

// The body of an A4 page between the page header (15 + 30 mm) and the page footer (from 272 mm) holds the column
// header of 8 mm and 36 lines of 6 mm.
constexpr std::string_view invoiceTemplate = R"(<report name="Satış Faturası" left="15" top="15" right="15" bottom="15">
  <page-header height="30">
    <text width="180" size="16" bold="true">SATIŞ FATURASI</text>
    <text y="10" width="90">Belge No: [FATURA.FATIRS_NO]</text>
    <text y="10" x="90" width="90" align="right" format="dd.mm.yyyy">Tarih: [FATURA.TARIH]</text>
    <text y="17" width="120">[CARI.CARI_ISIM]</text>
    <text y="23" x="100" width="40">Devreden:</text>
    <total y="23" x="140" width="40" align="right" format="#,##0.00" dataset="KALEMLER" scope="running"
           of="KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF"/>
  </page-header>
  <data dataset="KALEMLER" height="6">
    <header height="8">
      <text width="30" bold="true">Stok Kodu</text>
      <text x="30" width="80" bold="true">Stok Adı</text>
      <text x="110" width="30" align="right" bold="true">Miktar</text>
      <text x="140" width="40" align="right" bold="true">Tutar</text>
      <line y="7" width="180"/>
    </header>
    <text width="30">[KALEMLER.STOK_KODU]</text>
    <text x="30" width="80">[KALEMLER.STOK_ADI]</text>
    <text x="110" width="30" align="right" format="#,##0.00">[KALEMLER.STHAR_GCMIK]</text>
    <text x="140" width="40" align="right" format="#,##0.00">[KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF]</text>
    <footer height="45">
      <text x="100" width="40">Brüt Tutar:</text>
      <total x="140" width="40" align="right" format="#,##0.00" of="KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF"/>
      <text y="6" x="100" width="40">Satır Sayısı:</text>
      <total y="6" x="140" width="40" align="right" function="count"/>
      <text y="12" x="100" width="40">Genel Toplam:</text>
      <text y="12" x="140" width="40" align="right" format="#,##0.00">[FATURA.GENELTOPLAM]</text>
      <text y="18" width="180">Yalnız: [Rakam2Yazi(FATURA.GENELTOPLAM, 2, 0)]</text>
      <barcode y="25" width="70" height="18" type="20">FATURA.FATIRS_NO</barcode>
    </footer>
  </data>
  <page-footer height="10">
    <text width="180" align="center">Sayfa [Page] / [Pages]</text>
  </page-footer>
</report>)";

Ports withDocumentPrinter() {
    auto ports = builtInLibraries();
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinter>());
    return ports;
}

struct GraphicInvoice : testing::Test {
    GraphicInvoice() {
        session().formats = FormatSettings::turkish();
        std::ofstream{templateFile} << invoiceTemplate;
        // Layout 100 comes before the standard invoice layout 9001 of the same type.
        demo.change(fmt::format("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, GRSDZN) "
                                "VALUES (100, 1, 'Fatura', 'E')\n"
                                "INSERT INTO DIZAYNGENEL (SABITID, PRINTERPORT) VALUES (100, 1)\n"
                                "INSERT INTO FASTREPORTDIZAYN VALUES (100, '{}')",
                                templateFile.string()));
    }

    std::string pageText(int page) const {
        return commandOutput(fmt::format("pdftotext -layout -f {0} -l {0} {1} -", page, pdf.string()));
    }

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
    EXPECT_THAT(second,
                AllOf(ContainsRegex("Devreden: +1.665,00"), HasSubstr("37,00"), HasSubstr("100,00"),
                      ContainsRegex("Brüt Tutar: +2.050,00"), ContainsRegex("Satır Sayısı: +40"),
                      ContainsRegex("Genel Toplam: +2.460,00"), HasSubstr("Yalnız: "), HasSubstr("Sayfa 2 / 2")));

    const auto picture = (folder.path() / "sayfa").string();
    commandOutput(fmt::format("pdftoppm -r 150 -f 2 -l 2 -png -singlefile {} {}", pdf.string(), picture));
    EXPECT_EQ(commandOutput("zbarimg -q --raw " + picture + ".png"), "000000000000001\n");
    EXPECT_THAT(demo.rows("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG"), ElementsAre("100|"));
}

TEST_F(GraphicInvoice, AChannelThatCannotBeWrittenFailsThePrintAndIsLogged) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K002", 1, 2.5);
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    demo.change(fmt::format("UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID = 100"));
    std::filesystem::create_directories(pdf); // A folder where the file should be.
    EXPECT_FALSE(DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter));
    EXPECT_THAT(demo.rows("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG"),
                ElementsAre("100|Dizayn basımı çıktı kanalına yazılamadı."));
}

} // namespace
} // namespace talvoren::test
