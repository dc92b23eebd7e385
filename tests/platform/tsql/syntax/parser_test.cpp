/*
 * Feeds batches of text to the parser and checks how many statements it finds, or the number, text
 * and position of the first error. The tables hold one batch a row, and the loop under a table
 * names the batch that fails. Long inputs are built by repeating a piece, to tell real nesting,
 * which has a limit, from chains, which must be accepted at length.
 */
#include "platform/db/error.hpp"
#include "platform/tsql/syntax/parser.hpp"

#include <gmock/gmock.h>

// What statements mean is tested by the SQL cases; here are the cuts between statements, refusals and limits.

namespace talvoren::tsql {
namespace {

using testing::HasSubstr;

// Turns the outcome into a value that the tables can compare. A batch that parses gives an empty
// diagnostic, so an empty text means that it was accepted; other kinds of exception pass through.
db::Diagnostic failureOf(std::string_view batch) {
    try {
        parse(batch);
    } catch (const db::Error& error) {
        return error.first();
    }
    return {};
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(Parser, FindsWhereStatementsEnd) {
    // The number counts statements at the top level, where separators are mostly left out. "BEGIN
    // TRAN SAVE TRAN s COMMIT BEGIN ... END" gives 4, because the last block is one statement
    // whatever it holds. In the same way an IF takes its ELSE branches along, and a procedure
    // takes the rest of the batch as its body.
    const std::pair<const char*, std::size_t> cases[] = {
        {"; -- nothing", 0},
        {"select 1 a select 2 [b c]; select 3 as \"d\" select e=4, 'f'=5, 6 'g'", 4},
        {"SET ROWCOUNT 5\r\nSELECT * FROM T With(NoLock) Where(A=5And B LIKE'x%')\r\nSET ROWCOUNT 0", 3},
        {"SET LOCK_TIMEOUT -1 SET NOCOUNT, XACT_ABORT ON SET DATEFORMAT dmy SET IDENTITY_INSERT T OFF", 4},
        {"EXEC P'A',5 EXEC Q EXEC @r = K..R @a=-1, @b=@c OUTPUT, @d=DEFAULT EXEC('a' + @b) EXEC S word, :p", 5},
        {"IF @a=1 RETURN ELSE IF @a=2 RETURN -1; ELSE BEGIN ROLLBACK RETURN END PRINT 'x'", 2},
        {"BEGIN TRAN SAVE TRAN s COMMIT BEGIN BEGIN TRANSACTION t ROLLBACK WORK END", 4},
        {"WHILE (@i<3) AND ((1+2)*3>4 OR NOT (@j IS NULL)) BEGIN SET @i+=1 CONTINUE BREAK END", 1},
        {"INSERT T (SELECT 1) INSERT INTO T (A) (SELECT 1) UNION SELECT 2 INSERT T DEFAULT VALUES", 3},
        {"DELETE T DELETE FROM T DELETE A FROM T A JOIN U ON 1=1 UPDATE T SET T.A=DEFAULT, B*=2 FROM U", 4},
        {"SELECT T.*, K.dbo.T.A, K..T.B FROM K..T (UPDLOCK), [K].[dbo].[U] u WITH (INDEX(I), NOLOCK), dbo.F(1) f", 1},
        {"SELECT * FROM (A JOIN B ON 1=1) LEFT OUTER JOIN C JOIN D ON 1=1 ON 2=2 CROSS JOIN (SELECT 1) E (X)", 1},
        {"SELECT * FROM ((SELECT 1 A) X JOIN T ON 1=1), ((SELECT 1 A) UNION (SELECT 2)) Y", 1},
        {"SELECT * FROM T PIVOT (SUM(A) FOR B IN (X, [1])) P JOIN U ON 1=1 UNPIVOT (V FOR N IN (X)) AS Q", 1},
        {"SELECT A FROM T GROUP BY A WITH ROLLUP SELECT A FROM T GROUP BY A, CUBE (B, (C, D)), GROUPING SETS ((), A)",
         2},
        {"SELECT TOP 5 PERCENT A FROM T SELECT TOP (5) PERCENT WITH TIES A FROM T ORDER BY A", 2},
        {"SELECT (SELECT A FROM T ORDER BY A FOR XML PATH(''), TYPE).value('.', 'NVARCHAR(MAX)') FOR XML PATH, ROOT",
         1},
        {"SELECT ((SELECT 1) + 1) WHERE 1 IN ((SELECT 1), 2) AND 1 NOT IN ((SELECT 1) UNION ALL (SELECT 2))", 1},
        {"DECLARE @t TABLE (A INT PRIMARY KEY) DECLARE @a AS INT = 1, @b VARCHAR(MAX) INSERT @t VALUES (1), (2)", 3},
        {"CREATE TABLE T (A INT IDENTITY(1,1) NOT NULL CONSTRAINT K PRIMARY KEY CLUSTERED, B CHAR CONSTRAINT D DEFAULT "
         "'H' NOT NULL CHECK (B IN ('E','H')), C INT NULL REFERENCES U ON DELETE CASCADE, UNIQUE (B, C DESC),) ON "
         "[PRIMARY] CREATE UNIQUE INDEX I ON T(C) INCLUDE (B) WHERE C IS NOT NULL DROP INDEX T.I DROP TABLE IF EXISTS T",
         4},
        {"-- first\nCREATE PROC P @a INT = 1, @b CHAR OUT AS SELECT 1 SELECT 2;", 1},
        {"CREATE FUNCTION F() RETURNS TABLE AS RETURN (SELECT TOP 100 PERCENT 1 A ORDER BY A)", 1},
        {"CREATE OR ALTER FUNCTION F(@a INT) RETURNS @t TABLE (A INT) BEGIN RETURN END;", 1},
        {"CREATE TRIGGER G ON T FOR INSERT,UPDATE AS IF UPDATE(A) RAISERROR ('x %d', 16, 1, 5) WITH NOWAIT", 1},
    };
    for (const auto& [batch, count] : cases) {
        // Stops the test here on a refused batch, since parse() below would throw outside any
        // handler. The message then shows the parser's error instead of a wrong count.
        ASSERT_EQ(failureOf(batch).text, "") << batch;
        EXPECT_EQ(parse(batch).statements.size(), count) << batch;
    }
}

TEST(Parser, NamesWhatItDoesNotSupport) {
    // The second text is the construct as the message has to name it, which is not always the text
    // of the batch: "*=" is reported as "The outer join operator *=".
    const std::pair<const char*, const char*> cases[] = {
        {"MERGE TOP (1) T USING U ON 1=1 WHEN MATCHED THEN DELETE;", "MERGE TOP"},
        {"WITH XMLNAMESPACES ('u' AS x) SELECT 1", "WITH XMLNAMESPACES"},
        {"DECLARE @c CURSOR", "A cursor variable"},
        {"BEGIN DISTRIBUTED TRANSACTION", "BEGIN DISTRIBUTED"},
        {"SELECT * FROM T TABLESAMPLE (10 PERCENT)", "TABLESAMPLE"},
        {"SELECT * FROM T, U WHERE A *= B", "The outer join operator *="},
        {"CREATE DATABASE D COLLATE Turkish_CS_AS", "CREATE DATABASE with COLLATE"},
        {"UPDATE TOP (5) PERCENT T SET A = 1", "TOP with PERCENT"},
        {"DELETE TOP (5) WITH TIES FROM T", "WITH TIES"},
        {"SELECT A FROM T ORDER BY A COMPUTE SUM(A)", "COMPUTE"},
        {"SELECT A FROM T GROUP BY ALL A", "GROUP BY ALL"},
        {"SELECT A FROM T FOR XML RAW", "FOR XML"},
        {"SELECT 1 WHERE 1 > ALL (SELECT 1)", "A comparison with ALL"},
        {"SELECT * FROM S.D.dbo.T", "A name on a linked server"},
        {"DELETE T OUTPUT deleted.A INTO @t OUTPUT deleted.A", "A second OUTPUT clause"},
        {"CREATE TRIGGER G ON DATABASE FOR CREATE_TABLE AS RETURN", "A trigger ON DATABASE"},
        {"CREATE UNIQUE INDEX I ON T(A) WITH (IGNORE_DUP_KEY = ON)", "IGNORE_DUP_KEY = ON"},
        {"ALTER TABLE T DISABLE TRIGGER ALL", "ALTER TABLE with DISABLE"},
        {"CREATE SEQUENCE S", "CREATE SEQUENCE"},
        {"SELECT N'\xC3'", "A text that is not UTF-8"},
    };
    for (const auto& [batch, construct] : cases)
        EXPECT_THAT(failureOf(batch).text, testing::StartsWith(std::string{construct} + " is not supported (line 1"));
}

TEST(Parser, RefusesWhatIsMalformed) {
    const std::pair<const char*, int> cases[] = {
        {"SELECT 1 +", 102},
        {"SELECT (1 = 1)", 102},
        {"SELECT 1 WHERE 1 = 1 = 1", 102},
        {"SELECT * FROM (SELECT 1 A)", 102},
        {"DELETE T A WHERE 1=1", 102},
        {"SELECT FROM T", 156},
        {"BEGIN END", 156},
        {"CREATE VIEW V AS SELECT 1 A SELECT 2", 156},
        {"SELECT 'a", 105},
        {"SELECT 1 /* /* */", 113},
        {"SELECT []", 1038},
        {"SELECT 1 WHERE 1", 4145},
        {"SELECT 1 CREATE VIEW V AS SELECT 1 A", 111},
        {"BREAK", 135},
        {"SELECT @a = 1, 2", 141},
        {"SELECT @a = 1 UNION SELECT 2", 141},
        {"EXEC P @a = 1, 2", 119},
        {"EXEC P 1 OUTPUT", 179},
        {"SELECT * FROM T WITH (FAST)", 321},
        {"SELECT (SELECT A FROM T ORDER BY A)", 1033},
        {"INSERT T VALUES (1), (1, 2)", 10709},
        {"BEGIN TRY SELECT 1 END TRY", 102},
    };
    for (const auto& [batch, number] : cases) EXPECT_EQ(failureOf(batch).number, number) << batch;
}

TEST(Parser, ErrorsGiveLineAndColumnInCharacters) {
    const auto failure = failureOf("SELECT 'a\r\nb'\r\n/* ğü */ , FROM");
    EXPECT_EQ(failure.text, "Incorrect syntax near the keyword 'FROM' (line 3, column 12).");
    EXPECT_EQ(failure.line, 3);
    // A batch that ends too soon is wrong at its last token, not on the empty line behind its last line end.
    EXPECT_EQ(failureOf("SELECT *\nFROM\n").text, "Incorrect syntax near the keyword 'FROM' (line 2, column 1).");
    // The last token is the 1 in column 9, behind "SELECT (".
    EXPECT_EQ(failureOf("SELECT (1\n").text, "Incorrect syntax near '1' (line 1, column 9).");
}

TEST(Parser, BoundsNesting) {
    // The pieces open a level and never close it. The parser must give up by its own limit, with
    // this message, before the recursion uses up the stack or the missing ends are noticed.
    constexpr int deep = 20'000;
    const std::pair<const char*, const char*> cases[] = {{"SELECT ", "("},
                                                         {"SELECT ", "- "},
                                                         {"SELECT ", "F("},
                                                         {"SELECT ", "CASE "},
                                                         {"SELECT ", "(SELECT "},
                                                         {"IF ", "NOT "},
                                                         {"", "BEGIN "},
                                                         {"", "IF 1=1 "},
                                                         {"", "("},
                                                         {"SELECT * FROM ", "("},
                                                         {"SELECT * FROM ", "T JOIN "}};
    // Expressions, subqueries, blocks and joins come to their depth in different ways, so each
    // needs the limit to be reached on its own path. In "T JOIN T JOIN ..." a join without its ON
    // holds the next one inside it, which makes it nesting and not a chain.
    for (const auto& [start, piece] : cases)
        EXPECT_THAT(failureOf(start + repeated(piece, deep)).text, HasSubstr("nested too deeply")) << piece;
}

TEST(Parser, TakesChainsOfAnyLength) {
    // These pieces are complete in themselves and follow one another, so 5,000 of them must not
    // count as depth. " JOIN T ON 1=1" closes its join before the next begins, unlike the bare "T
    // JOIN " above. "+1*2" and " OR 1=1 AND 2=2" mix two ranks of operators, so both loops are
    // used. ELSE IF looks nested by grammar, yet has to be taken as a chain too.
    constexpr int length = 5'000;
    const std::pair<const char*, const char*> cases[] = {{"SELECT 1", "+1*2"},
                                                         {"SELECT 1 WHERE 1=1", " OR 1=1 AND 2=2"},
                                                         {"SELECT 1", " UNION SELECT 1"},
                                                         {"SELECT * FROM T", " JOIN T ON 1=1"},
                                                         {"IF 1=1 RETURN", " ELSE IF 1=1 RETURN"}};
    // An empty text means accepted, so a message about nesting would show up here together with
    // the piece that caused it.
    for (const auto& [start, piece] : cases) EXPECT_EQ(failureOf(start + repeated(piece, length)).text, "") << piece;
}

} // namespace
} // namespace talvoren::tsql
