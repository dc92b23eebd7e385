/*
 * Runs one list of behaviour checks against two kinds of connection: the embedded engine, and a
 * PostgreSQL server reached through ODBC. A Provider carries the way to connect and the type names
 * that differ, and runInterfaceCases passes it to each case with a fresh connection and an emptied
 * table t. The database itself is shared, so a table or view that one case creates is still there
 * for the next and its name must not be used twice. Cases that compare two sessions open the
 * second one through the Provider.
 */
#include "platform/db/postgres_server.hpp"
#include "platform/tsql/embedded.hpp"
#include "support/result_text.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

// What every provider must do, in SQL common to SQL Server and PostgreSQL.

namespace talvoren::db {
namespace {

using namespace std::literals;
using test::rowTexts;
using testing::ElementsAre;
using testing::IsEmpty;

struct Provider {
    // Each call has to give a separate session on the same database, because cases compare what
    // two of them see.
    std::function<std::unique_ptr<Connection>()> connect;
    /// The types that the two dialects name differently.
    std::string moment;
    std::string longText;
    std::string longBinary;
};

// Reads the first result set only. A batch that returned no set makes at(0) throw, so it cannot
// pass for an empty result.
std::vector<std::string> rows(Connection& connection, std::string_view query,
                              const std::vector<Parameter>& parameters = {}) {
    return rowTexts(connection.execute(query, parameters).sets.at(0));
}

// Gives the state of the first diagnostic and checks on the way that the message shows the same
// state. Other exception types pass through and fail the case in runInterfaceCases.
std::string stateOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("(KavrinMS-{},", error.first().state)));
        return error.first().state;
    }
    return "no error";
}

void describesColumnsWithoutRows(Connection& connection, const Provider& provider) {
    connection.execute(fmt::format("CREATE TABLE kinds (a SMALLINT NOT NULL, b BIGINT, c FLOAT, d DECIMAL(12,3), e {})",
                                   provider.moment));
    connection.execute("CREATE VIEW names AS SELECT name AS title FROM t");
    // The condition is appended, so the query must not have a WHERE of its own. No row comes back,
    // so the types must come from the description of the columns and not from values.
    const auto columnsOf = [&](const std::string& query) {
        return test::columnsText(connection.execute(query + " WHERE 1=2").sets.at(0).columns());
    };
    EXPECT_EQ(columnsOf("SELECT * FROM kinds"), "a smallInt, b bigInt, c floating, d decimal(12,3), e dateTime");
    EXPECT_EQ(columnsOf("SELECT * FROM names"), "title text(10)");
    // Both tables of a join keep their columns, even where the names repeat.
    EXPECT_EQ(columnsOf("SELECT * FROM t x, t y"), "id integer, name text(10), id integer, name text(10)");
    EXPECT_EQ(columnsOf("SELECT id + 1 AS n, CAST(id AS VARCHAR(7)) AS s FROM t"), "n integer, s text(7)");
}

void carriesEveryKindOfValueBothWays(Connection& connection, const Provider& provider) {
    connection.execute(fmt::format("CREATE TABLE v (k INT, i BIGINT, f FLOAT, d DECIMAL(12,3), m {}, s {}, b {})",
                                   provider.moment, provider.longText, provider.longBinary));
    // The phrase takes 12 bytes in UTF-8 and is added whole, so the text ends at 40,008 bytes with
    // no character cut.
    std::string longText;
    while (longText.size() < 40'000) longText += "Çığ 😀'";
    // The first BIGINT is -(2^53 + 1), which a double cannot hold, so a detour through floating
    // point would change it. The third row has empty text and empty bytes, which must not come
    // back as the NULLs of the second.
    const std::vector<std::vector<Value>> samples = {
        {1L, -9007199254740993L, 0.1, 1234.5, DateTime::of(2024, 2, 29, {13, 5, 9, 250}), "İŞğı"s, Bytes{0, 1, 255}},
        {2L, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}},
        {3L, 0L, -1e300, -0.001, DateTime::of(1900, 1, 1), ""s, Bytes{}},
        {4L, 7L, 2.0, 0.0, DateTime::of(2079, 6, 6), longText, Bytes(10'000, 0xA5)}};
    for (const auto& sample : samples) {
        std::vector<Parameter> parameters;
        // The size is read before the new parameter is added, so it is the index of the matching
        // value: "k" takes sample[0], "i" takes sample[1].
        for (const auto* name : {"k", "i", "f", "d", "m", "s", "b"})
            parameters.push_back({name, sample[parameters.size()]});
        const std::string binary = isNull(sample.back()) ? "NULL" : ":b"; // Servers type a NULL parameter as text.
        connection.execute("INSERT INTO v VALUES (:k, :i, :f, :d, :m, :s, " + binary + ")", parameters);
        // Only :k is used here, so the span is cut to the first parameter.
        const auto result = connection.execute("SELECT * FROM v WHERE k = :k", std::span{parameters}.first(1));
        EXPECT_TRUE(std::ranges::equal(result.sets.at(0).row(0), sample)) << rowTexts(result.sets[0])[0].substr(0, 200);
    }
}

void findsParametersOnlyOutsideLiteralsAndComments(Connection& connection, const Provider&) {
    const std::vector<Parameter> parameters{{"Id", 1L}, {"Id2", 2L}, {"name", "x'); --"s}};
    // :ID finds "Id" whatever the case, and :id2 must not be read as :id followed by a 2. The
    // apostrophe in the block comment must not open a literal, or the parameters after it would be
    // missed.
    connection.execute("INSERT INTO t VALUES (:ID, ':id ğ'), /* :none ' */ (:id2, :name) -- :none", parameters);
    // The third value holds a quote and a comment mark, yet arrives as plain data; rowTexts
    // doubles its quote.
    EXPECT_THAT(rows(connection, "SELECT name FROM t WHERE id = :id OR id > :id ORDER BY id", parameters),
                ElementsAre("':id ğ'", "'x''); --'"));
    EXPECT_THROW(connection.execute("DELETE FROM t WHERE id = :missing", parameters), Error);
}

void countsAffectedRowsAndReturnsEveryResult(Connection& connection, const Provider&) {
    EXPECT_EQ(connection.execute("INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c')").affectedRows, 3);
    EXPECT_EQ(connection.execute("DELETE FROM t WHERE id = 9").affectedRows, 0);
    const auto result = connection.execute(
        "DELETE FROM t WHERE id = 1; SELECT MIN(id) FROM t; UPDATE t SET name = 'z'; SELECT name FROM t WHERE id = 1");
    // The DELETE touches one row and the UPDATE two. The result is 2 and not 3, so the count is
    // that of the last changing statement, and the SELECT after it does not reset it.
    EXPECT_EQ(result.affectedRows, 2);
    ASSERT_EQ(result.sets.size(), 2U);
    EXPECT_THAT(rowTexts(result.sets[0]), ElementsAre("2"));
    EXPECT_THAT(rowTexts(result.sets[1]), IsEmpty());
}

void detachesResults(Connection& connection, const Provider& provider) {
    connection.execute("INSERT INTO t VALUES (1, 'a')");
    // The temporary connection is gone at the end of this statement, so the result must own its
    // rows.
    const auto result = provider.connect()->execute("SELECT * FROM t");
    connection.execute("DELETE FROM t");
    // The temporary thread is joined at the end of the statement, so the check is over before the
    // result goes away.
    std::jthread{[&] { EXPECT_THAT(rowTexts(result.sets.at(0)), ElementsAre("1 | 'a'")); }};
}

void showsOthersOnlyWhatIsCommitted(Connection& connection, const Provider& provider) {
    const auto other = provider.connect();
    connection.begin();
    connection.execute("INSERT INTO t VALUES (1, 'a')");
    EXPECT_THAT(rows(connection, "SELECT id FROM t"), ElementsAre("1"));
    // This read must return while the insert is still open. If it waited, the commit below, on the
    // same thread, would never be reached.
    EXPECT_THAT(rows(*other, "SELECT id FROM t"), IsEmpty());
    connection.commit();

    connection.begin();
    connection.execute("DELETE FROM t");
    connection.rollback();
    // With no transaction open, the insert is committed by itself and the other session sees it at
    // once.
    connection.execute("INSERT INTO t VALUES (2, 'b')");
    EXPECT_THAT(rows(*other, "SELECT id FROM t ORDER BY id"), ElementsAre("1", "2"));
}

void refusesUnbalancedTransactions(Connection& connection, const Provider&) {
    EXPECT_THROW(connection.commit(), Error);
    EXPECT_THROW(connection.rollback(), Error);
    connection.begin();
    // The refused second begin must leave the first transaction open, as the next line checks.
    EXPECT_THROW(connection.begin(), Error);
    EXPECT_TRUE(connection.inTransaction());
    connection.commit();
    EXPECT_FALSE(connection.inTransaction());
}

void rollsBackWhenDestroyed(Connection& connection, const Provider& provider) {
    auto other = provider.connect();
    other->begin();
    other->execute("INSERT INTO t VALUES (1, 'lost')");
    other.reset();
    // The key is the same as in the lost row, so a surviving row would make this insert fail.
    connection.execute("INSERT INTO t VALUES (1, 'kept')");
    EXPECT_THAT(rows(connection, "SELECT name FROM t"), ElementsAre("'kept'"));
}

void undoesAFailedStatementAndKeepsTheTransaction(Connection& connection, const Provider&) {
    const auto failure = [&](const char* batch) { return stateOf([&] { connection.execute(batch); }); };
    connection.begin();
    connection.execute("INSERT INTO t VALUES (1, 'a')");
    // Row 2 is valid and row 1 repeats a key. The whole statement is undone, which is why 2 is
    // missing at the end.
    EXPECT_THAT(failure("INSERT INTO t VALUES (2, 'b'), (1, 'c')"), testing::StartsWith("23"));
    EXPECT_THAT(failure("SELECT * FROM missing"), testing::StartsWith("42"));
    // The text has 11 characters for a VARCHAR(10).
    EXPECT_EQ(failure("UPDATE t SET name = 'eleven long'"), "22001");
    EXPECT_EQ(failure("SELECT 1 / (id - 1) FROM t"), "22012");
    // The sv literal keeps the NUL inside the text. Cut there, the statement would read DELETE
    // FROM t and empty the table.
    EXPECT_THROW(connection.execute("DELETE FROM t \0 WHERE id = 5"sv), Error);
    connection.execute("INSERT INTO t VALUES (3, 'd')");
    connection.commit();
    EXPECT_THAT(rows(connection, "SELECT * FROM t ORDER BY id"), ElementsAre("1 | 'a'", "3 | 'd'"));
}

void tracesBeforeItRuns(Connection& connection, const Provider&) {
    std::vector<std::string> seen;
    connection.setTrace([&](std::string_view statement) {
        seen.emplace_back(statement);
        // An exception from the trace reaches the caller and keeps the statement from running,
        // while the transaction stays usable for the commit.
        if (statement.starts_with("INSERT")) throw Exception{"refused"};
    });
    connection.begin();
    EXPECT_THROW(connection.execute("INSERT INTO t VALUES (1, 'a')"), Exception);
    connection.commit();
    // The trace refers to the local list, and the connection outlives this function.
    connection.setTrace({});
    EXPECT_THAT(seen, ElementsAre("BEGIN TRANSACTION", "INSERT INTO t VALUES (1, 'a')", "COMMIT TRANSACTION"));
    EXPECT_THAT(rows(connection, "SELECT id FROM t"), IsEmpty());
}

/// One test for each provider, so that a server is started once.
void runInterfaceCases(const Provider& provider) {
    provider.connect()->execute("CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(10))");
    for (const auto run : {describesColumnsWithoutRows, carriesEveryKindOfValueBothWays,
                           findsParametersOnlyOutsideLiteralsAndComments, countsAffectedRowsAndReturnsEveryResult,
                           detachesResults, showsOthersOnlyWhatIsCommitted, refusesUnbalancedTransactions,
                           rollsBackWhenDestroyed, undoesAFailedStatementAndKeepsTheTransaction, tracesBeforeItRuns}) {
        const auto connection = provider.connect();
        // Rows left by the previous case are removed here, so cases do not depend on each other's
        // data.
        connection->execute("DELETE FROM t");
        // A case that throws is recorded as a failure and the remaining ones still run.
        EXPECT_NO_THROW(run(*connection, provider));
    }
}

TEST(Interface, HoldsOnTheEmbeddedEngine) {
    const test::TemporaryFolder folder;
    // The database does not exist yet, so the first connection names none; the later ones name
    // TEST.
    tsql::connect({.folder = folder.path()})->execute("CREATE DATABASE TEST");
    runInterfaceCases(
        {[&] { return tsql::connect({.folder = folder.path(), .database = "TEST"}); }, "DATETIME", "TEXT", "IMAGE"});
}

TEST(Interface, HoldsThroughOdbc) {
    const test::PostgresServer server;
    runInterfaceCases({[&] { return odbc::connect(server.options()); }, "TIMESTAMP", "TEXT", "BYTEA"});
}

} // namespace
} // namespace talvoren::db
