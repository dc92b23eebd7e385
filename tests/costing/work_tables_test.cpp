/*
 * Checks what a cost run leans on: work tables per branch, the rows moved into and out of them,
 * procedures that add amounts up, lookups that remember what they read, and the lock that keeps a
 * second run out. The tests fill company tables through `demo` and work tables through the
 * fixture's `query`, call a helper and read back what is stored. Several repeat a call or change a
 * table behind a lookup, since repeated preparation and remembered values are part of what is
 * promised. The Oracle test compares recorded statements instead of stored rows.
 */
#include "core/data/query.hpp"
#include "cost_run_fixture.hpp"
#include "costing/run/consumption_accumulator.hpp"
#include "costing/run/cost_code_accumulator.hpp"
#include "costing/run/cost_group_caches.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/cost_rows.hpp"
#include "costing/run/phase_reset.hpp"
#include "costing/run/unit_coefficients.hpp"
#include "costing/run/work_tables.hpp"
#include "platform/base/errors.hpp"
#include "support/company/recording_database.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorkTables : public CostRunTest {
protected:
    // Gives back the first column only, so a caller that wants several joins them into one
    // expression in `columns`.
    std::vector<std::string> rowsOf(const SqlText& table, std::string_view columns) {
        std::vector<std::string> found;
        for (const auto& row : query.rows("SELECT " + trustedSql(std::string{columns}) + " FROM " + table))
            found.push_back(row.Fields(0).AsString());
        return found;
    }

    TXQuery query;
};

TEST_F(WorkTables, EachBranchHasItsOwnAndAnEarlierOneIsEmptied) {
    current->SetSubeKodu(10);
    MaliyetCalismaTablosuHazirla(query);
    query.ExecSQL("INSERT INTO ##MALIYETM10 (ISLETME_KODU, KOD, TARIH) VALUES (1, 'G10', '2026-03-30')");

    // Branch 1's name is a part of branch 10's: it still gets a table of its own.
    current->SetSubeKodu(1);
    // The name follows the session's current branch and brings its own blanks at both ends, which
    // lets statements join it straight to INSERT INTO or FROM.
    EXPECT_EQ(MaliyetCalismaTablosuAdi().str(), " ##MALIYETM1 ");
    MaliyetCalismaTablosuHazirla(query);
    query.ExecSQL("INSERT INTO" + MaliyetCalismaTablosuAdi() +
                  "(ISLETME_KODU, KOD, TARIH) VALUES (1, 'G1', '2026-03-30')");
    EXPECT_THAT(rowsOf(MaliyetCalismaTablosuAdi(), "KOD"), ElementsAre("G1"));

    // Preparing again in branch 1 empties that branch's table and leaves branch 10's row where it
    // was.
    MaliyetCalismaTablosuHazirla(query);
    EXPECT_THAT(rowsOf(MaliyetCalismaTablosuAdi(), "KOD"), IsEmpty());
    EXPECT_THAT(rowsOf(" ##MALIYETM10 ", "KOD"), ElementsAre("G10"));

    SarfCalismaTablosuHazirla(query);
    query.ExecSQL("INSERT INTO" + SarfCalismaTablosuAdi() +
                  "(ISLETME_KODU, HAMKOD, MAMKOD, TARIH) VALUES (1, 'H1', 'G1', '2026-03-30')");
    // A second row with the same ISLETME_KODU, HAMKOD, MAMKOD and TARIH is refused, so repeated
    // consumption cannot be stored by a plain insert.
    EXPECT_THROW(query.ExecSQL("INSERT INTO" + SarfCalismaTablosuAdi() +
                               "(ISLETME_KODU, HAMKOD, MAMKOD, TARIH) VALUES (1, 'H1', 'G1', '2026-03-30')"),
                 Exception);

    // The second call finds nothing to remove and must not fail. The read after it throws because
    // the table itself is gone, not just its rows.
    CalismaTablolariniKaldir(query);
    CalismaTablolariniKaldir(query);
    EXPECT_THROW(rowsOf(MaliyetCalismaTablosuAdi(), "KOD"), Exception);
}

// Rows are moved, not copied: between the two calls G1 exists only in the work table. G2 stays
// behind for its zero quantity, G3 for its main group and G4 for its February date.
TEST_F(WorkTables, AGroupsRowsToCostVisitTheWorkTable) {
    demo.execute("INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, STOK_MIK) VALUES ('G1', '2026-03-30', 'A', 5), "
                 "('G2', '2026-03-30', 'A', 0), ('G3', '2026-03-30', 'B', 5), ('G4', '2026-02-28', 'A', 5)");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    MaliyetCalismaTablosuHazirla(query);
    MaliyetSatirlariniCalismaTablosunaAl(run, "A");
    EXPECT_THAT(rowsOf(MaliyetCalismaTablosuAdi(), "KOD"), ElementsAre("G1"));
    EXPECT_THAT(demo.rows("SELECT KOD FROM TBLMALIYET ORDER BY KOD"), ElementsAre("G2", "G3", "G4"));

    // Writing back empties the work table as well, and the row returns with its quantity of 5.
    MaliyetSatirlariniGeriYaz(run);
    EXPECT_THAT(rowsOf(MaliyetCalismaTablosuAdi(), "KOD"), IsEmpty());
    EXPECT_EQ(demo.row("SELECT STOK_MIK FROM TBLMALIYET WHERE KOD = 'G1'"), "5");
}

// Rows belong to main group A either through MALIGRUP, as G1 does, or by carrying A itself as
// MAMKOD. G2's row is of group B and the February row is outside the period, so both outlast the
// two resets.
TEST_F(WorkTables, APhaseResetTakesAMainGroupsConsumptionOfThePeriod) {
    demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD) VALUES ('G1', 'A'), ('G2', 'B')");
    SarfCalismaTablosuHazirla(query);
    query.ExecSQL("INSERT INTO" + SarfCalismaTablosuAdi() +
                  "(ISLETME_KODU, HAMKOD, MAMKOD, TARIH, YEDEK9) VALUES (1, 'H1', 'G1', '2026-03-30', NULL), "
                  "(1, 'H1', 'A', '2026-03-30', 'H'), (1, 'H2', 'G1', '2026-03-30', 'E'), "
                  "(1, 'H1', 'G2', '2026-03-30', NULL), (1, 'H1', 'G1', '2026-02-28', NULL)");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    const auto left = [&] {
        std::vector<std::string> found;
        for (const auto& row :
             query.rows("SELECT HAMKOD + '/' + MAMKOD + '/' + CONVERT(VARCHAR(10), TARIH, 120) R FROM" +
                        SarfCalismaTablosuAdi() + "ORDER BY R"))
            found.push_back(row.Fields(0).AsString());
        return found;
    };

    // H2's row has YEDEK9 'E', which marks it as distributed: `keep` spares it and `remove` below
    // takes it. Rows with NULL or 'H' go the first time.
    SarfKayitlariniSil(run, "A", 1, DistributedRows::keep);
    EXPECT_THAT(left(), ElementsAre("H1/G1/2026-02-28", "H1/G2/2026-03-30", "H2/G1/2026-03-30"));
    SarfKayitlariniSil(run, "A", 2, DistributedRows::remove);
    EXPECT_THAT(left(), ElementsAre("H1/G1/2026-02-28", "H1/G2/2026-03-30"));
}

TEST_F(WorkTables, TheCostProcedureAddsEachCodeOnce) {
    demo.execute("INSERT INTO TBLMALIYET (KOD, TARIH, HAMSTUT, MALGIDER5) VALUES ('G1', '2026-03-30', 1, 0)");
    TMaliyetEngine costs{'5'};
    costs.ProsedurOlustur(query);
    costs.ProsedurOlustur(query);
    // Both spellings reach one record, so Yaz adds 10 to the stored 1 and gets 11. YANURUN has no
    // column of its own: the engine was made with '5', so its 4 lands in MALGIDER5.
    auto& first = costs.KayitAl("g1");
    first.HAMSTUT = 10;
    first.CURHAMSTUT = 1;
    costs.KayitAl("G1").YANURUN = 4;
    costs.Yaz(DateTime::of(2026, 3, 30));
    EXPECT_EQ(demo.row("SELECT HAMSTUT, CURHAMSTUT, MALGIDER5 FROM TBLMALIYET"), "11|1|4");

    // Without a by-product element its amounts are kept nowhere.
    TMaliyetEngine{'0'}.ProsedurOlustur(query);
    // The procedure has just been created anew for '0', so this write adds nothing to MALGIDER5
    // and the row stays as it was.
    TMaliyetEngine plain{'0'};
    plain.KayitAl("G1").YANURUN = 4;
    plain.Yaz(DateTime::of(2026, 3, 30));
    EXPECT_EQ(demo.row("SELECT HAMSTUT, CURHAMSTUT, MALGIDER5 FROM TBLMALIYET"), "11|1|4");

    costs.ProsedurKaldir(query);
    costs.ProsedurKaldir(query);
    // The message matters as well as the throw: it names the code as it was first asked for, g1,
    // and the date. FAIL returns from the test instead of throwing, so the handler cannot swallow
    // it.
    try {
        costs.Yaz(DateTime::of(2026, 3, 30));
        FAIL() << "written without its procedure";
    } catch (const Exception& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("Maliyet kodu: g1, tarih:"));
    }
}

TEST_F(WorkTables, TheConsumptionProcedureFillsTheWorkTable) {
    SarfCalismaTablosuHazirla(query);
    TMaliSarfEngine::ProsedurOlustur(query);
    // The procedure puts its rows into the work table, which therefore has to be prepared first.
    // Of the amounts 2, 20 and 2, SARFTUT receives the 20.
    query.ExecSQL("Exec " + TMaliSarfEngine::ProsedurAdi() + " 1, 'H1', 'G1', 'Un', 'A', 2, 20, 2, '2026-03-30'");
    EXPECT_THAT(rowsOf(SarfCalismaTablosuAdi(), "HAMKOD + '|' + MAMKOD + '|' + CAST(SARFTUT AS VARCHAR)"),
                ElementsAre("H1|G1|20"));
    TMaliSarfEngine::ProsedurKaldir(query);
}

TEST_F(WorkTables, UnitCoefficientsAreReadOncePerItem) {
    demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, PAY_1, PAYDA_1, PAY2, PAYDA2, BIRIM_AGIRLIK) "
                 "VALUES ('K1', 12, 4, 1, 0, 2.5)");
    TKatSayiEngine cards;
    // Unit 2 is PAY_1 / PAYDA_1, 12 / 4 = 3, and unit 4 is the weight of 2.5. A unit with no
    // coefficient, such as 7, gives 1.
    EXPECT_EQ(BirimKatsayisi(cards, "K1", 2), 3);
    EXPECT_EQ(BirimKatsayisi(cards, "k1", 4), 2.5);
    EXPECT_EQ(BirimKatsayisi(cards, "K1", 7), 1);
    // Unit 3 would divide PAY2 by a PAYDA2 of 0 and throws, whereas an item without a card gives 0
    // quietly.
    EXPECT_THROW(BirimKatsayisi(cards, "K1", 3), Exception);
    EXPECT_EQ(BirimKatsayisi(cards, "YOK", 4), 0);

    // The card was read above, so a change to the table during the engine's life goes unseen.
    demo.execute("UPDATE TBLSTSABIT SET BIRIM_AGIRLIK = 9");
    EXPECT_EQ(BirimKatsayisi(cards, "K1", 4), 2.5);
}

TEST_F(WorkTables, CostGroupsAndTheirItemsAreReadOnce) {
    demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HAMORTSATFI, BRHAMMADDE, BRMALGIDER_5) "
                 "VALUES ('G1', 'A', 'M', NULL, 2.5, 7)");
    demo.execute("INSERT INTO TBLSTMGRUP (STOKKODU, MGRUP) VALUES ('K2', 'G1'), ('K1', 'G1'), ('K3', 'G2')");
    TMaliGrupEngine groups;
    // Group and main group together are the key, in either case, so G1 under B is not found. A
    // NULL flag is read as a blank.
    const auto& card = groups.KayitAl("g1", "a");
    EXPECT_TRUE(card.found);
    EXPECT_EQ(card.tur, 'M');
    EXPECT_EQ(card.hamortsatfi, ' ');
    EXPECT_EQ(card.unitAmounts.front(), 2.5);
    EXPECT_EQ(card.unitAmounts.back(), 7);
    EXPECT_FALSE(groups.KayitAl("G1", "B").found);

    TStokKoduEngine items;
    EXPECT_THAT(items.StokKodlari("G1"), testing::UnorderedElementsAre("K1", "K2"));
    demo.execute("DELETE FROM TBLSTMGRUP");
    demo.execute("UPDATE MALIGRUP SET BRHAMMADDE = 9");
    // The rows are already deleted, so this answer can only come from what was remembered for G1,
    // whatever the case of the code.
    EXPECT_THAT(items.StokKodlari("g1"), testing::UnorderedElementsAre("K1", "K2"));
    EXPECT_EQ(groups.KayitAl("G1", "A").unitAmounts.front(), 2.5);

    // Only clearing sends the next lookup back to the tables, which now hold 9 and no items.
    groups.Temizle();
    items.Temizle();
    EXPECT_EQ(groups.KayitAl("G1", "A").unitAmounts.front(), 9);
    EXPECT_THAT(items.StokKodlari("G1"), IsEmpty());
}

TEST_F(WorkTables, AnItemsCostCodeIsReadOncePerBranch) {
    demo.execute("INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('K1', 'M', 'G1'), ('K2', NULL, 'G2')");
    TStSabitEkEngine codes;
    const auto& made = codes.KayitAl("k1", 0);
    EXPECT_TRUE(made.found);
    EXPECT_EQ(made.group, "G1");
    EXPECT_EQ(made.kind, 'M');
    // A row without a kind counts as 'I'. That differs from having no row, which leaves the kind
    // '\0' and `found` false.
    EXPECT_EQ(codes.KayitAl("K2", 0).kind, 'I');
    // The extension gives the code of every branch as branch 0; no row for another is none.
    const auto& elsewhere = codes.KayitAl("K1", 3);
    EXPECT_FALSE(elsewhere.found);
    EXPECT_EQ(elsewhere.kind, '\0');
    EXPECT_TRUE(elsewhere.group.empty());

    demo.execute("UPDATE TBLSTSABITEK SET MGRUP = 'G9'");
    EXPECT_EQ(codes.KayitAl("K1", 0).group, "G1");
}

TEST_F(WorkTables, OneCostRunAtATimeInACompany) {
    {
        // The lock lasts as long as this object, so the block's end is what lets the later session
        // in.
        const CostRunLock first{query};
        TestSession second{demo};
        TXQuery theirs;
        EXPECT_THROW(CostRunLock{theirs}, EKavrinWarning);
    }
    TestSession second{demo};
    TXQuery theirs;
    EXPECT_NO_THROW(CostRunLock{theirs});
}

TEST(OracleCostRunLock, IsAUserLockOfTheSessionNumberedByTheCompany) {
    RecordedSession oracle{dtOracle};
    const auto id = OracleLockId(fmt::format("MALIYET_{}", TestCompany::name));
    const auto request = fmt::format("DBMS_LOCK.REQUEST(ID => {}, LOCKMODE => DBMS_LOCK.X_MODE, TIMEOUT => 0, "
                                     "RELEASE_ON_COMMIT => FALSE)",
                                     id);
    TXQuery query;
    // Drops what was recorded so far, so that the next `take` shows the lock's statements alone.
    oracle.database.take();
    {
        // Construction requests and destruction releases. A timeout of 0 refuses at once instead
        // of waiting, and without release on commit the lock outlasts the run's own commits.
        const CostRunLock lock{query};
    }
    EXPECT_THAT(oracle.database.take(),
                ElementsAre(HasSubstr(request), HasSubstr(fmt::format("DBMS_LOCK.RELEASE(ID => {})", id))));

    // A second run hears of the first; a run inside one of the same session leaves the lock to it.
    const auto refusing = [&](std::string_view text) {
        // Fails the request as Oracle reports a raised error, with a code in front and a second
        // line behind. The user must see only the text between them.
        oracle.database.fail("DBMS_LOCK.REQUEST", {.source = db::ErrorSource::oracle,
                                                   .state = "HY000",
                                                   .number = 20000,
                                                   .text = fmt::format("ORA-20000: {}\nORA-06512: at line 1", text)});
    };
    refusing("Bu şirkette başka bir maliyet çalışması sürüyor. Bitmesini bekleyip yeniden deneyin.");
    try {
        const CostRunLock lock{query};
        ADD_FAILURE() << "not refused";
    } catch (const EKavrinWarning& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "Bu şirkette başka bir maliyet çalışması sürüyor. Bitmesini bekleyip yeniden deneyin.");
    }
    // This text means that the session already holds the lock, so it is no refusal. The inner
    // object must not release it either, or the outer run would go on unlocked: both recorded
    // statements are requests.
    refusing("MALIYET LOCK HELD");
    {
        const CostRunLock inner{query};
    }
    EXPECT_THAT(oracle.database.take(), ElementsAre(HasSubstr(request), HasSubstr(request)));

    // Oracle's names know no case; DBMS_LOCK keeps the numbers from 1073741824 on for its own.
    EXPECT_EQ(OracleLockId("maliyet_demo"), OracleLockId("MALIYET_DEMO"));
    EXPECT_NE(OracleLockId("MALIYET_DEMO"), OracleLockId("MALIYET_DEMO2"));
    // Empty and non-ASCII names have to give a number in the range too.
    for (const auto* name : {"", "MALIYET_DEMO", "MALIYET_ŞİRKET"})
        EXPECT_TRUE(OracleLockId(name) >= 0 && OracleLockId(name) < 1073741824) << name;
}

} // namespace
} // namespace talvoren::test
