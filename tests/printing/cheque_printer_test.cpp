/*
 * Prints cheques from the BCEK table on a stored layout and compares the bytes at the port, single
 * field values and PDF pages. A print runs either through CekSenetBasimDizaynNo, for one document,
 * or through a TCekSenBas, which reads its layout with DizaynOku and then prints with Bas. Tests
 * that look at fields or set descriptions take the steps of Bas apart: BasimHazirla makes the
 * document current and BasimBitir ends the print.
 */
#include "printing.hpp"
#include "printing/cheques/cheque_printer.hpp"
#include "printing/page/painter.hpp"
#include "printing/ports.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

/// Counts the times that the user is asked, and types a value.
struct Typist : DescriptionFormPort {
    bool TKavBasimForm(std::span<TAciklama> entries) override {
        ++asked;
        // Overwrites whatever value an entry had, so a value given beforehand would be lost if the
        // form were opened.
        for (auto& entry : entries) entry.value = "typed";
        return true;
    }
    int asked = 0;
};

struct ChequePrinting : Printing {
    ChequePrinting() {
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        storeTestPrinter();
        // The documents go in as C3, C2, C1, so a print in number order can't come from the order
        // of insertion. C2 belongs to another account than its neighbours, which shows whether the
        // account changes with the document.
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_IL, CARI_ILCE) VALUES "
                     "('M001', 'Ali Kaya', 'İzmir', 'Bornova'), ('M002', 'Ayse Tan', 'Bursa', '')\n"
                     "INSERT INTO TBLCASABITEK (CARI_KOD, KULL1S) VALUES ('M001', 'ek bilgi')\n"
                     "INSERT INTO BCEK (SC_NO, SC_VERILENK, TUTAR, VADETRH) VALUES "
                     "('C3', 'M002', 10, '2026-03-05'), ('C2', 'M001', 1250.75, '2026-03-05'), "
                     "('C1', 'M002', 5, '2026-03-05')");
        storeLayout(1, "PRINTERPORT = 1, YAZICIKODU = 'tp', SATSAY = 40, BASIMADEDI = 2");
        // Row 3 holds the document's number and its amount, row 4 the account's name and the copy
        // number.
        field(3, 1, 10, 6000);
        field(3, 20, 12, 6014, 2);
        field(4, 1, 20, 5003);
        field(4, 22, 3, 7045);
    }

    void field(int row, int column, int width, int number, int decimals = 0) {
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, ONDALIK",
                   fmt::format("'1', 'P', {}, {}, {}, {}, {}", row, column, width, number, decimals));
    }

    /// A document as the layout prints it on the test printer.
    static std::string page(std::string_view number, std::string_view amount, std::string_view name, char copy) {
        // The widths join a gap and an item. The number ends at column 10, so the amount takes 9 +
        // 12 = 21 places; the name's 20 and a gap of 1 make the other 21. The copy number fills 3
        // places from the left, hence the two spaces after it.
        return fmt::format("<I><L>(\n\n{:<10}{:>21}\n{:<21}{}  <F><I>", number, amount, name, copy);
    }

    std::string lpt1() const { return file(demo.home() / "lpt1.prn"); }
};

TEST_F(ChequePrinting, ADocumentPrintsOnItsLayoutOncePerCopy) {
    startTurkish();
    EXPECT_TRUE(CekSenetBasimDizaynNo(TCekSenType::csBCEK, "C2", 1));
    // Two line feeds to row 3; the amount's 12 places at column 20 after a gap of 9; the copy number at column 22.
    EXPECT_EQ(lpt1(), page("C2", "1.250,75", "Ali Kaya", '1') + page("C2", "1.250,75", "Ali Kaya", '2'));
    EXPECT_THAT(demo.rows("SELECT * FROM DZNBASIMLOG"), IsEmpty()); // A client's print of a document is not logged.
    // A kind that can't be printed this way throws and names itself; it isn't taken for a missing
    // document.
    EXPECT_THAT([] { CekSenetBasimDizaynNo(TCekSenType::csMCEK, "C2", 1); },
                ThrowsMessage<Exception>(HasSubstr("( MCEK ) basımı desteklenmemektedir")));
}

TEST_F(ChequePrinting, FollowingDocumentsGoInNumberOrderWithTheirOwnAccountsInEveryCopy) {
    startTurkish();
    // Up to five documents from C2 on: the count is a limit, and running out of documents earlier
    // is no error. The table's name may be in small letters.
    TCekSenBas printer{1, 5, "C2", "bcek"};
    ASSERT_TRUE(printer.DizaynOku());
    EXPECT_TRUE(printer.Bas(11, false, false, TekrarModu::none));
    // C2 and C3 are the only documents from C2 on; C1 comes before the first.
    const auto c2 = [&](char copy) { return page("C2", "1.250,75", "Ali Kaya", copy); };
    const auto c3 = [&](char copy) { return page("C3", "   10,00", "Ayse Tan", copy); };
    // The whole run of documents repeats for each copy, so C3's first copy comes before C2's
    // second.
    EXPECT_EQ(lpt1(), c2('1') + c3('1') + c2('2') + c3('2'));
}

// C3 is still there and would be the next in order, but the first document must match its number
// exactly; otherwise the result is false and the port gets nothing.
TEST_F(ChequePrinting, AMissingFirstDocumentPrintsNothingRatherThanTheNext) {
    startTurkish();
    demo.execute("DELETE FROM BCEK WHERE SC_NO = 'C2'");
    EXPECT_FALSE(CekSenetBasimDizaynNo(TCekSenType::csBCEK, "C2", 1));
    EXPECT_EQ(lpt1(), "");
}

TEST_F(ChequePrinting, TheFieldsOfTheDocumentItsAccountAndTheCompany) {
    startTurkish();
    TCekSenBas printer{1, 1, "C2", "BCEK"};
    ASSERT_TRUE(printer.DizaynOku());
    printer.BasimHazirla(); // Makes the document and its account current.
    // Set by hand, as no print loop runs here; field 7045 reads it.
    printer.copy = 2;
    const auto field = [&](auto... arguments) { return programField(printer, arguments...); };
    EXPECT_EQ(field(6038), "BİNİKİYÜZELLİ TL YETMİŞBEŞ Kr");
    EXPECT_EQ(field(6213), "BİNİKİYÜZELLİ");
    EXPECT_EQ(field(6214), "YETMİŞBEŞ");
    // The second argument is the field's width. Whole liras and kuruş are split, 1250.75 into
    // 1.250 and 75, and set to the right.
    EXPECT_EQ(field(6215, 6), " 1.250");
    EXPECT_EQ(field(6216, 3), " 75");
    EXPECT_EQ(field(6041), "BEŞ MART İKİBİNYİRMİALTI");
    EXPECT_EQ(field(6042), "Ali Kaya");
    EXPECT_EQ(field(6002), "05.03.2026");
    EXPECT_EQ(field(5040), "Bornova/İzmir");
    EXPECT_EQ(field(5111), "ek bilgi");
    EXPECT_EQ(field(7045), "2");
    EXPECT_EQ(field(6039, 2), " 1");
    EXPECT_EQ(field(5999), ""); // Unknown: the user is told.
    EXPECT_THAT(file(demo.home() / "messages.log"), HasSubstr("5999"));
    printer.BasimBitir();

    // 12.29 is a little less in binary: its kuruş are still 29.
    demo.execute("UPDATE BCEK SET TUTAR = 12.29 WHERE SC_NO = 'C2'");
    // A new printer, since the first one read the document before the amount changed. Cutting off
    // the decimals of 0.28999... times 100 would give 28, so the kuruş have to be rounded.
    TCekSenBas small{1, 1, "C2", "BCEK"};
    ASSERT_TRUE(small.DizaynOku());
    small.BasimHazirla();
    const auto smallField = [&](auto... arguments) { return programField(small, arguments...); };
    EXPECT_EQ(smallField(6038), "ONİKİ TL YİRMİDOKUZ Kr");
    EXPECT_EQ(smallField(6214), "YİRMİDOKUZ");
    EXPECT_EQ(smallField(6216, 3), " 29");
    small.BasimBitir();
}

TEST_F(ChequePrinting, DescriptionsAreAskedOnceAndValuesGivenBeforeThePrintStand) {
    storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA", "'1', 'A', 5, 1, 7, 'Not@'");
    auto ports = builtInLibraries();
    const auto typist = std::make_shared<Typist>();
    ports.plug<DescriptionFormPort>(typist);
    startTurkish(ports);
    EXPECT_TRUE(CekSenetBasimDizaynNo(TCekSenType::csBCEK, "C2", 1));
    // Two copies are printed, yet the form opens once and both carry the typed value.
    EXPECT_EQ(typist->asked, 1);
    EXPECT_THAT(lpt1(), HasSubstr("\ntyped  <F>"));

    // A remote client's values, given before the print, are neither emptied nor asked again.
    TCekSenBas printer{1, 1, "C2", "BCEK"};
    ASSERT_TRUE(printer.DizaynOku());
    // Collects the layout's descriptions, so that entry 0 exists and can be filled before
    // BasimHazirla. Had the form been opened again, the Typist would have replaced "remote" with
    // "typed".
    printer.AciklamalariTopla();
    printer.descriptions()[0].value = "remote";
    printer.BasimHazirla();
    EXPECT_TRUE(printer.Yazdir());
    printer.BasimBitir();
    EXPECT_EQ(typist->asked, 1);
    EXPECT_THAT(lpt1(), HasSubstr("\nremote <F>"));
}

TEST_F(ChequePrinting, AFieldAboveThePreviousRowOrOnRowZeroIsARangeError) {
    startTurkish();
    // Moves the document number to area 3, which comes after the fields of area 1. The print has
    // then reached row 4 and can't go back up to row 3.
    demo.execute("UPDATE DIZAYNKALEM SET SAHAYERI = '3' WHERE ALANNO = 6000");
    EXPECT_THROW(CekSenetBasimDizaynNo(TCekSenType::csBCEK, "C2", 1), ERangeError);
    // The page that the field left still ends, so that the printer is not kept in the middle of it.
    EXPECT_EQ(lpt1(), fmt::format("<I><L>(\n\n{:>31}\n{:<21}1  <F><I>", "1.250,75", "Ali Kaya"));
    // Back in area 1, but on row 0, while rows count from 1.
    demo.execute("UPDATE DIZAYNKALEM SET SAHAYERI = '1', SATIR = 0 WHERE ALANNO = 6000");
    EXPECT_THROW(CekSenetBasimDizaynNo(TCekSenType::csBCEK, "C2", 1), ERangeError);
}

TEST_F(ChequePrinting, AFailedWriteOfAnyDocumentOrCopyFailsThePrint) {
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 7");
    // Two documents in two copies make four pages, and a failed write in any of them must turn the
    // result to false.
    expectEachFailedWriteToFail([] {
        TCekSenBas printer{1, 2, "C2", "BCEK"};
        return printer.DizaynOku() && printer.Bas(11, false, false, TekrarModu::none);
    });
}

TEST_F(ChequePrinting, AGraphicPrintDrawsAPageForEachDocumentAndCopy) {
    // One copy of two documents gives two pages, so the count can't come from the copies.
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 8, BASIMADEDI = 1");
    startTurkish();
    TCekSenBas printer{1, 2, "C2", "BCEK"};
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(11, false, false, TekrarModu::none));
    const auto pdf = demo.home() / "cek.pdf";
    WritePdf(printer.pages, pdf);
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           2"));
    EXPECT_THAT(commandOutput("pdftotext -layout " + pdf.string() + " -"),
                AllOf(HasSubstr("1.250,75"), HasSubstr("Ali Kaya"), HasSubstr("Ayse Tan")));
}

} // namespace
} // namespace talvoren::test
