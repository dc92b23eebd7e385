/*
 * Runs files of SQL cases against an embedded database and compares what each batch gave, turned
 * into lines of text, with the lines that the file expects. runCases takes a file through one
 * connection in order, so later cases build on what earlier ones left, and outcomeOf turns a
 * batch's results or errors into lines. One test passes a callback that rewrites the database file
 * through SQLite between batches, to hold the older form of identity to the same cases. Another
 * puts both forms into one file.
 */
#include "platform/base/scope.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "support/result_text.hpp"
#include "support/sql_cases.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>
#include <set>

// Runs the files of cases/, whose README.md describes them.

namespace talvoren::tsql {
namespace {

using test::SqlCase;
using Lines = std::vector<std::string>;

const std::filesystem::path caseFolder = "cases";
/// Its files run each batch as a script's.
const std::filesystem::path scriptFolder = "scripts";

Lines describe(const db::Result& result, const SqlCase& sqlCase) {
    Lines lines;
    // Columns and the affected count appear just where a case asks for them, so other cases need
    // not state them. A batch without result sets gives no lines for them.
    for (const auto& set : result.sets) {
        if (!lines.empty()) lines.push_back("next");
        if (sqlCase.expects("columns ")) lines.push_back("columns " + test::columnsText(set.columns()));
        if (set.rowCount() == 0) lines.push_back("no rows");
        for (auto& row : test::rowTexts(set)) lines.push_back(std::move(row));
    }
    if (sqlCase.expects("affected ")) lines.push_back(fmt::format("affected {}", result.affectedRows));
    return lines;
}

bool matches(const db::Diagnostic& failure, const std::string& expected) {
    // The space added at the end lets a bare "error 547" match whatever the message says, since
    // the text left to find is then empty. The space after the number keeps "error 5471" from
    // passing as 547.
    const auto line = expected + ' ';
    for (const auto& start :
         {fmt::format("error {} ", failure.number), fmt::format("error {},{} ", failure.state, failure.number)}) {
        if (!line.starts_with(start)) continue;
        return failure.text.find(trim(line.substr(start.size()))) != std::string::npos;
    }
    return false;
}

bool isExpected(const db::Diagnostic& failure, const Lines& expected) {
    // Outside scripts an error replaces the whole outcome, so it must be the one line expected.
    return expected.size() == 1 && matches(failure, expected.front());
}

/// What the batch gave, then a line for each error; an expected error's line may hold only a piece of the message.
Lines scriptOutcomeOf(const SqlCase& sqlCase, db::Connection& connection) {
    try {
        return describe(connection.execute(sqlCase.batch, {}, db::BatchKind::script), sqlCase);
    } catch (const db::BatchError& error) {
        auto lines = describe(error.result(), sqlCase);
        for (const auto& failure : error.diagnostics()) {
            // Errors follow the result's lines: after two rows, the first error is held against
            // the third expected line. A match adds that expected line itself, so the later
            // comparison of whole lists succeeds though the real message is longer.
            const auto index = lines.size();
            const bool expected = index < sqlCase.expected.size() && matches(failure, sqlCase.expected[index]);
            lines.push_back(expected ? sqlCase.expected[index]
                                     : fmt::format("error {},{} {}", failure.state, failure.number, failure.text));
        }
        return lines;
    }
}

Lines outcomeOf(const SqlCase& sqlCase, db::Connection& connection, bool script) {
    if (script) return scriptOutcomeOf(sqlCase, connection);
    try {
        return describe(connection.execute(sqlCase.batch), sqlCase);
    } catch (const db::Error& error) {
        const auto& failure = error.first();
        if (isExpected(failure, sqlCase.expected)) return sqlCase.expected;
        return {fmt::format("error {},{} {}", failure.state, failure.number, failure.text)};
    }
}

/// Runs the cases of a file of cases/ on the database TEST of a new folder, with `afterBatch` called on that database's
/// file after each.
void runCases(const std::string& name, const std::function<void(const std::filesystem::path&)>& afterBatch = {}) {
    const test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE TEST CREATE DATABASE KAVRIN CREATE DATABASE OTHER");
    const auto connection = connect({.folder = folder.path(), .database = "TEST"});

    const auto file = caseFolder / (name + ".sql");
    // The first part of the name decides: a file under scripts runs as a script, writes/identities
    // does not.
    const bool script = *std::filesystem::path{name}.begin() == scriptFolder;
    for (const auto& sqlCase : test::readSqlCases(file)) {
        const auto outcome = outcomeOf(sqlCase, *connection, script);
        // Called before the comparison, so after a failed case too, and while the connection is
        // still open.
        if (afterBatch) afterBatch(databaseFile(folder.path(), "TEST"));
        if (outcome == sqlCase.expected) continue;
        ADD_FAILURE_AT(file.c_str(), sqlCase.line)
            << trim(sqlCase.batch) << "\n  expected:\n    " << join(sqlCase.expected, "\n    ") << "\n  got:\n    "
            << join(outcome, "\n    ");
    }
}

class SqlCases : public testing::TestWithParam<std::string> {};

TEST_P(SqlCases, Hold) {
    runCases(GetParam());
}

std::vector<std::string> firstColumn(sqlite3* file, const std::string& sql) {
    std::vector<std::string> rows;
    const auto collect = [](void* into, int, char** values, char**) {
        // SQLite passes a null pointer for NULL; the word put in its place can go straight into
        // further SQL.
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0] ? values[0] : "NULL");
        return 0;
    };
    // A failed query is reported but does not stop the caller, whose at(0) then throws if no row
    // came.
    EXPECT_EQ(sqlite3_exec(file, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
    return rows;
}

std::string nameSql(std::string_view name) {
    // A quote inside the name is doubled, so a"b becomes "a""b".
    return '"' + replaceAll(name, "\"", "\"\"") + '"';
}

std::string textSql(std::string_view text) {
    return '\'' + replaceAll(text, "'", "''") + '\'';
}

/// Gives the file's tables the identity that earlier builds made, SQLite's AUTOINCREMENT, counting on from where each
/// table's own count stood, and takes away "$identities", which those builds lacked.
void makeIdentitiesEarlier(const std::filesystem::path& path) {
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    const ScopeExit close{[&] { sqlite3_close(file); }};
    const auto triggers =
        firstColumn(file, "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND name LIKE '$identity/%'");
    // Without such a trigger no table has the newer form, so a call after a batch that made none
    // changes nothing.
    if (triggers.empty()) return;
    // SQLite makes sqlite_sequence along with the first AUTOINCREMENT table and keeps it when that
    // table is dropped; the inserts below need it.
    std::string sql = R"(BEGIN; CREATE TABLE "$made"(x INTEGER PRIMARY KEY AUTOINCREMENT); DROP TABLE "$made"; )";
    std::string schema = "PRAGMA writable_schema = ON; ";
    for (const auto& trigger : triggers) {
        const auto table =
            firstColumn(file, "SELECT tbl_name FROM sqlite_schema WHERE name = " + textSql(trigger)).at(0);
        // The object's number follows the slash in the trigger's name. The larger of the recorded
        // count and the highest rowid is taken: 20 and 25 give 25, while an empty table gives the
        // recorded 20.
        const auto last = firstColumn(file, fmt::format(R"(SELECT max(last, ifnull((SELECT max(rowid) FROM {}), last))
                                                           FROM "$identities" WHERE object = {})",
                                                        nameSql(table), trigger.substr(trigger.find('/') + 1)))
                              .at(0);
        sql += fmt::format("DROP TRIGGER {}; INSERT INTO sqlite_sequence VALUES({}, {}); ", nameSql(trigger),
                           textSql(table), last);
        // The stored definition is edited as text, because SQLite's ALTER TABLE cannot add
        // AUTOINCREMENT.
        schema +=
            fmt::format("UPDATE sqlite_schema SET sql = replace(sql, ' INTEGER PRIMARY KEY', ' INTEGER PRIMARY KEY "
                        "AUTOINCREMENT') WHERE type = 'table' AND name = {}; ",
                        textSql(table));
    }
    // Connections compare this number to learn that their parsed schema is stale, and editing
    // sqlite_schema directly does not raise it.
    const auto version = std::stoi(firstColumn(file, "PRAGMA schema_version").at(0));
    const auto done = fmt::format("PRAGMA schema_version = {}; COMMIT; PRAGMA writable_schema = RESET", version + 10);
    // It is one transaction in one call: sqlite3_exec stops at the first statement that fails, and
    // closing the file then undoes what came before.
    ASSERT_EQ(
        sqlite3_exec(file, (sql + R"(DROP TABLE "$identities"; )" + schema + done).c_str(), nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(file);
}

/// The identities' cases hold as well for the tables of an earlier build's file, whose identity is SQLite's
/// AUTOINCREMENT: after each batch, the tables that it made take that form.
TEST(SqlCasesOfEarlierFiles, IdentitiesCountAsBefore) {
    // Gathered after each batch, as a later one may drop or rename a table. The names checked at
    // the end prove that the conversion took place and the cases did not simply run on tables of
    // the newer form.
    std::set<std::string> earlier;
    runCases("writes/identities", [&](const std::filesystem::path& file) {
        makeIdentitiesEarlier(file);
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
        for (auto& name : firstColumn(handle, "SELECT name FROM sqlite_schema WHERE sql LIKE '%AUTOINCREMENT%'"))
            earlier.insert(std::move(name));
        sqlite3_close(handle);
    });
    EXPECT_THAT(earlier, testing::IsSupersetOf({"T", "S", "Z", "LOG", "H", "RENAMED", "$[s].RENAMED", "NUMBERED", "B",
                                                "B100", "B0", "B2", "BLOG"}));
}

/// In a file of an earlier build a table made now keeps its own count, beside the earlier tables' AUTOINCREMENT, and
/// both count as before within one transaction, rolled back or not.
TEST(EmbeddedFiles, IdentitiesOfBothKindsCountSideBySide) {
    const test::TemporaryFolder folder;
    connect({.folder = folder.path()})->execute("CREATE DATABASE OLD");
    const EmbeddedOptions options{.folder = folder.path(), .database = "OLD"};
    const auto path = databaseFile(folder.path(), "OLD");
    connect(options)->execute(
        "CREATE TABLE EARLIER (ID INT IDENTITY(10, 5), N INT) INSERT EARLIER (N) VALUES (1), (2)");
    // The connection above was a temporary and is gone before the file is rewritten; the next one
    // opens the file in its new form.
    makeIdentitiesEarlier(path);
    const auto connection = connect(options);
    connection->execute("CREATE TABLE LATER (ID INT IDENTITY(10, 5), N INT) INSERT LATER (N) VALUES (1), (2)");
    const auto answer = [&](const char* query) { return test::rowTexts(connection->execute(query).sets.at(0)); };
    const auto rows = "SELECT 'E', ID, N FROM EARLIER UNION ALL SELECT 'L', ID, N FROM LATER ORDER BY 1, 2";

    // Both tables have counted to 15. Deleting that row does not give 15 back, but the rollback
    // gives back the 20 taken inside the transaction, so the next row gets 20 rather than 15 or
    // 25.
    connection->execute("DELETE EARLIER WHERE ID = 15 DELETE LATER WHERE ID = 15 "
                        "BEGIN TRAN INSERT EARLIER (N) VALUES (3) INSERT LATER (N) VALUES (3) "
                        "DELETE EARLIER WHERE N = 3 DELETE LATER WHERE N = 3 ROLLBACK "
                        "INSERT EARLIER (N) VALUES (4) INSERT LATER (N) VALUES (4)");
    EXPECT_THAT(answer(rows), testing::ElementsAre("'E' | 10 | 1", "'E' | 20 | 4", "'L' | 10 | 1", "'L' | 20 | 4"));
    EXPECT_THAT(answer("SELECT IDENT_CURRENT('EARLIER'), IDENT_CURRENT('LATER')"), testing::ElementsAre("20.0 | 20.0"));
    connection->execute("TRUNCATE TABLE EARLIER TRUNCATE TABLE LATER INSERT EARLIER (N) VALUES (5) "
                        "INSERT LATER (N) VALUES (5)");
    EXPECT_THAT(answer(rows), testing::ElementsAre("'E' | 10 | 5", "'L' | 10 | 5"));

    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    const ScopeExit close{[&] { sqlite3_close(file); }};
    // LATER must be missing here and from sqlite_sequence below, which shows that it does not
    // count by AUTOINCREMENT.
    EXPECT_THAT(
        firstColumn(file, "SELECT name FROM sqlite_schema WHERE sql LIKE '%AUTOINCREMENT%' AND name <> '$objects'"),
        testing::ElementsAre("EARLIER"));
    EXPECT_THAT(firstColumn(file, "SELECT name FROM sqlite_sequence WHERE name <> '$objects'"),
                testing::ElementsAre("EARLIER"));
}

// Test names may hold no slash, so writes/identities becomes writes_identities.
INSTANTIATE_TEST_SUITE_P(, SqlCases, testing::ValuesIn(test::sqlCaseFiles(caseFolder)),
                         [](const auto& file) { return replaceAll(file.param, "/", "_"); });

} // namespace
} // namespace talvoren::tsql
