#include "printing.hpp"
#include "printing/page/painter.hpp"
#include "printing/vouchers/voucher_printer.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

/// Four lines of 10, 20, 30 and 40, three rows of lines a page from row 5, the carried total on row 9.
struct VoucherPrinting : Printing {
    VoucherPrinting() {
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        storeTestPrinter();
        for (int line = 1; line <= 4; ++line)
            demo.execute(
                fmt::format("INSERT INTO DEKOTRA (SUBE_KODU, SERI_NO, DEKONT_NO, SIRA_NO, C_M, KOD, B_A, TUTAR) "
                            "VALUES (0, 'A', 7, {0}, 'M', 'K{0}', '{1}', {2})",
                            line, line <= 2 ? 'B' : 'A', line * 10));
        storeLayout(2, "PRINTERPORT = 1, YAZICIKODU = 'TP', SATSAY = 40, BASIMADEDI = 1, MAXKALADEDI = 3, "
                       "KALBASSAT = 5, NAKLIYEKSAT = 9, TOPKALSONUNDA = 'E'");
        field("'1', 'B', 1, 1, 6, 0, 'DEKONT', 1");
        field("'1', 'P', 1, 8, 4, 8001, '', 0");
        field("'2', 'P', 0, 1, 6, 8008, '', 0");
        storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, ONDALIK, SAYISAL, TOPLAMAL, SONSAYFATOP",
                   "'2', 'P', 0, 8, 8, 8017, 2, 1, 'E', 'E'");
        field("'3', 'P', 2, 1, 5, 8052, '', 0");
    }

    void field(std::string_view values) {
        storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, ACIKLAMA, BASLANGIC", values);
    }

    std::string lpt1() const { return file(demo.home() / "lpt1.prn"); }

    static std::string line(std::string_view code, std::string_view amount) {
        return fmt::format("{:<7}{:>8}\n", code, amount);
    }
    static std::string carried(std::string_view amount) {
        return fmt::format(" - Nakli Yekun -{:15}\n{:>15}\n", "", amount);
    }
};

TEST_F(VoucherPrinting, LinesCarryTheirTotalOverAPageBreakAndTheFooterFollowsThem) {
    startTurkish();
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "Veli", "Can"));
    const std::string header = "DEKONT    7";
    const auto printed = [&](std::string_view toCarriedTotal) {
        return "<I><L>(" + header + "\n\n\n\n" +                                 // lines from row 5
               line("K1", "10,00") + line("K2", "20,00") + line("K3", "30,00") + // rows 5 to 7
               std::string{toCarriedTotal} + carried("60,00") +                  // rows 9 and 10
               "<F>" + header + "\n\n\n\n" + carried("60,00") +                  // rows 5 and 6
               line("K4", "40,00") +                                             // row 7
               fmt::format("{:>15}\n", "100,00") +                               // the total, row 8
               "\n" + "Ali  " + // the footer's row 2 follows: 2 + 9 - 1
               "<F><I>";
    };
    EXPECT_EQ(lpt1(), printed("\n"));

    // Each copy starts again on page 1 with totals of 0.
    const auto once = lpt1();
    demo.execute("UPDATE DIZAYNGENEL SET BASIMADEDI = 2");
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "Veli", "Can"));
    EXPECT_EQ(lpt1(), once + once);

    // Lines that have passed the carried total's row leave it on rows 8 and 9, right under them.
    demo.execute("UPDATE DIZAYNGENEL SET BASIMADEDI = 1, NAKLIYEKSAT = 6");
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "Veli", "Can"));
    EXPECT_EQ(lpt1(), printed(""));
}

TEST_F(VoucherPrinting, APageBreaksOnceItsRowsArePastTheLimitNotOnlyWhenTheyMeetIt) {
    // Two rows a page: the caption and the total at the top of the next page already take both.
    demo.execute("UPDATE DIZAYNGENEL SET MAXKALADEDI = 2");
    startTurkish();
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "", ""));
    const auto printed = lpt1();
    const std::string header = "DEKONT    7\n\n\n\n";
    EXPECT_EQ(printed, "<I><L>(" + header + line("K1", "10,00") + line("K2", "20,00") + "\n\n" + carried("30,00") +
                           "<F>" + header + carried("30,00") + line("K3", "30,00") + "\n" + carried("60,00") + "<F>" +
                           header + carried("60,00") + line("K4", "40,00") +
                           // The total no longer fits: a page of its own, the footer below it.
                           "<F>" + header + fmt::format("{:>15}\n", "100,00") + "\nAli  <F><I>");
}

TEST_F(VoucherPrinting, APageMayEndBetweenTheRowsOfOneLine) {
    // Each line takes a second row with its series; five rows a page, the carried total from row 11.
    storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO", "'2', 'P', 1, 1, 1, 8000");
    demo.execute("UPDATE DIZAYNGENEL SET MAXKALADEDI = 5, NAKLIYEKSAT = 11");
    startTurkish();
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "", ""));
    const std::string header = "DEKONT    7\n\n\n\n";
    // The carried totals take a row for each row of a line.
    const auto carriedRows = [](std::string_view amount) { return carried(amount) + "\n"; };
    EXPECT_EQ(lpt1(), "<I><L>(" + header + line("K1", "10,00") + "A\n" + line("K2", "20,00") + "A\n" +
                          line("K3", "30,00") + "\n" + carriedRows("60,00") + // rows 5 to 9, the carry from 11
                          "<F>" + header + carriedRows("60,00") + "A\n" + line("K4", "40,00") + "A\n" +
                          // Rows 5 to 10 are used and the total's two rows would pass them: a page of its own.
                          "<F>" + header + fmt::format("{:>15}\n", "100,00") + "\n" + "\nAli  <F><I>");
}

TEST_F(VoucherPrinting, NoTotalsPrintWhenTheFirstIsNotPositive) {
    demo.execute("UPDATE DEKOTRA SET TUTAR = -TUTAR");
    startTurkish();
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "", ""));
    EXPECT_THAT(lpt1(), AllOf(Not(HasSubstr("Nakli Yekun")), Not(HasSubstr("-100,00")), HasSubstr("<F>DEKONT")));
}

TEST_F(VoucherPrinting, AFailedWriteAnywhereInAnyCopyFailsThePrint) {
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 7, BASIMADEDI = 2");
    expectEachFailedWriteToFail([] { return DekontBasimDizaynNo(2, "A", 7, "Ali", "", ""); });
}

TEST_F(VoucherPrinting, AVoucherWithoutLinesPrintsNothing) {
    startTurkish();
    EXPECT_FALSE(DekontBasimDizaynNo(2, "A", 8, "Ali", "", ""));
    EXPECT_FALSE(DekontBasimDizaynNo(2, "B", 7, "Ali", "", ""));
    EXPECT_EQ(lpt1(), "");
}

TEST_F(VoucherPrinting, FooterFieldsArePlacedByTheirColumnsOrKeepTheirRows) {
    demo.execute("DELETE FROM DIZAYNKALEM WHERE SAHAYERI = '3'");
    // Both under the first of column 1, one row each; a fixed row of its own at column 20.
    storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, KOORKORU", "'3', 'P', 2, 1, 5, 8052, 'E'");
    storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, KOORKORU", "'3', 'P', 3, 1, 5, 8053, 'H'");
    storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, KOORKORU", "'3', 'P', 9, 1, 5, 8054, 'H'");
    storeField(2, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, KOORKORU, GERCEKSATIR",
               "'3', 'P', 20, 20, 3, 8052, 'E', 'E'");
    demo.execute("UPDATE DIZAYNGENEL SET MAXKALADEDI = 5");
    startTurkish();
    EXPECT_TRUE(DekontBasimDizaynNo(2, "A", 7, "Ali", "Veli", "Can"));
    // The lines end on row 8 and the total on row 9, so the footer starts on row 2 + 10 - 1.
    EXPECT_THAT(lpt1(), EndsWith(fmt::format("{:>15}\n\nAli  \nVeli \nCan  {}Ali<F><I>", "100,00",
                                             std::string(7, '\n') + std::string(19, ' '))));
}

TEST_F(VoucherPrinting, TheLinesFieldsItsItemAndTheWholeVouchersSums) {
    demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, KDV_ORANI) VALUES ('K3', 'Vida', 20)\n"
                 "UPDATE DEKOTRA SET C_M = 'S', YEDEK3 = 6, YEDEK4 = 1.25, YEDEK5 = 0.5 WHERE KOD = 'K3'\n"
                 "UPDATE DEKOTRA SET YEDEK3 = 2.5 WHERE KOD = 'K1'");
    startTurkish();
    TDekBas printer{2, "A", 7, "Ali", "Veli", "Can"};
    ASSERT_TRUE(printer.DizaynOku());
    printer.BasimHazirla();
    printer.SatiraGit(2);
    const auto field = [&](auto... arguments) { return programField(printer, arguments...); };
    EXPECT_EQ(printer.SatirSayisi(), 4);
    EXPECT_EQ(field(8008), "K3");
    EXPECT_EQ(field(8037, 6, 2), " 30,00"); // Debit: 10 + 20, on every line.
    EXPECT_EQ(field(8048, 6, 2), " 32,50"); // With the VAT of 2.5 on the first.
    EXPECT_EQ(field(8038, 6, 2), " 70,00");
    EXPECT_EQ(field(8039), "OTUZ TL ");
    EXPECT_EQ(field(8055), "OTUZ TL ");
    EXPECT_EQ(field(8053), "Veli");
    EXPECT_EQ(field(8036), "Vida"); // The name of the line's account or item.
    EXPECT_EQ(field(4039, 3), " 20");
    EXPECT_EQ(field(8046, 6, 2), " 34,25");            // 30 + its VAT of 6, less 1.25 withheld and a levy of 0.5.
    EXPECT_EQ(field(8047), "OTUZDÖRT TL YİRMİBEŞ Kr"); // No blank after the minor unit here.
    EXPECT_EQ(field(8058), "OTUZİKİ TL ELLİ Kr ");
    EXPECT_EQ(field(8059), "YETMİŞDÖRT TL YİRMİBEŞ Kr ");
    EXPECT_EQ(field(5000), ""); // An item's line has no account.
    EXPECT_EQ(printer.ResimKaynagiAl(TDizaynSaha{.ALANNO = 4500}).code, "K3");
    EXPECT_EQ(printer.BasimAnahtari(), "<NO>7</NO><SERINO>A</SERINO>");
    printer.BasimBitir();
}

TEST_F(VoucherPrinting, AGraphicLayoutGetsTheVouchersRowsOfEachViewItNames) {
    demo.execute("INSERT INTO FASTREPORTDATA VALUES ('2', 'DEKOTRA', 'SIRA_NO DESC'), ('3', 'CASABIT', '')");
    startTurkish();
    TDekBas printer{2, "A", 7, "", "", ""};
    auto sets = printer.VeriKumeleri();
    ASSERT_THAT(sets, SizeIs(1));
    EXPECT_EQ(sets[0].name, "DEKOTRA");
    EXPECT_EQ((*sets[0].query)["KOD"].AsString(), "K4");
    demo.execute("UPDATE FASTREPORTDATA SET DATAVIEW = 'YOKTABLO'");
    EXPECT_THROW(printer.VeriKumeleri(), EKavrinWarning);
    // Anyone who may write the layout's rows wrote the names in it: they read no password, whoever prints.
    demo.execute("UPDATE FASTREPORTDATA SET DATAVIEW = 'DEKOTRA', ORDERBY = '(SELECT MAX(SIFRE) FROM TBLKULLANP)'");
    EXPECT_THAT([&] { printer.VeriKumeleri(); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("denied on the column 'SIFRE' of the object 'TBLKULLANP'")));
}

TEST_F(VoucherPrinting, AVoucherOverTwoPagesBecomesAPdfOfTwoPages) {
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 8");
    startTurkish();
    TDekBas printer{2, "A", 7, "Ali", "", ""};
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(14, false, false, TekrarModu::none));
    const auto pdf = demo.home() / "dekont.pdf";
    WritePdf(printer.pages, pdf);
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           2"));
    const auto text = commandOutput("pdftotext -layout " + pdf.string() + " -");
    EXPECT_THAT(text, AllOf(HasSubstr("K3"), HasSubstr("- Nakli Yekun -"), HasSubstr("100,00"), HasSubstr("Ali")));
}

} // namespace
} // namespace talvoren::test
