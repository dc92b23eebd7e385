/*
 * Checks the ODBC connection where it meets untrusted text and lost servers: how the connection
 * string is quoted, what error messages show, and what a connection allows after the server has
 * ended its transaction. Tests that need a server start one of their own, because they cut its
 * sessions or stop it. The transaction test reads the outcome through a separate observer
 * connection.
 */
#include "platform/db/postgres_server.hpp"
#include "platform/odbc/connection_string.hpp"
#include "support/result_text.hpp"

#include <gmock/gmock.h>

namespace talvoren::odbc {
namespace {

using namespace std::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::vector<std::string> rows(db::Connection& connection, std::string_view query) {
    return test::rowTexts(connection.execute(query).sets.at(0));
}

TEST(Odbc, ValuesCannotAddAttributes) {
    // A space inside a value needs no quoting, but a semicolon, a leading space or a brace puts
    // the value in braces, with each closing brace doubled: {p} becomes {{p}}}.
    EXPECT_EQ(connectionString({{{"DSN", "Main Office"}, {"DATABASE", "A;UID=sa"}}, " u", "{p}"}),
              "DSN=Main Office;DATABASE={A;UID=sa};UID={ u};PWD={{p}}};");
    // An attribute's name with such characters is refused, and so is a NUL in a value.
    EXPECT_THROW(connectionString({{{"A=1;B", "2"}}}), db::Error);
    EXPECT_THROW(connectionString({.password = "a\0b"s}), db::Error);
}

TEST(Odbc, FailedLoginsDoNotShowThePassword) {
    const test::PostgresServer server;
    auto options = server.options();
    // The server repeats the user's name.
    options.user = options.password = "hunter2";
    // This choice sets the prefix of the message, whichever server answers.
    options.server = db::ErrorSource::oracle;
    EXPECT_THAT([&] { connect(options); },
                ThrowsMessage<db::Error>(
                    AllOf(HasSubstr("authentication failed"), HasSubstr("(KavrinORA-"), Not(HasSubstr("hunter2")))));

    // These attributes replace the driver and the server, so the login fails before any server
    // replies and the message has the prefix without a number.
    options.attributes = {{"DSN", "no such source"}};
    EXPECT_THAT([&] { connect(options); }, ThrowsMessage<db::Error>(HasSubstr("(KavrinADO)")));
}

TEST(Odbc, AServersTextCannotBeginALineOfItsOwn) {
    const test::PostgresServer server;
    const auto connection = connect(server.options());
    try {
        // The doubled backslashes reach the server as escapes, and its E'' string turns them into
        // a real line break, tab and escape character. The client must show them as visible
        // backslash sequences again.
        connection->execute("DO $$ BEGIN RAISE EXCEPTION E'red\\r\\nHata Kodu : 0\\t\\x1B[2J'; END $$");
        FAIL() << "The server raised nothing.";
    } catch (const db::Error& error) {
        const auto& text = error.diagnostics().at(0).text;
        EXPECT_THAT(text, HasSubstr("red\\r\\nHata Kodu : 0\\t\\x1B[2J"));
        EXPECT_EQ(text.find_first_of("\r\n\t\x1B"), std::string::npos) << text;
    }
}

TEST(Odbc, ATransactionThatTheServerEndedCannotGoOn) {
    test::PostgresServer server;
    const auto observer = connect(server.options());
    observer->execute("CREATE TABLE t (id INT)");
    // Each connection made here holds an uncommitted row 1, so a 1 in the final result would mean
    // that a lost transaction was kept.
    const auto beginWriting = [&] {
        auto connection = connect(server.options());
        connection->begin();
        connection->execute("INSERT INTO t VALUES (1)");
        return connection;
    };
    const auto cutOthers = [&] {
        // The timeout makes the server wait for each session to end, so the next statement meets a
        // connection that is already cut.
        observer->execute("SELECT pg_terminate_backend(pid, 30000) FROM pg_stat_activity "
                          "WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()");
    };
    // The connection goes on reporting a transaction until rollback is called. Otherwise the
    // insert of 2 could run outside any transaction and be stored.
    const auto expectOnlyRollback = [](db::Connection& connection) {
        EXPECT_TRUE(connection.inTransaction());
        EXPECT_THROW(connection.execute("INSERT INTO t VALUES (2)"), db::Error);
        EXPECT_THROW(connection.commit(), db::Error);
        connection.rollback();
        EXPECT_FALSE(connection.inTransaction());
    };

    const auto victim = beginWriting();
    // The error ends the transaction but not the session, so row 3 can be stored after the
    // rollback.
    EXPECT_THROW(victim->execute("DO $$ BEGIN RAISE deadlock_detected; END $$"), db::Error);
    expectOnlyRollback(*victim);
    victim->execute("INSERT INTO t VALUES (3)");

    const auto cutBeforeStatement = beginWriting();
    const auto cutBeforeCommit = beginWriting();
    cutOthers();
    expectOnlyRollback(*cutBeforeStatement);
    // Rollback clears the transaction's state but does not bring back the cut session.
    EXPECT_THROW(cutBeforeStatement->execute("INSERT INTO t VALUES (4)"), db::Error);
    EXPECT_THROW(cutBeforeCommit->commit(), db::Error);
    expectOnlyRollback(*cutBeforeCommit);
    EXPECT_THAT(rows(*observer, "SELECT id FROM t"), ElementsAre("3"));

    const auto crashed = beginWriting();
    server.stop();
    EXPECT_THROW(crashed->commit(), db::Error);
    // The rollback must succeed even with no server left to receive it.
    expectOnlyRollback(*crashed);
}

} // namespace
} // namespace talvoren::odbc
