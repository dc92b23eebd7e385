#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "pos_fixture.hpp"

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PosFiles : public PosFixture {
protected:
    PosFiles() {
        registerRow(TPosTipi::ptIBMGenius, 0);
        prepare(TPosTipi::ptIBMGenius);
        current->ProgramDizini = program.path().string() + "/";
    }

    /// The listed files, below the transfer folder.
    std::vector<std::string> gathered() {
        std::vector<fs::path> files;
        EXPECT_TRUE(engine.DosyalariHazirla(files));
        std::vector<std::string> names;
        for (const auto& file : files) names.push_back(fs::relative(file, incoming.path()).string());
        return names;
    }
    std::string failure() {
        std::vector<fs::path> files;
        try {
            engine.DosyalariHazirla(files);
        } catch (const Exception& refused) {
            return refused.what();
        }
        return "no failure";
    }
    fs::path in(std::string_view name) const { return incoming.path() / name; }
    std::string content(std::string_view name) const { return readFile(in(name)); }

    TemporaryFolder program;
};

TEST_F(PosFiles, PackagesAreUnpackedAndKeptInYedek) {
    writeBytes(in("PLAIN.DAT"), "plain");
    writeZip(in("day.zip"), {{"S1.DAT", "one"}, {"00000/S3.DAT", "three"}});
    writeZip(in("00000/branch.Zip"), {{"S2.DAT", "two"}});
    writeBytes(in("yedek/day.zip"), "an older package of the same name");

    EXPECT_THAT(gathered(), ElementsAre("PLAIN.DAT", "S1.DAT", "00000/S2.DAT", "00000/S3.DAT"));
    EXPECT_EQ(content("S1.DAT"), "one");
    EXPECT_EQ(content("00000/S3.DAT"), "three");
    EXPECT_FALSE(fs::exists(in("day.zip")));
    EXPECT_FALSE(fs::exists(in("00000/branch.Zip")));
    EXPECT_TRUE(fs::exists(in("00000/YEDEK/branch.Zip"))); // made when missing
    EXPECT_FALSE(fs::exists(in("YEDEK")));                 // the lower-case one is used
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator{in("yedek")}) kept.push_back(entry.path().filename().string());
    EXPECT_THAT(kept, ElementsAre("day.zip"));
    EXPECT_NE(content("yedek/day.zip"), "an older package of the same name");

    EXPECT_THAT(gathered(), ElementsAre("PLAIN.DAT", "S1.DAT", "00000/S2.DAT", "00000/S3.DAT")); // nothing twice
}

TEST_F(PosFiles, AFolderNamedYedekIsNeitherUnpackedNorListed) {
    writeBytes(in("YeDeK/OLD.DAT"), "old");
    writeZip(in("YeDeK/kept.zip"), {{"K.DAT", "k"}});
    writeBytes(in("00000/yedek/OLDER.DAT"), "older");
    EXPECT_THAT(gathered(), IsEmpty());
    EXPECT_TRUE(fs::exists(in("YeDeK/kept.zip")));
    EXPECT_FALSE(fs::exists(in("YeDeK/K.DAT")));
}

TEST_F(PosFiles, HostilePackagesAreRefusedWhole) {
    struct Case {
        std::string what;
        std::vector<ZipEntry> entries;
        std::string reason;
    };
    const Case cases[] = {
        {"climbs out", {{"GOOD.DAT", "g"}, {"../EVIL.DAT", "e"}}, "a path out of the folder"},
        {"climbs out by backslashes", {{"a\\..\\..\\EVIL.DAT", "e"}}, "a path out of the folder"},
        {"absolute", {{"/tmp/EVIL.DAT", "e"}}, "an absolute path"},
        {"a drive", {{"C:EVIL.DAT", "e"}}, "an absolute path"},
        {"a link", {{"LINK.DAT", "/etc/passwd", true}}, "a link"},
        {"twice", {{"TWICE.DAT", "1"}, {"./TWICE.DAT", "2"}}, "given twice"},
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        writeZip(in("bad.zip"), hostile.entries);
        const auto text = failure();
        EXPECT_THAT(text, HasSubstr("Dosya hazırlık İşleminde Hata Oluştu!\r\nbad.zip Hata Oluştu.\r\n"));
        EXPECT_THAT(text, HasSubstr(hostile.reason));
        EXPECT_TRUE(fs::exists(in("bad.zip"))); // neither lost nor taken
        EXPECT_FALSE(fs::exists(in("YEDEK/bad.zip")));
        EXPECT_FALSE(fs::exists(in("GOOD.DAT")));
        EXPECT_FALSE(fs::exists(incoming.path().parent_path() / "EVIL.DAT"));
        EXPECT_TRUE(fs::is_empty(in("YEDEK")));
        fs::remove(in("bad.zip"));
    }
    writeBytes(in("bad.zip"), "no archive at all");
    EXPECT_THAT(failure(), HasSubstr("bad.zip Hata Oluştu.\r\n"));
    EXPECT_TRUE(fs::exists(in("bad.zip")));
}

TEST_F(PosFiles, APackageWaitsWhileAFileOfItsNameDoes) {
    writeBytes(in("S1.DAT"), "waiting");
    writeZip(in("day.zip"), {{"S1.DAT", "new"}, {"S2.DAT", "two"}});
    EXPECT_THAT(gathered(), ElementsAre("S1.DAT")); // the package is no sales file
    EXPECT_EQ(content("S1.DAT"), "waiting");
    EXPECT_TRUE(fs::exists(in("day.zip")));

    fs::remove(in("S1.DAT")); // transferred
    EXPECT_THAT(gathered(), ElementsAre("S1.DAT", "S2.DAT"));
    EXPECT_EQ(content("S1.DAT"), "new");
}

TEST_F(PosFiles, AnUnpackingCutShortIsFinishedOrBegunAgain) {
    // This package had been taken, and one of its two files moved into place.
    writeBytes(in("YEDEK/.unpacking-day.zip/day.zip"), "taken");
    writeBytes(in("YEDEK/.unpacking-day.zip/files/S2.DAT"), "two");
    writeBytes(in("S1.DAT"), "one");
    writeZip(in("day.zip"), {{"S3.DAT", "a later package of the same name"}});
    // This one had not: it is unpacked again.
    writeZip(in("other.zip"), {{"O.DAT", "o"}});
    writeBytes(in("YEDEK/.unpacking-other.zip/files/O.DAT"), "half");

    EXPECT_THAT(gathered(), ElementsAre("O.DAT", "S1.DAT", "S2.DAT", "S3.DAT"));
    EXPECT_EQ(content("O.DAT"), "o");
    EXPECT_EQ(content("S2.DAT"), "two");
    EXPECT_TRUE(fs::exists(in("YEDEK/other.zip")));
    EXPECT_FALSE(fs::exists(in("YEDEK/.unpacking-day.zip")));
    EXPECT_FALSE(fs::exists(in("YEDEK/.unpacking-other.zip")));
}

TEST_F(PosFiles, ATakenPackageWaitsForANameAndTheNextOfItsNameWithIt) {
    writeBytes(in("YEDEK/.unpacking-day.zip/day.zip"), "taken");
    writeBytes(in("YEDEK/.unpacking-day.zip/files/S1.DAT"), "taken one");
    writeBytes(in("S1.DAT"), "waiting");
    writeZip(in("day.zip"), {{"S2.DAT", "later"}});
    EXPECT_THAT(gathered(), ElementsAre("S1.DAT"));
    EXPECT_EQ(content("S1.DAT"), "waiting");
    EXPECT_TRUE(fs::exists(in("day.zip")));

    fs::remove(in("S1.DAT")); // transferred
    EXPECT_THAT(gathered(), ElementsAre("S1.DAT", "S2.DAT"));
    EXPECT_EQ(content("S1.DAT"), "taken one");
}

TEST_F(PosFiles, ABranchTakesOnlyItsOwnFolders) {
    for (const auto* folder : {"00012", "0001203", "00013", "ABCDE", "00000"}) writeBytes(in(folder) / "F.DAT", "x");
    writeBytes(in("F.DAT"), "x");

    current->MerkezSubeMi = false;
    current->SetSubeKodu(12);
    EXPECT_THAT(gathered(), ElementsAre("00012/F.DAT", "0001203/F.DAT"));

    current->MerkezSubeMi = true;
    current->SetSubeKodu(0);
    current->SubeListesi = {12};
    EXPECT_THAT(gathered(), ElementsAre("F.DAT", "00000/F.DAT", "00012/F.DAT", "0001203/F.DAT", "ABCDE/F.DAT"));
}

TEST_F(PosFiles, TheLastTransferTakesTheFilesOfItsDay) {
    const auto day = [](std::string_view date) {
        return crlf({"00 GNDSALES.GDF", fixedLine({{1, "01"}, {10, date}}), "02 sale"});
    };
    writeBytes(in("A.DAT"), day("05/03/2026"));
    writeBytes(in("B.DAT"), day("06/03/2026"));
    writeBytes(in("C.DAT"), day("06/03/2026"));
    writeBytes(in("D.DAT"), crlf({"00 GNDSALES.GDF", "02 no header"}));
    writeBytes(in("E.DAT"), day("31/02/2026"));
    engine.SonAktarimTarihi = DateTime::of(2026, 3, 5);

    EXPECT_THAT(gathered(), ElementsAre("A.DAT", "B.DAT", "C.DAT", "D.DAT", "E.DAT")); // not the last transfer
    engine.SonAktarim = true;
    EXPECT_THAT(gathered(), ElementsAre("A.DAT", "B.DAT", "C.DAT", "D.DAT", "E.DAT")); // the switch is off
    current->CustomPrm.Add("POS", "DARVESKOMBUL", "");
    EXPECT_THAT(gathered(), ElementsAre("A.DAT", "D.DAT", "E.DAT")); // E's day is none
}

TEST_F(PosFiles, ListedPartsOfPathsAreLeftOut) {
    writeBytes(in("GunSonu.DAT"), "x");
    writeBytes(in("00000/gun.dat"), "x");
    writeBytes(in("KEEP.DAT"), "x");
    writeBytes(program.path() / "haricdos.pos", crlf({"  ", "gun"}));
    EXPECT_THAT(gathered(), ElementsAre("KEEP.DAT"));
}

TEST_F(PosFiles, TheFolderIsFoundWithoutRegardToCase) {
    writeBytes(in("Sub/F.DAT"), "x");
    const auto given = replaceAll(upperAscii(incoming.path().string()), "/", "\\") + "\\";
    demo.execute(fmt::format("UPDATE TBLPOSPARAM SET POS_PATH_GEL = '{}'", given));
    prepare(TPosTipi::ptIBMGenius);
    EXPECT_THAT(gathered(), ElementsAre("Sub/F.DAT"));
}

TEST_F(PosFiles, AMissingFolderFailsThePreparation) {
    demo.execute("UPDATE TBLPOSPARAM SET POS_PATH_GEL = '/nowhere/at/all/'");
    prepare(TPosTipi::ptIBMGenius);
    EXPECT_THAT(failure(), HasSubstr("Dosya hazırlık İşleminde Hata Oluştu!\r\n"));
}

TEST_F(PosFiles, AFoldersNameGivesTheBranchAndTheRegister) {
    struct Case {
        std::string path;
        int branch;
        int depot;
    };
    current->MerkezSubeKodu = 7;
    const Case cases[] = {
        {"/in/0001203/F.DAT", 12, 3}, {"/in/00012/F.DAT", 12, 0},   {"/in/ABCDE/F.DAT", 7, 0},
        {"/in/0001X/F.DAT", 7, 0},    {"/in/00012AB/F.DAT", 12, 0},
    };
    for (const auto& path : cases) {
        engine.DosyaYolunuCoz(path.path);
        EXPECT_EQ(engine.SubeKodu, path.branch) << path.path;
        EXPECT_EQ(engine.DepoKodu, path.depot) << path.path;
        EXPECT_EQ(engine.DosyaAdi, "F.DAT");
    }
    EXPECT_THROW(engine.DosyaYolunuCoz("/in/99999/F.DAT"), ERangeError);
}

} // namespace
} // namespace talvoren::test
