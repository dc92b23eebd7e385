/*
 * Checks how connections to one folder of databases see and block one another. Connections opened
 * with the same key in one thread act as one session: they share a transaction, its uncommitted
 * rows and their work tables, while others see committed data and may have to wait before they
 * write. Many checks read the log table L from outside through logged. Rivals sit in the same
 * thread, another thread or a child process, because the outcome differs: a deadlock, a wait or a
 * timeout.
 */
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/child_process.hpp"
#include "platform/tsql/storage/error_of.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <future>
#include <list>

namespace talvoren::tsql {
namespace {

using namespace std::chrono_literals;

/// Two companies and the system database. Every number written is also logged, by a trigger.
class Sessions : public testing::Test {
protected:
    Sessions() {
        for (const auto* name : {"ACME", "OTHER", "KAVRIN"}) {
            open({})->execute(fmt::format("CREATE DATABASE {}", name));
            const auto connection = open(name);
            connection->execute("CREATE TABLE T (N INT PRIMARY KEY) CREATE TABLE L (N INT)");
            connection->execute("CREATE TRIGGER G ON T AFTER INSERT AS INSERT L SELECT N FROM inserted");
        }
    }

    std::unique_ptr<db::Connection> open(std::string database, std::string key = {},
                                         std::chrono::milliseconds timeout = 30s) const {
        return connect({folder_.path(), std::move(database), std::move(key), false, timeout});
    }

    static std::int64_t number(db::Connection& connection, std::string_view sql) {
        // The value must be a 64-bit integer, or get throws; queries on tables that may be empty
        // therefore wrap SUM and MAX, which give NULL there, in ISNULL.
        return std::get<std::int64_t>(connection.execute(sql).sets.at(0).row(0)[0]);
    }

    std::int64_t logged(std::string database) const {
        // A new connection without a key stands outside the tests' sessions, so rows of an open
        // transaction do not count. L has no primary key, so a number logged twice would show in
        // the sum.
        return number(*open(std::move(database)), "SELECT ISNULL(SUM(N), 0) FROM L");
    }

    /// As a document gets its number: on a second connection, under an application lock.
    static std::int64_t takeNumber(db::Connection& numbering) {
        // Reading the maximum and inserting the next number must not interleave with another
        // writer, or both would take the same one. The lock belongs to the session rather than the
        // transaction, so it is released by hand, even while a shared transaction is still open.
        numbering.execute("exec sp_getapplock @Resource = 'series', @LockOwner='Session', @LockMode = 'Exclusive'");
        const auto next = number(numbering, "SELECT ISNULL(MAX(N), 0) + 1 FROM T");
        numbering.execute(fmt::format("INSERT T VALUES ({})", next));
        numbering.execute("exec sp_releaseapplock @Resource = 'series', @LockOwner='Session'");
        return next;
    }

    /// Takes numbers, and after each counts in the system database, which it has read before.
    void saveDocuments(const char* database, int count, bool inTransaction) const {
        // The connections opened below carry the same key, so with inTransaction their writes join
        // the transaction begun here and commit with it; without it each statement commits by
        // itself.
        const auto company = open(database, "session");
        for (int saved = 0; saved < count; ++saved) {
            if (inTransaction) company->begin();
            company->execute("SELECT * FROM KAVRIN..T");
            takeNumber(*open(database, "session"));
            // Nothing deletes from this table, so its count plus one is the next free number; two
            // writers that saw the same count would collide on the primary key.
            open("KAVRIN", "session")->execute("INSERT T SELECT COUNT(*) + 1 FROM T");
            if (inTransaction) company->commit();
        }
    }

    test::TemporaryFolder folder_;
};
using SessionsThreads = Sessions;

TEST_F(Sessions, RolledBackSaveGivesItsNumberBack) {
    const auto company = open("ACME", "session");
    company->begin();
    EXPECT_EQ(takeNumber(*open("ACME", "session")), 1);
    open("KAVRIN", "session")->execute("INSERT T VALUES (5)");
    // Within the session both uncommitted rows show, 1 from ACME and 5 from KAVRIN.
    EXPECT_EQ(number(*company, "SELECT SUM(A.N + B.N) FROM L A, KAVRIN..L B"), 6);
    EXPECT_EQ(logged("ACME"), 0);
    // The holder sits in this same thread and could not let go while the caller waits, so the wait
    // ends as a deadlock, 1205.
    EXPECT_EQ(errorOf([&] { open("ACME", "another")->execute("DELETE T"); }), 1205);
    company->rollback();
    EXPECT_EQ(logged("KAVRIN"), 0);
    EXPECT_EQ(takeNumber(*open("ACME", "session")), 1);
}

TEST_F(Sessions, EndAPersonsBatchAtADeadlockAndRollItsTransactionBack) {
    const auto company = open("ACME", "session");
    company->begin();
    company->execute("INSERT T VALUES (1)");
    const auto script = open("OTHER", "another");
    try {
        // The DELETE meets the transaction that company holds. The batch ends there: the SELECT
        // yields no set, and the 7 written before is rolled back too.
        script->execute("BEGIN TRAN INSERT T VALUES (7) DELETE ACME..T SELECT 'not reached'", {},
                        db::BatchKind::script);
        ADD_FAILURE() << "no deadlock";
    } catch (const db::BatchError& error) {
        EXPECT_EQ(error.first().number, 1205);
        EXPECT_TRUE(error.result().sets.empty());
    }
    EXPECT_FALSE(script->inTransaction());
    EXPECT_EQ(logged("OTHER"), 0);
    company->rollback();
}

TEST_F(Sessions, CountTheTransactionThatTheirConnectionsShare) {
    const auto company = open("ACME", "session");
    const auto numbering = open("ACME", "session");
    const auto another = open("ACME", "another");
    company->begin();
    EXPECT_EQ(number(*numbering, "SELECT @@TRANCOUNT"), 1);
    EXPECT_EQ(number(*another, "SELECT @@TRANCOUNT"), 0);
    company->commit();
    EXPECT_EQ(number(*numbering, "SELECT @@TRANCOUNT"), 0);
}

TEST_F(Sessions, WritesSystemDatabaseThatChangedSinceTheTransactionReadIt) {
    const auto company = open("ACME");
    company->begin();
    company->execute("SELECT * FROM KAVRIN..T");
    // Committed after company read the table and before it writes there, so its first view is out
    // of date.
    open("KAVRIN")->execute("INSERT T VALUES (1)");
    company->execute("INSERT KAVRIN..T VALUES (2)");
    // The duplicate shows that company now sees the other's row. The failed insert leaves the
    // transaction open, so 2 is still committed and the log holds 1 + 2.
    EXPECT_EQ(errorOf([&] { company->execute("INSERT KAVRIN..T VALUES (1)"); }), 2627);
    company->commit();
    EXPECT_EQ(logged("KAVRIN"), 3);
}

TEST_F(Sessions, OnlyWritersOfTheSameCompanyWaitAndOnlyWhileTheHolderLives) {
    ChildProcess holder{[&] {
        const auto company = open("ACME");
        company->begin();
        company->execute("SELECT * FROM KAVRIN..T INSERT T VALUES (7)");
        company->execute("exec sp_getapplock 'series', 'Exclusive', 'Session'");
        ChildProcess::freeze();
    }};
    ASSERT_TRUE(holder.waitUntilFrozen());

    const auto hasty = open("ACME", {}, 20ms);
    // With a timeout of 0 the procedure answers at once: -1 while another holds the lock, 0 when
    // it is granted.
    const auto* tryLock = "DECLARE @r INT EXEC @r = sp_getapplock 'series', 'Exclusive', 'Session', 0 SELECT @r";
    EXPECT_EQ(errorOf([&] { hasty->execute("INSERT T VALUES (1)"); }), 1222);
    EXPECT_EQ(number(*hasty, tryLock), -1);
    // None of these waits for the holder: reading ACME into a work table, writing the system
    // database that the holder has merely read, and writing another company.
    hasty->execute("SELECT * INTO #copy FROM T INSERT KAVRIN..T VALUES (1) INSERT OTHER..T VALUES (1)");

    holder.kill();
    EXPECT_EQ(number(*hasty, tryLock), 0);
    hasty->execute("INSERT T VALUES (1)");
    // The holder's 7 was never committed and went with its process.
    EXPECT_EQ(logged("ACME"), 1);
}

TEST_F(Sessions, ProcessesNumberWithoutGapOrLockError) {
    std::list<ChildProcess> children;
    // Children 0 to 3 write to ACME, 4 and 5 to OTHER, and the even ones use transactions. Ten
    // numbers each give 1 to 40 in ACME, which sum to 820, and 1 to 60 in the system database,
    // which sum to 1830.
    for (int child = 0; child < 6; ++child)
        children.emplace_back([&] { saveDocuments(child < 4 ? "ACME" : "OTHER", 10, child % 2 == 0); });
    for (auto& child : children) EXPECT_TRUE(child.succeeds());
    EXPECT_EQ(logged("ACME"), 40 * 41 / 2);
    EXPECT_EQ(logged("KAVRIN"), 60 * 61 / 2);
}

// The alias gives the tests with threads a suite name of their own on the same fixture, so a
// filter can pick them or leave them out.
TEST_F(SessionsThreads, NumberWithoutGapOrLockError) {
    std::vector<std::future<void>> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.push_back(
            std::async(std::launch::async, [this, thread] { saveDocuments("ACME", 10, thread % 2 == 0); }));
    for (auto& thread : threads) thread.get();
    EXPECT_EQ(logged("ACME"), 40 * 41 / 2);
}

/// A cost run's work tables and markers, as one of its connections makes them.
void makeWorkTables(db::Connection& run) {
    run.execute("SELECT * INTO ##MALIYETM1 FROM T WHERE 1=2");
    run.execute("CREATE UNIQUE INDEX TMPMALIYET_1 ON ##MALIYETM1 (N)");
    run.execute("IF OBJECT_ID('tempdb..#OMITZDV') is null create table #OMITZDV (A TINYINT)");
}

TEST_F(Sessions, KeepTheirWorkTablesFromOneAnother) {
    const auto run = open("ACME", "run");
    const auto runScan = open("ACME", "run");
    const auto other = open("ACME", "other");
    makeWorkTables(*run);
    runScan->execute("INSERT ##MALIYETM1 VALUES (1) INSERT #OMITZDV VALUES (1)");
    EXPECT_EQ(number(*run, "SELECT COUNT(*) FROM ##MALIYETM1, #OMITZDV"), 1);

    // The list shows a session just its own table: 0 for other at this point, and still 1 for run
    // after other has made one of the same name.
    const auto* listed = "SELECT COUNT(*) FROM TEMPDB..SYSOBJECTS WHERE NAME LIKE '%##MALIYETM1%'";
    EXPECT_EQ(number(*other, listed), 0);
    EXPECT_EQ(errorOf([&] { other->execute("SELECT * FROM ##MALIYETM1"); }), 208);
    EXPECT_EQ(number(*other, "SELECT COUNT(*) WHERE OBJECT_ID('tempdb..#OMITZDV') IS NULL"), 1);
    makeWorkTables(*other);
    other->execute("INSERT ##MALIYETM1 VALUES (2), (3)");
    EXPECT_EQ(number(*run, "SELECT SUM(N) FROM ##MALIYETM1"), 1);
    EXPECT_EQ(number(*other, "SELECT SUM(N) FROM ##MALIYETM1"), 5);
    EXPECT_EQ(number(*run, listed), 1);
}

TEST_F(SessionsThreads, FillWorkTablesOfOneNameAtOnce) {
    std::vector<std::future<std::int64_t>> runs;
    for (int run = 1; run <= 4; ++run)
        runs.push_back(std::async(std::launch::async, [this, run] {
            const auto connection = open("ACME", "run");
            makeWorkTables(*connection);
            // The runs' values overlap, 2 being row 2 of run 1 and row 1 of run 2, so in a shared
            // table the unique index would refuse them.
            for (int row = 1; row <= 50; ++row)
                connection->execute(fmt::format("INSERT ##MALIYETM1 VALUES ({})", row * run));
            connection->execute("Drop table  ##MALIYETM1 ");
            connection->execute("SELECT * INTO ##MALIYETM1 FROM T WHERE 1=2");
            connection->execute(fmt::format("INSERT ##MALIYETM1 VALUES ({})", run));
            return number(*connection, "SELECT SUM(N) FROM ##MALIYETM1");
        }));
    for (int run = 1; run <= 4; ++run) EXPECT_EQ(runs[run - 1].get(), run);
}

TEST_F(Sessions, UseAFunctionThatAnotherConnectionOfTheirsJustMade) {
    const auto helpers = open("ACME", "run");
    const auto passes = open("ACME", "run");
    helpers->execute("CREATE TYPE TDBFloat FROM DECIMAL(28, 8) CREATE TYPE TDBStokKod FROM VARCHAR(35)");
    helpers->execute("CREATE TABLE STSABITEK (STOK_KODU TDBStokKod, BIRIM_MALIYET TDBFloat)"
                     " CREATE TABLE STHAR (STOK_KODU TDBStokKod, STHAR_IAF FLOAT)"
                     " INSERT STSABITEK VALUES ('A', 2.5), ('B', 4) INSERT STHAR VALUES ('A', 0), ('B', 0), ('C', 7)");
    const auto drop = [&] { helpers->execute("DROP FUNCTION KVF_INTTL_1"); };
    const auto create = [&](std::string_view cost) {
        helpers->execute(fmt::format("CREATE FUNCTION KVF_INTTL_1(@Kod TDBStokKod)\nReturns TDBFloat\nAS Begin\n"
                                     "DECLARE @SONUC TDBFloat\nSet @Sonuc =(SELECT {} FROM STSABITEK"
                                     " WHERE STSABITEK.STOK_KODU = @KOD)\nRETURN @SONUC\nEND",
                                     cost));
    };
    // A and B are priced by the function and C keeps its 7. Multiplying by 100 saves two decimals
    // from the cast to INT: (2.5 + 4 + 7) * 100 = 1350.
    const auto pricedTotal = [&] {
        passes->execute("UPDATE STHAR SET STHAR_IAF = dbo.KVF_INTTL_1(STHAR.STOK_KODU) WHERE STOK_KODU < 'C'");
        return number(*passes, "SELECT CAST(SUM(STHAR_IAF) * 100 AS INT) FROM STHAR");
    };
    EXPECT_EQ(errorOf(drop), 3701);
    create("BIRIM_MALIYET");
    EXPECT_EQ(pricedTotal(), 250 + 400 + 700);
    drop();
    // passes has already run its UPDATE with the first function and must notice the new body under
    // the old name: 0.25 + 0.4 + 7 gives 765.
    create("BIRIM_MALIYET / 10");
    EXPECT_EQ(pricedTotal(), 25 + 40 + 700);
    drop();
    EXPECT_EQ(errorOf(pricedTotal), 4121);
}

} // namespace
} // namespace talvoren::tsql
