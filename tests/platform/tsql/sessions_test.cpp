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
        return std::get<std::int64_t>(connection.execute(sql).sets.at(0).row(0)[0]);
    }

    std::int64_t logged(std::string database) const {
        return number(*open(std::move(database)), "SELECT ISNULL(SUM(N), 0) FROM L");
    }

    /// As a document gets its number: on a second connection, under an application lock.
    static std::int64_t takeNumber(db::Connection& numbering) {
        numbering.execute("exec sp_getapplock @Resource = 'series', @LockOwner='Session', @LockMode = 'Exclusive'");
        const auto next = number(numbering, "SELECT ISNULL(MAX(N), 0) + 1 FROM T");
        numbering.execute(fmt::format("INSERT T VALUES ({})", next));
        numbering.execute("exec sp_releaseapplock @Resource = 'series', @LockOwner='Session'");
        return next;
    }

    /// Takes numbers, and after each counts in the system database, which it has read before.
    void saveDocuments(const char* database, int count, bool inTransaction) const {
        const auto company = open(database, "session");
        for (int saved = 0; saved < count; ++saved) {
            if (inTransaction) company->begin();
            company->execute("SELECT * FROM KAVRIN..T");
            takeNumber(*open(database, "session"));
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
    EXPECT_EQ(number(*company, "SELECT SUM(A.N + B.N) FROM L A, KAVRIN..L B"), 6);
    EXPECT_EQ(logged("ACME"), 0);
    EXPECT_EQ(errorOf([&] { open("ACME", "another")->execute("DELETE T"); }), 1205);
    company->rollback();
    EXPECT_EQ(logged("KAVRIN"), 0);
    EXPECT_EQ(takeNumber(*open("ACME", "session")), 1);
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
    open("KAVRIN")->execute("INSERT T VALUES (1)");
    company->execute("INSERT KAVRIN..T VALUES (2)");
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
    const auto* tryLock = "DECLARE @r INT EXEC @r = sp_getapplock 'series', 'Exclusive', 'Session', 0 SELECT @r";
    EXPECT_EQ(errorOf([&] { hasty->execute("INSERT T VALUES (1)"); }), 1222);
    EXPECT_EQ(number(*hasty, tryLock), -1);
    hasty->execute("SELECT * INTO #copy FROM T INSERT KAVRIN..T VALUES (1) INSERT OTHER..T VALUES (1)");

    holder.kill();
    EXPECT_EQ(number(*hasty, tryLock), 0);
    hasty->execute("INSERT T VALUES (1)");
    EXPECT_EQ(logged("ACME"), 1);
}

TEST_F(Sessions, ProcessesNumberWithoutGapOrLockError) {
    std::list<ChildProcess> children;
    for (int child = 0; child < 6; ++child)
        children.emplace_back([&] { saveDocuments(child < 4 ? "ACME" : "OTHER", 10, child % 2 == 0); });
    for (auto& child : children) EXPECT_TRUE(child.succeeds());
    EXPECT_EQ(logged("ACME"), 40 * 41 / 2);
    EXPECT_EQ(logged("KAVRIN"), 60 * 61 / 2);
}

TEST_F(SessionsThreads, NumberWithoutGapOrLockError) {
    std::vector<std::future<void>> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.push_back(
            std::async(std::launch::async, [this, thread] { saveDocuments("ACME", 10, thread % 2 == 0); }));
    for (auto& thread : threads) thread.get();
    EXPECT_EQ(logged("ACME"), 40 * 41 / 2);
}

} // namespace
} // namespace talvoren::tsql
