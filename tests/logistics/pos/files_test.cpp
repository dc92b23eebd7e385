/*
 * Lays out sales files, packages and links below a transfer folder on disk, runs the engine's
 * DosyalariHazirla over them and checks both the paths it lists, in their order, and what is left
 * on disk afterwards. The tests reach it through gathered(), which expects success, or failure(),
 * which hands back the text of a refusal. Some run it twice on the same folder, because the second
 * run starts from what the first left behind. Two tests go to readLines and DosyaYolunuCoz
 * instead. Settings made on current and engine last through a test, so its later steps see what
 * earlier ones set.
 */
#include "core/session/environment.hpp"
#include "logistics/pos/packages.hpp"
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
    // The row has to be registered before prepare runs. A test that changes TBLPOSPARAM afterwards
    // calls prepare again to take up the new value.
    PosFiles() {
        registerRow(TPosTipi::ptIBMGenius, 0);
        prepare(TPosTipi::ptIBMGenius);
        current->ProgramDizini = program.path().string() + "/";
    }

    /// The listed files, below the transfer folder.
    std::vector<std::string> gathered() {
        // Names stay in the order the engine gives them, so ElementsAre checks the order as well
        // as the set. An exception is not caught here and fails the test.
        std::vector<fs::path> files;
        EXPECT_TRUE(engine.DosyalariHazirla(files));
        std::vector<std::string> names;
        for (const auto& file : files) names.push_back(fs::relative(file, incoming.path()).string());
        return names;
    }
    // Only Exception is caught; another type escapes and fails the test. When nothing is thrown,
    // the fixed text at the end matches none of the expected messages, so a missing refusal shows
    // up as a plain mismatch.
    std::string failure() {
        std::vector<fs::path> files;
        try {
            engine.DosyalariHazirla(files);
        } catch (const Exception& refused) {
            return refused.what();
        }
        return "no failure";
    }
    // The name may hold several levels, such as 00000/S3.DAT. It must be relative, since an
    // absolute right-hand side would replace the transfer folder.
    fs::path in(std::string_view name) const { return incoming.path() / name; }
    std::string content(std::string_view name) const { return readFile(in(name)); }

    // Separate from the transfer folder, so that haricdos.pos can be written here without being
    // listed as a sales file. As a member it exists before the constructor's body asks for its
    // path.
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
    // The package just taken has replaced the older one of its name.
    EXPECT_NE(content("yedek/day.zip"), "an older package of the same name");

    EXPECT_THAT(gathered(), ElementsAre("PLAIN.DAT", "S1.DAT", "00000/S2.DAT", "00000/S3.DAT")); // nothing twice
}

// The name is matched in any case, both in the transfer folder and in a register's folder. A
// package inside stays packed where it is.
TEST_F(PosFiles, AFolderNamedYedekIsNeitherUnpackedNorListed) {
    writeBytes(in("YeDeK/OLD.DAT"), "old");
    writeZip(in("YeDeK/kept.zip"), {{"K.DAT", "k"}});
    writeBytes(in("00000/yedek/OLDER.DAT"), "older");
    EXPECT_THAT(gathered(), IsEmpty());
    EXPECT_TRUE(fs::exists(in("YeDeK/kept.zip")));
    EXPECT_FALSE(fs::exists(in("YeDeK/K.DAT")));
}

// One bad entry refuses the package with all its entries. In the first case GOOD.DAT comes before
// the bad path, so unpacking straight into place would leave it behind. With backslashes read as
// separators, a\..\..\EVIL.DAT goes one folder down and two up, ending one above the transfer
// folder. C:EVIL.DAT counts as absolute though no slash follows the colon, and ./TWICE.DAT is the
// same file as TWICE.DAT.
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
        // It stops every register's transfer, so it says which package and what to do.
        EXPECT_THAT(text, HasSubstr("\r\nPaket: " + in("bad.zip").string() + "\r\n"));
        EXPECT_THAT(text, HasSubstr("paketi klasörden başka bir yere taşıyıp aktarımı yeniden başlatın"));
        EXPECT_TRUE(fs::exists(in("bad.zip"))); // neither lost nor taken
        EXPECT_FALSE(fs::exists(in("YEDEK/bad.zip")));
        EXPECT_FALSE(fs::exists(in("GOOD.DAT")));
        EXPECT_FALSE(fs::exists(incoming.path().parent_path() / "EVIL.DAT"));
        // The backup folder must exist for is_empty to answer, so this also shows that a refusal
        // leaves no half-unpacked files in it.
        EXPECT_TRUE(fs::is_empty(in("YEDEK")));
        fs::remove(in("bad.zip"));
    }
    // Bytes that are no archive are refused with the same wording and, like the packages above,
    // left in place.
    writeBytes(in("bad.zip"), "no archive at all");
    EXPECT_THAT(failure(), HasSubstr("bad.zip Hata Oluştu.\r\n"));
    EXPECT_TRUE(fs::exists(in("bad.zip")));
}

// A link is refused wherever it lies on the way: in an entry's path, as the backup folder, as a
// register's folder or as a listed file. The last two cases have no package, so there the refusal
// comes from the listing alone.
TEST_F(PosFiles, NoLinkOnDiskLeadsAPackageOrTheListOutOfTheFolder) {
    struct Case {
        std::string what;
        std::string link; ///< below the transfer folder, to the folder outside
        std::string package;
        std::vector<ZipEntry> entries;
    };
    const Case cases[] = {
        {"a register's folder", "000001/evil", "000001/day.zip", {{"evil/x", "x"}}},
        {"the transfer folder's folder", "evil", "day.zip", {{"evil/sub/x", "x"}}},
        {"the package's backup folder", "YEDEK", "day.zip", {{"x", "x"}}},
        {"a register's backup folder", "000001/YEDEK", "000001/day.zip", {{"x", "x"}}},
        {"a register's folder itself", "000002", "", {}},
        {"a sales file", "S.DAT", "", {}},
    };
    for (const auto& linked : cases) {
        SCOPED_TRACE(linked.what);
        const TemporaryFolder outside;
        // The link's parent must exist before the link can be made, as 000001 for 000001/evil.
        fs::create_directories(in(linked.link).parent_path());
        fs::create_directory_symlink(outside.path(), in(linked.link));
        if (!linked.package.empty()) writeZip(in(linked.package), linked.entries);

        const auto text = failure();
        // The message names the link itself and not the folder it points to.
        EXPECT_THAT(text, HasSubstr(in(linked.link).string() + " is a link"));
        EXPECT_TRUE(fs::is_empty(outside.path()));
        EXPECT_TRUE(linked.package.empty() || fs::exists(in(linked.package))); // neither lost nor taken
        // remove_all deletes a link without following it. The transfer folder is then made anew,
        // because the next case needs it empty.
        fs::remove_all(incoming.path());
        fs::create_directory(incoming.path());
    }
}

// The size bound counts all entries together: 600 + 600 = 1200 bytes go past 1000 although each
// file alone would fit. The ratio case leaves the bounds at their defaults, and 3 MiB of zeros
// pack to so little that 100 times the package is still far less.
TEST_F(PosFiles, APackageThatUnpacksPastItsBoundsIsRefusedWhole) {
    const std::string zeros(3 * TransferBounds::mebibyte, '\0'); // a few KiB packed
    struct Case {
        std::string what;
        TransferBounds bounds;
        std::vector<ZipEntry> entries;
        std::string reason;
    };
    const Case cases[] = {
        {"its size",
         {.packageBytes = 1000},
         {{"A.DAT", std::string(600, 'a')}, {"B.DAT", std::string(600, 'b')}},
         "unpacks to more than 1000 bytes"},
        {"its ratio past a mebibyte", {}, {{"Z.DAT", zeros}}, "a package may hold 100 times its own size"},
    };
    for (const auto& big : cases) {
        SCOPED_TRACE(big.what);
        engine.bounds = big.bounds;
        writeZip(in("big.zip"), big.entries);
        const auto text = failure();
        EXPECT_THAT(text, HasSubstr("big.zip Hata Oluştu.\r\n"));
        EXPECT_THAT(text, HasSubstr(big.reason));
        EXPECT_TRUE(fs::exists(in("big.zip")));
        EXPECT_TRUE(fs::is_empty(in("YEDEK")));
        fs::remove(in("big.zip"));
    }
    // Exactly 1200 bytes are allowed, so the bound itself still fits.
    engine.bounds = {.packageBytes = 1200};
    writeZip(in("fits.zip"), {{"A.DAT", std::string(600, 'a')}, {"B.DAT", std::string(600, 'b')}});
    EXPECT_THAT(gathered(), ElementsAre("A.DAT", "B.DAT"));
}

// With a umask of 0 nothing is masked, so the modes found are those that the unpacking asked for.
// The umask belongs to the whole process and is put back before the checks on the modes.
TEST_F(PosFiles, WhatTheTransferMakesIsItsOwnersAloneWhateverTheUmask) {
    const auto saved = ::umask(0);
    writeZip(in("day.zip"), {{"S1.DAT", "one"}, {"00000/deep/S2.DAT", "two"}});
    // The file in 00000/deep is unpacked but not listed: the list goes one folder deep.
    EXPECT_THAT(gathered(), ElementsAre("S1.DAT"));
    ::umask(saved);
    const auto mode = [](const fs::path& entry) { return fs::status(entry).permissions(); };
    for (const auto* folder : {"YEDEK", "00000", "00000/deep"}) EXPECT_EQ(mode(in(folder)), fs::perms::owner_all);
    for (const auto* file : {"S1.DAT", "00000/deep/S2.DAT"})
        EXPECT_EQ(mode(in(file)), fs::perms::owner_read | fs::perms::owner_write);
}

// The bound on a line leaves out its ending: 12345678 has exactly 8 bytes and passes, while one
// more digit is refused. Both line endings are taken, an empty line is kept, and the last line
// needs no ending. Fifty line feeds make only empty lines, so there the 40 bytes of the file are
// what is exceeded.
TEST_F(PosFiles, ASalesFileIsReadAsAStreamWithinItsBounds) {
    const TransferBounds bounds{.fileBytes = 40, .lineBytes = 8};
    struct Case {
        std::string content;
        std::vector<std::string> lines; ///< none: refused
        std::string reason;
    };
    const Case cases[] = {
        {"12345678\r\nabc\n\nlast", {"12345678", "abc", "", "last"}, ""},
        {"123456789\r\n", {}, "1 nolu satır 8 bayttan uzun"},
        {"ok\r\n123456789", {}, "2 nolu satır 8 bayttan uzun"},
        {std::string(50, '\n'), {}, "en çok 40 bayt olabilir"},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.content);
        writeBytes(in("S.DAT"), file.content);
        if (file.reason.empty()) {
            EXPECT_EQ(readLines(in("S.DAT"), bounds), file.lines);
        } else {
            EXPECT_THAT([&] { readLines(in("S.DAT"), bounds); },
                        testing::ThrowsMessage<FileOverBounds>(HasSubstr(file.reason)));
        }
    }
    // The file has 108 bytes and a third line of 100, past both bounds. Reading stops after the
    // two lines asked for, so neither is reported.
    writeBytes(in("S.DAT"), "one\ntwo\n" + std::string(100, 'x'));
    EXPECT_THAT(readLines(in("S.DAT"), bounds, 2), ElementsAre("one", "two")); // the head of a file past its bounds
}

// One clash holds back the whole package: S2.DAT would be free to go, yet it does not appear until
// S1.DAT is gone. The waiting file is never overwritten.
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

// The work folder YEDEK/.unpacking-NAME holds the unpacked entries under files. Whether the
// package itself lies beside them decides what happens next: if it does, the remaining files are
// moved into place; if not, the entries are dropped and the package is unpacked from the start.
// That is why O.DAT ends as "o" and not as "half".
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

// S2.DAT clashes with nothing, but its package shares the name day.zip with the taken one and so
// waits for that to finish. Once S1.DAT is gone, a single run completes both.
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

// The first five digits of a folder's name are the branch, so 00012 and 0001203 both belong to
// branch 12. A branch skips the files directly in the transfer folder as well.
TEST_F(PosFiles, ABranchTakesOnlyItsOwnFolders) {
    for (const auto* folder : {"00012", "0001203", "00013", "ABCDE", "00000"}) writeBytes(in(folder) / "F.DAT", "x");
    writeBytes(in("F.DAT"), "x");

    current->MerkezSubeMi = false;
    current->SetSubeKodu(12);
    EXPECT_THAT(gathered(), ElementsAre("00012/F.DAT", "0001203/F.DAT"));

    // The centre takes the files at the top, folder 00000, folders without a branch number and
    // those of the branches in SubeListesi. 00013 is in none of these groups and is left out.
    current->MerkezSubeMi = true;
    current->SetSubeKodu(0);
    current->SubeListesi = {12};
    EXPECT_THAT(gathered(), ElementsAre("F.DAT", "00000/F.DAT", "00012/F.DAT", "0001203/F.DAT", "ABCDE/F.DAT"));
}

// A file's day is read from column 10 of its 01 line. Files are dropped only when both SonAktarim
// and the DARVESKOMBUL entry are set: B and C, dated the 6th, go, while A, dated the 5th, stays. D
// has no such line and E names a day that does not exist, and a file without a usable day is kept.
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

// Each line of haricdos.pos is searched for in the path without regard to case, so "gun" drops
// both GunSonu.DAT and 00000/gun.dat. The blank line must be skipped: trimmed to nothing it would
// match every path, KEEP.DAT too.
TEST_F(PosFiles, ListedPartsOfPathsAreLeftOut) {
    writeBytes(in("GunSonu.DAT"), "x");
    writeBytes(in("00000/gun.dat"), "x");
    writeBytes(in("KEEP.DAT"), "x");
    writeBytes(program.path() / "haricdos.pos", crlf({"  ", "gun"}));
    EXPECT_THAT(gathered(), ElementsAre("KEEP.DAT"));
}

TEST_F(PosFiles, TheFolderIsFoundWithoutRegardToCase) {
    writeBytes(in("Sub/F.DAT"), "x");
    // Upper case, backslashes and a closing backslash: the stored path differs from the real one
    // in all three ways. The name expected below keeps the spelling on disk.
    const auto given = replaceAll(upperAscii(incoming.path().string()), "/", "\\") + "\\";
    demo.execute(fmt::format("UPDATE TBLPOSPARAM SET POS_PATH_GEL = '{}'", given));
    prepare(TPosTipi::ptIBMGenius);
    EXPECT_THAT(gathered(), ElementsAre("Sub/F.DAT"));
}

// prepare accepts the missing path; it is the listing that throws, instead of returning an empty
// list.
TEST_F(PosFiles, AMissingFolderFailsThePreparation) {
    demo.execute("UPDATE TBLPOSPARAM SET POS_PATH_GEL = '/nowhere/at/all/'");
    prepare(TPosTipi::ptIBMGenius);
    EXPECT_THAT(failure(), HasSubstr("Dosya hazırlık İşleminde Hata Oluştu!\r\n"));
}

// Five digits give the branch and the two after them the depot: 0001203 is branch 12, depot 3. A
// tail that is no number gives depot 0, and a name without five leading digits falls back to
// MerkezSubeKodu. One engine serves all cases, so the second also shows that depot 3 is not
// carried over.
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
    // Five digits whose number is out of range are an error and do not fall back to
    // MerkezSubeKodu.
    EXPECT_THROW(engine.DosyaYolunuCoz("/in/99999/F.DAT"), ERangeError);
}

} // namespace
} // namespace talvoren::test
