/*
 * Checks which datasets share a connection, how long connections live, how transactions span them
 * and what SQL from a client may do. The first tests run against a recording database, where the
 * number and content of connection requests show what was shared or opened anew. The
 * CompanyConnections tests run real statements against a test company and judge by the rows left
 * behind or the error raised. A session has to be current before a dataset attaches, so each test
 * creates one first.
 */
#include "core/data/connection/session_connections.hpp"
#include "core/data/connection/slots.hpp"
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/services/distinct_values.hpp"
#include "core/services/table_lookup.hpp"
#include "support/company/recording_database.hpp"

#include <gmock/gmock.h>

#include <deque>

namespace talvoren {
namespace {

using namespace testing;
using test::RecordedSession;

// Opts out of sharing: every such query takes a connection, and so a slot, for itself.
struct PrivateQuery : TXQuery {
    bool UsePrivateConnection() const override { return true; }
};

TEST(Connections, AreSharedByTheDatasetsOfOneSessionAndThread) {
    const RecordedSession current;
    TXQuery first, second, side, ofThread, ofOtherSession;
    PrivateQuery alone;
    // Another session id is enough to keep this dataset off the shared connection.
    side.SetDBSessionId("NC");
    const auto exclusive = alone.attachedConnection();
    const auto shared = first.attachedConnection();

    EXPECT_EQ(second.attachedConnection(), shared);
    EXPECT_EQ(sessionConnection(), shared);
    EXPECT_NE(exclusive, shared);
    EXPECT_NE(side.attachedConnection(), shared);
    std::thread{[&] {
        // The new thread has no current session until this scope gives it one; the connection
        // still differs, because sharing is by thread as well as by session.
        const SessionScope scope{*current};
        EXPECT_NE(ofThread.attachedConnection(), shared);
    }}.join();
    EXPECT_EQ(ofThread.attachedConnection(), shared) << "a dataset follows its caller to another thread";
    // The four requests are those of alone, first, side and the other thread. The second dataset
    // and sessionConnection() caused none, and all four carry the session's key.
    EXPECT_THAT(current.database.requests,
                AllOf(SizeIs(4), Each(Field(&ConnectionRequest::sessionKey, current->connections().key()))));

    const RecordedSession other;
    // Even with equal ids two sessions have different keys, so their datasets do not meet on one
    // connection.
    other->DBSessionId = current->DBSessionId;
    EXPECT_NE(ofOtherSession.attachedConnection(), shared);
    EXPECT_NE(other->connections().key(), current->connections().key());
    // This dataset was declared before the other session and outlives it, so it lets go of the
    // connection while that session still exists.
    ofOtherSession.ReleaseConnection();
}

TEST(Connections, OnOracleTheDatabaseNameDoesNotCount) {
    const RecordedSession current{dtOracle};
    TXQuery first, second;
    // On Oracle the names "A" and "B" lead to one connection, as user and password agree.
    // SetDatabase does separate them, since it arrives in the request as the user.
    first.ConnectTo(npVesk, dtOracle, "A", "U", "P");
    second.ConnectTo(npVesk, dtOracle, "B", "U", "P");
    EXPECT_EQ(first.attachedConnection(), second.attachedConnection());
    second.SetDatabase("OTHER");
    EXPECT_NE(first.attachedConnection(), second.attachedConnection());
    EXPECT_EQ(current.database.requests.back().user, "OTHER");
}

/// Two copies of one password are the same login; a password set again to the same text keeps the connection.
TEST(Connections, AreSharedUnderOnePasswordWhateverItsCopy) {
    const RecordedSession current;
    TXQuery first, second;
    first.ConnectTo(npVesk, dtMsSQL, "A", "U", std::string{"P"});
    second.ConnectTo(npVesk, dtMsSQL, "A", "U", std::string{"P"});
    const auto shared = first.attachedConnection();
    EXPECT_EQ(second.attachedConnection(), shared);
    second.SetPassWord(SecretText{std::string{"P"}});
    EXPECT_EQ(second.Connection(), shared) << "the same password left it attached";
    second.SetPassWord("Q");
    EXPECT_NE(second.attachedConnection(), shared);
    EXPECT_TRUE(SecretText{"Q"} == SecretText{"Q"} && SecretText{"Q"} != SecretText{"P"} && SecretText{"Q"} == "Q");
}

TEST(Connections, OutliveTheirDatasetsUnlessATransactionWasLeftOpen) {
    const RecordedSession current;
    EXPECT_FALSE(BeginTransaction());
    // Each round destroys its dataset, yet the single request shows that the connection stayed
    // open for the next one.
    for (int round = 0; round < 3; ++round) TXQuery{}.ExecSQL("X");
    EXPECT_THAT(current.database.requests, SizeIs(1));
    {
        TXQuery query;
        query.ExecSQL("X");
        EXPECT_TRUE(RollbackTransaction()) << "its failure is ignored";
        // This transaction is still open when the query goes out of scope, so the connection is
        // closed instead of being kept for reuse.
        EXPECT_TRUE(BeginTransaction());
    }
    EXPECT_EQ(current.database.openConnections, 0);
}

TEST(Connections, TheTableHasALimitAndValuesHaveNone) {
    const RecordedSession current;
    // Fills the slot table exactly, one private connection per slot, so that the next dataset
    // finds no room.
    std::deque<PrivateQuery> queries(connectionSlotCount);
    for (auto& query : queries) query.attachedConnection();

    TXQuery late;
    const std::string longName(80, 'D');
    late.SetDatabase(longName);
    EXPECT_THAT([&] { late.ExecSQL("X"); },
                ThrowsMessage<EKavDataBaseError>(HasSubstr("Total database count exceeded")));
    EXPECT_FALSE(late.Connection());
    // Destroying one private query frees its slot, after which the same late dataset succeeds. Its
    // 80-letter database name arrives uncut.
    queries.pop_back();
    late.ExecSQL("X");
    EXPECT_EQ(current.database.requests.back().database, longName);
}

TEST(Connections, ReportWhatKeepsThemFromOpening) {
    const RecordedSession current;
    // Makes the statement containing "connected" fail, so the error arises while the connection is
    // being set up; the message must carry both the database's text and the statement.
    current.database.fail("connected", {.state = "42000", .number = 1, .text = "No"});
    EXPECT_THAT([] { sessionConnection(); }, ThrowsMessage<EKavrinWarning>(AllOf(StartsWith("OnAfterConnect:\r\nNo"),
                                                                                 EndsWith("\r\n-- connected"))));
    const test::TestHome home;
    const test::TestSession withoutLibraries{home, Ports{}};
    EXPECT_THAT([] { sessionConnection(); }, ThrowsMessage<EKavrinDataBaseException>(EndsWith(" is invalid!...")));
}

// Gives each test its own company with an empty table T. The order of the members matters: the
// session is built on the company and the query needs the session, and destruction runs the other
// way round.
class CompanyConnections : public Test {
protected:
    CompanyConnections() { demo.execute("CREATE TABLE T (A INT NOT NULL PRIMARY KEY)"); }

    test::TestCompany demo;
    test::TestSession current{demo};
    TXQuery query;
};

TEST_F(CompanyConnections, AGuardCoversEveryDatasetAndRollsBackUnlessCommitted) {
    {
        // Guards the insert of a dataset that was never told about it. Committing the unlessOpen
        // guard does not end the outer transaction, a second full guard cannot commit inside it,
        // and at the closing brace row 1 is rolled back.
        const Transaction abandoned;
        TXQuery{}.ExecSQL("INSERT INTO T VALUES (1)");
        Transaction::unlessOpen().commit();
        EXPECT_THROW(Transaction{}.commit(), db::Error);
    }
    {
        // The false makes this guard idle, so row 2 stays although nothing commits it.
        const Transaction disabled{query.attachedConnection(), false};
        query.ExecSQL("INSERT INTO T VALUES (2)");
    }
    Transaction kept{query.attachedConnection()};
    query.ExecSQL("INSERT INTO T VALUES (3)");
    kept.commit();
    EXPECT_THAT(demo.rows("SELECT A FROM T ORDER BY A"), ElementsAre("2", "3"));
}

TEST_F(CompanyConnections, ATransactionSurvivesAVisitToTheSystemDatabase) {
    BeginTransaction(query.attachedConnection());
    query.ExecSQL("INSERT INTO T VALUES (1)");
    // The statement reads a table of the system database in the middle of a company transaction;
    // the commit afterwards must still find the insert.
    EXPECT_TRUE(query.OpenSQL("SELECT * FROM SIRKETLER30"));
    CommitTransaction(query.Connection());
    EXPECT_EQ(demo.row("SELECT A FROM T"), "1");
}

TEST_F(CompanyConnections, AReadOnlySessionCannotWrite) {
    query.TestConnection();
    current->connections().makeReadOnly();
    EXPECT_THROW(query.OpenSQL("INSERT INTO T VALUES (1)"), EKavDataBaseError);
    // The read is let through without an exception and answers false because T has no rows.
    EXPECT_FALSE(query.OpenSQL("SELECT * FROM T"));
}

TEST_F(CompanyConnections, OneTraceSeesAllConnections) {
    query.TestConnection();
    std::vector<std::string> seen;
    // The trace is set once on the session, yet it receives the statements for the company and for
    // the system database, in the upper-case form in which they are sent.
    current->connections().setTrace([&](std::string_view statement) { seen.emplace_back(statement); });
    query.OpenSQL("select 1");
    query.OpenSQL("select * from sirketler30");
    EXPECT_THAT(seen, ElementsAre("SELECT 1", "SELECT * FROM SIRKETLER30"));
}

TEST_F(CompanyConnections, WhatAClientWroteRunsWithAClientsRights) {
    const auto refused = ThrowsMessage<EKavDataBaseError>(HasSubstr("(KavrinMS-42000,229)"));
    // Sets a condition into the program's own SQL. The mark on a client's condition has to survive
    // this, or the whole statement would run with the program's rights.
    const auto promote = [](SqlText condition) {
        return sql("UPDATE TBLKULLANP SET ADMINMI = 'E' WHERE {}", condition);
    };
    current->AdminMi = false;
    EXPECT_THAT([&] { query.ExecSQL(promote(clientSql("1 = 1"))); }, refused);
    EXPECT_THAT([&] { query.OpenSQL("SELECT KULLANICI_NO FROM TBLKULLANP WHERE " + clientSql("SIFRE > ''")); },
                refused);

    // The dataset's own writes serve its SQL, and share its author's rights.
    query.TableName = "TBLKULLANP";
    query.RightChecking = false;
    // The condition 1 = 2 fetches no rows but gives the dataset its fields, which is enough to
    // insert a record.
    query.OpenSQL(clientSql("SELECT SUBE_KODU, KULLANICI_NO, ADMINMI FROM TBLKULLANP WHERE 1 = 2"));
    query.InsertRecord();
    query["KULLANICI_NO"] = 2;
    EXPECT_THAT([&] { query.Post(); }, refused);
    // Drops the refused record, so that the query can be used again below.
    query.Cancel();

    // So does a lookup's table and the fields that it shows, and the values that a grid lists of a field.
    const auto lookUp = [](std::string field) {
        TableLookupSheet sheet{.table = "TBLKULLANP",
                               .columns = {{.field = "KULLANICI_NO"}, {.field = std::move(field)}}};
        return tableLookupDesk(sheet)->rows(0, "").rows;
    };
    EXPECT_THAT([&] { lookUp("SIFRE"); }, refused);
    EXPECT_THAT(lookUp("ADMINMI"), ElementsAre(ElementsAre("1", "E")));
    EXPECT_THAT([&] { distinctColumnValues(query, "SIFRE8", "", "", 0); }, refused);

    // An administrator's own text may do it, but not one that anyone could have stored.
    current->AdminMi = true;
    // Stored text is refused even while an administrator is signed in, since another user may have
    // written it. The same condition passes as the administrator's own client text.
    EXPECT_THAT([&] { query.ExecSQL(promote(storedSql("1 = 1"))); }, refused);
    query.ExecSQL(promote(clientSql("1 = 1")));
    current->AdminMi = false;
    // With no mark on the condition it is the program's own SQL, which runs although the user is
    // no longer an administrator.
    query.ExecSQL(promote("1 = 1"));
    EXPECT_EQ(demo.row("SELECT MIN(ADMINMI) FROM TBLKULLANP"), "E");
}

} // namespace
} // namespace talvoren
