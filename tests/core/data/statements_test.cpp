/*
 * Compares the SQL text that queries, procedure calls and the internal log send with the exact
 * text expected, using a recording database in place of a server. Canned answers and failures are
 * registered by a piece of statement text; the code under test then runs, and the recorded
 * statements are taken out and compared. The session's dialect, year and logging flag decide how
 * one and the same call is worded.
 */
#include "core/data/internal_log.hpp"
#include "core/data/procedure_call.hpp"
#include "core/data/record_table.hpp"
#include "core/services/messages.hpp"
#include "support/company/recording_database.hpp"

#include <gmock/gmock.h>

// The exact texts that reach a server of either dialect.

namespace talvoren {
namespace {

using namespace testing;
using test::RecordedSession;

/// T has the row (1, 2, NULL), and its keys are A and B.
void openTable(TXQuery& query, test::RecordingDatabase& database) {
    // The None settings below keep the cursor where it is after a write, so the write stays the
    // last recorded statement. Table and key names are given in lower case and must appear in
    // upper case in the texts.
    database.answer("SELECT", {{"A", db::ColumnType::integer}, {"B", db::ColumnType::integer}, {"C"}},
                    {std::int64_t{1}, std::int64_t{2}, db::Null{}});
    query.TableName = "t";
    if (query.MasterFields.empty()) query.MasterFields = {"a", "b"};
    query.AfterInsertOpr = aiNone;
    query.AfterUpdateOpr = auNone;
    query.AfterDeleteOpr = adNone;
    query.OpenSQL("SELECT * FROM T WHERE A > 0");
}

TEST(Statements, GeneratedWrites) {
    const RecordedSession current;
    TXQuery query;
    query.MasterFields = {"A DESC", "C"};
    openTable(query, current.database);
    // A is both changed and a key, so it needs two parameters: 5 for the new value and WHRX_A = 1
    // for the loaded one. C was loaded as NULL, which takes IS NULL and no parameter.
    query["A"] = 5;
    query["B"] = 0;
    query.Post();
    EXPECT_EQ(current.database.takeLast(),
              "UPDATE T SET A =  :A , B =  :B  \r\nWHERE (A =  :WHRX_A ) AND\r\n (C IS NULL ) <- A=5, B=0, WhrX_A=1");
    // Drops the pending 5, so the delete looks for A = 1 as read.
    query.Cancel();
    query.DeleteRecord();
    EXPECT_EQ(current.database.takeLast(), "DELETE FROM T WHERE (A =  :A ) AND (C IS NULL ) <- A=1");
    query.InsertRecord();
    query["A"] = "7";
    // An empty text is sent as NULL, and B, never assigned, is left out of the column list.
    query["C"] = "";
    query.Post();
    EXPECT_EQ(current.database.takeLast(), "INSERT INTO T (A, C)\r\n VALUES ( :A ,  :C ) <- A=7, C=NULL");
}

TEST(Statements, AnIdentityColumnThatTheDriverLeavesUnmarkedIsFoundInTheCatalogueOncePerTable) {
    const RecordedSession current;
    current.database.marksIdentityColumns = false;
    current.database.answer("SELECT", {{"A", db::ColumnType::integer}, {"B", db::ColumnType::integer}, {"C"}});
    current.database.answer("IDENTITY_COLUMNS", {{"name"}}, {std::string{"b"}});
    // Taking the statements also empties the record, so each call counts only the lookups since
    // the one before.
    const auto identityLookups = [&] {
        return std::ranges::count_if(current.database.take(),
                                     [](auto& text) { return contains(text, "IDENTITY_COLUMNS"); });
    };
    TXQuery query;
    query.TableName = "T";
    query.MasterFields = {"A"};
    query.AfterInsertOpr = aiNone;
    query.OpenSQL("SELECT * FROM T");
    EXPECT_EQ(query["B"].DataType(), TFieldType::ftAutoInc);
    EXPECT_EQ(query["A"].DataType(), TFieldType::ftInteger);
    EXPECT_EQ(identityLookups(), 1);

    // The dataset shares its connection with the next one, which asks no more about T. Another table is asked about:
    // a view, whose identity column is that of the table it reads.
    current.database.answer("IDENTITY_COLUMNS WHERE OBJECT_ID = OBJECT_ID('U')", {{"name"}});
    // The table name has to be found in the view's text whatever white space surrounds it, here a
    // tab and line breaks.
    current.database.answer("OBJECT_DEFINITION(OBJECT_ID('U'))", {{"definition"}},
                            {std::string{"CREATE VIEW U AS\nSELECT *\tFROM T2\nWHERE 1 = 1"}});
    TXQuery other;
    other.TableName = "T";
    other.OpenSQL("SELECT * FROM T");
    EXPECT_EQ(other["B"].DataType(), TFieldType::ftAutoInc);
    other.TableName = "U";
    other.OpenSQL("SELECT * FROM U");
    EXPECT_EQ(other["B"].DataType(), TFieldType::ftAutoInc);
    // One lookup for U, which finds nothing, and one for T2 behind it; T is not asked about again.
    EXPECT_EQ(identityLookups(), 2);

    // A record stored whole leaves the identity column to the server.
    static const RecordTable<std::array<std::int32_t, 3>> row{{"A", [](auto& cells) -> auto& { return cells[0]; }},
                                                              {"B", [](auto& cells) -> auto& { return cells[1]; }},
                                                              {"C", [](auto& cells) -> auto& { return cells[2]; }}};
    query.InsertRecord();
    // Three values are stored, but B is known as the identity column and is skipped.
    row.store({7, 8, 9}, query);
    query.Post();
    EXPECT_THAT(current.database.take(), Contains(StartsWith("INSERT INTO T (A, C)")));
}

TEST(Statements, PacketsOnSqlServer) {
    const RecordedSession current;
    TXQuery query;
    query.PacketSize = 1;
    query.MasterFields = {"A", "B DESC"};
    openTable(query, current.database);
    // Each move needs a new packet of one row. MoveNext continues from the keys A = 1 and B = 2;
    // MoveLast turns both sort directions round and takes the first row.
    query.MoveNext();
    query.MoveLast();
    const auto packet = [](const std::string& rest) {
        return "SET ROWCOUNT 1\r\nSELECT  * FROM T WITH(NOLOCK) \r\nWHERE  (A > 0)" + rest + "\r\nSET ROWCOUNT 0";
    };
    EXPECT_THAT(current.database.take(),
                ElementsAre(packet("\r\n ORDER BY A ASC, B DESC"),
                            packet(" AND \r\n ( (A = 1 AND (B < 2 OR B IS  NULL )) OR ((A > 1 AND A IS NOT  NULL )) ) "
                                   "\r\n ORDER BY A ASC, B DESC"),
                            packet("\r\n ORDER BY A DESC, B ASC")));

    // The row limit would otherwise stay on the connection for later statements. When the packet
    // fails, its own closing line cannot be relied on, so the reset is sent again separately.
    current.database.fail("SELECT", {.state = "42S22", .number = 207, .text = "No"});
    EXPECT_THROW(query.MoveFirst(), EKavDataBaseError);
    EXPECT_EQ(current.database.takeLast(), "SET ROWCOUNT 0");
}

TEST(Statements, PacketsLocksAndNumbersOnOracle) {
    const RecordedSession current{dtOracle};
    TXQuery query;
    openTable(query, current.database);
    // Oracle numbers rows before it sorts them, so the ordered SELECT must sit inside the one that
    // limits ROWNUM.
    EXPECT_EQ(current.database.takeLast(),
              "SELECT  * FROM (SELECT  * FROM \"T\"\r\nWHERE  (A > 0)\r\n ORDER BY A ASC, B ASC) WHERE ROWNUM <= 250");

    TXQuery plain;
    // The table and condition lock the row with FOR UPDATE before the query itself runs. DOVIZ is
    // read from YTLDOVIZ under its old name, so that references to it still resolve.
    plain.OpenSQL("SELECT * FROM DOVIZ", "U", "K=1");
    // After the insert the new number is read from the sequence; the leading blank in its name is
    // dropped.
    plain.GetIdentity = true;
    plain.SequenceName = " T_SEQ";
    plain.ExecSQL("INSERT INTO T VALUES (1)");
    EXPECT_THAT(current.database.take(),
                ElementsAre("SELECT * FROM U WHERE K=1 FOR UPDATE", "SELECT * FROM YTLDOVIZ DOVIZ",
                            "INSERT INTO T VALUES (1)", "SELECT T_SEQ.CURRVAL FROM DUAL"));
    EXPECT_THAT(current.database.requests, SizeIs(1)) << "nothing is routed";
}

TEST(Statements, OnlyALoneSystemTableIsRouted) {
    const RecordedSession current;
    // Shows which connection ran the statement: the query's own one or that of the system
    // database.
    const auto run = [&](const SqlText& text) {
        TXQuery query;
        query.OpenSQL(text);
        return (query.Connection() == query.attachedConnection() ? "own: " : "system: ") + current.database.takeLast();
    };
    EXPECT_EQ(run("SELECT * FROM DOVIZ"), "system: SELECT * FROM YTLDOVIZ AS DOVIZ");
    EXPECT_EQ(current.database.requests.front().database, "KAVRIN");
    // A second table keeps the statement on the company's connection, though DOVIZ is still
    // renamed. In the next case the name is inside a quoted text and is left alone.
    EXPECT_EQ(run("SELECT * FROM XDOVIZ, DOVIZ"), "own: SELECT * FROM XDOVIZ, YTLDOVIZ AS DOVIZ");
    EXPECT_EQ(run("SELECT ' FROM DOVIZ '"), "own: SELECT ' FROM DOVIZ '");
    // The option stops the renaming only; the statement is still routed.
    EXPECT_THAT(run("SELECT * FROM DOVIZ\r\n--XQueryOptionNoDovizConvert"),
                StartsWith("system: SELECT * FROM DOVIZ\r"));
    // For this year the table keeps its plain name.
    current->SirketYili = 2004;
    EXPECT_EQ(run("SELECT * FROM DOVIZ"), "system: SELECT * FROM DOVIZ");
}

TEST(Statements, QueryInfoGoesBeforeWritesOfALoggingCompany) {
    for (const auto type : {dtMsSQL, dtOracle}) {
        const RecordedSession current{type};
        current->LogTutulsun = true;
        const auto info = SqlQuote(current->SorguBilgisiXml(true)).str();
        TXQuery query;
        // Logging wraps the write in one block with the user information before it. The keywords
        // of the statement are put in upper case, but the quoted x is not.
        query.SetLog(true);
        query.ExecSQL("update T set A='x'");
        EXPECT_EQ(current.database.takeLast(),
                  type == dtOracle
                      ? "BEGIN \r\nKVP_SETQUERYINFO(" + info + ",NULL );\r\nUPDATE T SET A='x';\r\n END;"
                      : "BEGIN \r\nEXEC KVP_SETQUERYINFO " + info + ",NULL;\r\nUPDATE T SET A='x';\r\n END");
        query.SetDatabase("KAVRIN");
        query.ExecSQL("X");
        EXPECT_EQ(current.database.takeLast(), "X");
    }
}

TEST(Statements, InternalLog) {
    const RecordedSession current{dtOracle};
    // Without logging nothing is sent, as the single statement taken below confirms.
    EXPECT_FALSE(WriteInternalLog("N", "M"));
    current->LogTutulsun = true;
    // An empty message is still logged, with an empty CDATA section.
    EXPECT_TRUE(WriteInternalLog("N", ""));
    EXPECT_THAT(current.database.take(),
                ElementsAre("BEGIN\r\nKVP_INTERNALLOGISLE('N','O',XMLTYPE('<KAVRIN_LOG><INFO><![CDATA[]]></INFO>"
                            "</KAVRIN_LOG>'),NULL,XMLTYPE(" +
                            SqlQuote(current->SorguBilgisiXml(true)).str() + "));\r\nEND;"));
}

TEST(Statements, ProcedureCalls) {
    const RecordedSession current;
    TKVPCall call{"KVP_X"};
    // The first character gives the kind of argument: $ is quoted as text, # is inserted as it
    // stands, and % is NULL. Index 3 is never set, so the list ends there and the 6 at index 4 is
    // not sent.
    call.SetParam(0, "$A'1");
    call.SetParam(1, "#5");
    call.SetParam(2, "%");
    call.SetParam(4, "#6");
    EXPECT_EQ(call.BuildCallText().str(), "EXEC KVP_X'A''1',5,NULL\r\n");
    call.DataBaseType = dtOracle;
    EXPECT_EQ(call.BuildCallText().str(), "Begin KVP_X('A''1',5,NULL); End;\r\n");

    // Number 2601 is SQL Server's error for a duplicate row in a unique index. The failure is tied
    // to NULL, which only the first call contains.
    current.database.fail("NULL", {.state = "23000", .number = 2601, .text = "Twice"});
    EXPECT_THAT([&] { call.ExecProc(); }, Throws<EKavDataBaseError>(Truly([](const auto& error) {
                    return IsDBErrorKind(error, DBErrorKind::duplicateInUniqueIndex);
                })));
    // The failed call has still used up its arguments, and the text is again in the dialect of the
    // connection, not the Oracle one set above.
    call.ExecProc();
    EXPECT_EQ(current.database.takeLast(), "EXEC KVP_X");
    call.add(5, "", 1.5).ExecProc();
    EXPECT_EQ(current.database.takeLast(), "EXEC KVP_X 5,'',1.5");
    // Each value goes into the first argument not set, wherever the others were set or cleared.
    call.SetParam(1, "#2");
    // With index 1 taken by 2, the 1 goes to index 0 and the 3 to index 2. Clearing index 0 then
    // opens it for the 0, giving 0,2,3.
    call.add(1, 3);
    call.SetParam(0, "");
    call.add(0);
    EXPECT_EQ(call.BuildCallText().str(), "EXEC KVP_X 0,2,3\r\n");
    call.StoredProcName = "";
    EXPECT_THAT([&] { call.ExecProc(); }, ThrowsMessage<EKavDataBaseError>(HasSubstr(MessageText(-1415))));
}

TEST(Statements, RefusalsByTheDatabaseCountOnlyInTheirOwnDialect) {
    struct Case {
        TDataBaseType type;
        const char* message;
        const char* refusal;
    };
    // A null refusal means that the message is not a refusal in this dialect and ends as a general
    // error. For Oracle the code in front and the lines after the first are removed, and ORA-28115
    // is replaced by a fixed text.
    const Case cases[]{
        {dtMsSQL, "MSSQLVALIDATION Limit aşıldı", "Limit aşıldı"},
        {dtOracle, "ORA-20000: Limit aşıldı\nORA-06512: at line 1", "Limit aşıldı"},
        {dtOracle, "ORA-28115: policy", "Satır bazında güvenlik kısıtlamalarına uygun kayıt girmelisiniz."},
        {dtOracle, "MSSQLVALIDATION x", nullptr},
        {dtMsSQL, "ORA-20000: x", nullptr},
    };
    for (const auto& [type, message, refusal] : cases) {
        const RecordedSession current{type};
        TXQuery query;
        // The name and the SQL text appear only in the general error; a refusal shows the bare
        // message.
        query.Name = "Q";
        query.SetSQL("X");
        // The init capture gives the lambda an ordinary variable, since structured bindings could
        // not be captured directly before C++20.
        const auto fail = [&, message = message] { query.DatabaseError(message); };
        if (refusal)
            EXPECT_THAT(fail, ThrowsMessage<EAKVDBError>(StrEq(refusal)));
        else
            EXPECT_THAT(fail,
                        ThrowsMessage<EKavDataBaseError>(StrEq("DBQuery : Q\r\nSQL : X\r\n" + std::string{message})));
    }
}

TEST(Statements, AreTimedInDebugModeEvenWhenTheyFail) {
    const RecordedSession current;
    // The failure makes sure that the timing line is written on the way out through an exception
    // too.
    current.database.fail("X", {});
    current->DebugModu = true;
    internal::CaptureStderr();
    EXPECT_THROW(TXQuery{}.ExecSQL("X"), EKavDataBaseError);
    EXPECT_THAT(internal::GetCapturedStderr(),
                AllOf(HasSubstr("[Mem-KB]"), HasSubstr(" [Dur-s]"), HasSubstr("\r\n[Exec]X")));
}

} // namespace
} // namespace talvoren
