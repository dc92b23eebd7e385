#include "printing.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

struct Layouts : Printing {};

TEST_F(Layouts, ALayoutLoadsItsPageAndItsFieldsSortedByAreaRowAndColumn) {
    storeLayout(7, "SATSAY = 66, MAXKALADEDI = 20, PRINTERPORT = 7, Yedek5 = 2, BASIMADEDI = 3, YAZICIKODU = 'ep', "
                   "NumaraArtsin = 'H', dbNakYekAcik = 'Devreden', SatirAralik = 5.5");
    storeField(7, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK", "'3', 'B', 1, 1, 5");
    storeField(7, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK", "'1', 'B', 10, 1, 5");
    storeField(7, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK", "'1', 'B', 9, 40, 5");
    storeField(7, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK", "'1', 'B', 9, 2, 5");
    storeField(7, "SAHAYERI, SAHATIPI, SQLKISIT, ALANNO, ekalanuz", "'4', 'K', ' SELECT 1<br>FROM X ', 2, 1");
    storeField(7, "SAHAYERI, SAHATIPI, SQLKISIT, ALANNO", "'4', 'T', 'KALEM', 3");
    open();

    const auto layout = ReadLayout(7);
    EXPECT_EQ(layout.sabit.DZNADI.str(), "DZN7");
    EXPECT_EQ(layout.sabit.DIZAYNTIPI, 14);
    EXPECT_EQ(layout.genel.SATSAY, 66);
    EXPECT_EQ(layout.genel.BASIMADEDI, 3);
    EXPECT_EQ(layout.genel.printerIndex, 2); // Read for the spooler.
    EXPECT_EQ(layout.genel.YAZICIKODU.str(), "ep");
    EXPECT_FALSE(layout.genel.NumaraArtsin);
    EXPECT_EQ(layout.genel.dbNakYekAcik.str(), "Devreden");
    EXPECT_EQ(layout.genel.TOPKALSONUNDA, 'H');
    EXPECT_DOUBLE_EQ(layout.genel.ayarlar.SatirAralik, 5.5);
    EXPECT_EQ(layout.genel.ayarlar.NormalFontBuyukluk, 12);

    std::vector<std::string> order;
    for (const auto& field : layout.fields)
        order.push_back(fmt::format("{}/{}/{}", field.SAHAYERI, field.SATIR, field.SUTUN));
    EXPECT_THAT(order, ElementsAre("1/9/2", "1/9/40", "1/10/1", "3/1/1"));
    ASSERT_THAT(layout.lineSql, SizeIs(1));
    EXPECT_EQ(layout.lineSql[0].SQLKISIT, "SELECT 1\r\nFROM X");
    ASSERT_THAT(layout.areaSql, SizeIs(1));
    EXPECT_EQ(layout.areaSql[0].ALANNO, 3);
}

TEST_F(Layouts, EachColumnLoadsIntoItsOwnMember) {
    storeLayout(9, "SATSAY = 61, SUTSAY = 62, MAXKALADEDI = 63, KALBASSAT = 64, NAKLIYEKSAT = 65, TOPKALSONUNDA = 'E', "
                   "TOPBASSAT = 66, BASIMADEDI = 67, KDVDAHILMI = 'D', PRINTERPORT = 10, BASMAMODU = 'C', "
                   "YAZICIKODU = 'yk', Yedek3 = 1, Yedek4 = 2, Yedek5 = 68, SABLONDOSYAPATH = 'sablon.docx', "
                   "BASVESAKLA = 2, NormalFontBuyukluk = 11, CondenseFontBuyukluk = 8, SatirAralik = 4.5");
    storeField(9,
               "SAHAYERI, SAHATIPI, BASLIKYAZ, ACIKLAMA, SATIR, SUTUN, BASLANGIC, UZUNLUK, BASMAMODU, ONDALIK, ALANNO, "
               "YEDEK10, YEDEK9, WORDKEY, KOSULVARMI, KILKTIP, KILKALAN, KILKSTR, KISLEM, KSONTIP, KSONALAN, KSONSTR, "
               "SAYISAL, TOPLAMAL, SONSAYFATOP, KOORKORU, GERCEKSATIR, ACIKALANNO, EKALANUZ, EKALANONDALIK, YEDEK11",
               "'2', 'R', 'E', 'resim.bmp', 1, 2, 3, 4, 'B', 5, 6, 7, 8, 'anahtar', 'E', 'P', 9, 'sol', '=', 'S', 10, "
               "'sag', 1, 'E', 'H', 'H', 'E', 11, 12, 13, 14.5");
    storeField(9, "SAHAYERI, SAHATIPI, SQLKISIT, ONDALIK, UZUNLUK, BASLANGIC, ekalanuz, ALANNO",
               "'4', 'K', 'SELECT 2', 21, 22, 23, 24, 25");
    open();

    const auto layout = ReadLayout(9);
    const auto& page = layout.genel;
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", page.SATSAY, page.SUTSAY,
                          page.MAXKALADEDI, page.KALBASSAT, page.NAKLIYEKSAT, page.TOPKALSONUNDA, page.TOPBASSAT,
                          page.BASIMADEDI, page.KDVDAHILMI, page.PRINTERPORT, page.BASMAMODU, page.YAZICIKODU.str(),
                          page.firstSpareSwitch, page.secondSpareSwitch, page.printerIndex, page.SABLONDOSYAPATH,
                          page.BASVESAKLA, page.ayarlar.NormalFontBuyukluk, page.ayarlar.CondenseFontBuyukluk,
                          page.ayarlar.SatirAralik),
              "61 62 63 64 65 E 66 67 D 10 C yk true false 68 sablon.docx 2 11 8 4.5");

    ASSERT_THAT(layout.fields, SizeIs(1));
    const auto& field = layout.fields[0];
    EXPECT_EQ(
        fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}",
                    field.SAHAYERI, field.SAHATIPI, field.BASLIKYAZ, field.ACIKLAMA.str(), field.SATIR, field.SUTUN,
                    field.BASLANGIC, field.UZUNLUK, field.BASMAMODU, field.ONDALIK, field.ALANNO, field.pictureHeight,
                    field.pictureWidth, field.WORDKEY.str(), field.KOSULVARMI, field.KILKTIP, field.KILKALAN,
                    field.KILKSTR.str(), field.KISLEM, field.KSONTIP, field.KSONALAN, field.KSONSTR.str(),
                    field.SAYISAL, field.TOPLAMAL, field.SONSAYFATOP, field.KOORKORU, field.GERCEKSATIR,
                    field.ACIKALANNO, field.EKALANUZ, field.EKALANONDALIK, field.spareNumber),
        "2 R E resim.bmp 1 2 3 4 B 5 6 7 8 anahtar E P 9 sol = S 10 sag 1 E H H true 11 12 13 14.5");
    ASSERT_THAT(layout.lineSql, SizeIs(1));
    const auto& line = layout.lineSql[0];
    EXPECT_EQ(fmt::format("{} {} {} {} {} {}", line.SQLKISIT, line.ONDALIK, line.UZUNLUK, line.BASLANGIC, line.ekalanuz,
                          line.ALANNO),
              "SELECT 2 21 22 23 24 25");
}

TEST_F(Layouts, FieldsTakeTheirDefaultsAndTheRulesOfTotals) {
    storeLayout(1, "PRINTERPORT = 5, Yedek5 = 2");
    const std::string script(1500, 'x'); // Longer than the suite's buffers.
    storeField(1, "SAHAYERI, SAHATIPI, SATIR, SAYISAL, TOPLAMAL", "'1', 'P', 1, 0, 'E'");
    storeField(1, "SAHAYERI, SAHATIPI, SATIR, SAYISAL, TOPLAMAL, SONSAYFATOP", "'1', 'P', 2, 1, 'H', 'E'");
    storeField(1, "SAHAYERI, SATIR, YEDEK7, YEDEK1", "'1', 3, 300, 'B'");
    storeField(1, fmt::format("SAHAYERI, SATIR, SQLKISIT, YEDEK7, YEDEK1"),
               fmt::format("'1', 4, 'Select 1<br>' + '{}', 12, 'E'", script));
    open();

    const auto layout = ReadLayout(1);
    EXPECT_EQ(layout.genel.printerIndex, TGenel::noPrinter); // Not read for a file.
    const auto& fields = layout.fields;
    ASSERT_THAT(fields, SizeIs(4));
    EXPECT_EQ(fields[0].TOPLAMAL, 'H'); // Not a number.
    EXPECT_EQ(fields[1].TOPLAMAL, 'E');
    EXPECT_EQ(fields[1].SONSAYFATOP, 'E');
    EXPECT_EQ(fields[2].spareByte, 0);
    EXPECT_TRUE(fields[2].wordWrapped);
    EXPECT_EQ(fields[2].SAHATIPI, 'A');
    EXPECT_EQ(fields[2].BASLIKYAZ, 'H');
    EXPECT_EQ(fields[2].KOORKORU, 'E');
    EXPECT_EQ(fields[2].BASMAMODU, 'N');
    EXPECT_TRUE(fields[2].active);
    EXPECT_EQ(fields[3].spareByte, 12);
    EXPECT_TRUE(fields[3].rightAligned);
    EXPECT_EQ(fields[3].SQLKISIT, "Select 1\r\n" + script);
}

TEST_F(Layouts, OptionalColumnsMayBeMissingFromThePage) {
    demo.execute("ALTER TABLE DIZAYNGENEL DROP COLUMN NumaraArtsin, dbNakYekAcik");
    storeLayout(2);
    storeLayout(3);
    storeField(2, "SAHAYERI", "'1'");
    open();
    const auto layout = ReadLayout(2);
    EXPECT_TRUE(layout.genel.NumaraArtsin);
    EXPECT_EQ(layout.genel.dbNakYekAcik.str(), "- Nakli Yekun -");
}

TEST_F(Layouts, AGraphicLayoutReadsOnlyItsHeaderRow) {
    demo.execute("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, GRSDZN) VALUES (4, 1, 'GRAFIK', 'E')");
    open();
    const auto layout = ReadLayout(4);
    EXPECT_TRUE(layout.graphic);
    EXPECT_THAT(layout.fields, IsEmpty());
}

TEST_F(Layouts, WhatTheRecordsCannotHoldIsRefused) {
    storeLayout(5);
    storeLayout(6);
    storeField(6, "SAHAYERI, SATIR", "'1', 300");
    storeLayout(8, "BASIMADEDI = 70000");
    storeField(8, "SAHAYERI", "'1'");
    open();
    EXPECT_THAT([] { ReadLayout(99); }, ThrowsMessage<EKavrinWarning>(HasSubstr("genel bilgileri")));
    EXPECT_THAT([] { ReadLayout(5); }, ThrowsMessage<EKavrinWarning>(HasSubstr("basılacak saha yok")));
    EXPECT_THROW(ReadLayout(6), ERangeError);
    EXPECT_THROW(ReadLayout(8), ERangeError);
}

TEST_F(Layouts, TheCatalogueGivesAFieldsKind) {
    demo.execute("INSERT INTO KAVRIN..FATALAN (ALANNO, ACIKLAMA, TIPI, UZUNLUK) VALUES (7017, 'Tutar', 1, 15)");
    open();
    EXPECT_EQ(KatalogAlaniOku(7017).TIPI, 1);
    EXPECT_EQ(KatalogAlaniOku(7017).ACIKLAMA.str(), "Tutar");
    EXPECT_EQ(KatalogAlaniOku(7018).ALANNO, 0);
}

} // namespace
} // namespace talvoren::test
