/*
 * Runs T-SQL batches against a small database and compares what a client gets with what the
 * library gets on the same connection. The fixture builds tables and routines, then registers the
 * denials, and its helper turns a batch's rows or its error into one string, so that a test is
 * mostly a comparison of text. Refused writes are followed by a read, to show that the data stayed
 * as it was.
 */
#include "platform/tsql/embedded.hpp"
#include "support/result_text.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace talvoren::tsql {
namespace {

/// Users, whose passwords a client may not read and whose rows it may not change, beside notes that it may.
class ClientDenials : public testing::Test {
protected:
    ClientDenials() {
        // TEST does not exist until this batch has run, so the first connection names no database
        // and the second opens the same folder with it.
        connect({.folder = folder_.path()})->execute("CREATE DATABASE TEST");
        connection_ = connect({.folder = folder_.path(), .database = "TEST"});
        // T-SQL wants CREATE VIEW, PROCEDURE, TRIGGER and FUNCTION first in their batch, so each
        // has its own. SEEN makes an insert into NOTES also update USERS, the table whose changes
        // are denied.
        for (const auto* batch : {
                 "CREATE TABLE USERS (NO INT PRIMARY KEY, NAME VARCHAR(10), PASSWORD VARCHAR(10), ADMIN CHAR(1)) "
                 "CREATE TABLE NOTES (NO INT, TEXT VARCHAR(10)) "
                 "INSERT USERS VALUES (1, 'ali', 'secret', 'E'), (2, 'can', 'hidden', 'H')",
                 "CREATE VIEW USERS_V AS SELECT * FROM USERS",
                 "CREATE PROCEDURE PROMOTE @no INT AS UPDATE USERS SET ADMIN = 'E' WHERE NO = @no",
                 "CREATE TRIGGER SEEN ON NOTES FOR INSERT AS UPDATE USERS SET NAME = NAME",
                 "CREATE FUNCTION PASSWORD_LENGTH(@no INT) RETURNS INT AS BEGIN "
                 "RETURN (SELECT LEN(PASSWORD) FROM USERS WHERE NO = @no) END",
             })
            connection_->execute(batch);
        auto denials = std::make_shared<db::Denials>();
        // The names differ in case from the declared USERS and PASSWORD on purpose: the denials
        // must match regardless of case.
        denials->denyChange("users").denyRead("USERS", "password");
        connection_->setClientDenials(std::move(denials));
    }

    /// The rows, or the error's number and text.
    std::string outcome(std::string_view batch, bool forClient = true) {
        try {
            const auto result = forClient ? connection_->executeForClient(batch) : connection_->execute(batch);
            // Only the last result set is shown, and a batch that yields none gives an empty
            // string, which the tests read as success.
            return result.sets.empty() ? "" : join(test::rowTexts(result.sets.back()), "; ");
        } catch (const db::Error& error) {
            return fmt::format("{} {}", error.first().number, error.first().text);
        }
    }

    // Reads as the library, so the check itself cannot be refused. Text values keep their quotes,
    // as in 'H'.
    std::string adminOf(int user) { return outcome(fmt::format("SELECT ADMIN FROM USERS WHERE NO = {}", user), false); }

    // Declared before the connection, so it is destroyed after it.
    test::TemporaryFolder folder_;
    std::unique_ptr<db::Connection> connection_;
};

// The verb fills the gap in the message, and statements that alter the table's structure are
// expected to report ALTER. NOTES is empty here, so the joined update is refused though no row
// would match. The #U batch selects NULL as PASSWORD, so that the insert is refused and not the
// read.
TEST_F(ClientDenials, RefuseWritesToTheDeniedTableByAnyRoad) {
    const std::string denied = "229 The {} permission was denied on the object 'USERS', database 'TEST', schema 'dbo'.";
    for (const auto& [batch, verb] : std::initializer_list<std::pair<const char*, const char*>>{
             {"UPDATE USERS SET ADMIN = 'E' WHERE NO = 2", "UPDATE"},
             {"update users set admin = 'E'", "UPDATE"},
             {"INSERT USERS (NO, NAME) VALUES (3, 'cem')", "INSERT"},
             {"DELETE USERS WHERE NO = 1", "DELETE"},
             {"UPDATE USERS_V SET ADMIN = 'E'", "UPDATE"},
             {"UPDATE U SET ADMIN = 'E' FROM NOTES N JOIN USERS U ON U.NO = N.NO", "UPDATE"},
             {"SELECT NO, NAME, NULL PASSWORD, 'E' ADMIN INTO #U FROM USERS INSERT USERS SELECT * FROM #U", "INSERT"},
             {"EXEC ('UPDATE USERS SET ADMIN = ''E''')", "UPDATE"},
             {"EXEC sp_executesql N'UPDATE USERS SET ADMIN = ''E'' WHERE NO = @no', N'@no INT', 2", "UPDATE"},
             {"DROP TABLE USERS", "ALTER"},
             {"ALTER TABLE USERS ADD EXTRA INT", "ALTER"},
             {"TRUNCATE TABLE USERS", "ALTER"},
             {"CREATE INDEX BY_NAME ON USERS (NAME)", "ALTER"},
         })
        EXPECT_EQ(outcome(batch), fmt::format(fmt::runtime(denied), verb)) << batch;
    // Several batches above would have set user 2 to 'E', and others would have changed the row
    // count.
    EXPECT_EQ(adminOf(2), "'H'");
    EXPECT_EQ(outcome("SELECT COUNT(*) FROM USERS"), "2");
}

// Reading through USERS_V must still name USERS, the table beneath, in the error.
TEST_F(ClientDenials, RefuseReadingTheDeniedColumnAnywhereInTheStatement) {
    const std::string denied = "229 The SELECT permission was denied on the column 'PASSWORD' of the object 'USERS', "
                               "database 'TEST', schema 'dbo'.";
    for (const auto* batch : {
             "SELECT * FROM USERS",
             "SELECT U.* FROM NOTES N RIGHT JOIN USERS U ON U.NO = N.NO",
             "SELECT password FROM USERS",
             "SELECT NAME FROM USERS WHERE PASSWORD LIKE 's%'",
             "SELECT NAME FROM USERS ORDER BY PASSWORD",
             "SELECT MAX(PASSWORD) FROM USERS",
             "SELECT X.P FROM (SELECT PASSWORD P FROM USERS) X",
             "SELECT PASSWORD FROM USERS_V",
             "SELECT * FROM USERS_V",
             "SELECT (SELECT PASSWORD FROM USERS WHERE NO = N.NO) FROM NOTES N",
             "INSERT NOTES SELECT NO, PASSWORD FROM USERS",
             "DECLARE @p VARCHAR(10) SELECT @p = PASSWORD FROM USERS WHERE NO = 1",
             "EXEC sp_executesql N'SELECT PASSWORD FROM USERS WHERE NO = @no', N'@no INT', 1",
         })
        EXPECT_EQ(outcome(batch), denied) << batch;
    // The view stays readable as long as PASSWORD is not among the columns used.
    EXPECT_EQ(outcome("SELECT NAME, ADMIN FROM USERS_V ORDER BY NO"), "'ali' | 'E'; 'can' | 'H'");
}

// The kind of statement decides, not its body: even a function that returns 1 is refused.
TEST_F(ClientDenials, RefuseDefiningWhatWouldRunWithTheOwnersRights) {
    for (const auto& [batch, refusal] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CREATE PROCEDURE MINE AS UPDATE USERS SET ADMIN = 'E'", "CREATE PROCEDURE"},
             {"ALTER PROCEDURE PROMOTE @no INT AS SELECT 1", "ALTER PROCEDURE"},
             {"CREATE VIEW SEEN_PASSWORDS AS SELECT PASSWORD + '' P FROM USERS", "CREATE VIEW"},
             {"CREATE FUNCTION F() RETURNS INT AS BEGIN RETURN 1 END", "CREATE FUNCTION"},
             {"CREATE TRIGGER PROMOTING ON NOTES FOR INSERT AS UPDATE USERS SET ADMIN = 'E'", "CREATE TRIGGER"},
         })
        EXPECT_EQ(outcome(batch), fmt::format("262 {} permission denied in database 'TEST'.", refusal)) << batch;
    EXPECT_EQ(outcome("CREATE TABLE MINE (A INT) CREATE TABLE #T (A INT) INSERT MINE VALUES (1) DROP TABLE MINE"), "");
}

TEST_F(ClientDenials, LetTheOwnersRoutinesAndTheLibraryDoWhatTheyDo) {
    // The insert fires SEEN, and PROMOTE updates USERS too, yet neither is refused. The row (1,
    // 'x') stays for the joins below.
    EXPECT_EQ(outcome("INSERT NOTES VALUES (1, 'x') EXEC PROMOTE 2"), "");
    EXPECT_EQ(adminOf(2), "'E'");
    // A function that only reads one value is read within the client's statement, still with its owner's rights.
    EXPECT_EQ(outcome("SELECT NAME, dbo.PASSWORD_LENGTH(USERS.NO) FROM NOTES JOIN USERS ON USERS.NO = NOTES.NO"),
              "'ali' | 6");
    // The same length, taken by a subquery in the client's own text, is refused. Comparing four
    // characters checks the error number alone.
    EXPECT_EQ(outcome("SELECT NAME, (SELECT LEN(PASSWORD) FROM USERS U WHERE U.NO = NOTES.NO) FROM NOTES "
                      "JOIN USERS ON USERS.NO = NOTES.NO")
                  .substr(0, 4),
              "229 ");
    // As the library, both the update and the read pass, and ADMIN goes from 'E' back to 'H'.
    EXPECT_EQ(outcome("UPDATE USERS SET ADMIN = 'H' WHERE NO = 2 SELECT PASSWORD FROM USERS WHERE NO = 2", false),
              "'hidden'");
    EXPECT_EQ(adminOf(2), "'H'");
}

// The order matters: the library runs the text first, so a plan kept for it would be there when
// the client sends the same text. The last run checks that the client's refusal does not stick to
// the library.
TEST_F(ClientDenials, NeverLendTheLibrarysPlanToAClient) {
    const auto* read = "SELECT PASSWORD FROM USERS WHERE NO = 1";
    EXPECT_EQ(outcome(read, false), "'secret'");
    EXPECT_EQ(outcome(read).substr(0, 4), "229 ");
    EXPECT_EQ(outcome(read, false), "'secret'");
}

} // namespace
} // namespace talvoren::tsql
