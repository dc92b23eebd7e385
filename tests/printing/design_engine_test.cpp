#include "platform/base/errors.hpp"
#include "printing.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

struct Engine : Printing {
    Engine() {
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        storeLayout(1, "PRINTERPORT = 1");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA, BASMAMODU",
                   "'1', 'B', 1, 0, 6, 'FATURA', 'B'");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA, BASLIKYAZ, ALANNO",
                   "'1', 'P', 2, 3, 8, 'No:', 'E', 7001");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA", "'1', 'A', 2, 12, 5, 'Not'");
        open();
        (*session)->formats = FormatSettings::turkish();
        printer.values = {{7001, "A-1"}, {5, "Ali"}, {12, "01.02.2024"}, {3, "VT_Tarih({12})"}};
    }

    /// A field of the header, with the given changes.
    static TDizaynSaha field(auto change) {
        TDizaynSaha made;
        change(made);
        return made;
    }

    std::vector<std::string> log() {
        return demo.rows("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, KAYITYAPANKUL, HATA FROM DZNBASIMLOG "
                         "ORDER BY KAYITNO");
    }

    SamplePrinter printer{1};
};

TEST_F(Engine, NumbersTakeTheSessionsSeparatorsAndTheLayoutsSwitches) {
    EXPECT_EQ(printer.SayiBicimle(0, 2, false, 1234.5), "1.234,50");
    EXPECT_EQ(printer.SayiBicimle(0, 2, false, 0), "0,00");
    EXPECT_EQ(printer.SayiBicimle(5, 0, false, 0.4), "     "); // The mask has no digit that must show.
    EXPECT_EQ(printer.SayiBicimle(6, 0, false, -12), "   -12");
    (*session)->CustomPrm.Add("DIZAYN", "ONDALIKSIFIRBASMA", "E");
    (*session)->CustomPrm.Add("DIZAYN", "SIFIRLARIGOSTERME", "E");
    EXPECT_EQ(printer.SayiBicimle(0, 2, false, 1234.5), "1.234,5");
    EXPECT_EQ(printer.SayiBicimle(0, 2, true, 1000), "1.000");
    EXPECT_EQ(printer.SayiBicimle(0, 2, false, 1000), "1.000");

    const auto titled = field([](auto& f) {
        f.UZUNLUK = 10;
        f.ACIKLAMA = "Tutar:";
        f.BASLIKYAZ = 'E';
    });
    EXPECT_EQ(printer.SayiSahaMetni(titled, false, 12), "Tutar:  12"); // The number has the 4 places left.
    EXPECT_EQ(printer.lastValueKind(), DegerTuru::number);
}

TEST_F(Engine, DatesShowTwoDigitsOfTheYearInAFieldOfEight) {
    const auto day = DateTime::of(2024, 2, 1);
    EXPECT_EQ(printer.TarihSahaMetni(field([](auto& f) { f.UZUNLUK = 8; }), day), "01.02.24");
    EXPECT_EQ(printer.TarihSahaMetni(field([](auto& f) { f.UZUNLUK = 12; }), day), "01.02.2024");
    EXPECT_EQ(printer.lastValueKind(), DegerTuru::date);

    // With the home's locale's separator, whatever the session converts by.
    (*session)->formats.dateSeparator = '/';
    EXPECT_EQ(printer.TarihSahaMetni(field([](auto& f) { f.UZUNLUK = 8; }), day), "01.02.24");
}

TEST_F(Engine, TextsArePlacedByTheirFieldsStartWidthAndAlignment) {
    struct Case {
        std::string text;
        int start;
        int width;
        char title;
        char alignment;
        std::string expected;
    };
    for (const auto& [text, start, width, title, alignment, expected] : {
             Case{"abcdef", 0, 3, 'H', 'H', "abcdef"},
             Case{"abcdef", 2, 3, 'H', 'H', "bcd"},
             Case{"ab", 1, 5, 'H', 'E', "   ab"},
             Case{"ab", 0, 6, 'E', 'H', "No:ab "},
             Case{"abcde fghi jklmn", 1, 12, 'H', 'B', "abcde fghi  "},
             Case{"abcde fghi jklmn", 8, 12, 'H', 'B', "fghi jklmn  "},
         }) {
        const auto placed = printer.SahaMetniYerlestir(text, field([&](auto& f) {
                                                           f.BASLANGIC = start;
                                                           f.UZUNLUK = width;
                                                           f.BASLIKYAZ = title;
                                                           f.ACIKLAMA = "No:";
                                                           f.rightAligned = alignment == 'E';
                                                           f.wordWrapped = alignment == 'B';
                                                       }));
        EXPECT_EQ(leftText(placed, textLength(expected)), expected) << text << " " << start;
    }
}

TEST_F(Engine, ATitleMarkerTakesItsProgramField) {
    const auto greeting = field([](auto& f) {
        f.SAHATIPI = 'B';
        f.ACIKLAMA = "Sayın {0000} Bey";
        f.ACIKALANNO = 5;
    });
    EXPECT_EQ(printer.SahaDegeri(greeting, false), "Sayın Ali Bey");
}

TEST_F(Engine, CalculatedFieldsRunTheirStepsAndShowADivisionByZero) {
    auto calculated = [](std::vector<TDizaynIslem> steps) {
        return field([&](auto& f) {
            f.SAHATIPI = 'H';
            f.UZUNLUK = 8;
            f.ONDALIK = 2;
            std::ranges::copy(steps, f.steps.begin());
        });
    };
    printer.values[9] = "1.234,50";
    const auto sum = calculated({{.ILKTIP = 'R', .ILKALAN = 9, .ISLEM = '*', .SONTIP = 'S', .SONSAYI = 2},
                                 {.ILKTIP = 'A', .ILKCELL = 'A', .ISLEM = '+', .SONTIP = 'S', .SONSAYI = 1}});
    EXPECT_EQ(printer.SahaDegeri(sum, true), "2.470,00");
    EXPECT_EQ(printer.SahaDegeri(calculated({{.ILKTIP = 'S', .ILKSAYI = 1, .SONTIP = 'S', .SONSAYI = 1}}), true),
              "    0,00"); // A blank operation ends the steps.
    EXPECT_EQ(printer.SahaDegeri(calculated({{.ILKTIP = 'S', .ILKSAYI = 10, .ISLEM = '/', .SONTIP = 'S'}}), true),
              "    0,00");
    EXPECT_THAT(file(demo.home() / "messages.log"), HasSubstr("Division by zero"));
    EXPECT_THROW(printer.SahaDegeri(calculated({{.ILKTIP = 'A', .ILKCELL = 'F', .ISLEM = '+', .SONTIP = 'S'}}), true),
                 ERangeError);
}

TEST_F(Engine, ConditionsCompareTextsOrTheNumbersOfTheCatalogue) {
    demo.execute("INSERT INTO KAVRIN..FATALAN (ALANNO, ACIKLAMA, TIPI, UZUNLUK) VALUES (9, 'Tutar', 1, 15)");
    printer.values[9] = "1.234,50";
    struct Case {
        char leftType;
        std::string left;
        char operation;
        char rightType;
        std::string right;
        bool expected;
    };
    for (const auto& [leftType, left, operation, rightType, right, expected] : {
             Case{'S', "B", '<', 'S', "A", false},
             Case{'S', "A ", '=', 'S', "A", true},
             Case{'S', "A", '#', 'S', "A", false},
             Case{'R', "", '>', 'S', "999", true}, // 1234.5 > 999, where as texts it is not.
             Case{'S', "A", '?', 'S', "B", true},
         }) {
        const auto conditional = field([&](auto& f) {
            f.KOSULVARMI = 'E';
            f.KILKTIP = leftType;
            f.KILKALAN = 9;
            f.KILKSTR = left;
            f.KISLEM = operation;
            f.KSONTIP = rightType;
            f.KSONSTR = right;
        });
        EXPECT_EQ(printer.KosulSaglaniyor(conditional), expected) << left << operation << right;
    }
}

TEST_F(Engine, SqlFieldsPutProgramFieldsInOnceAsLiterals) {
    auto query = [](std::string text) {
        return field([&](auto& f) {
            f.SAHATIPI = 'S';
            f.UZUNLUK = 20;
            f.BASLANGIC = 1;
            f.SQLKISIT = std::move(text);
        });
    };
    EXPECT_EQ(trim(printer.SahaDegeri(query("MONTH(VT_Tarih({12})) * 100 + DAY(VT_Tarih({12}))"), true)), "201");
    // A value that looks like a function stays a value.
    EXPECT_EQ(trim(printer.SahaDegeri(query("'x' + VT_Karekter({3})"), true)), "xVT_Tarih({12})");
    EXPECT_EQ(printer.SahaDegeri(query("DZNADI FROM DizaynSabitEkr WHERE 1 = 0"), true), "");
    demo.execute("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI) VALUES (2, 1, 'B')");
    EXPECT_THAT([&] { printer.SahaDegeri(query("DZNADI FROM DizaynSabitEkr"), true); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("birden fazla kayıt")));
    EXPECT_THAT([&] { printer.SahaDegeri(query("1, 2"), true); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("birden fazla saha")));
    for (const auto& [text, fault] : {
             std::pair{"VT_Sayisal({1}", "kapatılmamaış"},
             std::pair{"VT_Sayisal(1)", "işareti bulunamadı"},
             std::pair{"VT_Sayisal({a})", "sayısal olmalı (a)"},
         })
        EXPECT_THAT([&] { printer.SahaDegeri(query(text), true); },
                    ThrowsMessage<EDesign_SQL_Script>(HasSubstr(fault)));
}

TEST_F(Engine, ScriptFieldsGiveTheirResult) {
    const auto scripted = field([](auto& f) {
        f.SAHATIPI = 'I';
        f.UZUNLUK = 5;
        f.BASLANGIC = 1;
        f.SQLKISIT = "DIZAYNSONUC = 6 * 7";
    });
    EXPECT_EQ(printer.SahaDegeri(scripted, true), "   42");
    auto broken = scripted;
    broken.SQLKISIT = "DIZAYNSONUC = 1 /";
    EXPECT_THAT([&] { printer.SahaDegeri(broken, true); },
                ThrowsMessage<EDesign_SQL_Script>(HasSubstr("Script kodu çalıştırılırken hata oluştu.")));
}

TEST_F(Engine, APictureFieldShowsARecordsStoredPictureFromTheJobsOwnFolder) {
    demo.execute("INSERT INTO EVRAK (TABLOTIPI, KOD, BILGI) VALUES (1, 'S1', 0x424D01), (1, 'S1', 0x424D02)");
    storeField(1, "SAHAYERI, SAHATIPI, SATIR, ALANNO, ACIKLAMA", "'3', 'R', 1, 4500, 'logo.png'");
    storeField(1, "SAHAYERI, SAHATIPI, SATIR, ALANNO, ACIKLAMA", "'3', 'R', 2, 0, ' logo.png '");
    ASSERT_TRUE(printer.DizaynOku());
    printer.picture = {.tableKind = 1, .code = "S1"};
    const auto stored = printer.ResimSahasiAyarla(3);
    ASSERT_EQ(stored.field, printer.Saha(3));
    EXPECT_EQ(std::filesystem::path{stored.file}.filename(), "DsgImage.Dat");
    EXPECT_EQ(file(stored.file), "BM\x01"); // The first.
    EXPECT_EQ(printer.ResimSahasiAyarla(4).file, "logo.png");
    EXPECT_EQ(printer.ResimSahasiAyarla(0).field, nullptr); // Not a picture field.
    printer.picture = {};
    EXPECT_EQ(printer.ResimSahasiAyarla(3).file, "");
}

TEST_F(Engine, TenTotalsAreNumberedAndAnEleventhIsSkipped) {
    demo.execute("DELETE FROM DIZAYNKALEM");
    for (int row = 1; row <= 11; ++row)
        storeField(1, "SAHAYERI, SATIR, SAYISAL, TOPLAMAL", fmt::format("'2', {}, 1, 'E'", row));
    ASSERT_TRUE(printer.DizaynOku());
    EXPECT_EQ(printer.ToplamSahalariniNumarala(), 10);
    const auto& last = *printer.Saha(10);
    EXPECT_EQ(last.totalIndex, 0);
    printer.ToplamaEkle(*printer.Saha(9), 5);
    printer.ToplamaEkle(last, 7);
    EXPECT_THAT(printer.totals, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 5));
}

TEST_F(Engine, APageIsFullAtItsLastLineButHoldsAtLeastOne) {
    demo.execute("UPDATE DIZAYNGENEL SET MAXKALADEDI = 3, KALBASSAT = 10");
    ASSERT_TRUE(printer.DizaynOku());
    for (const auto& [currentLine, linesOnPage, full] : {
             std::tuple{12, 2, false},
             std::tuple{13, 3, true},
             std::tuple{14, 3, true}, // Past the last line, where equality would miss it.
             std::tuple{14, 0, false},
         })
        EXPECT_EQ(printer.SayfaDolu(currentLine, linesOnPage), full) << currentLine << " " << linesOnPage;
}

TEST_F(Engine, ALayoutPrintsToItsPortAndIsLogged) {
    ASSERT_TRUE(printer.DizaynOku());
    EXPECT_TRUE(printer.Bas(14, true, false, TekrarModu::refuse));
    EXPECT_EQ(file(demo.home() / "lpt1.prn"), "\x12\x1b\x43\x42"
                                              "\x1b\x45"
                                              "FATURA\x1b\x46"
                                              "\r\n"
                                              "\x12  \x12No:A-1  "
                                              "\x12 \x12Not  "
                                              "\x0c\x12\x1b\x43\x42");
    EXPECT_THAT(log(), ElementsAre("LPT1|14|1|<NO>1</NO>|ADMIN|"));

    // Printed before: the second print is refused, and that is logged.
    EXPECT_THAT([&] { printer.Bas(14, true, false, TekrarModu::refuse); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("yeniden basılamaz")));
    EXPECT_THAT(log(), ElementsAre(_, StartsWith("LPT1|14|1|<NO>1</NO>|ADMIN|Bu belge daha önce basıldı")));
}

TEST_F(Engine, AFailedOutputIsAFailureAndACancelledOneIsNot) {
    demo.setSetting(portsKey, "LPT1", "/dev/full");
    session.reset();
    open();
    ASSERT_TRUE(printer.DizaynOku());
    EXPECT_FALSE(printer.Bas(14, true, false, TekrarModu::none));
    EXPECT_THAT(log(), ElementsAre("LPT1|14|1|<NO>1</NO>|ADMIN|Dizayn basımı çıktı kanalına yazılamadı."));
    printer.asks = false;
    EXPECT_FALSE(printer.Bas(14, true, false, TekrarModu::none));
    EXPECT_THAT(log(), SizeIs(1));
}

TEST_F(Engine, EventsRunAroundAPrint) {
    storeField(1, "SAHAYERI, SAHATIPI, ACIKLAMA, SQLKISIT",
               "'3', 'C', 'onBasimBitis', 'Err.Raise 1000, \"x\", \"bitti\"'");
    ASSERT_TRUE(printer.DizaynOku());
    EXPECT_THAT(printer.scriptText(), HasSubstr("SUB onBasimBitis()"));
    EXPECT_THAT([&] { printer.Bas(14, true, false, TekrarModu::none); },
                ThrowsMessage<EDesign_SQL_Script>(HasSubstr("bitti")));
    EXPECT_THAT(log(), ElementsAre(EndsWith("bitti\r\n")));

    demo.setSetting(portsKey, "LPT1", "/dev/full");
    session.reset();
    open();
    EXPECT_FALSE(printer.Bas(14, false, false, TekrarModu::none)); // A failed print ends before onBasimBitis.
}

} // namespace
} // namespace talvoren::test
