// Files that earlier builds of the engine wrote: what they hold is read as it stands, and what is written anew takes
// the present form.

#include "platform/base/collation.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/storage/error_of.hpp"
#include "support/result_text.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

namespace talvoren::tsql {
namespace {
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

/// A file of an earlier build declared decimal columns REAL, and then NUMERIC, and holds doubles in them; its catalogue
/// has no mark of units. Those keep their doubles and are read, compared, updated and added up as before, while a
/// column added to the table keeps every digit, as a plain integer that an earlier build reads as its nearest double.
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
                             "'\"A\" INTEGER', '\"A\" REAL'), "
                             "'\"B\" TEXT COLLATE tsql_decimal', '\"B\" NUMERIC') WHERE name = '{0}'; "
                             "PRAGMA schema_version = {1}; "
                             "UPDATE \"$columns\" SET type = type & ~32768 WHERE name = 'A'; "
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
/// that stands for it; one of 16 to 18 digits with a fraction as its whole units. A client reads them as before.
TEST(EmbeddedDecimals, LongDecimalsAreTheirTextInTheFile) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "TEST.db";
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    const auto connection = connect({.folder = folder.path(), .database = "TEST"});
    connection->execute("CREATE TABLE T (D DECIMAL(38,10), A DECIMAL(15,2), U DECIMAL(18,2)) "
                        "INSERT T VALUES (12345678901234567890.1234567890, 1.5, 1234567890123456.78), "
                        "(0.1 + 0.2, 2, -0.005)");
    const auto result = connection->execute("SELECT D, A, U FROM T ORDER BY D");
    const auto& set = result.sets.at(0);
    ASSERT_EQ(set.rowCount(), 2);
    EXPECT_EQ(std::get<double>(set.row(0)[0]), 0.3);
    EXPECT_EQ(set.exactDecimal(1, 0), "12345678901234567890.1234567890");
    EXPECT_EQ(std::get<double>(set.row(0)[2]), -0.01);
    EXPECT_EQ(std::get<double>(set.row(1)[2]), 1234567890123456.78);
    EXPECT_EQ(set.exactDecimal(1, 2), "1234567890123456.78");
    const auto table = onFile(file, "SELECT name FROM sqlite_schema WHERE type = 'table' AND sql LIKE "
                                    "'%\"D\" TEXT COLLATE tsql_decimal%\"A\" NUMERIC%\"U\" INTEGER%'");
    ASSERT_EQ(table.size(), 1);
    EXPECT_THAT(
        onFile(file, fmt::format("SELECT typeof(D) || ' ' || D || ' ' || typeof(U) || ' ' || U FROM \"{}\" "
                                 "ORDER BY rowid",
                                 table[0])),
        testing::ElementsAre("text 12345678901234567890.1234567890 integer 123456789012345678", "text 0.3 integer -1"));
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

/// A file of layout 1 had no index of its foreign keys by the table that they reference, which the plan of each first
/// write of a table looks them up by; the first connection that finds the file free makes it, and the cascades go on
/// as before.
TEST(EmbeddedFiles, IndexTheKeysOfAnEarlierFileByTheTableThatTheyReference) {
    const test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE OLD");
    const EmbeddedOptions options{.folder = folder.path(), .database = "OLD"};
    const auto file = databaseFile(folder.path(), "OLD");
    const auto index = [&] {
        return onFile(file, R"(SELECT name FROM sqlite_schema WHERE name = '$keys/referenced')");
    };
    EXPECT_THAT(index(), testing::ElementsAre("$keys/referenced"));
    connect(options)->execute("CREATE TABLE P (ID INT PRIMARY KEY) CREATE TABLE C (ID INT, P INT REFERENCES P "
                              "ON UPDATE CASCADE) INSERT P VALUES (1), (2) INSERT C VALUES (10, 1), (20, 2)");
    {
        // Nor does a session wait for the file while another writes it: it reads the keys without their index.
        const auto writer = connect(options);
        onFile(file, R"(DROP INDEX "$keys/referenced"; PRAGMA user_version = 1)");
        writer->execute("BEGIN TRANSACTION INSERT P VALUES (9)");
        EXPECT_THAT(test::rowTexts(connect(options)->execute("SELECT COUNT(*) FROM C").sets.at(0)),
                    testing::ElementsAre("2"));
        EXPECT_THAT(index(), testing::IsEmpty());
        writer->execute("ROLLBACK");
    }

    const auto connection = connect(options);
    connection->execute("UPDATE P SET ID = 3 WHERE ID = 1");
    EXPECT_THAT(test::rowTexts(connection->execute("SELECT ID, P FROM C ORDER BY ID").sets.at(0)),
                testing::ElementsAre("10 | 3", "20 | 2"));
    EXPECT_THAT(index(), testing::ElementsAre("$keys/referenced"));
    EXPECT_EQ(userVersion(file), indexLayout);
    EXPECT_THAT(checkDatabase(folder.path(), "OLD"), testing::IsEmpty());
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
