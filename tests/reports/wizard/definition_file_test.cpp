/*
 * Checks the binary report definition file against a layout built by hand, byte for byte, and then
 * the saving and loading of such files. smallReport and smallReportFile describe the same report,
 * one as a structure and one as bytes, so a change to one needs the same change in the other. The
 * DefinitionFile tests work in memory: they write, read back, shorten the bytes or damage them at
 * known offsets. The Saving tests use a temporary folder and a Sheet that records what it is asked
 * to write, and look at file names, prompts and the state left after a failure.
 */
#include "platform/base/files.hpp"
#include "reports/wizard/definition_file.hpp"
#include "suite/libraries/prompts.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace talvoren {
namespace {

using testing::HasSubstr;

/// The layout of a definition file, field by field.
struct HandMadeFile {
    std::string bytes;

    // A length byte, the value, then zeros up to the capacity, so the field takes capacity + 1
    // bytes whatever its text: "Kod" in 255 is a 3, three letters and 252 zeros. The value must
    // not be longer than the capacity, or the subtraction wraps around.
    HandMadeFile& text(std::string_view value, std::size_t capacity) {
        bytes += static_cast<char>(value.size());
        bytes += value;
        bytes.append(capacity - value.size(), '\0');
        return *this;
    }
    // Four bytes, lowest first: 3000 is 0x0BB8 and becomes B8 0B 00 00, and -1 becomes four FF
    // bytes.
    HandMadeFile& number(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
        return *this;
    }
    HandMadeFile& byte(int value) {
        bytes += static_cast<char>(value);
        return *this;
    }
};

/// Two fields, a descending sort with sub-totals, a restriction, one total.
RaporTanimi smallReport() {
    RaporTanimi tanim;
    tanim.KaynakTablo = "CASABIT";
    tanim.RaporKodu = -1;
    tanim.Baslik = "Cariler";
    tanim.Sahalar = {"CARI_KOD", "CARI_ISIM"};
    tanim.KolonGenislik[0] = 3000;
    tanim.KolonBaslik[0] = "Kod";
    tanim.Toplamlar = {"RISK_SINIRI"};
    // The first total is a division: the dividend is field 1 and the divisor field 0, both counted
    // from 0, with a scale of 3.
    tanim.TopBolme[0] = true;
    tanim.TopBolunen[0] = 1;
    tanim.TopBolen[0] = 0;
    tanim.TopOlcek[0] = 3;
    tanim.Siralama = {"CARI_KOD"};
    tanim.Artan[0] = false;
    tanim.DegisimdeToplam[0] = true;
    tanim.Kisitlar = {"CARI_TIP"};
    tanim.KisitDeger1[0] = "A";
    tanim.SayiBicimi = "#,##0.00";
    tanim.SubeKisiti = true;
    tanim.NushaSayisi = 2;
    tanim.AlanBaslikEslemesi = "001=55;";
    // Index 1 is the second field. Its values differ from the defaults, so a block read one place
    // off would show.
    tanim.Ondalik[1] = 2;
    tanim.OndalikSifirGoster[1] = false;
    return tanim;
}

/// Fields 1 to 12 of smallReport.
HandMadeFile smallReportHead() {
    HandMadeFile file;
    // 31 + 4 + 101 bytes, which puts the number of fields at offset 136. The tests that damage a
    // file rely on these sums.
    file.text("CASABIT", 30).number(-1).text("Cariler", 100);
    // A count stands before each list, and just that many entries follow; unused places are not
    // stored.
    file.number(2).text("CARI_KOD", 30).text("CARI_ISIM", 30);
    file.number(1).text("RISK_SINIRI", 30);
    // The two bytes after the name are Artan, here 0 for descending, and DegisimdeToplam.
    file.number(1).text("CARI_KOD", 30).byte(0).byte(1);
    file.byte(0);
    file.number(1).text("CARI_TIP", 30).byte(1).number(0).text("A", 255).text("", 255).byte(0);
    return file;
}

HandMadeFile smallReportFile() {
    auto file = smallReportHead();
    // A width and a heading for each of the two fields; the second has neither, but its 260 bytes
    // are still there.
    file.number(3000).text("Kod", 255).number(0).text("", 255);
    file.text("#,##0.00", 255);
    // The last byte and the three numbers around it are the division of the total: 1 for yes,
    // dividend 1, divisor 0, scale 3.
    file.byte(0).byte(1).byte(1).byte(1).number(1).number(0).byte(1).number(3);
    for (const int flag : {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}) file.byte(flag);
    file.text("", 255).byte(1).number(0).text("", 255).text("", 255).text("", 255);
    file.byte(0).byte(0).byte(2).byte(0);
    // The one text without a fixed size: a four-byte length, then exactly that many bytes.
    file.number(7).bytes += "001=55;";
    // The decimals of all 50 possible fields: 0, 2 and 48 zeros. With its count the block takes 54
    // bytes.
    file.number(50).byte(0).byte(2).bytes.append(48, '\0');
    // The same shape for OndalikSifirGoster, where 1 is the default and the second field alone is
    // 0.
    file.number(50).byte(1).byte(0).bytes.append(48, '\1');
    return file;
}

// Reads into a fresh definition; the name R.QLP is what the complaints have to mention.
RaporTanimi read(std::string_view bytes, bool rightToLeft = false) {
    RaporTanimi tanim;
    RaporTanimiOku(bytes, tanim, "R.QLP", rightToLeft);
    return tanim;
}

TEST(DefinitionFile, IsWrittenFieldByFieldAndReadBack) {
    const auto bytes = smallReportFile().bytes;
    // Compared with the bytes made by hand, so a mistake shared by reader and writer cannot hide.
    EXPECT_EQ(RaporTanimiBaytlari(smallReport(), false), bytes);

    const auto back = read(bytes);
    EXPECT_EQ(back.KaynakTablo, "CASABIT");
    EXPECT_EQ(back.Sahalar, (std::vector<std::string>{"CARI_KOD", "CARI_ISIM"}));
    EXPECT_EQ(back.KolonGenislik[0], 3000);
    EXPECT_EQ(back.KolonBaslik[0], "Kod");
    EXPECT_FALSE(back.Artan[0]);
    EXPECT_TRUE(back.DegisimdeToplam[0]);
    EXPECT_EQ(back.KisitDeger1[0], "A");
    EXPECT_TRUE(back.KisitVe[0]);
    EXPECT_EQ(back.TopBolunen[0], 1);
    EXPECT_EQ(back.TopOlcek[0], 3);
    EXPECT_TRUE(back.SubeKisiti);
    EXPECT_EQ(back.NushaSayisi, 2);
    EXPECT_EQ(back.AlanBaslikEslemesi, "001=55;");
    EXPECT_EQ(back.Ondalik[1], 2);
    EXPECT_FALSE(back.OndalikSifirGoster[1]);
    // There is no third field, yet its place holds the default, because the block covers all 50.
    EXPECT_TRUE(back.OndalikSifirGoster[2]);
    EXPECT_EQ(RaporTanimiBaytlari(back, false), bytes);
}

TEST(DefinitionFile, KeepsTurkishLettersAndCutsLongTexts) {
    auto tanim = smallReport();
    tanim.Baslik = std::string(120, 'B');
    // Two letters and 253 of the x's fill the 255 places: Ş and İ count as one each, although they
    // take two bytes in UTF-8.
    tanim.KisitDeger1[0] = "Şİ" + std::string(300, 'x');
    tanim.Sahalar[1] = "Cari İsmi ve Ünvanı (uzun bir başlık)";
    const auto bytes = RaporTanimiBaytlari(tanim, false);
    // Cutting keeps each field at its size, so the length of the file does not change.
    EXPECT_EQ(bytes.size(), smallReportFile().bytes.size());

    const auto back = read(bytes);
    EXPECT_EQ(back.Baslik, std::string(100, 'B'));
    EXPECT_EQ(back.KisitDeger1[0], "Şİ" + std::string(253, 'x'));
    // Thirty characters, the last one being the space after "bir".
    EXPECT_EQ(back.Sahalar[1], "Cari İsmi ve Ünvanı (uzun bir ");
}

TEST(DefinitionFile, AnOldFileMayEndAfterItsRestrictions) {
    auto head = smallReportHead();
    // The code lies at offset 31, behind the 31 bytes of the source. A stored 321 is read as 3481,
    // whereas the -1 of smallReport comes back unchanged.
    head.bytes.replace(31, 4, HandMadeFile{}.number(321).bytes);
    const auto tanim = read(head.bytes);
    EXPECT_EQ(tanim.RaporKodu, 3481);
    // From here on the values are the defaults for what the short file does not contain.
    EXPECT_EQ(tanim.KolonGenislik[0], 0);
    EXPECT_TRUE(tanim.TopToplamGoster[0]);
    EXPECT_FALSE(tanim.TopBolme[0]);
    EXPECT_EQ(tanim.TopBolunen[0], 255);
    EXPECT_TRUE(tanim.Ekran);
    EXPECT_EQ(tanim.NushaSayisi, 1);
    EXPECT_TRUE(tanim.OndalikSifirGoster[1]);

    // Blocks of no entries give the defaults; a shorter one gives its own.
    auto file = smallReportFile();
    // Takes off the last two blocks of 4 + 50 bytes, to be replaced by a count of 0 and by a block
    // with a single entry.
    file.bytes.resize(file.bytes.size() - 2 * 54);
    file.number(0).number(1).byte(0);
    const auto shortBlocks = read(file.bytes);
    EXPECT_EQ(shortBlocks.Ondalik[1], 0);
    // The one stored entry is 0; the place after it falls back to true.
    EXPECT_FALSE(shortBlocks.OndalikSifirGoster[0]);
    EXPECT_TRUE(shortBlocks.OndalikSifirGoster[1]);
}

TEST(DefinitionFile, RightToLeftColumnsGoFromTheLastField) {
    const auto tanim = read(smallReportFile().bytes, true);
    // The first stored pair belongs to the last field, which is index 1 of two. Writing in the
    // same direction turns the order round again and gives the same bytes.
    EXPECT_EQ(tanim.KolonGenislik[1], 3000);
    EXPECT_EQ(tanim.KolonBaslik[1], "Kod");
    EXPECT_EQ(tanim.KolonGenislik[0], 0);
    EXPECT_EQ(RaporTanimiBaytlari(tanim, true), smallReportFile().bytes);
}

TEST(DefinitionFile, RefusesWhatItsFieldsCannotHold) {
    const auto head = smallReportHead().bytes;
    // Offsets into the tail count from its own start. The dividend is at 780: two columns of 260
    // bytes, the format's 256 and four flags.
    const auto tail = smallReportFile().bytes.substr(head.size());
    // Overwrites as many bytes as the value has, so the fields behind it keep their offsets. The
    // bytes are taken by value, which leaves head and tail as they were for the next case.
    const auto at = [](std::string bytes, std::size_t offset, const HandMadeFile& value) {
        return bytes.replace(offset, value.bytes.size(), value.bytes);
    };
    // Offsets from the layout: 31 the code, 136 the fields, 202 the totals, 237 the sorts, 275 the restrictions.
    const struct {
        // A 256 is tried for the operator and the scale because its lowest byte is 0: a reader
        // that looked at one byte would accept it. The 255 given as a heading's length fills the
        // field exactly and is allowed.
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {at(head, 0, HandMadeFile{}.byte(31)), "the source is 31 characters long"},
        {at(head, 0, HandMadeFile{}.text("CASABIT;DROP TABLE X", 30)), "'CASABIT;DROP TABLE X' names no table"},
        {at(head, 0, HandMadeFile{}.text("CASABIT WHERE 1=1--", 30)), "names no table or view"},
        {at(head, 31, HandMadeFile{}.number(40000)), "the report code is 40000, not -32768 to 32767"},
        {at(head, 35, HandMadeFile{}.byte(101)), "the title is 101 characters long, in a field of 100"},
        {at(head, 140, HandMadeFile{}.byte(200)), "fields is 200 characters long"},
        {at(head, 136, HandMadeFile{}.number(51)), "the number of fields is 51, not 0 to 50"},
        {at(head, 136, HandMadeFile{}.number(-1)), "the number of fields is -1"},
        {at(head, 202, HandMadeFile{}.number(51)), "the number of totals is 51"},
        {at(head, 237, HandMadeFile{}.number(4)), "the number of sort levels is 4, not 0 to 3"},
        {at(head, 275, HandMadeFile{}.number(51)), "the number of restrictions is 51"},
        {at(head, 311, HandMadeFile{}.number(9)), "an operator is 9, not 0 to 8"},
        {at(head, 311, HandMadeFile{}.number(256)), "an operator is 256"},
        {head.substr(0, head.size() - 1), "it ends before its restrictions do"},
        {"", "it ends before its restrictions do"},
        {head + at(tail, 0, HandMadeFile{}.number(1).byte(255)), ""},
        {head + at(tail, 780, HandMadeFile{}.number(60)), "a dividend is 60, past the 50 fields"},
        {head + at(tail, 784, HandMadeFile{}.number(-2)), "a divisor is -2"},
        {head + at(tail, 789, HandMadeFile{}.number(256)), "a scale is 256"},
        {head + at(tail, 793 + 11 + 256 + 1 + 4 + 768 + 4, HandMadeFile{}.number(-7)), "the caption overrides' length"},
        {head + tail.substr(0, tail.size() - 108) + HandMadeFile{}.number(51).bytes + std::string(51, '\0'),
         "the number of decimals is 51, not 0 to 50"},
    };
    for (const auto& [bytes, complaint] : cases) {
        // An empty complaint marks the file that must be read without an error.
        if (*complaint == '\0') {
            EXPECT_NO_THROW(read(bytes));
            continue;
        }
        // The message has to name both the file and the value at fault.
        EXPECT_THAT([&] { read(bytes); },
                    testing::ThrowsMessage<Exception>(AllOf(HasSubstr("R.QLP"), HasSubstr(complaint))))
            << complaint;
    }
}

TEST(DefinitionFile, WhatCouldNotBeReadBackIsNotWritten) {
    // Applies one change to a good report, so the refusal can come from that change alone.
    const auto refused = [](void (*change)(RaporTanimi&), const char* complaint) {
        auto tanim = smallReport();
        change(tanim);
        EXPECT_THAT([&] { RaporTanimiBaytlari(tanim, false); },
                    testing::ThrowsMessage<Exception>(AllOf(HasSubstr("cannot be saved"), HasSubstr(complaint))));
    };
    refused([](RaporTanimi& tanim) { tanim.Sahalar.resize(51); }, "the number of fields is 51");
    refused([](RaporTanimi& tanim) { tanim.Siralama.resize(4); }, "the number of sort levels is 4");
    // Fields are numbered 0 to 49, so 50 is the first index that is too high.
    refused([](RaporTanimi& tanim) { tanim.TopBolen[0] = 50; }, "a divisor is 50, past the 50 fields");
    refused([](RaporTanimi& tanim) { tanim.KaynakTablo = "CASABIT C"; }, "'CASABIT C' names no table or view");
}

/// A sheet whose columns are as the user left them.
struct Sheet final : ReportSheetSource {
    // Columns count from 1 while the definition's arrays count from 0, so column 1 gives
    // KolonGenislik[0] = 1000.
    std::int32_t ColumnWidth(int column) const override { return column * 1000; }
    std::string ColumnHeading(int column) const override { return "Sütun " + std::to_string(column); }
    std::string NumberFormat() const override { return "#,##0.##"; }
    void WriteSheetFile(const std::string& fileName, RaporDosyaTuru kind) override {
        // Thrown before the entry is added, so written lists successful writes alone.
        if (failing) throw Exception{"Cannot write " + fileName};
        written.emplace_back(fileName, kind);
    }

    bool failing = false;
    std::vector<std::pair<std::string, RaporDosyaTuru>> written;
};

struct Saving : testing::Test {
    std::string file(std::string_view name) const { return (folder.path() / name).string(); }

    test::TemporaryFolder folder;
    // The tests open their own sessions on it, because one of them needs other prompts and one
    // needs no session.
    test::TestHome home;
    Sheet sheet;
    RaporTanimi tanim = smallReport();
};

TEST_F(Saving, TheNameChoosesTheKind) {
    const test::TestSession session{home};
    const struct {
        std::string name;
        RaporDosyaTuru kind;
        std::string writtenAs;
        RaporDosyaTuru writtenKind;
    } cases[] = {
        {"satis", RaporDosyaTuru::excel, "satis.XLS", RaporDosyaTuru::excel},
        {"satis.txt", RaporDosyaTuru::tanim, "satis.txt", RaporDosyaTuru::metin},
        {"satis.Vts", RaporDosyaTuru::metin, "satis.Vts", RaporDosyaTuru::vts},
        {"satis.v1", RaporDosyaTuru::metin, "satis.v1", RaporDosyaTuru::metin},
    };
    // A known extension wins over the kind asked for: "satis.txt" is written as text although a
    // definition was wanted. An unknown one such as ".v1" keeps the kind and the name, and a name
    // without any gets the extension of its kind.
    for (const auto& [name, kind, writtenAs, writtenKind] : cases) {
        sheet.written.clear();
        // Set again for each case, so that the check for false below proves the save cleared it.
        tanim.Degisti = true;
        EXPECT_TRUE(RaporSakla(file(name), tanim, sheet, kind, false));
        EXPECT_THAT(sheet.written, testing::ElementsAre(std::pair{file(writtenAs), writtenKind}));
        EXPECT_EQ(tanim.DosyaAdi, file(writtenAs));
        EXPECT_FALSE(tanim.Degisti);
    }
}

TEST_F(Saving, ADefinitionTakesTheSheetsColumnsAsTheyAre) {
    const test::TestSession session{home};
    ASSERT_TRUE(RaporSakla(file("cariler"), tanim, sheet, RaporDosyaTuru::tanim, false));
    EXPECT_EQ(tanim.DosyaAdi, file("cariler.QLP"));

    RaporTanimi back;
    SihirbazDosyasiYukle(file("cariler.QLP"), back);
    EXPECT_EQ(back.DosyaAdi, file("cariler.QLP"));
    EXPECT_EQ(back.KolonGenislik[0], 1000);
    EXPECT_EQ(back.KolonBaslik[1], "Sütun 2");
    EXPECT_EQ(back.SayiBicimi, "#,##0.##");
    // The report has two fields, so the sheet was not asked to fill a third place.
    EXPECT_EQ(back.KolonGenislik[2], 0);
    // Only the sheet's columns changed.
    auto expected = smallReport();
    expected.KolonGenislik[0] = 1000;
    expected.KolonGenislik[1] = 2000;
    expected.KolonBaslik[0] = "Sütun 1";
    expected.KolonBaslik[1] = "Sütun 2";
    expected.SayiBicimi = "#,##0.##";
    // Comparing the whole file shows that nothing besides widths, headings and number format
    // differs from smallReport.
    EXPECT_EQ(readFile(file("cariler.QLP")), RaporTanimiBaytlari(expected, false));
}

TEST_F(Saving, AnExistingFileIsReplacedOnlyOnYes) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the save looks for the file.
    std::ofstream{file("eski.qlp")} << "old";
    tanim.Degisti = true;
    {
        const test::TestSession session{home};
        EXPECT_FALSE(RaporSakla(file("eski.qlp"), tanim, sheet, RaporDosyaTuru::tanim, false));
        EXPECT_THAT(takeLastPrompt(), HasSubstr("Üzerine yazılsın mı?"));
    }
    // After the refusal the file, the changed mark and the empty name are all as before.
    EXPECT_EQ(readFile(file("eski.qlp")), "old");
    EXPECT_TRUE(tanim.Degisti);
    EXPECT_EQ(tanim.DosyaAdi, "");

    auto ports = builtInLibraries();
    ports.plug<PromptPort>(std::make_shared<UnattendedPrompts>(MessageAnswer::yes));
    // The first session has ended with its block; this one answers yes to the same question.
    const test::TestSession agreeing{home, ports};
    EXPECT_TRUE(RaporSakla(file("eski.qlp"), tanim, sheet, RaporDosyaTuru::tanim, false));
    // The size is enough to tell the new file from "old", and it matches because the sheet's
    // headings and format sit in fields of fixed size.
    EXPECT_EQ(readFile(file("eski.qlp")).size(), smallReportFile().bytes.size());
}

TEST_F(Saving, AFailedWriteKeepsTheOldNameAndTheChange) {
    const test::TestSession session{home};
    tanim.DosyaAdi = file("onceki.qlp");
    tanim.Degisti = true;
    sheet.failing = true;
    // The .xls name leads to the sheet's own writing, which fails here. The next save is a
    // definition, which does not go through the sheet's file writing and fails because the folder
    // "yok" does not exist.
    EXPECT_THROW(RaporSakla(file("yeni.xls"), tanim, sheet, RaporDosyaTuru::tanim, true), Exception);
    EXPECT_THROW(RaporSakla(file("yok/yeni.qlp"), tanim, sheet, RaporDosyaTuru::tanim, true), Exception);
    // The name and the mark change after a successful write, so the user can still save again
    // under the old name.
    EXPECT_EQ(tanim.DosyaAdi, file("onceki.qlp"));
    EXPECT_TRUE(tanim.Degisti);
}

TEST_F(Saving, AMissingFileIsNamed) {
    RaporTanimi back;
    EXPECT_THAT([&] { SihirbazDosyasiYukle(file("yok.qlp"), back); },
                testing::ThrowsMessage<Exception>(HasSubstr(file("yok.qlp"))));
}

} // namespace
} // namespace talvoren
