#include "platform/base/text.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/storage/link.hpp"
#include "support/result_text.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

namespace talvoren::tsql {
namespace {

constexpr int rowCount = 4000;

/// A ledger of some size, and a count of the steps that SQLite takes on it.
class EmbeddedLedger : public testing::Test {
protected:
    EmbeddedLedger() {
        connect({.folder = folder_.path()})->execute("CREATE DATABASE TEST");
        connection_ = connect(options_);
        link_.emplace(options_);
        for (const auto* batch :
             {"CREATE TABLE BALANCE (BRANCH SMALLINT NOT NULL, CODE VARCHAR(15) NOT NULL, TOTAL FLOAT NOT NULL, "
              "PRIMARY KEY (CODE, BRANCH))",
              "CREATE TABLE MOVE (ID INT IDENTITY PRIMARY KEY, BRANCH SMALLINT, CODE VARCHAR(15), KIND CHAR(1), "
              "DAY DATETIME, AMOUNT FLOAT) CREATE INDEX BY_CODE ON MOVE (CODE) CREATE INDEX BY_DAY ON MOVE (DAY, KIND)",
              "CREATE VIEW OWN AS SELECT * FROM MOVE WHERE BRANCH IN (-1, CAST(SESSION_CONTEXT(N'B') AS INT))",
              "CREATE VIEW OWNBALANCE AS SELECT * FROM BALANCE WHERE BRANCH IN (-1, SESSION_CONTEXT(N'B'))",
              "CREATE TRIGGER KEEP ON MOVE FOR UPDATE AS UPDATE B SET TOTAL = TOTAL + D.CHANGE FROM BALANCE B JOIN "
              "(SELECT I.BRANCH, I.CODE, SUM(I.AMOUNT - O.AMOUNT) CHANGE FROM inserted I JOIN deleted O ON O.ID = I.ID "
              "GROUP BY I.BRANCH, I.CODE) D ON D.BRANCH = B.BRANCH AND D.CODE = B.CODE",
              "CREATE TRIGGER FORGET ON MOVE FOR DELETE AS "
              "DELETE BALANCE WHERE CODE IN (SELECT CODE FROM deleted) "
              "INSERT BALANCE SELECT BRANCH, CODE, 0 FROM deleted D "
              "WHERE NOT EXISTS (SELECT * FROM BALANCE B WHERE B.CODE = D.CODE AND B.BRANCH = D.BRANCH)",
              "CREATE TABLE PRICE (ID INT PRIMARY KEY, PRICE DECIMAL(18,2)) CREATE INDEX BY_PRICE ON PRICE (PRICE)",
              "EXEC sp_set_session_context N'B', 1"})
            connection_->execute(batch);
        connection_->execute(fmt::format("BEGIN TRAN DECLARE @n INT = 0 WHILE @n < {} BEGIN SET @n += 1 "
                                         "INSERT MOVE VALUES (1, 'C' + CAST(@n + 10000 AS VARCHAR), 'A', @n, 1) END "
                                         "INSERT BALANCE SELECT BRANCH, CODE, AMOUNT FROM MOVE "
                                         "INSERT PRICE SELECT ID, ID + 0.25 FROM MOVE COMMIT",
                                         rowCount));
    }

    /// Of the second run, when the catalogue has been read.
    int stepsOf(const std::string& batch) {
        connection_->execute(batch);
        int steps = 0;
        const auto count = [](void* counter) { return ++*static_cast<int*>(counter) * 0; };
        sqlite3_progress_handler(link_->handle().native(), 1, count, &steps);
        connection_->execute(batch);
        sqlite3_progress_handler(link_->handle().native(), 0, nullptr, nullptr);
        return steps;
    }

    /// The rows of the batch's first result, as texts.
    std::vector<std::string> rowsOf(const std::string& batch) {
        return test::rowTexts(connection_->execute(batch).sets.at(0));
    }

    /// How many lines of the plans of the batch's UPDATE statements read the table.
    int readsInUpdates(const std::string& batch, std::string_view table) {
        int reads = 0;
        const PlanTraceScope trace{[&](std::string_view sql, std::span<const std::string> plan) {
            if (!sql.starts_with("UPDATE")) return;
            for (const auto& line : plan) reads += line.find(table) != std::string::npos;
        }};
        connection_->execute(batch);
        return reads;
    }

    test::TemporaryFolder folder_;
    EmbeddedOptions options_{.folder = folder_.path(), .database = "TEST", .sessionKey = "effort"};
    std::unique_ptr<db::Connection> connection_;
    std::optional<Link> link_;
};

TEST_F(EmbeddedLedger, KeyedStatementsReadNoWholeTable) {
    for (const auto* batch : {
             "SELECT * FROM OWN WHERE CODE = 'c10007 '",
             "SELECT * FROM OWN WHERE ID = '7'",
             "SELECT * FROM OWN WHERE ID = 7.0",
             "SELECT * FROM OWN WHERE CODE LIKE 'c1000%'",
             "SELECT * FROM OWN WHERE CODE IN ('C10007', 'C10008')",
             "SELECT * FROM OWN WHERE CODE = 'C10007' OR CODE = 'C10008'",
             "SELECT * FROM OWN WHERE CODE = 'C10007' OR DAY = '01/05/1900'",
             "SELECT * FROM OWN WHERE DAY BETWEEN '01/05/1900' AND '01/06/1900' AND KIND = 'A'",
             "SELECT TOP 1 * FROM OWN ORDER BY CODE DESC",
             "SELECT TOP 1 CODE FROM OWN WHERE CODE > 'C12' ORDER BY CODE",
             "SET ROWCOUNT 2 SELECT * FROM OWN ORDER BY CODE SET ROWCOUNT 0",
             "SELECT MAX(CODE) FROM MOVE",
             "SELECT ISNULL(MAX(CODE), '') FROM OWN WHERE CODE LIKE 'C%'",
             "SELECT B.TOTAL FROM OWN M LEFT JOIN OWNBALANCE B ON B.CODE = M.CODE WHERE M.ID = 7",
             "SELECT B.TOTAL FROM OWNBALANCE B, OWN M WHERE B.CODE = M.CODE AND M.CODE = 'C10007'",
             "SELECT (SELECT TOTAL FROM OWNBALANCE WHERE CODE = M.CODE) FROM OWN M WHERE ID = 7",
             "SELECT * FROM (SELECT CODE FROM OWN UNION ALL SELECT CODE FROM BALANCE) U WHERE CODE = 'C10007'",
             "UPDATE OWN SET AMOUNT = AMOUNT + 1 WHERE CODE = 'C10007'",
             "UPDATE OWN SET AMOUNT = (SELECT MAX(AMOUNT) FROM MOVE WHERE CODE = OWN.CODE) WHERE ID = 7",
             "INSERT OWN VALUES (1, 'NEW', 'A', 0, 1) DELETE OWN WHERE CODE = 'NEW'",
             // A decimal of 18 digits is compared in its column's units, which its index has in order.
             "SELECT * FROM PRICE WHERE PRICE = 7.25",
             "SELECT * FROM PRICE WHERE PRICE IN (7.25, 1234567890123456.78, -5)",
             "SELECT * FROM PRICE WHERE PRICE BETWEEN 7.255 AND 9.5 OR 12.245 > PRICE",
             "DECLARE @p DECIMAL(18,2) = 7.25 SELECT ID FROM PRICE WHERE PRICE = @p",
             "SELECT MAX(PRICE) FROM PRICE",
             "SELECT TOP 2 PRICE FROM PRICE ORDER BY PRICE DESC",
         })
        EXPECT_LT(stepsOf(batch), rowCount / 4) << batch;
}

TEST_F(EmbeddedLedger, ATriggerOnAllRowsCostsInProportion) {
    EXPECT_LT(stepsOf("UPDATE MOVE SET AMOUNT = AMOUNT + 1"), rowCount * 100);
    EXPECT_THAT(rowsOf("SELECT MIN(TOTAL), MAX(TOTAL) FROM BALANCE"), testing::ElementsAre("3.0 | 3.0"));
}

TEST_F(EmbeddedLedger, AFunctionThatOnlyReadsOneValueIsReadWithinTheCallingStatement) {
    connection_->execute(
        "CREATE FUNCTION TOTAL_OF(@code VARCHAR(15)) RETURNS FLOAT AS BEGIN "
        "DECLARE @total FLOAT SET @total = (SELECT TOTAL FROM BALANCE WHERE CODE = @code AND BRANCH = 1) "
        "RETURN @total END");
    connection_->execute("CREATE FUNCTION HALF_OF(@code VARCHAR(15)) RETURNS FLOAT AS BEGIN "
                         "RETURN (SELECT TOTAL / 2 FROM BALANCE WHERE CODE = @code AND BRANCH = 1) END");
    // A body that does more than read, or reads its parameter twice, is called for each row as it stands.
    connection_->execute("CREATE FUNCTION TWICE(@code VARCHAR(15)) RETURNS FLOAT AS BEGIN "
                         "IF @code IS NULL RETURN 0 RETURN 2 * (SELECT TOTAL FROM BALANCE WHERE CODE = @code) END");
    connection_->execute("CREATE FUNCTION EITHER(@code VARCHAR(15)) RETURNS FLOAT AS BEGIN "
                         "RETURN (SELECT MAX(TOTAL) FROM BALANCE WHERE CODE = @code OR CODE = @code + 'X') END");
    const auto runs = [&](const std::string& batch, std::string_view part) {
        bool found = false;
        const PlanTraceScope trace{[&](std::string_view sql, std::span<const std::string>) {
            found = found || sql.find(part) != std::string_view::npos;
        }};
        connection_->execute(batch);
        return found;
    };
    const auto calls = [&](const std::string& batch) { return runs(batch, "tsql_call"); };
    EXPECT_FALSE(calls("UPDATE MOVE SET AMOUNT = dbo.TOTAL_OF(CODE) + dbo.HALF_OF(CODE) WHERE ID <= 10"));
    EXPECT_TRUE(calls("UPDATE MOVE SET AMOUNT = dbo.TWICE(CODE) WHERE ID > 10 AND ID <= 20"));
    EXPECT_TRUE(calls("UPDATE MOVE SET AMOUNT = dbo.EITHER(CODE) WHERE ID > 20 AND ID <= 30"));
    EXPECT_THAT(rowsOf("SELECT (ID - 1) / 10, SUM(AMOUNT) FROM MOVE WHERE ID <= 30 "
                       "GROUP BY (ID - 1) / 10 ORDER BY 1"),
                testing::ElementsAre("0 | 15.0", "1 | 20.0", "2 | 10.0"));
    EXPECT_LT(stepsOf("UPDATE MOVE SET AMOUNT = dbo.TOTAL_OF(CODE) WHERE CODE = 'C10007'"), rowCount / 4);
    // A read by the whole key, as theirs, finds one row without counting whether there is a second; by half of it, not.
    const auto counts = [&](const std::string& batch) { return runs(batch, "count(*)"); };
    EXPECT_FALSE(counts("SELECT dbo.TOTAL_OF(CODE) FROM MOVE WHERE ID <= 3"));
    EXPECT_TRUE(counts("SELECT (SELECT TOTAL FROM BALANCE B WHERE B.CODE = M.CODE) FROM MOVE M WHERE ID <= 3"));
}

// Prices that take one item's total, or the same product of it, read it once for each row, with the row as it was.
TEST_F(EmbeddedLedger, AValueThatSeveralColumnsTakeIsReadOnceForEachRow) {
    connection_->execute("CREATE FUNCTION TOTAL_OF(@code VARCHAR(15)) RETURNS DECIMAL(28, 8) AS BEGIN "
                         "RETURN (SELECT TOTAL FROM BALANCE WHERE CODE = @code AND BRANCH = 1) END");
    connection_->execute(
        "CREATE TABLE PRICES (ID INT PRIMARY KEY, CODE VARCHAR(15), NET FLOAT, GROSS FLOAT, COST FLOAT)");
    connection_->execute("INSERT PRICES SELECT ID, CASE WHEN ID % 2 = 0 THEN CODE ELSE 'NONE' END, 1, 1, 1 FROM MOVE");
    const auto readsOfBalance = [&](const std::string& batch) { return readsInUpdates(batch, "BALANCE"); };
    EXPECT_EQ(readsOfBalance("UPDATE PRICES SET NET = dbo.TOTAL_OF(CODE), GROSS = dbo.TOTAL_OF(CODE), "
                             "COST = dbo.TOTAL_OF(CODE) WHERE ID <= 10"),
              1);
    EXPECT_EQ(readsOfBalance("UPDATE PRICES SET COST = GROSS * dbo.TOTAL_OF(CODE), GROSS = GROSS + 4, "
                             "NET = GROSS * dbo.TOTAL_OF(CODE) WHERE ID > 10"),
              1);
    // An item without a total has none of the three.
    EXPECT_THAT(rowsOf("SELECT ID, NET, GROSS, COST FROM PRICES WHERE ID IN (1, 2, 11, 12) "
                       "ORDER BY ID"),
                testing::ElementsAre("1 | NULL | NULL | NULL", "2 | 1.0 | 1.0 | 1.0", "11 | NULL | 5.0 | NULL",
                                     "12 | 1.0 | 5.0 | 1.0"));
}

// A card's cost and its cost in a currency, each read by a function of its own, are read from the card once.
TEST_F(EmbeddedLedger, ValuesThatReadColumnsOfOneRowByItsKeyReadItOnce) {
    for (const auto* batch : {
             "CREATE TABLE CARDS (CODE VARCHAR(15) PRIMARY KEY, COST FLOAT, FOREIGN_COST FLOAT, NAME VARCHAR(20))",
             "INSERT CARDS SELECT CODE, 2 * TOTAL, 3 * TOTAL, 'N' + CODE FROM BALANCE WHERE CODE < 'C10100'",
             "CREATE FUNCTION COST_OF(@code VARCHAR(15)) RETURNS DECIMAL(28, 8) AS BEGIN "
             "RETURN (SELECT COST FROM CARDS WHERE CODE = @code) END",
             "CREATE FUNCTION FOREIGN_COST_OF(@CODE VARCHAR(15)) RETURNS DECIMAL(28, 8) AS BEGIN "
             "DECLARE @cost DECIMAL(28, 8) SET @cost = (SELECT FOREIGN_COST FROM CARDS WHERE CARDS.CODE = @CODE) "
             "RETURN @cost END",
             "CREATE FUNCTION NAME_OF(@code VARCHAR(15)) RETURNS VARCHAR(20) AS BEGIN "
             "RETURN (SELECT NAME FROM CARDS WHERE CODE = @code) END",
             "CREATE TABLE PRICES (ID INT PRIMARY KEY, CODE VARCHAR(15), NET FLOAT, GROSS FLOAT, COST FLOAT, "
             "NAME VARCHAR(20))",
             "INSERT PRICES SELECT ID, CASE WHEN ID % 2 = 0 THEN CODE ELSE 'NONE' END, 0, 0, 0, '' FROM MOVE",
         })
        connection_->execute(batch);
    const auto readsOfCards = [&](const std::string& batch) { return readsInUpdates(batch, "CARDS"); };
    EXPECT_EQ(readsOfCards("UPDATE PRICES SET NET = dbo.COST_OF(CODE), GROSS = dbo.FOREIGN_COST_OF(CODE), "
                           "COST = dbo.COST_OF(CODE) WHERE ID <= 10"),
              1);
    // Another card, or a text, is read on its own.
    EXPECT_EQ(readsOfCards("UPDATE PRICES SET NET = dbo.COST_OF(CODE), GROSS = dbo.FOREIGN_COST_OF('C10004') "
                           "WHERE ID > 10 AND ID <= 20"),
              2);
    EXPECT_EQ(readsOfCards("UPDATE PRICES SET COST = dbo.COST_OF(CODE), NAME = dbo.NAME_OF(CODE) "
                           "WHERE ID > 20 AND ID <= 30"),
              2);
    EXPECT_THAT(rowsOf("SELECT ID, NET, GROSS, COST, NAME FROM PRICES "
                       "WHERE ID IN (1, 2, 11, 12, 21, 22) ORDER BY ID"),
                testing::ElementsAre("1 | NULL | NULL | NULL | ''", "2 | 2.0 | 3.0 | 2.0 | ''",
                                     "11 | NULL | 3.0 | 0.0 | ''", "12 | 2.0 | 3.0 | 0.0 | ''",
                                     "21 | 0.0 | 0.0 | NULL | NULL", "22 | 0.0 | 0.0 | 2.0 | 'NC10022'"));
}

TEST_F(EmbeddedLedger, PlansFollowWhatAnotherSessionDefines) {
    const auto other = connect({.folder = folder_.path(), .database = "TEST"});
    const auto* insert = "INSERT BALANCE (BRANCH, CODE, TOTAL) SELECT 2, 'X', 1 SELECT * FROM BALANCE WHERE CODE = 'X' "
                         "DELETE BALANCE WHERE CODE = 'X'";
    other->execute("CREATE PROCEDURE P AS SELECT 1");
    EXPECT_THAT(rowsOf("EXEC P"), testing::ElementsAre("1"));
    EXPECT_THAT(rowsOf(insert), testing::ElementsAre("2 | 'X' | 1.0"));

    other->execute("ALTER PROCEDURE P AS SELECT 2");
    EXPECT_THAT(rowsOf("EXEC P"), testing::ElementsAre("2"));
    other->execute("ALTER TABLE BALANCE ADD SEEN INT NOT NULL DEFAULT 5");
    other->execute("CREATE TRIGGER SEE ON BALANCE FOR INSERT AS UPDATE BALANCE SET TOTAL = 9 WHERE CODE = 'X'");
    EXPECT_THAT(rowsOf(insert), testing::ElementsAre("2 | 'X' | 9.0 | 5"));
    other->execute("ALTER TABLE BALANCE ADD CHECK (CODE <> 'X')");
    EXPECT_THROW(rowsOf(insert), db::Error);
}

/// While the session holds a file's write transaction no other can change its schema, so its plans read the schema's
/// version once; what the session defines meanwhile, in each way, is seen by the next statement, and what another
/// defines once the transaction is over.
TEST_F(EmbeddedLedger, PlansFollowDefinitionsWithinAWriteTransaction) {
    connect({.folder = folder_.path()})->execute("CREATE DATABASE OTHER");
    const auto other = connect({.folder = folder_.path(), .database = "TEST"});
    const auto versionReads = [&](const std::string& batch) {
        int reads = 0;
        const StepCountScope count{
            [&](std::string_view sql, std::int64_t) { reads += contains(sql, "schema_version"); }};
        connection_->execute(batch);
        return reads;
    };
    const std::string read = "SELECT * FROM BALANCE WHERE CODE = 'C10001'";
    connection_->execute("BEGIN TRAN UPDATE BALANCE SET TOTAL = 2 WHERE CODE = 'C10001'");
    rowsOf(read);
    EXPECT_EQ(versionReads(read + " " + read), 0);

    connection_->execute("ALTER TABLE BALANCE ADD SEEN INT NOT NULL DEFAULT 5");
    EXPECT_THAT(rowsOf(read), testing::ElementsAre("1 | 'C10001' | 2.0 | 5"));
    // A constraint rewrites the table's definition in SQLite's schema.
    connection_->execute("ALTER TABLE BALANCE ADD CONSTRAINT SMALL CHECK (SEEN < 10)");
    EXPECT_THROW(connection_->execute("UPDATE BALANCE SET SEEN = 10 WHERE CODE = 'C10001'"), db::Error);
    connection_->execute("ALTER TABLE BALANCE NOCHECK CONSTRAINT SMALL");
    connection_->execute("UPDATE BALANCE SET SEEN = 10 WHERE CODE = 'C10001'");
    EXPECT_THAT(rowsOf(read), testing::ElementsAre("1 | 'C10001' | 2.0 | 10"));
    connection_->execute("CREATE TABLE #KEPT (A INT) INSERT #KEPT VALUES (1)");
    EXPECT_THAT(rowsOf("SELECT * FROM #KEPT"), testing::ElementsAre("1"));
    connection_->execute("ALTER TABLE #KEPT ADD B INT NOT NULL DEFAULT 2");
    EXPECT_THAT(rowsOf("SELECT * FROM #KEPT"), testing::ElementsAre("1 | 2"));
    connection_->execute("CREATE TABLE OTHER.dbo.FAR (A INT)");
    EXPECT_THAT(rowsOf("SELECT COUNT(*) FROM OTHER.dbo.FAR"), testing::ElementsAre("0"));
    EXPECT_THAT(rowsOf(read), testing::ElementsAre("1 | 'C10001' | 2.0 | 10"));
    connection_->execute("COMMIT");

    other->execute("ALTER TABLE BALANCE ADD LATER INT NOT NULL DEFAULT 7");
    connection_->execute("BEGIN TRAN UPDATE BALANCE SET TOTAL = 3 WHERE CODE = 'C10001'");
    EXPECT_THAT(rowsOf(read), testing::ElementsAre("1 | 'C10001' | 3.0 | 10 | 7"));
    connection_->execute("COMMIT");
}

/// A query read forwards steps only as far as its packets go, so that a result of any size holds one; the same query,
/// and writes to other tables, may run while its rows come.
TEST_F(EmbeddedLedger, AStreamedQueryStepsAPacketAtATime) {
    const auto* query = "SELECT ID, CODE, AMOUNT * 2 FROM OWN WHERE KIND = 'A' ORDER BY DAY DESC";
    const auto whole = rowsOf(query);
    ASSERT_EQ(whole.size(), std::size_t{rowCount});

    int steps = 0;
    const auto count = [](void* counter) { return ++*static_cast<int*>(counter) * 0; };
    sqlite3_progress_handler(link_->handle().native(), 1, count, &steps);
    auto rows = connection_->stream(query);
    ASSERT_TRUE(rows);
    const auto first = rows->next(250);
    sqlite3_progress_handler(link_->handle().native(), 0, nullptr, nullptr);
    EXPECT_LT(steps, stepsOf(query) / 4);

    std::vector<std::string> read = test::rowTexts(first);
    EXPECT_EQ(first.columns().size(), 3U);
    connection_->execute("INSERT BALANCE VALUES (2, 'WHILE', 1)");
    EXPECT_THAT(rowsOf(query), testing::ElementsAreArray(whole));
    for (auto packet = rows->next(250); packet.rowCount() > 0; packet = rows->next(250)) {
        EXPECT_LE(packet.rowCount(), 250U);
        std::ranges::copy(test::rowTexts(packet), std::back_inserter(read));
    }
    EXPECT_THAT(read, testing::ElementsAreArray(whole));
    EXPECT_EQ(rows->next(250).rowCount(), 0U);
    EXPECT_THAT(rowsOf("SELECT @@ROWCOUNT"), testing::ElementsAre("4000"));

    // What the interpreter must be present for as the query steps, and more than one query, run whole.
    for (const auto* batch : {"SELECT OBJECT_ID('MOVE')", "SELECT 1 SELECT 2", "SET ROWCOUNT 2",
                              "SELECT * INTO #COPY FROM MOVE", "SELECT * FROM NOWHERE"})
        EXPECT_FALSE(connection_->stream(batch)) << batch;
}

TEST_F(EmbeddedLedger, ATemporaryTableEndsWithItsConnection) {
    connection_->execute("CREATE TABLE #MINE (A INT)");
    for (int round = 0; round < 2; ++round) connect(options_)->execute("SELECT * INTO #COPY FROM #MINE");
    EXPECT_THROW(connection_->execute("SELECT * FROM #COPY"), db::Error);
}

/// A query of the identity just made alone, as a procedure that adds a row answers its number, is answered from what
/// the interpreter holds: the same column, value, failure and count as a query that SQLite steps, and no step.
TEST_F(EmbeddedLedger, TheIdentityJustMadeIsReadWithoutAStatement) {
    const auto described = [&](const std::string& batch) {
        std::vector<std::string> lines;
        try {
            for (const auto& set : connection_->execute("BEGIN TRAN " + batch + " ROLLBACK").sets) {
                lines.push_back(test::columnsText(set.columns()));
                for (const auto& column : set.columns()) lines.push_back(column.nullable ? "NULL" : "NOT NULL");
                std::ranges::copy(test::rowTexts(set), std::back_inserter(lines));
            }
        } catch (const db::Error& error) {
            lines.emplace_back(error.what());
            connection_->execute("IF @@TRANCOUNT > 0 ROLLBACK");
        }
        return lines;
    };
    connection_->execute("CREATE PROCEDURE ADD_MOVE AS INSERT MOVE VALUES (2, 'P', 'A', 0, 1) "
                         "SELECT CAST(SCOPE_IDENTITY() AS INT) NO");
    for (const std::string query :
         {"SELECT SCOPE_IDENTITY()", "SELECT @@IDENTITY AS NO", "SELECT CAST(SCOPE_IDENTITY() AS INT) INCKEYNO",
          "SELECT CONVERT(BIGINT, @@IDENTITY) NO", "SELECT NO = CAST(@@IDENTITY AS SMALLINT)",
          "SELECT CAST(SCOPE_IDENTITY() AS TINYINT)"})
        for (const std::string before : {"", "INSERT MOVE VALUES (2, 'B', 'A', 0, 1) ", "EXEC ADD_MOVE ",
                                         "SET ROWCOUNT 1 INSERT MOVE VALUES (2, 'B', 'A', 0, 1) "}) {
            EXPECT_THAT(
                described(before + query + " SELECT @@ROWCOUNT"),
                testing::ElementsAreArray(described(before + query + " FROM (SELECT 1 AS ONE) AS O SELECT @@ROWCOUNT")))
                << before + query;
        }
    connection_->execute("SET ROWCOUNT 0");
    EXPECT_EQ(stepsOf("SELECT CAST(SCOPE_IDENTITY() AS INT) NO"), 0);
}

/// Within its write transaction a session leaves an identity to SQLite once the statement has numbered a row, and
/// reads the table's mark and highest id no more; another session's deletes are seen once that transaction is over.
TEST_F(EmbeddedLedger, AnIdentityCountsOnWithoutItsMarkWithinAWriteTransaction) {
    const auto other = connect(options_);
    connection_->execute("CREATE PROCEDURE ADD_MOVE @n INT AS INSERT MOVE VALUES (2, 'X' + CAST(@n AS VARCHAR), 'B', "
                         "@n, @n) SELECT CAST(SCOPE_IDENTITY() AS INT)");
    const auto added = [&](int n) {
        int markReads = 0;
        const StepCountScope count{
            [&](std::string_view sql, std::int64_t) { markReads += contains(sql, "$identities"); }};
        const auto row = rowsOf(fmt::format("EXEC ADD_MOVE {}", n)).at(0);
        return fmt::format("{} {}", row, markReads);
    };
    // Outside a transaction each statement reads the mark, as another session may write between two.
    EXPECT_EQ(added(1).substr(0, 4), "4001");
    EXPECT_EQ(added(2), "4002 1");
    connection_->execute("BEGIN TRAN");
    EXPECT_EQ(added(3), "4003 1");
    EXPECT_EQ(added(4), "4004 0");
    connection_->execute("COMMIT");
    other->execute("DELETE MOVE WHERE ID > 3990");
    connection_->execute("BEGIN TRAN");
    EXPECT_EQ(added(5), "4005 1");
    EXPECT_EQ(added(6), "4006 0");
    connection_->execute("COMMIT");
    EXPECT_THAT(rowsOf("SELECT ID, AMOUNT FROM MOVE WHERE ID > 3990"),
                testing::ElementsAre("4005 | 5.0", "4006 | 6.0"));
}

/// A client's date and time given to a procedure is a DATETIME, rounded to its ticks, and then takes the type of the
/// parameter, or fails where that cannot hold it.
TEST_F(EmbeddedLedger, ABoundDateTakesItsParametersType) {
    connection_->execute("CREATE PROCEDURE DATES @at DATETIME, @small SMALLDATETIME, @day DATE, @time TIME(3) AS "
                         "SELECT @at, @small, @day, @time");
    const auto given = [&](DateTime at) {
        const std::vector<db::Parameter> parameters{{"at", at}};
        try {
            return test::rowTexts(connection_->execute("EXEC DATES :at, :at, :at, :at", parameters).sets.at(0)).at(0);
        } catch (const db::Error& error) {
            return fmt::format("error {}", error.first().number);
        }
    };
    for (const auto& [at, answer] : std::vector<std::pair<DateTime, std::string>>{
             {DateTime::of(2026, 12, 31, {10, 0, 29, 1}),
              "2026-12-31 10:00:29 | 2026-12-31 10:00:00 | 2026-12-31 | 10:00:29"},
             {DateTime::of(2026, 12, 31, {10, 0, 29, 2}),
              "2026-12-31 10:00:29.003 | 2026-12-31 10:00:00 | 2026-12-31 | 10:00:29.003"},
             {DateTime::of(2026, 12, 31, {10, 0, 29, 5}),
              "2026-12-31 10:00:29.007 | 2026-12-31 10:00:00 | 2026-12-31 | 10:00:29.007"},
             {DateTime::of(2026, 12, 31, {10, 0, 29, 999}),
              "2026-12-31 10:00:30 | 2026-12-31 10:01:00 | 2026-12-31 | 10:00:30"},
             {DateTime::of(2026, 12, 31, {23, 59, 59, 998}),
              "2026-12-31 23:59:59.997 | 2027-01-01 | 2026-12-31 | 23:59:59.997"},
             {DateTime::of(1800, 1, 1, {}), "error 242"},
             {DateTime::of(1700, 1, 1, {}), "error 242"}})
        EXPECT_EQ(given(at), answer) << answer;
}

/// A condition of IF or WHILE on variables, parameters and literals alone, as triggers and procedures test their
/// arguments, is decided without a statement for SQLite.
TEST_F(EmbeddedLedger, AConditionOnVariablesAloneTakesNoStep) {
    connection_->execute(
        "CREATE PROCEDURE CHOOSE @kind CHAR(1), @amount FLOAT AS "
        "DECLARE @n INT = 0, @code VARCHAR(15) = 'ab' WHILE @n < 3 SET @n = 3 "
        "IF @kind = 'e' AND (@amount > 0 OR @amount IS NULL) AND NOT @code <> 'AB ' RETURN 1 RETURN 0");
    // What the call alone takes, its arguments' conversions.
    connection_->execute("CREATE PROCEDURE CALLED @kind CHAR(1), @amount FLOAT AS RETURN 0");
    EXPECT_EQ(stepsOf("EXEC CHOOSE 'E', 2.5"), stepsOf("EXEC CALLED 'E', 2.5"));
    EXPECT_EQ(stepsOf("DECLARE @code VARCHAR(15) = 'ab', @at DATETIME = NULL, @since DATETIME = NULL "
                      "IF NOT @code <> 'AB ' OR @at < @since PRINT 'same'"),
              0);
    for (const auto& [arguments, answer] : std::vector<std::pair<std::string, std::string>>{
             {"'E', 2.5", "1"}, {"'E', NULL", "1"}, {"'E', 0", "0"}, {"'A', 2.5", "0"}, {"NULL, 2.5", "0"}})
        EXPECT_THAT(rowsOf("DECLARE @r INT EXEC @r = CHOOSE " + arguments + " SELECT @r"), testing::ElementsAre(answer))
            << arguments;
}

/// The most that the process has held in memory since the last reset, in bytes.
std::int64_t peakResident() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

void resetPeakResident() {
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

/// The files of at least that size that the process holds open and no folder lists any more.
std::vector<struct stat> unlinkedFiles(std::int64_t size) {
    std::vector<struct stat> files;
    for (const auto& entry : std::filesystem::directory_iterator{"/proc/self/fd"}) {
        struct stat file{};
        if (::stat(entry.path().c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_nlink == 0 &&
            file.st_size >= size)
            files.push_back(file);
    }
    return files;
}

/// Filled far past what tempdb keeps in memory, which once held it all, the process grows by a fraction of the table;
/// the rest lies in a file that only its owner can open and that ends with the connection.
TEST(EmbeddedTempdb, SpillsToAPrivateFilePastItsBound) {
    constexpr std::int64_t rows = 200'000;
    constexpr std::int64_t filled = rows * 2'000;
    test::TemporaryFolder folder;
    auto connection = connect({.folder = folder.path()});
    // Ten padded rows, multiplied by joins, so that no function runs for each row of the fill.
    connection->execute("CREATE TABLE #DIGIT (N INT, PAD VARCHAR(2000)) "
                        "INSERT #DIGIT (N) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9) "
                        "UPDATE #DIGIT SET PAD = REPLICATE(CHAR(65 + N), 2000)");
    resetPeakResident();
    const auto before = peakResident();
    connection->execute("SELECT A.N + 10 * B.N + 100 * C.N + 1000 * D.N + 10000 * E.N N, A.PAD INTO #T "
                        "FROM #DIGIT A, #DIGIT B, #DIGIT C, #DIGIT D, #DIGIT E, (SELECT 1 X UNION SELECT 2) TWICE");
    EXPECT_LT(peakResident() - before, filled / 3);
    const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
    EXPECT_THAT(answer("SELECT COUNT(*), COUNT(DISTINCT N), SUM(CAST(N AS BIGINT)) FROM #T"),
                testing::ElementsAre(fmt::format("{} | {} | 9999900000", rows, rows / 2)));
    const auto lastPad = fmt::format("'{}'", std::string(2'000, 'J'));
    EXPECT_THAT(answer("SELECT PAD FROM #T WHERE N = 99999"), testing::ElementsAre(lastPad, lastPad));

    const auto spilled = unlinkedFiles(filled / 2);
    ASSERT_EQ(spilled.size(), 1);
    EXPECT_EQ(spilled[0].st_mode & 0777, 0600);
    connection.reset();
    EXPECT_THAT(unlinkedFiles(filled / 2), testing::IsEmpty());
}

} // namespace
} // namespace talvoren::tsql
