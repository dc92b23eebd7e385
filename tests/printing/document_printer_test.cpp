#include "core/data/query.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/notices/printing.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/text.hpp"
#include "printing.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/documents/document_printer.hpp"
#include "printing/documents/invoice_mail_body.hpp"
#include "printing/documents/invoice_print.hpp"
#include "printing/page/painter.hpp"
#include "scripting/amount_words.hpp"
#include "support/command_output.hpp"
#include "support/documents/test_document.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace talvoren::test {
namespace {

using namespace testing;

// The rows of a text printer: each item and each gap starts with the built-in set's "normal" code.
std::string item(std::string_view text) {
    return "\x12" + std::string{text};
}
std::string gap(int width) {
    return "\x12" + std::string(width, ' ');
}
constexpr std::string_view end = "\r\n";
constexpr std::string_view formFeed = "\x0c";
constexpr std::string_view initialisation = "\x12\x1b\x43\x42";

struct DocumentPrinting : testing::Test {
    DocumentPrinting() {
        session().formats = FormatSettings::turkish();
        demo.change("UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID > 9000");
    }

    std::string printed() const {
        std::ifstream input{port, std::ios::binary};
        return std::string{std::istreambuf_iterator<char>{input}, {}};
    }

    /// Line n takes n glasses of 2,50.
    static void fill(TestDocument& document, int lines) {
        for (int line = 1; line <= lines; ++line) document.add("K002", line, 2.5);
        ASSERT_TRUE(document.save()) << document.complaints();
    }

    std::vector<std::string> log() {
        return demo.rows("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA FROM DZNBASIMLOG ORDER BY KAYITNO");
    }

    TemporaryFolder folder;
    std::filesystem::path port = folder.path() / "lpt1.prn";
    SampleCompany demo{withDocumentPrinter(),
                       {{std::string{portsKey}, "LPT1", port.string()}, {std::string{portsKey}, "LPT2", "/dev/full"}}};
};

std::string bold(std::string_view text) {
    return "\x1b\x45" + std::string{text} + "\x1b\x46";
}

/// The company's card, which heads its documents.
struct Seller {
    std::string title = "DEMO"; ///< A company without a title goes by its database's name.
    std::string address;
    std::string district;
    std::string taxOffice;
    std::string taxNumber;
};

/// The header of the standard layout, page `page` of the sample invoice.
std::string header(std::string_view title, int page, const Seller& seller = {}) {
    return bold(fmt::format("{:<60}", seller.title)) + gap(2) + bold(fmt::format("{:<30}", title)) +
           std::string{end} + // row 1
           item(fmt::format("{:<60}", seller.address)) + gap(2) +
           item(fmt::format("{:<30}", "Belge No: 000000000000001")) + std::string{end} + // 2
           item(fmt::format("{:<60}", seller.district)) + gap(2) + item(fmt::format("{:<20}", "Tarih: 15.06.2026")) +
           std::string{end} + // 3
           item(fmt::format("{:<36}", "Vergi Dairesi: " + seller.taxOffice)) + gap(1) +
           item(fmt::format("{:<24}", "Vergi No: " + seller.taxNumber)) + gap(1) +
           item(fmt::format("Sayfa: {:>3}", page)) + std::string{end} + std::string{end} + // 4, 5
           item(fmt::format("{:<15}", "M001")) + gap(1) + bold(fmt::format("{:<60}", "Çınar Gıda Ltd. Şti.")) +
           std::string{end} +                                           // 6
           item(std::string(92, ' ')) + std::string{end} +              // 7: no address
           item(fmt::format("{:<60}", "İstanbul")) + std::string{end} + // 8
           item(fmt::format("{:<36}", "Vergi Dairesi: ")) + gap(1) + item(fmt::format("{:<24}", "Vergi No: ")) +
           std::string{end} + std::string{end} + // 9, 10: no tax office, nor number
           item(fmt::format("{:<15}", "Stok Kodu")) + gap(1) + item(fmt::format("{:<40}", "Stok Adı")) + gap(1) +
           item(fmt::format("{:<10}", "Miktar")) + gap(1) + item(fmt::format("{:<10}", "Fiyat")) + gap(1) +
           item(fmt::format("{:<13}", "Tutar")) + std::string{end}; // 11
}

/// Below a thousand, as the session writes it.
std::string decimal(double value) {
    auto text = fmt::format("{:.2f}", value);
    text[text.find('.')] = ',';
    return text;
}

std::string line(int number) {
    return item(fmt::format("{:<15}", "K002")) + gap(1) + item(fmt::format("{:<40}", "Su bardağı")) + gap(1) +
           item(fmt::format("{:>10}", decimal(number))) + gap(1) + item(fmt::format("{:>10}", "2,50")) + gap(1) +
           item(fmt::format("{:>13}", decimal(number * 2.5))) + std::string{end};
}

/// An amount as the session writes it.
std::string amount(std::string_view text, int width) {
    return item(fmt::format("{:>{}}", text, width));
}

std::string carried(std::string_view total) {
    return gap(1) + item(fmt::format("{:<30}", "- Nakli Yekun -")) + std::string{end} + gap(79) + amount(total, 13) +
           std::string{end};
}

TEST_F(DocumentPrinting, ASalesInvoiceOfFortyLinesPrintsOverTwoPagesWithItsStandardLayout) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    fill(invoice, 40);
    ASSERT_EQ(invoice->Ust.GENELTOPLAM, 2460); // 820 glasses of 2,50 and 20% VAT.
    // The seller's card, read as each page prints.
    const Seller seller{"Demir Ev Gereçleri San. ve Tic. A.Ş.", "Atatürk Cad. No: 12", "Konak / İzmir", "Konak",
                        "1234567890"};
    demo.execute(fmt::format("UPDATE TBLPARAM SET FIRMA_ADI = '{}'\n"
                             "UPDATE TBLSUBELER SET ADRES = '{}', ILCE = '{}', VDAIRE = '{}', VNO = '{}'",
                             seller.title, seller.address, seller.district, seller.taxOffice, seller.taxNumber));

    ASSERT_TRUE(DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter));

    std::string expected = std::string{initialisation} + "\x1b\x43\x42"; // ESC C 66: the layout's page length.
    expected += header("Satış Faturası", 1, seller);
    for (int number = 1; number <= 30; ++number) expected += line(number);
    expected += std::string{end};    // Row 42 is left free before the carried total on row 43.
    expected += carried("1.162,50"); // 465 glasses
    expected += formFeed;
    expected += header("Satış Faturası", 2, seller) + carried("1.162,50");
    for (int number = 31; number <= 40; ++number) expected += line(number);
    expected += gap(79) + amount("2.050,00", 13) + std::string{end} + std::string{end};
    expected += gap(58) + item(fmt::format("Brüt Tutar: {:>22}", "2.050,00")) + std::string{end};
    expected += gap(58) + item(fmt::format("İskonto: {:>25}", "0,00")) + std::string{end};
    expected += gap(58) + item(fmt::format("KDV: {:>29}", "410,00")) + std::string{end};
    expected += gap(58) + item(fmt::format("Genel Toplam: {:>20}", "2.460,00")) + std::string{end};
    expected += item(fmt::format("{:<92}", "Yalnız: " + YaziIleTutarDovizli(2460)));
    expected += std::string{formFeed} + std::string{initialisation};
    EXPECT_EQ(printed(), toCodePage(expected, CodePage::dos857));
    EXPECT_THAT(log(), ElementsAre("LPT1|1|9001|<TIP>1</TIP><NO>000000000000001</NO><CARI>M001</CARI>|"));
}

TEST_F(DocumentPrinting, OnPagesTheInvoiceIsAPdfOfTwoPages) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    fill(invoice, 40);
    demo.change("UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001");
    TFatDizaynBas printer{9001, *invoice, PrintJob::noPrinter};
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(1, true, false, TekrarModu::none));

    const auto file = folder.path() / "fatura.pdf";
    WritePdf(printer.pages(), file);
    EXPECT_THAT(commandOutput("pdfinfo " + file.string()), HasSubstr("Pages:           2"));
    const auto text = commandOutput("pdftotext -layout " + file.string() + " -");
    EXPECT_THAT(text, AllOf(HasSubstr("Satış Faturası"), HasSubstr("Çınar Gıda Ltd. Şti."), HasSubstr("Sayfa:   2"),
                            HasSubstr("- Nakli Yekun -"), HasSubstr("1.162,50"), HasSubstr("2.460,00")));
    EXPECT_THAT(log(), ElementsAre(StartsWith("|1|9001|<TIP>1</TIP>"))); // The log names text printers only.
}

TEST_F(DocumentPrinting, ADispatchNoteTakesItsOwnLayoutAndAStreamPrintGivesItsText) {
    TestDocument note{DocumentKind::salesDispatch, "M002"};
    fill(note, 2);
    std::string output;
    ASSERT_TRUE(DizaynlaAkisaBas(*note, output, -1));
    // A stream keeps no blanks between the items.
    EXPECT_THAT(output, AllOf(StartsWith("\x12\x1b\x43\x42\x1b\x43\x42\x1b\x45\x12" + fmt::format("{:<60}", "DEMO") +
                                         "\x1b\x46\x1b\x45\x12Satış İrsaliyesi"),
                              HasSubstr("\x12M002           \x1b\x45\x12Öztürk Yapı A.Ş."),
                              HasSubstr("\x12K002           \x12" + fmt::format("{:<40}", "Su bardağı") +
                                        "\x12      2,00\x12      2,50\x12         5,00\r\n"),
                              HasSubstr("\x12Genel Toplam:                 9,00\r\n")));
    EXPECT_EQ(printed(), ""); // Nothing went to the port.
    EXPECT_THAT(log(), ElementsAre("LPT1|3|9003|<TIP>3</TIP><NO>000000000000001</NO><CARI>M002</CARI>|"));
}

TEST_F(DocumentPrinting, AFailedOutputFailsThePrintAndIsLogged) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    fill(invoice, 3);
    demo.change("UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9001");
    EXPECT_FALSE(DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter));
    EXPECT_THAT(log(), ElementsAre(StartsWith("LPT2|1|9001|<TIP>1</TIP>")));
    EXPECT_THAT(log(), ElementsAre(EndsWith("|Dizayn basımı çıktı kanalına yazılamadı.")));

    // A layout that does not exist, or a kind without one, is an error; nothing prints.
    EXPECT_ANY_THROW(DizaynlaBas(*invoice, {}, 4711, PrintJob::noPrinter));
    demo.change("DELETE FROM DizaynSabitEkr WHERE DIZAYNTIPI = 1");
    EXPECT_THAT([&] { DizaynlaBas(*invoice, {}, -1, PrintJob::noPrinter); },
                ThrowsMessage<Exception>(HasSubstr("1 tipinde basım dizaynı bulunamadı.")));
}

TEST_F(DocumentPrinting, APageBreaksOnceItsLinesReachTheRowsOfThePageThoughTheyPassThem) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    fill(invoice, 3);
    // Each line takes two rows, so three rows of lines are never met exactly: the second line passes them.
    demo.change("UPDATE DIZAYNGENEL SET MAXKALADEDI = 3 WHERE SABITID = 9001\n"
                "INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO) "
                "SELECT GenelId, '2', 'P', 1, 1, 6, 8014 FROM DIZAYNGENEL WHERE SABITID = 9001");
    TFatDizaynBas printer{9001, *invoice, PrintJob::noPrinter, true};
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(1, false, false, TekrarModu::none));
    const auto pages = split(printer.output, "\x0c");
    // The totals would pass the rows of lines on the second page (row 16 + 1 > 12 + 3), so they take a third.
    ASSERT_EQ(pages.size(), 4U); // And the initialisation after the last.
    EXPECT_THAT(pages[0], AllOf(HasSubstr("\x12     2\r\n"), Not(HasSubstr("\x12     3\r\n"))));
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Sayfa:   2"), HasSubstr("\x12     3\r\n")));
    EXPECT_THAT(pages[2], AllOf(HasSubstr("Sayfa:   3"), HasSubstr("15,00\r\n"), HasSubstr("Genel Toplam:")));
}

int count(const std::string& text, std::string_view part) {
    return static_cast<int>(split(text, part).size()) - 1;
}

TEST_F(DocumentPrinting, AMailBodyShowsTheHeaderTheLinesAndTheTotals) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    fill(invoice, 2);
    const auto body = FaturaHTMLOlustur(*invoice, "Konu");
    EXPECT_THAT(body, AllOf(HasSubstr(R"(<TD Align="LEFT">M001 Çınar Gıda Ltd. Şti.</TD>)"),
                            HasSubstr(R"(<TD Align="LEFT">000000000000001</TD>)"),
                            HasSubstr(R"(<TR><TD>K002</TD><TD>Su bardağı</TD><TD Align="CENTER">)"),
                            HasSubstr(R"(<TD Align="LEFT">9,00</TD></TR>)"))); // The grand total.
    EXPECT_EQ(count(body, "<TABLE"), 3);
    EXPECT_EQ(count(body, "<TR><TD>K002</TD>"), 2);

    TestDocument empty{DocumentKind::salesInvoice, "M001", "000000000000002"};
    EXPECT_EQ(count(FaturaHTMLOlustur(*empty, "Konu"), "<TABLE"), 2); // No totals without lines.
}

TEST_F(DocumentPrinting, ALineNoteComesFromTheColumnThatTheSwitchNumbers) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    fill(invoice, 1);
    const auto& line = invoice->Kalemler.Liste[0];
    demo.execute(fmt::format("INSERT INTO TBLSSATIRAC (BGTIP, FATNO, CKOD, SIRANO, ACIKLAMA2) "
                             "VALUES ('1', '000000000000001', 'M001', {}, 'Kırılmasın')",
                             line.Sira));
    session().CustomPrm.Add("FATURA", "EPOSTASATIRACIKLAMA", "2");
    EXPECT_EQ(SatirAciklamasiOku(*invoice, line), "Kırılmasın");
    EXPECT_THAT(FaturaHTMLOlustur(*invoice, "Konu"), HasSubstr("<TD Align=\"CENTER\">Kırılmasın</TD>"));

    // Anything but a number would be SQL of the switch's.
    session().CustomPrm.Reload();
    session().CustomPrm.Add("FATURA", "EPOSTASATIRACIKLAMA", "1 FROM TBLKULLANICI --");
    EXPECT_THROW(SatirAciklamasiOku(*invoice, line), EConvertError);
}

TEST_F(DocumentPrinting, EachKindPrintsWithTheLayoutTypeOfItsKind) {
    struct Case {
        DocumentKind kind;
        bool converting;
        int type;
    };
    THataForm collector;
    for (const auto& [kind, converting, type] : {
             Case{DocumentKind::salesInvoice, false, 1},
             Case{DocumentKind::salesOrder, false, 5},
             Case{DocumentKind::purchaseOffer, false, 28},
             Case{DocumentKind::transfer, false, 7},
             Case{DocumentKind::issueSlip, false, 8},
             Case{DocumentKind::partBilledPurchaseDispatch, false, 4},
             Case{DocumentKind::salesProforma, false, 1},
             Case{DocumentKind::purchaseOrder, true, 2},
             Case{DocumentKind::salesDispatch, true, 1},
         }) {
        TGnlFat document{collector, kind, TFatuPrm{}};
        if (converting) document.Secenekler = {DocumentOption::convertingDispatchNote};
        EXPECT_EQ(FaturaDizaynTipi(document), type) << static_cast<int>(kind);
    }
}

TEST_F(DocumentPrinting, TheCatalogueDescribesEveryProgramFieldOfTheDocuments) {
    std::vector<std::string> expected;
    for (const auto& field : documentFieldCatalogue())
        expected.push_back(fmt::format(
            "{}|{}", field.number,
            field.kind == DocumentFieldKind::number || field.kind == DocumentFieldKind::wholeNumber ? 1 : 0));
    std::ranges::sort(expected);
    auto stored = demo.rows("SELECT CAST(ALANNO AS VARCHAR(5)) + '|' + CAST(TIPI AS VARCHAR(1)) FROM KAVRIN..FATALAN "
                            "WHERE ALANNO BETWEEN 4000 AND 8059");
    std::ranges::sort(stored);
    EXPECT_EQ(stored, expected);
}

} // namespace
} // namespace talvoren::test
