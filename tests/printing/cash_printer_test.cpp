/*
 * Prints one cash movement on stored layouts and compares what comes out: the bytes sent to a
 * port, the HTML, the PDF pages and the print log. The fixture fills the sample data and points
 * the ports at files. A test then changes layouts or plugs in ports and starts the session itself.
 * The movement passes through KasaBasimCekBilgisiDoldur, which adds its cheque or note, and then
 * to the receipt functions or to a TKasaDizaynBas whose DizaynOku must succeed before Bas.
 */
#include "platform/base/code_page.hpp"
#include "platform/base/text.hpp"
#include "printing.hpp"
#include "printing/cash/cash_printer.hpp"
#include "printing/page/painter.hpp"
#include "printing/ports.hpp"

namespace talvoren::test {
namespace {

using namespace testing;
using enum TKasaBasimTipi;

/// Cancels the form of the layout's descriptions.
struct Cancelling : DescriptionFormPort {
    // False means that the user cancelled; the print then ends without output.
    bool TKavBasimForm(std::span<TAciklama>) override { return false; }
};

// A text printer's items and gaps each start with the built-in set's "normal" code.
std::string item(std::string_view text, int width) {
    // Pads on the right and doesn't cut a longer text. The fmt library measures the width in
    // display columns, not bytes, so a Turkish letter in UTF-8 takes one place.
    return "\x12" + fmt::format("{:<{}}", text, width);
}
std::string gap(int width) {
    return "\x12" + std::string(width, ' ');
}
constexpr std::string_view initialisation = "\x12\x1b\x43\x42";
// A form feed and then the initialisation again, so that a layout's own page length, sent after
// the first initialisation, doesn't outlast its page.
constexpr std::string_view pageEnd = "\x0c\x12\x1b\x43\x42";

struct CashPrinting : Printing {
    CashPrinting() {
        // LPT1 is a plain file that the tests read back. LPT2 is /dev/full, where Linux fails a
        // write for lack of space. PRINTERPORT 1 and 2 choose between them.
        demo.addSample();
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        demo.setSetting(portsKey, "LPT2", "/dev/full");
        demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID = 9018");
    }

    /// A payment of Çınar Gıda into cash box 00.
    static TKasaRec movement() {
        // The description's ampersand prints as it is on paper and is escaped in HTML. The amount
        // has thousands and kuruş, so both the separators and the two parts of its wording show.
        return {.KsMas_Kod = "00",
                .Tarih = DateTime::of(2026, 6, 15),
                .Fisno = "KF1",
                .IO = "G",
                .Tip = "C",
                .Aciklama = "Peşin & tam",
                .Tutar = 1250.75,
                .Cari_Muh = "C",
                .Kod = "M001",
                .Sira = 7};
    }

    static void print(int layout, TKasaBasimTipi kind = kbDiger) {
        KasaMakbuzBasimDizaynID(kasaFisiDizaynTipi, KasaBasimCekBilgisiDoldur(movement(), kind), CashBookLayout::other,
                                layout);
    }

    /// The rows that the layout gives as HTML.
    static std::vector<std::string> rows(int layout, TKasaBasimTipi kind) {
        // HTML output needs no printer port. Bas runs only if the layout could be read, and rows()
        // is asked for after both.
        TKasaDizaynBas printer{layout, KasaBasimCekBilgisiDoldur(movement(), kind), CashBookLayout::typeT,
                               TKasaDizaynBas::Cikti::html};
        EXPECT_TRUE(printer.DizaynOku() && printer.Bas(kasaFisiDizaynTipi, false, false, TekrarModu::none));
        return printer.rows();
    }

    void field(int layout, std::string_view area, int row, int column, int width, int number, int decimals = 0) {
        // A field counts as a number only when it has decimals; with 0 it is stored as text.
        storeField(layout, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, ONDALIK, SAYISAL",
                   fmt::format("'{}', 'P', {}, {}, {}, {}, {}, {}", area, row, column, width, number, decimals,
                               decimals > 0 ? 1 : 0));
    }

    std::string lpt1() const { return file(demo.home() / "lpt1.prn"); }
    std::vector<std::string> log() {
        // Ordered by KAYITNO, so the rows come in the order of their record numbers.
        return demo.rows("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA FROM DZNBASIMLOG ORDER BY KAYITNO");
    }
};

TEST_F(CashPrinting, TheStandardLayoutPrintsTheReceiptToItsPortAndTheLog) {
    startTurkish();
    print(9018);
    // Written in UTF-8 and turned into code page 857 for the comparison, as the port receives DOS
    // bytes. Gaps fill up to the next item's column: 30 places of title and a gap of 20 put the
    // document number at column 51. An empty row is a bare line end.
    const std::string expected =
        std::string{initialisation} + "\x1b\x43\x16" +                                      // a page of 22 rows
        item("Kasa Tahsil Fişi", 30) + gap(20) + item("Fiş No: KF1", 23) + "\r\n" +         // row 1
        gap(50) + item("Tarih: 15.06.2026", 17) + "\r\n" +                                  // 2
        gap(50) + item("Kasa: 00", 14) + "\r\n\r\n" +                                       // 3, 4
        item("Hesap: M001", 42) + gap(1) + item("Çınar Gıda Ltd. Şti.", 37) + "\r\n" +      // 5
        item("Açıklama: Peşin & tam", 60) + "\r\n\r\n" +                                    // 6, 7
        item("Tutar:           1.250,75", 25) + "\r\n" +                                    // 8
        item("Yalnız:", 8) + item("BİNİKİYÜZELLİ TL YETMİŞBEŞ Kr", 72) + "\r\n\r\n\r\n" +   // 9 to 11
        item("Teslim Eden", 11) + gap(39) + item("Teslim Alan", 11) + std::string{pageEnd}; // 12
    EXPECT_EQ(lpt1(), toCodePage(expected, CodePage::dos857));
    // The key is made of the cash box and the document number; the empty last part means no error.
    EXPECT_THAT(log(), ElementsAre("LPT1|18|9018|<KASAKODU>00</KASAKODU><NO>KF1</NO>|"));
}

TEST_F(CashPrinting, AsHtmlTheReceiptIsItsRowsInAPageOfLines) {
    startTurkish();
    const auto html = KasaFisiHTML(KasaBasimCekBilgisiDoldur(movement(), kbDiger), CashBookLayout::other, 9018);
    // The same columns as on paper without printer codes and without spaces at a row's end: the
    // title's 16 letters and 34 spaces again reach column 51.
    const auto pre = "<PRE>\r\n"
                     "Kasa Tahsil Fişi" +
                     std::string(34, ' ') + "Fiş No: KF1\r\n" + std::string(50, ' ') + "Tarih: 15.06.2026\r\n" +
                     std::string(50, ' ') + "Kasa: 00\r\n\r\n" + "Hesap: M001" + std::string(32, ' ') +
                     "Çınar Gıda Ltd. Şti.\r\n" + "Açıklama: Peşin &amp; tam\r\n\r\n" +
                     "Tutar:           1.250,75\r\n" + "Yalnız: BİNİKİYÜZELLİ TL YETMİŞBEŞ Kr\r\n\r\n\r\n" +
                     "Teslim Eden" + std::string(39, ' ') + "Teslim Alan\r\n</PRE>\r\n";
    EXPECT_THAT(html, HasSubstr(pre));
    EXPECT_THAT(html, AllOf(StartsWith("<HTML>"), HasSubstr("<TITLE>Kasa Tahsil Fişi 00 KF1</TITLE>\r\n"),
                            EndsWith("</HTML>\r\n")));
    // With the pairs removed no single carriage return or line feed may be left, so each line ends
    // in both.
    EXPECT_EQ(replaceAll(html, "\r\n", "").find_first_of("\r\n"), std::string::npos);
    // A mail's body is no print: nothing is written, nothing logged.
    EXPECT_EQ(lpt1(), "");
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(CashPrinting, TheChequeOrNoteOfTheMovementIsReadFromItsTableByNumber) {
    // The note's number is the movement's Fisno, KF1, and the kind kbMSen makes MSEN the table to
    // look in.
    demo.execute("INSERT INTO MSEN (SC_NO, SC_VERENK, SC_VERILENK, VADETRH, SC_GIRTRH, CEKSERI) "
                 "VALUES ('KF1', 'M001', 'M002', '2026-09-01', '2026-06-10', 'AB12')");
    storeLayout(1);
    // Rows 1 and 2 take the code and name of the giver and of the receiver, row 3 the due date,
    // the series and the entry date.
    field(1, "1", 1, 1, 6, 3018);
    field(1, "1", 1, 8, 22, 3019);
    field(1, "1", 2, 1, 6, 3020);
    field(1, "1", 2, 8, 22, 3021);
    field(1, "1", 3, 1, 10, 3022);
    field(1, "1", 3, 12, 6, 3023);
    field(1, "1", 3, 20, 10, 3024);
    startTurkish();
    EXPECT_THAT(rows(1, kbMSen),
                ElementsAre("M001   Çınar Gıda Ltd. Şti.", "M002   Öztürk Yapı A.Ş.", "01.09.2026 AB12    10.06.2026"));
    // No document for other kinds, nor for a number that no cheque has: the fields and dates are empty.
    for (const auto kind : {kbDiger, kbMCek, kbBSen}) EXPECT_THAT(rows(1, kind), Each(IsEmpty()));
    // A kind of 5 is refused with an error, not treated as a movement without a document.
    EXPECT_THROW(rows(1, static_cast<TKasaBasimTipi>(5)), ERangeError);
}

TEST_F(CashPrinting, TheMovementPrintsFromTheLineRowEachCopyOnAPageOfItsOwn) {
    // Ten rows to a page, which is the 0x0a in the expected bytes, the line on row 3, and two
    // copies.
    storeLayout(2, "PRINTERPORT = 1, SATSAY = 10, KALBASSAT = 3, BASIMADEDI = 2");
    field(2, "1", 1, 1, 5, 3000);
    // Area 2 counts from the line's row, so its row 0 is 3 + 0. Areas 1 and 3 count from the top
    // of the page. The output goes by row, so the copy number, stored last, prints before the
    // amount.
    field(2, "2", 0, 1, 10, 3012, 2); // row 3
    field(2, "3", 2, 1, 3, 3029);     // the copy, on row 2
    startTurkish();
    print(2);
    const auto page = [](char copy) {
        return std::string{initialisation} + "\x1b\x43\x0a" + item("KF1", 5) + "\r\n" +
               item(std::string{"  "} + copy, 3) + "\r\n" + item("  1.250,75", 10) + std::string{pageEnd};
    };
    EXPECT_EQ(lpt1(), page('1') + page('2'));

    // Row 0 is allowed only in the line's area; in area 1 it lies above the page.
    demo.execute("UPDATE DIZAYNKALEM SET SATIR = 0 WHERE ALANNO = 3000");
    EXPECT_THROW(print(2), ERangeError);
}

TEST_F(CashPrinting, AGraphicPrintDrawsAPageForEachCopy) {
    // Port 8 collects pages instead of sending bytes; two copies make the two pages that pdfinfo
    // counts.
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 8, BASIMADEDI = 2 WHERE SABITID = 9018");
    startTurkish();
    TKasaDizaynBas printer{9018, KasaBasimCekBilgisiDoldur(movement(), kbDiger), CashBookLayout::other};
    ASSERT_TRUE(printer.DizaynOku() && printer.Bas(kasaFisiDizaynTipi, false, false, TekrarModu::none));
    const auto pdf = demo.home() / "kasa.pdf";
    WritePdf(printer.pages(), pdf);
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           2"));
    EXPECT_THAT(commandOutput("pdftotext -layout " + pdf.string() + " -"),
                AllOf(HasSubstr("Kasa Tahsil Fişi"), HasSubstr("Tutar:           1.250,75"),
                      HasSubstr("Çınar Gıda Ltd. Şti.")));
}

TEST_F(CashPrinting, AFailedOutputIsAnErrorInTheLogAndToTheCaller) {
    startTurkish();
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9018");
    // The failed write reaches the caller as an exception and the log as the same text, beside the
    // port's name.
    EXPECT_THAT([] { print(9018); }, ThrowsMessage<Exception>(StrEq("Dizayn basımı çıktı kanalına yazılamadı.")));
    EXPECT_THAT(log(), ElementsAre("LPT2|18|9018|<KASAKODU>00</KASAKODU><NO>KF1</NO>|"
                                   "Dizayn basımı çıktı kanalına yazılamadı."));

    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 7, BASIMADEDI = 2 WHERE SABITID = 9018");
    // The helper wants to know whether the print succeeded, so the exception becomes false. With
    // two copies, a failed write in the second has to be noticed as well.
    expectEachFailedWriteToFail([] {
        try {
            print(9018);
            return true;
        } catch (const Exception&) {
            return false;
        }
    });
}

TEST_F(CashPrinting, ACancelledFormPrintsNothingAndIsNoError) {
    // A field of type 'A' is a description that the user fills in, which brings up the form that
    // Cancelling refuses.
    storeField(9018, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA", "'1', 'A', 14, 1, 20, 'Not@'");
    auto ports = builtInLibraries();
    ports.plug<DescriptionFormPort>(std::make_shared<Cancelling>());
    startTurkish(ports);
    EXPECT_NO_THROW(print(9018));
    EXPECT_EQ(lpt1(), "");
    EXPECT_THAT(log(), IsEmpty());
    // The HTML of a cancelled print is an empty text, not a page without rows.
    EXPECT_EQ(KasaFisiHTML(KasaBasimCekBilgisiDoldur(movement(), kbDiger), CashBookLayout::other, 9018), "");
}

TEST_F(CashPrinting, TheCatalogueDescribesEveryProgramFieldOfTheReceipt) {
    std::vector<std::string> expected;
    for (const auto& field : KasaAlanKatalogu())
        expected.push_back(fmt::format(
            "{}|{}", field.number, int{field.kind == KasaAlanTuru::number || field.kind == KasaAlanTuru::wholeNumber}));
    // The comparison minds the order, so the catalogue has to list its fields by rising number, as
    // the query does. TIPI must be 1 for both kinds of number and 0 for the rest; a field added to
    // one side is needed on the other.
    auto stored = demo.rows("SELECT CAST(ALANNO AS VARCHAR(5)) + '|' + CAST(TIPI AS VARCHAR(1)) FROM KAVRIN..FATALAN "
                            "WHERE ALANNO BETWEEN 3000 AND 3999 ORDER BY ALANNO");
    EXPECT_EQ(stored, expected);
}

} // namespace
} // namespace talvoren::test
