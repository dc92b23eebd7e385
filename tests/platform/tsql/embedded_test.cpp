#include "platform/base/collation.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/storage/error_of.hpp"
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
              "EXEC sp_set_session_context N'B', 1"})
            connection_->execute(batch);
        connection_->execute(fmt::format("BEGIN TRAN DECLARE @n INT = 0 WHILE @n < {} BEGIN SET @n += 1 "
                                         "INSERT MOVE VALUES (1, 'C' + CAST(@n + 10000 AS VARCHAR), 'A', @n, 1) END "
                                         "INSERT BALANCE SELECT BRANCH, CODE, AMOUNT FROM MOVE COMMIT",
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
         })
        EXPECT_LT(stepsOf(batch), rowCount / 4) << batch;
}

TEST_F(EmbeddedLedger, ATriggerOnAllRowsCostsInProportion) {
    EXPECT_LT(stepsOf("UPDATE MOVE SET AMOUNT = AMOUNT + 1"), rowCount * 100);
    EXPECT_THAT(test::rowTexts(connection_->execute("SELECT MIN(TOTAL), MAX(TOTAL) FROM BALANCE").sets.at(0)),
                testing::ElementsAre("3.0 | 3.0"));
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
    const auto calls = [&](const std::string& batch) {
        bool called = false;
        const PlanTraceScope trace{[&](std::string_view sql, std::span<const std::string>) {
            called = called || sql.find("tsql_call") != std::string_view::npos;
        }};
        connection_->execute(batch);
        return called;
    };
    EXPECT_FALSE(calls("UPDATE MOVE SET AMOUNT = dbo.TOTAL_OF(CODE) + dbo.HALF_OF(CODE) WHERE ID <= 10"));
    EXPECT_TRUE(calls("UPDATE MOVE SET AMOUNT = dbo.TWICE(CODE) WHERE ID > 10 AND ID <= 20"));
    EXPECT_TRUE(calls("UPDATE MOVE SET AMOUNT = dbo.EITHER(CODE) WHERE ID > 20 AND ID <= 30"));
    EXPECT_THAT(test::rowTexts(connection_
                                   ->execute("SELECT (ID - 1) / 10, SUM(AMOUNT) FROM MOVE WHERE ID <= 30 "
                                             "GROUP BY (ID - 1) / 10 ORDER BY 1")
                                   .sets.at(0)),
                testing::ElementsAre("0 | 15.0", "1 | 20.0", "2 | 10.0"));
    EXPECT_LT(stepsOf("UPDATE MOVE SET AMOUNT = dbo.TOTAL_OF(CODE) WHERE CODE = 'C10007'"), rowCount / 4);
}

TEST_F(EmbeddedLedger, PlansFollowWhatAnotherSessionDefines) {
    const auto other = connect({.folder = folder_.path(), .database = "TEST"});
    const auto answer = [&](const char* batch) { return test::rowTexts(connection_->execute(batch).sets.at(0)); };
    const auto* insert = "INSERT BALANCE (BRANCH, CODE, TOTAL) SELECT 2, 'X', 1 SELECT * FROM BALANCE WHERE CODE = 'X' "
                         "DELETE BALANCE WHERE CODE = 'X'";
    other->execute("CREATE PROCEDURE P AS SELECT 1");
    EXPECT_THAT(answer("EXEC P"), testing::ElementsAre("1"));
    EXPECT_THAT(answer(insert), testing::ElementsAre("2 | 'X' | 1.0"));

    other->execute("ALTER PROCEDURE P AS SELECT 2");
    EXPECT_THAT(answer("EXEC P"), testing::ElementsAre("2"));
    other->execute("ALTER TABLE BALANCE ADD SEEN INT NOT NULL DEFAULT 5");
    other->execute("CREATE TRIGGER SEE ON BALANCE FOR INSERT AS UPDATE BALANCE SET TOTAL = 9 WHERE CODE = 'X'");
    EXPECT_THAT(answer(insert), testing::ElementsAre("2 | 'X' | 9.0 | 5"));
    other->execute("ALTER TABLE BALANCE ADD CHECK (CODE <> 'X')");
    EXPECT_THROW(answer(insert), db::Error);
}

/// A query read forwards steps only as far as its packets go, so that a result of any size holds one; the same query,
/// and writes to other tables, may run while its rows come.
TEST_F(EmbeddedLedger, AStreamedQueryStepsAPacketAtATime) {
    const auto* query = "SELECT ID, CODE, AMOUNT * 2 FROM OWN WHERE KIND = 'A' ORDER BY DAY DESC";
    const auto whole = test::rowTexts(connection_->execute(query).sets.at(0));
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
    EXPECT_THAT(test::rowTexts(connection_->execute(query).sets.at(0)), testing::ElementsAreArray(whole));
    for (auto packet = rows->next(250); packet.rowCount() > 0; packet = rows->next(250)) {
        EXPECT_LE(packet.rowCount(), 250U);
        std::ranges::copy(test::rowTexts(packet), std::back_inserter(read));
    }
    EXPECT_THAT(read, testing::ElementsAreArray(whole));
    EXPECT_EQ(rows->next(250).rowCount(), 0U);
    EXPECT_THAT(test::rowTexts(connection_->execute("SELECT @@ROWCOUNT").sets.at(0)), testing::ElementsAre("4000"));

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

/// The files of earlier builds kept every millisecond of a DATETIME. Such a value reads as it stands and compares by
/// its instant; what is written anew keeps three hundredths of a second.
TEST(EmbeddedDates, AnEarlierFilesDateTimesReadAsTheyStand) {
    test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    const EmbeddedOptions options{.folder = folder.path(), .database = "TEST"};
    connect(options)->execute(
        "CREATE TABLE D (N INT, AT DATETIME) INSERT D VALUES (1, '2026-12-31 23:59:59.997'), (2, '2027-01-01')");
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "TEST.db").c_str(), &file), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(file, "UPDATE D SET AT = AT + 2 WHERE N = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);

    auto connection = connect(options);
    const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
    EXPECT_THAT(answer("SELECT N, AT FROM D WHERE AT < '2027-01-01'"),
                testing::ElementsAre("1 | 2026-12-31 23:59:59.999"));
    EXPECT_THAT(answer("SELECT COUNT(*) FROM D WHERE AT <= '2026-12-31 23:59:59.999'"), testing::ElementsAre("2"));
    EXPECT_THAT(answer("SELECT N FROM D WHERE AT = '2026-12-31 23:59:59.997'"), testing::IsEmpty());
    connection->execute("UPDATE D SET AT = DATEADD(ms, 0, AT)");
    EXPECT_THAT(answer("SELECT N, AT FROM D ORDER BY N"), testing::ElementsAre("1 | 2027-01-01", "2 | 2027-01-01"));

    // A client's date and time is a DATETIME too, so the moment that it wrote finds its row.
    const std::vector<db::Parameter> at{{"at", DateTime::of(2026, 12, 31, {10, 0, 0, 1})}};
    connection->execute("INSERT D VALUES (3, :at)", at);
    EXPECT_THAT(test::rowTexts(connection->execute("SELECT N, AT FROM D WHERE AT = :at", at).sets.at(0)),
                testing::ElementsAre("3 | 2026-12-31 10:00:00"));
}

/// Runs SQL on a file as any SQLite program would, and gives the first column of each row as text.
std::vector<std::string> onFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
    std::vector<std::string> rows;
    const auto collect = [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0] ? values[0] : "NULL");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    sqlite3_close(handle);
    return rows;
}

/// A file of an earlier build declared decimal columns REAL, and then NUMERIC, and holds doubles in them. Those keep
/// their doubles and are read, compared, updated and added up as before, while a column added to the table keeps
/// every digit, as a plain integer that an earlier build reads as its nearest double.
TEST(EmbeddedDecimals, ColumnsOfAnEarlierFileKeepTheirDoubles) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "TEST.db";
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    const EmbeddedOptions options{.folder = folder.path(), .database = "TEST"};
    connect(options)->execute("CREATE TABLE T (N NUMERIC(18,0), A DECIMAL(18,2), B DECIMAL(38,10))");
    const auto table = onFile(file, "SELECT name FROM sqlite_schema WHERE type = 'table' AND sql LIKE '%\"B\"%'");
    ASSERT_EQ(table.size(), 1);
    const auto version = std::stoi(onFile(file, "PRAGMA schema_version").at(0));
    onFile(file, fmt::format("PRAGMA writable_schema = ON; "
                             "UPDATE sqlite_schema SET sql = replace(replace(replace(sql, ' NUMERIC', ' REAL'), "
                             "'\"A\" TEXT COLLATE tsql_decimal', '\"A\" REAL'), "
                             "'\"B\" TEXT COLLATE tsql_decimal', '\"B\" NUMERIC') WHERE name = '{0}'; "
                             "PRAGMA schema_version = {1}; "
                             "INSERT INTO \"{0}\" (N, A, B) VALUES (7, 2.5, 1234.5678), (8, 0.1, 0.1 + 0.2)",
                             table[0], version + 1));

    const auto connection = connect(options);
    connection->execute("ALTER TABLE T ADD M NUMERIC(18,0) "
                        "INSERT T VALUES ('123456789012345678', 1234.565, 1, '123456789012345678'), (2, 0.1, 2.5, 2) "
                        "UPDATE T SET A = A + 0.2 WHERE N = 2 "
                        "UPDATE T SET B = B * 2 WHERE B < 1 AND N = 8");
    const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
    // The doubles stand for their 15 significant digits, as they did.
    EXPECT_THAT(answer("SELECT CAST(N AS VARCHAR(30)), A, CAST(B AS VARCHAR(30)), CAST(M AS VARCHAR(30)) FROM T "
                       "ORDER BY B"),
                testing::ElementsAre("'8' | 0.1 | '0.6000000000' | NULL",
                                     "'123456789012346000' | 1234.57 | '1.0000000000' | '123456789012345678'",
                                     "'2' | 0.3 | '2.5000000000' | '2'", "'7' | 2.5 | '1234.5678000000' | NULL"));
    EXPECT_THAT(answer("SELECT CAST(SUM(N) AS VARCHAR(30)), SUM(A), CAST(SUM(B) AS VARCHAR(30)), "
                       "CAST(SUM(M) AS VARCHAR(30)), COUNT(CASE WHEN B IN (0.6, 1234.5678) THEN 1 END) FROM T"),
                testing::ElementsAre("'123456789012346017' | 1237.47 | '1238.6678000000' | '123456789012345680' | 2"));

    EXPECT_THAT(onFile(file, fmt::format("SELECT COUNT(*) FROM sqlite_schema WHERE name = '{}' AND sql LIKE "
                                         "'%\"N\" REAL%\"A\" REAL%\"B\" NUMERIC%\"M\" NUMERIC%'",
                                         table[0])),
                testing::ElementsAre("1"));
    EXPECT_THAT(onFile(file, fmt::format("SELECT typeof(N) || ' ' || typeof(A) || ' ' || typeof(B) || ' ' || "
                                         "typeof(M) || ' ' || CAST(M AS REAL) FROM \"{}\" WHERE M IS NOT NULL",
                                         table[0])),
                testing::ElementsAre("real real integer integer 1.23456789012346e+17", "real real real integer 2.0"));
}

/// A decimal of more digits than a double holds is kept as its text in a table made now, and a short one as the text
/// that stands for it; a client reads both as before.
TEST(EmbeddedDecimals, LongDecimalsAreTheirTextInTheFile) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "TEST.db";
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    const auto connection = connect({.folder = folder.path(), .database = "TEST"});
    connection->execute("CREATE TABLE T (D DECIMAL(38,10), A DECIMAL(15,2)) "
                        "INSERT T VALUES (12345678901234567890.1234567890, 1.5), (0.1 + 0.2, 2)");
    const auto result = connection->execute("SELECT D, A FROM T ORDER BY D");
    const auto& set = result.sets.at(0);
    ASSERT_EQ(set.rowCount(), 2);
    EXPECT_EQ(std::get<double>(set.row(0)[0]), 0.3);
    EXPECT_EQ(set.exactDecimal(1, 0), "12345678901234567890.1234567890");
    const auto table = onFile(file, "SELECT name FROM sqlite_schema WHERE type = 'table' AND sql LIKE "
                                    "'%\"D\" TEXT COLLATE tsql_decimal%\"A\" NUMERIC%'");
    ASSERT_EQ(table.size(), 1);
    EXPECT_THAT(onFile(file, fmt::format("SELECT typeof(D) || ' ' || D FROM \"{}\" ORDER BY rowid", table[0])),
                testing::ElementsAre("text 12345678901234567890.1234567890", "text 0.3"));
}

/// Earlier files kept a TIME or DATETIME2 in milliseconds, with nothing in the catalogue beside the column's type. Such
/// a column reads, compares and takes new values to the millisecond as it did, while a table made now keeps every
/// tick of 100 ns.
TEST(EmbeddedDates, AnEarlierFilesTimesKeepTheirMilliseconds) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "TEST.db";
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    const EmbeddedOptions options{.folder = folder.path(), .database = "TEST"};
    connect(options)->execute("CREATE TABLE OLD (N INT PRIMARY KEY, AT DATETIME2, T TIME(3)) "
                              "INSERT OLD VALUES (1, NULL, NULL), (2, NULL, NULL)");
    const auto stored = [](int year, int month, int day, TimeOfDay time) {
        return DateTime::of(year, month, day, time).milliseconds();
    };
    onFile(file, fmt::format(R"(UPDATE "$columns" SET type = type & ~65280 WHERE name IN ('AT', 'T');
                                UPDATE OLD SET AT = {}, T = {} WHERE N = 1; UPDATE OLD SET AT = {}, T = {} WHERE N = 2)",
                             stored(2024, 1, 31, {13, 5, 9, 123}), stored(1899, 12, 30, {10, 30, 15, 125}),
                             stored(2024, 2, 1, {}), stored(1899, 12, 30, {8, 0, 0, 0})));

    const auto connection = connect(options);
    const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
    EXPECT_THAT(answer("SELECT N, AT, CAST(AT AS VARCHAR(30)), CAST(T AS VARCHAR) FROM OLD ORDER BY AT"),
                testing::ElementsAre("1 | 2024-01-31 13:05:09.123 | '2024-01-31 13:05:09.1230000' | '10:30:15.125'",
                                     "2 | 2024-02-01 | '2024-02-01 00:00:00.0000000' | '08:00:00.000'"));
    EXPECT_THAT(answer("SELECT N FROM OLD WHERE AT = '2024-01-31 13:05:09.123' AND T = '10:30:15.125'"),
                testing::ElementsAre("1"));
    EXPECT_THAT(
        answer("SELECT N FROM OLD WHERE AT > CAST('2024-01-31 13:05:09.1229999' AS DATETIME2) AND "
               "AT < CAST('2024-01-31 13:05:09.1230001' AS DATETIME2) AND T < CAST('10:30:15.1250001' AS TIME)"),
        testing::ElementsAre("1"));
    connection->execute("UPDATE OLD SET AT = DATEADD(ms, 2, AT), T = '10:30:15.1256' WHERE N = 1 "
                        "CREATE TABLE NEW (AT DATETIME2, T TIME) "
                        "INSERT NEW SELECT AT, T FROM OLD WHERE N = 1 "
                        "INSERT NEW VALUES ('2024-01-31 13:05:09.1234567', '10:30:15.1234567')");
    EXPECT_THAT(onFile(file, "SELECT AT || ' ' || T FROM OLD WHERE N = 1"),
                testing::ElementsAre(fmt::format("{} {}", stored(2024, 1, 31, {13, 5, 9, 125}),
                                                 stored(1899, 12, 30, {10, 30, 15, 126}))));
    EXPECT_THAT(answer("SELECT CAST(AT AS VARCHAR(30)), CAST(T AS VARCHAR) FROM NEW ORDER BY AT"),
                testing::ElementsAre("'2024-01-31 13:05:09.1234567' | '10:30:15.1234567'",
                                     "'2024-01-31 13:05:09.1250000' | '10:30:15.1260000'"));
    EXPECT_THAT(answer("SELECT COUNT(*) FROM NEW JOIN OLD ON OLD.AT = NEW.AT AND OLD.T = NEW.T"),
                testing::ElementsAre("1"));
    // SELECT INTO makes a column of ticks, and ALTER COLUMN writes the column anew in them.
    connection->execute("SELECT N, AT INTO COPY FROM OLD ALTER TABLE OLD ALTER COLUMN T TIME(3)");
    EXPECT_THAT(onFile(file, "SELECT AT FROM COPY WHERE N = 1"),
                testing::ElementsAre(std::to_string(stored(2024, 1, 31, {13, 5, 9, 125}) * 10'000)));
    EXPECT_THAT(onFile(file, "SELECT T FROM OLD WHERE N = 1"),
                testing::ElementsAre(std::to_string(stored(1899, 12, 30, {10, 30, 15, 126}) * 10'000)));
    EXPECT_THAT(answer("SELECT CAST(T AS VARCHAR) FROM OLD ORDER BY N"),
                testing::ElementsAre("'10:30:15.126'", "'08:00:00.000'"));
}

TEST(EmbeddedDecimals, ClientsReadEveryDigitBesideTheDouble) {
    const test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    const auto connection = connect({.folder = folder.path(), .database = "TEST"});
    const auto result = connection->execute("DECLARE @d DECIMAL(38,10) = 12345678901234567890.1234567890 "
                                            "SELECT @d, CAST(1.5 AS DECIMAL(9,2)), CAST(@d AS NUMERIC(38,2)) * 0 + "
                                            "123456789012345678, CAST(NULL AS DECIMAL(38,10)), 'x' "
                                            "UNION ALL SELECT -@d, 2.25, 1, 3, 'y'");
    const auto& set = result.sets.at(0);
    ASSERT_EQ(set.rowCount(), 2);
    EXPECT_EQ(std::get<double>(set.row(0)[0]), 12345678901234567890.1234567890);
    EXPECT_EQ(set.exactDecimal(0, 0), "12345678901234567890.1234567890");
    EXPECT_EQ(set.exactDecimal(1, 0), "-12345678901234567890.1234567890");
    // A whole number beyond a double shows the decimals of its type.
    EXPECT_EQ(std::get<double>(set.row(0)[2]), 123456789012345678.0);
    EXPECT_EQ(set.exactDecimal(0, 2), "123456789012345678.00");
    for (const auto& [row, column] : {std::pair{0, 1}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {2, 0}, {0, 5}})
        EXPECT_EQ(set.exactDecimal(row, column), std::nullopt) << row << ' ' << column;
}

/// The order of an earlier build, in which i, I, ı and İ were one letter.
int earlierOrder(void*, int sizeA, const void* a, int sizeB, const void* b) {
    const auto folded = [](const void* text, int size) {
        auto letters = std::string{static_cast<const char*>(text), static_cast<std::size_t>(size)};
        for (const auto* i : {"i", "ı", "İ"}) letters = replaceAll(letters, i, "I");
        return letters;
    };
    return collate(folded(a, sizeA), folded(b, sizeB));
}

/// Sorts the indexes of a file as an earlier build did, and marks the file as its.
void makeEarlier(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &opened), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> sqlite{opened, sqlite3_close};
    sqlite3_create_collation(opened, "tsql", SQLITE_UTF8, nullptr, earlierOrder);
    ASSERT_EQ(sqlite3_exec(opened, "REINDEX tsql; PRAGMA user_version = 0", nullptr, nullptr, nullptr), SQLITE_OK);
}

int userVersion(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> sqlite{opened, sqlite3_close};
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(opened, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

/// The names of one letter before begin with two letters now; their indexes must be rebuilt before anything reads
/// them, and keep every row.
TEST(EmbeddedFiles, RebuildIndexesOfAnEarlierBuildOnce) {
    test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE OLD");
    const EmbeddedOptions options{.folder = folder.path(), .database = "OLD"};
    const auto file = databaseFile(folder.path(), "OLD");
    EXPECT_EQ(userVersion(file), indexLayout);
    connect(options)->execute(
        "CREATE TABLE K (KOD VARCHAR(10) PRIMARY KEY, AD NVARCHAR(10) NOT NULL) CREATE INDEX BY_AD ON K (AD) "
        "DECLARE @n INT = 0 WHILE @n < 400 BEGIN "
        "INSERT K VALUES ('K' + CAST(@n AS VARCHAR), SUBSTRING(N'iIıİ', @n % 4 + 1, 1) + CAST(@n AS VARCHAR)) "
        "SET @n += 1 END INSERT K VALUES ('KIR', N'KIR')");
    makeEarlier(file);
    ASSERT_THAT(checkDatabase(folder.path(), "OLD"), testing::Not(testing::IsEmpty()));

    const auto connection = connect(options);
    const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
    EXPECT_THAT(answer("SELECT COUNT(*), COUNT(DISTINCT KOD) FROM K"), testing::ElementsAre("401 | 401"));
    EXPECT_THAT(answer("SELECT COUNT(*) FROM K WHERE AD LIKE N'i%'"), testing::ElementsAre("200"));
    EXPECT_THAT(answer("SELECT KOD FROM K WHERE AD = N'I6' OR AD = N'i8' ORDER BY AD"),
                testing::ElementsAre("'K6'", "'K8'"));
    EXPECT_THAT(checkDatabase(folder.path(), "OLD"), testing::IsEmpty());
    EXPECT_EQ(userVersion(file), indexLayout);
    // Keys that were one before are two now; none that were two have become one.
    connection->execute("INSERT K VALUES ('kir', N'kir')");
    EXPECT_EQ(errorOf([&] { connection->execute("INSERT K VALUES ('kır', N'kır')"); }), 2627);
}

/// The bytes of a file, once SQLite has moved what its log holds into it.
std::string contentsOf(const std::filesystem::path& file) {
    onFile(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

/// A file of an earlier build has every object in dbo, under the names that the library's SQL and other programs read.
/// It is read as it stands, with nothing written, and a schema made in it later leaves those names as they are.
TEST(EmbeddedFiles, ObjectsOfAnEarlierFileStayInDboUnderTheirNames) {
    const test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE OLD");
    const EmbeddedOptions options{.folder = folder.path(), .database = "OLD"};
    const auto file = databaseFile(folder.path(), "OLD");
    connect(options)->execute("CREATE TABLE T (A INT IDENTITY CONSTRAINT T_KEY PRIMARY KEY, B INT) "
                              "INSERT T (B) VALUES (1)");
    const auto names = [&] {
        return onFile(
            file, "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE '$%' AND name NOT LIKE 'sqlite%' "
                  "UNION ALL SELECT type || ' ' || name FROM \"$objects\" ORDER BY 1");
    };
    ASSERT_THAT(names(), testing::ElementsAre("PK T_KEY", "U T", "table T"));
    const auto before = contentsOf(file);
    {
        const auto connection = connect(options);
        const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
        EXPECT_THAT(answer("SELECT s.name, o.name, OBJECT_SCHEMA_NAME(o.object_id) FROM sys.objects o "
                           "JOIN sys.schemas s ON s.schema_id = o.schema_id ORDER BY o.name"),
                    testing::ElementsAre("'dbo' | 'T' | 'dbo'", "'dbo' | 'T_KEY' | 'dbo'"));
        EXPECT_THAT(answer("SELECT TABLE_SCHEMA FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'T'"),
                    testing::ElementsAre("'dbo'"));
        EXPECT_THAT(answer("SELECT T.B, D.B, O.B FROM T JOIN dbo.T D ON D.A = T.A JOIN OLD.dbo.T O ON O.A = T.A"),
                    testing::ElementsAre("1 | 1 | 1"));
    }
    EXPECT_EQ(contentsOf(file), before);

    const auto connection = connect(options);
    connection->execute("CREATE SCHEMA s");
    connection->execute("CREATE TABLE s.T (A INT IDENTITY CONSTRAINT T_KEY PRIMARY KEY, B INT) "
                        "INSERT s.T (B) VALUES (2) INSERT T (B) VALUES (3)");
    EXPECT_THAT(test::rowTexts(connection->execute("SELECT B FROM T ORDER BY B").sets.at(0)),
                testing::ElementsAre("1", "3"));
    EXPECT_THAT(onFile(file, "SELECT B FROM T ORDER BY B"), testing::ElementsAre("1", "3"));
    EXPECT_THAT(onFile(file, "SELECT B FROM \"$[s].T\""), testing::ElementsAre("2"));
}

} // namespace
} // namespace talvoren::tsql
