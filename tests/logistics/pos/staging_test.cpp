/*
 * Drives PosTempYaz, which turns the entries of KumulasyonAgaci into TBLPOSTEMP rows, moves the
 * sales file into the backup folder and marks the transfer as waiting in the status file. The
 * tests hold it to one promise: either rows, status and moved file all stand, or no rows remain
 * and the file is still where it was. A trace on the session's connections sees the statements as
 * they are sent, so it serves both to count batches and to make a chosen one fail. The clearing
 * tests then start from that waiting state and check when Temizle may drop it and which branch's
 * session may post it.
 */
#include "core/data/connection/session_connections.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/db/error.hpp"
#include "pos_fixture.hpp"
#include "support/company/recording_database.hpp"

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The key holds its date as a whole day number; the tests that read the column back expect
// 2026-03-05.
const std::int32_t march5 = static_cast<std::int32_t>(DateTime::of(2026, 3, 5).days());

class PosStaging : public PosFixture {
protected:
    // Each test starts with a registered register type and a sales file in place. Tests that
    // change TBLPOSPARAM afterwards call prepare again so that the new setting takes effect.
    PosStaging() {
        registerRow(TPosTipi::ptIBMGenius, 0);
        prepare(TPosTipi::ptIBMGenius);
        writeBytes(sales, "sales");
    }

    // Assigns rather than adds, so staging the same key twice keeps only the last value. A test
    // that gives no value gets quantity 1, gross 10 and VAT 18.
    void stage(StagingKey key, StagingValue value = {.Miktar = 1, .BrutTutar = 10, .Kdv = 18}) {
        engine.KumulasyonAgaci[std::move(key)] = value;
    }
    // The codes K0, K1 and so on keep the keys distinct, so the count of entries is also the count
    // of rows expected.
    void stageSales(int count) {
        for (int line = 0; line < count; ++line) stage({.Kod = "K" + std::to_string(line), .Tarih = march5});
    }
    /// The INSERT statements of each batch sent.
    std::vector<int> batches(const std::function<void()>& work) {
        std::vector<int> inserts;
        session().connections().setTrace([&](std::string_view statement) {
            // Only a block whose BEGIN is followed by a line break is a batch; a BEGIN that
            // continues on its own line, as one opening a transaction would, is not counted.
            if (!upperAscii(statement).starts_with("BEGIN\r\n")) return;
            int count = 0;
            // The search resumes one character past the last hit, so a block of 150 INSERTs adds a
            // single element of 150.
            for (auto at = statement.find("INSERT INTO TBLPOSTEMP"); at != std::string_view::npos;
                 at = statement.find("INSERT INTO TBLPOSTEMP", at + 1))
                ++count;
            inserts.push_back(count);
        });
        work();
        // The trace refers to the local vector, so it has to be gone before the function returns.
        session().connections().setTrace({});
        return inserts;
    }
    // Gives the message of a refused transfer as text. The result of PosTempYaz is not looked at,
    // so "no failure" means only that nothing was thrown; the statement sweep below relies on that
    // exact text to know when it is done.
    std::string failure(const fs::path& file) {
        try {
            engine.PosTempYaz(file);
        } catch (const Exception& refused) {
            return refused.what();
        }
        return "no failure";
    }
    // Sorted by record type and then code, so the expected rows do not depend on the order of
    // insertion.
    std::vector<std::string> staged() {
        return demo.rows("SELECT SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, BRUT_TUTAR, ISKONTO, KDV, "
                         "PLASIYER, YAPKOD, STHARINCKEYNO, KOLISTOK, FIYAT FROM TBLPOSTEMP ORDER BY KAYIT_TIPI, KOD");
    }

    // Initialised before the constructor body runs, which already writes to this path.
    fs::path sales = incoming.path() / "00000" / "SALES.DAT";
};

TEST_F(PosStaging, RowsGoOneHundredAndFiftyARoundTrip) {
    struct Case {
        int entries;
        std::vector<int> batches;
    };
    // A full batch holds 150 rows: 150 entries need one round trip, 151 need a second for the last
    // row. With no entries nothing is sent, yet the file is still moved and the status still
    // becomes 1.
    const Case cases[] = {{150, {150}}, {151, {150, 1}}, {0, {}}};
    for (const auto& round : cases) {
        SCOPED_TRACE(round.entries);
        // The round before has left its rows, its entries and a moved file, so all three are set
        // up afresh.
        engine.KumulasyonAgaci.clear();
        demo.execute("DELETE FROM TBLPOSTEMP");
        writeBytes(sales, "sales");
        stageSales(round.entries);
        EXPECT_EQ(batches([&] { EXPECT_TRUE(engine.PosTempYaz(sales)); }), round.batches);
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), std::to_string(round.entries));
        EXPECT_EQ(status(), "1");
        EXPECT_FALSE(fs::exists(sales));
        EXPECT_TRUE(fs::exists(incoming.path() / "00000" / "YEDEK" / "SALES.DAT"));
    }
}

TEST_F(PosStaging, EveryFieldOfAnEntryReachesItsColumn) {
    // Both switches are on, so a NULL in PLASIYER or YAPKOD below comes from the entry itself and
    // not from a feature that is off.
    current->PlasiyerVar = true;
    current->EsnekYapi = true;
    // The values carry more decimals than are kept: -1.23456 arrives as -1.235, -30.12345 as
    // -30.12 and 0.123456789 as 0.12346.
    stage({.Kod = "K1",
           .Tarih = march5,
           .Tip = '2',
           .LocalDepo = 3,
           .Plasiyer = "P1",
           .YapKod = "Y1",
           .Fiyat = 12345.678},
          {.Miktar = -1.23456, .BrutTutar = -30.12345, .Iskonto = 0.123456789, .Kdv = 18});
    stage({.Kod = "K2", .Tarih = march5, .Plasiyer = "P2"}); // no configuration: no YAPKOD
    // A record of type 1 loses its representative and configuration although both are given here.
    // Its gross amount keeps far more decimals than that of a type 0 record: 0.00012346 survives.
    stage({.KayitTipi = '1', .Kod = "600", .Tarih = march5, .Tip = 'X', .Plasiyer = "P3", .YapKod = "Y3"},
          {.BrutTutar = 0.00012345678912});
    // Four letters and 29 blanks fill 33 characters, so the 01 starts at the 34th. The blanks
    // inside the code must reach the column unchanged.
    stage({.KayitTipi = '3',
           .Kod = std::string(33 - 4, ' ').insert(0, "KASA") + "01",
           .Tarih = march5,
           .Tip = 'K',
           .LocalDepo = 1},
          {.BrutTutar = 25});
    EXPECT_TRUE(engine.PosTempYaz(sales));
    EXPECT_THAT(staged(),
                ElementsAre("0|0|K1|2026-03-05|2|3|-1.235|-30.12|0.12346|18|P1|Y1|0||12345.678",
                            "0|0|K2|2026-03-05|0|0|1|10|0|18|P2|NULL|0||0",
                            "0|1|600|2026-03-05|X|0|0|0.00012346|0|0|NULL|NULL|0||0",
                            "0|3|KASA                             01|2026-03-05|K|1|0|25|0|0|NULL|NULL|0||0"));
}

TEST_F(PosStaging, OnlineAndParcelColumnsAreWrittenWhereTheyApply) {
    registerRow(TPosTipi::ptInterpos, 0, "ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptInterpos);
    current->CustomPrm.Add("POS", "KARMAKOLI", "");
    stage({.Kod = "PARCEL", .Tarih = march5, .KoliStok = "E"});
    // At 33 characters this code would show any cut on its way to KOLISTOK. In both rows the
    // movement key is 0, not NULL.
    stage({.Kod = "PART", .Tarih = march5, .KoliStok = "A-PARCEL-CODE-LONGER-THAN-FIFTEEN"});
    EXPECT_TRUE(engine.PosTempYaz(sales));
    EXPECT_THAT(demo.rows("SELECT KOD, STHARINCKEYNO, KOLISTOK FROM TBLPOSTEMP ORDER BY KOD"),
                ElementsAre("PARCEL|0|E", "PART|0|A-PARCEL-CODE-LONGER-THAN-FIFTEEN"));
}

TEST_F(PosStaging, TheStatusNamesTheFileInYedekAndAnOldCopyIsReplaced) {
    // The backup folder already exists in lower case. It has to be reused as it is spelt, and the
    // status must name that spelling, or a later look for the file could miss it.
    writeBytes(incoming.path() / "00000" / "yedek" / "SALES.DAT", "yesterday's");
    // These three travel with the transfer: they are set before staging, and the warehouse and
    // file name are read back from the status below.
    engine.SubeKodu = 0;
    engine.DepoKodu = 2;
    engine.DosyaAdi = "SALES.DAT";
    stageSales(1);
    EXPECT_TRUE(engine.PosTempYaz(sales));
    const auto backup = incoming.path() / "00000" / "yedek" / "SALES.DAT";
    EXPECT_EQ(readFile(backup), "sales");
    const auto pending = engine.readPendingTransfer();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->Yedek, backup);
    EXPECT_EQ(pending->DepoKodu, 2);
    EXPECT_EQ(pending->DosyaAdi, "SALES.DAT");

    fs::rename(work.path() / "Statu.Dat", work.path() / "STATU.DAT");
    EXPECT_TRUE(engine.readPendingTransfer()); // found without regard to case
    // Writing no transfer puts a 0 into the file that is there, whatever the case of its name, so
    // the old waiting entry cannot be found beside it.
    engine.writeStatus(std::nullopt);
    EXPECT_EQ(readFile(work.path() / "STATU.DAT"), "0\r\n");
    EXPECT_FALSE(engine.readPendingTransfer());
}

TEST_F(PosStaging, OnlineEachTransferKeepsItsOwnCopy) {
    demo.execute("UPDATE TBLPOSPARAM SET ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptIBMGenius);
    // The fixed clock makes the names predictable: an online copy gets the date and time appended,
    // so 9:30:15 ends in _093015. No entries are staged, since only the naming of the copies
    // matters here.
    FixedClock clock{DateTime::of(2026, 3, 5, {.hour = 9, .minute = 30, .second = 15})};
    EXPECT_TRUE(engine.PosTempYaz(sales));
    clock.set(DateTime::of(2026, 3, 5, {.hour = 17, .minute = 2, .second = 1}));
    writeBytes(sales, "later");
    EXPECT_TRUE(engine.PosTempYaz(sales));
    const auto backups = incoming.path() / "00000" / "YEDEK";
    EXPECT_EQ(readFile(backups / "SALES.DAT_05.03.2026_093015"), "sales");
    EXPECT_EQ(readFile(backups / "SALES.DAT_05.03.2026_170201"), "later");
}

TEST_F(PosStaging, AFileThatCannotBeMovedLeavesNothingStaged) {
    stageSales(3);
    const auto missing = incoming.path() / "GONE.DAT";
    EXPECT_THAT(failure(missing), HasSubstr("Dosyaya Yazma İşleminde Hata Oluştu!\r\nDosya Tasinamadi. Kayıtlar "
                                            "tamamlanamadı!\r\n"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    // The status is written before the move, so a failed move has to set it back to 0. Failures
    // that come earlier leave it unwritten, which the next tests see as empty text.
    EXPECT_EQ(status(), "0");

    EXPECT_THAT(failure("SALES.DAT"), HasSubstr("Dosyaya Yazma İşleminde Hata Oluştu!\r\n")); // no folder
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
}

TEST_F(PosStaging, AnUndeletableOldCopyStopsBeforeAnythingIsStaged) {
    // A file inside makes SALES.DAT a folder that is not empty, which a plain delete refuses. The
    // old copy is dealt with first, so neither rows nor status exist when this fails.
    writeBytes(incoming.path() / "00000" / "YEDEK" / "SALES.DAT" / "inside", "a folder in the way");
    stageSales(2);
    EXPECT_THAT(failure(sales), HasSubstr("Dosya Silinemedi.!-->"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(fs::exists(sales));
}

TEST_F(PosStaging, AFailedBatchLeavesNothingStaged) {
    stageSales(151);
    int sent = 0;
    session().connections().setTrace([&](std::string_view statement) {
        // The first block of 150 rows goes through and the second, with the last row, fails. The
        // count of 0 below therefore proves that the first block was rolled back as well.
        if (upperAscii(statement).starts_with("BEGIN\r\n") && ++sent == 2)
            throw db::Error{db::Diagnostic{.text = "full"}};
    });
    EXPECT_THAT(failure(sales), HasSubstr("full"));
    session().connections().setTrace({});
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(fs::exists(sales));
}

// However a statement fails, the file is staged and kept, or nothing is staged and the file waits where it was.
TEST_F(PosStaging, AFailureAtAnyStatementLeavesTheFileWholeOrStaged) {
    const auto backup = incoming.path() / "00000" / "YEDEK" / "SALES.DAT";
    // Fails the first statement, then the second, and so on, each time from a fresh start, until a
    // run has fewer statements than the number to fail. New statements in PosTempYaz are thus
    // covered without changing the test.
    for (int doomed = 1;; ++doomed) {
        SCOPED_TRACE(doomed);
        demo.execute("DELETE FROM TBLPOSTEMP");
        fs::remove(backup);
        fs::remove(work.path() / "Statu.Dat");
        writeBytes(sales, "sales");
        engine.KumulasyonAgaci.clear();
        stageSales(151);

        int seen = 0;
        session().connections().setTrace([&](std::string_view statement) {
            // Rollbacks are neither counted nor failed, because undoing the rows depends on them.
            if (!upperAscii(statement).starts_with("ROLLBACK") && ++seen == doomed)
                throw db::Error{db::Diagnostic{.text = "disk I/O error"}};
        });
        const bool done = failure(sales) == "no failure";
        session().connections().setTrace({});
        if (done) {
            EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "151");
            EXPECT_EQ(status(), "1");
            EXPECT_TRUE(fs::exists(backup));
            EXPECT_FALSE(fs::exists(sales));
            // Shows that the run succeeded because the doomed statement was never reached, not
            // because its error was swallowed.
            EXPECT_LT(seen, doomed);
            break;
        }
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
        // Empty or 0 are both fine, depending on how far the run got. If a statement fails after
        // the move, the file has to come back from the backup folder for the next two checks to
        // hold.
        EXPECT_NE(status(), "1");
        EXPECT_TRUE(fs::exists(sales));
        EXPECT_FALSE(fs::exists(backup));
    }
}

// The movement that an online transfer adds a line to: the transfer's own, of the same day, register, representative,
// configuration, description and price. Never NULL.
TEST_F(PosStaging, TheOnlineTransferFindsItsMovementOrNone) {
    demo.execute("INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, DEPO_KODU, PLASIYER_KODU, YAPKOD, "
                 "STHAR_ACIKLAMA, STHAR_BF, STHAR_BGTIP, STHAR_FTIRSIP) VALUES "
                 "(0, 'K1', '20260305', 3, NULL, NULL, 'POS FİŞ SATIŞ', 10, 'F', '1'), "
                 "(0, 'K1', '20260305', 3, 'P1', 'Y1', 'POS FİŞ SATIŞ', 10, 'F', '1'), "
                 "(0, 'K1', '20260305', 3, NULL, NULL, 'POS FİŞ SATIŞ', 12, 'I', '1')");
    // The keys are generated by the server, so they are read back; their order is taken to be that
    // of the three inserted rows.
    const auto keys = demo.rows("SELECT INCKEYNO FROM TBLSTHAR ORDER BY INCKEYNO");
    ASSERT_EQ(keys.size(), 3U);
    struct Case {
        std::string arguments;
        std::string key;
    };
    // Empty text matches a NULL representative or configuration, and the price matches within a
    // small tolerance. The price of 12 exists only on a movement whose STHAR_BGTIP is I, so it
    // yields 0. The cases after it each change one argument of the first.
    const Case cases[] = {
        {"0, 'K1', '20260305', 3, NULL, NULL, 'POS FİŞ SATIŞ', 10", keys[0]},
        {"0, 'K1', '20260305', 3, '', '', 'POS FİŞ SATIŞ', 10.0000000001", keys[0]},
        {"0, 'K1', '20260305', 3, 'P1', 'Y1', 'POS FİŞ SATIŞ', 10", keys[1]},
        {"0, 'K1', '20260305', 3, NULL, NULL, 'POS FİŞ SATIŞ', 12", "0"}, // not the transfer's
        {"0, 'K1', '20260305', 3, NULL, NULL, 'POS FİŞ SATIŞ', 11", "0"},
        {"0, 'K1', '20260306', 3, NULL, NULL, 'POS FİŞ SATIŞ', 10", "0"},
        {"0, 'K1', '20260305', 4, NULL, NULL, 'POS FİŞ SATIŞ', 10", "0"},
        {"12, 'K1', '20260305', 3, NULL, NULL, 'POS FİŞ SATIŞ', 10", "0"},
        {"0, 'K1', '20260305', 3, NULL, NULL, 'POS SATIŞ İADE', 10", "0"},
    };
    for (const auto& lookup : cases)
        EXPECT_EQ(demo.row("SELECT DBO.INCKEYNOGETIR(" + lookup.arguments + ")"), lookup.key) << lookup.arguments;
}

TEST(PosStagingDialects, ABatchIsOneBlockOrOneCallOfTheServer) {
    struct Case {
        TDataBaseType type;
        std::string starts;
        std::string ends;
        std::string code;
    };
    // A quote in a code is doubled once for the INSERT. Where the whole block is itself passed as
    // a quoted argument it is doubled again, so K'1 shows four quotes.
    const Case cases[] = {{dtOracle, "BEGIN\r\nINSERT INTO TBLPOSTEMP", "\r\nEND;", "'K''1'"},
                          {dtAS400, "CALL RUNBLOCKSQL('INSERT INTO TBLPOSTEMP", ";')", "'K''''1'"}};
    for (const auto& dialect : cases) {
        SCOPED_TRACE(static_cast<int>(dialect.type));
        // Declared before the engine so that it outlives it: the engine clears once more when it
        // is destroyed and needs a session for that.
        RecordedSession recorded{dialect.type};
        TemporaryFolder folder;
        TPosObj engine;
        engine.CalismaDizini = folder.path();
        const auto file = folder.path() / "00000" / "S.DAT";
        writeBytes(file, "sales");
        engine.KumulasyonAgaci[{.Kod = "K'1", .Tarih = march5}] = {.Miktar = 1};
        // Throws away what was recorded so far, leaving only the statements of PosTempYaz to be
        // examined.
        recorded.database.take();
        EXPECT_TRUE(engine.PosTempYaz(file));
        std::vector<std::string> batches;
        for (const auto& statement : recorded.database.take())
            if (contains(upperAscii(statement), "INTO TBLPOSTEMP")) batches.push_back(statement);
        ASSERT_EQ(batches.size(), 1U);
        EXPECT_THAT(upperAscii(batches[0]), testing::StartsWith(dialect.starts));
        EXPECT_THAT(upperAscii(batches[0]), testing::EndsWith(dialect.ends));
        EXPECT_THAT(batches[0], HasSubstr(dialect.code));
    }
}

class PosClearing : public PosStaging {
protected:
    // Puts a row in place without PosTempYaz, so no status is written and nothing counts as
    // waiting.
    void rowsOf(int branch) {
        demo.execute(fmt::format("INSERT INTO TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, KOD) VALUES ({}, '0', 'K')", branch));
    }
    std::vector<std::string> branchesStaged() {
        return demo.rows("SELECT SUBE_KODU FROM TBLPOSTEMP ORDER BY SUBE_KODU");
    }
};

TEST_F(PosClearing, OnlyTheSessionsBranchIsCleared) {
    demo.execute("UPDATE TBLPOSPARAM SET ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptIBMGenius);
    current->SubeListesi = {12};
    rowsOf(0);
    rowsOf(12);
    // The two tables are cleared by different rules. TBLPOSTEMP loses only the rows of the
    // session's own branch 0, while here the listed branch 12 is included: a and c go, b stays
    // because it is marked as transferred, and d because branch 5 is not listed.
    demo.execute("INSERT INTO TBLPOSAKTARILANLAR (SUBE_KODU, AKTARILDI, POSNO) VALUES (0, 0, 'a'), (0, 1, 'b'), "
                 "(12, 0, 'c'), (5, 0, 'd')");
    engine.Satirlar = {"line"};
    engine.SubeKodu = 12;
    engine.KumulasyonAgaci[{.Kod = "K"}] = {};

    engine.Temizle();
    EXPECT_THAT(branchesStaged(), ElementsAre("12"));
    EXPECT_THAT(demo.rows("SELECT POSNO FROM TBLPOSAKTARILANLAR ORDER BY POSNO"), ElementsAre("b", "d"));
    EXPECT_THAT(engine.Satirlar, IsEmpty());
    EXPECT_EQ(engine.SubeKodu, 0);
    EXPECT_TRUE(engine.KumulasyonAgaci.empty());
}

TEST_F(PosClearing, AWaitingStagingIsKeptForItsRecovery) {
    demo.execute("UPDATE TBLPOSPARAM SET ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptIBMGenius);
    stageSales(2);
    EXPECT_TRUE(engine.PosTempYaz(sales));
    demo.execute("INSERT INTO TBLPOSAKTARILANLAR (SUBE_KODU, AKTARILDI) VALUES (0, 0)");

    // With status 1 and the file in the backup folder, these rows are what a recovery will post,
    // so neither table is touched.
    engine.Temizle();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "2");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSAKTARILANLAR"), "1");
    EXPECT_EQ(status(), "1");
    {
        TPosObj another;
        // Pointing the second engine at the same folder lets it see the same status, without which
        // its end would have no reason to spare the rows.
        another.CalismaDizini = work.path();
    } // its end clears too
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "2");
}

// The status is the installation's. What another branch's session left waits for that session: this one neither
// clears it nor posts it as its own, which would mark it done with nothing posted.
TEST_F(PosClearing, AnotherBranchsWaitingStagingIsLeftToItsSession) {
    stageSales(2);
    EXPECT_TRUE(engine.PosTempYaz(sales));
    current->SetSubeKodu(12);
    rowsOf(12);

    engine.Temizle();
    // Not even the row of branch 12, the session's own, is cleared while a transfer of another
    // branch waits.
    EXPECT_THAT(branchesStaged(), ElementsAre("0", "0", "12"));
    EXPECT_THAT([&] { engine.BekleyenAktarimiIsle(17, 1); },
                ThrowsMessage<Exception>(HasSubstr("0 Nolu Şubenin Bekleyen Aktarımı Var")));
    EXPECT_EQ(status(), "1");

    current->SetSubeKodu(0);
    // The same call succeeds once the session is back on the branch that staged the rows. It
    // removes just those rows and ends the waiting state.
    EXPECT_TRUE(engine.BekleyenAktarimiIsle(17, 1));
    EXPECT_THAT(branchesStaged(), ElementsAre("12"));
    EXPECT_EQ(status(), "0");
}

TEST_F(PosClearing, AStagingWhoseFileNeverReachedYedekIsDropped) {
    stageSales(2);
    EXPECT_TRUE(engine.PosTempYaz(sales));
    // As if the run had stopped between the status and the move.
    fs::rename(incoming.path() / "00000" / "YEDEK" / "SALES.DAT", sales);

    // The status says waiting, but the copy it names is missing, so the file is still to be read.
    // Keeping the rows would let its sales be posted twice.
    engine.Temizle();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_EQ(status(), "0");
    EXPECT_FALSE(engine.readPendingTransfer());
}

} // namespace
} // namespace talvoren::test
