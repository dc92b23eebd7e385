/*
 * Pins down how SQL text is analysed and rewritten, mostly by comparing whole strings. The outline
 * cases classify statements and cut out their table and clause text; the others cover hints,
 * macros, batch wrapping and letter conversion. The last two change flags on a session that each
 * makes for itself.
 */
#include "core/sql/batch.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/outline.hpp"
#include "support/company/recording_database.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

TEST(Outline, TellsStatementsFromQueries) {
    for (const auto* text : {"update T set A='SELECT'", "INSERT INTO T SELECT 1", "CREATE VIEW V AS SELECT 1",
                             "EXEC P -- no select here", "DELETE FROM SELECTED"})
        EXPECT_TRUE(SqlOutline{text}.IsExecStatement()) << text;
    // CREATED and PREVIEW merely contain keywords, and literals and trailing comments do not
    // count. A leading --Select line does, so the Exec below it is taken for a query.
    for (const auto* text : {"SELECT 'INSERT INTO'", "SELECT CREATED, PREVIEW FROM T", "select 1 /* insert into */",
                             "--Select\r\nExec RECETEGETIR 'insert into'"})
        EXPECT_FALSE(SqlOutline{text}.IsExecStatement()) << text;
}

TEST(Outline, FindsTheTableAndTheCondition) {
    // Hints and trailing comments are left off, and a comma list comes back whole. The apostrophe
    // in the comment must not open a literal.
    const std::pair<const char*, const char*> tables[]{
        {"SELECT ' FROM X' A\r\nFROM\tDoviz WITH (NOLOCK) ORDER BY 1", "Doviz"},
        {"SELECT * FROM DOVIZ, STSABIT WHERE 1=1", "DOVIZ, STSABIT"},
        {"SELECT * FROM KUR -- it's all\r\n", "KUR"},
        {"INSERT INTO KUR (A, B) VALUES (1, 2)", "KUR"},
        {"UPDATE KUR SET A=1", "KUR"},
        {"DELETE FROM KUR;", "KUR"},
        {"EXEC P", ""},
    };
    for (const auto& [text, table] : tables) EXPECT_EQ(SqlOutline{text}.tableText(false), table);

    // Neither the ORDER in the literal nor the subquery ends the condition; the outer ORDER BY
    // does.
    const SqlOutline outline{"SELECT * FROM T WHERE(A=' ORDER ') AND B IN (SELECT B FROM U WITH (NOLOCK)) ORDER BY A"};
    EXPECT_EQ(outline.GetClauseText(StatementKind::query, Clause::where)->text,
              "(A=' ORDER ') AND B IN (SELECT B FROM U WITH (NOLOCK))");
    EXPECT_FALSE(outline.GetClauseText(StatementKind::query, Clause::having));
}

TEST(Outline, HintsAQueryOnce) {
    const auto hinted = AddNoLockHint("SELECT ' FROM ' FROM A, B\r\n--XQueryOptionSelectedFields");
    // The hint goes in before the line break, so the option comment keeps its own line.
    EXPECT_EQ(hinted.str(), "SELECT ' FROM ' FROM A, B WITH (NOLOCK) \r\n--XQueryOptionSelectedFields");
    EXPECT_EQ(AddNoLockHint(hinted), hinted);
    const SqlText joined = "SELECT * FROM A JOIN B ON (A.K = B.K) WHERE A.K = 1";
    EXPECT_EQ(AddNoLockHint(joined), joined);
    EXPECT_EQ(AddNoLockHint("DELETE FROM A").str(), "DELETE FROM A");
    EXPECT_TRUE(SqlOutline{hinted.str()}.hasOption(QueryOption::selectedFields));
    EXPECT_FALSE(SqlOutline{"SELECT '\r\n--XQueryOptionSelectedFields\r\n'"}.hasOption(QueryOption::selectedFields));
}

// Long texts go eight bytes at a time: literals, names, comments and control characters may begin in any of them.
TEST(Outline, ReadsLongStatementsWhole) {
    const std::string_view text =
        "select\tstok_kodu, stok_adi from\ttblstsabit with (nolock)\r\nwhere stok_kodu = 'abcd where'  and "
        "[grup kodu]=\"x\" -- son from\r\nor a/b = c";
    // Bracketed names, double-quoted text and comments are raised too; the single-quoted literal
    // keeps its case.
    EXPECT_EQ(UpperCaseOutsideQuotes(text),
              "SELECT\tSTOK_KODU, STOK_ADI FROM\tTBLSTSABIT WITH (NOLOCK)\r\nWHERE STOK_KODU = 'abcd where'  AND "
              "[GRUP KODU]=\"X\" -- SON FROM\r\nOR A/B = C");
    const SqlOutline outline{text};
    EXPECT_EQ(outline.tableText(false), "tblstsabit");
    EXPECT_EQ(outline.GetClauseText(StatementKind::query, Clause::where)->text,
              "stok_kodu = 'abcd where'  and [grup kodu]=\"x\" -- son from\r\nor a/b = c");
    EXPECT_FALSE(outline.IsExecStatement());
}

TEST(Batch, ExpandsMacrosOnceAndNeverInLiterals) {
    const std::string parameters[]{"O'NEIL $1", "25+$0"};
    // $0 becomes a quoted literal with its apostrophe doubled, #1 bare text. The $1 and $0 inside
    // the values stay, since inserted text is not expanded again. $7 lies beyond the two
    // parameters and gives ''.
    EXPECT_EQ(ExpandMacros("/* it's */ AD=$0 AND B='$0 #1' AND C=#1 AND #T.$A=$7 $", parameters).str(),
              "/* it's */ AD='O''NEIL $1' AND B='$0 #1' AND C=25+$0 AND #T.$A='' $");
    EXPECT_EQ(UpperCaseOutsideQuotes("select ç -- it's\r\nwhere a='abc''d'"), "SELECT ç -- IT'S\r\nWHERE A='abc''d'");
}

TEST(Batch, WrapsForTheWorkplaceSystem) {
    const test::RecordedSession current;
    EXPECT_TRUE(SqlWorkplaceMarker().empty());
    current->WorkPlaceVarmi = true;
    const auto marked = "X" + SqlWorkplaceMarker();
    const auto wrapped = WrapSqlBatch(false, false, marked.str());
    EXPECT_EQ(wrapped, "SET LOCK_TIMEOUT 1000000;\r\n" + marked.str() + "\r\nSET LOCK_TIMEOUT -1;\r\n");
    EXPECT_EQ(WrapSqlBatch(true, false, wrapped), wrapped);
    EXPECT_EQ(WrapSqlBatch(true, true, "X"), "/* KAVRIN_WORKPLACE_SYSTEM */\r\nX");
    // Once quoted, the marker is part of a literal and causes no wrapping.
    EXPECT_EQ(WrapSqlBatch(false, false, SqlQuote(marked.str()).str()), SqlQuote(marked.str()).str());
}

TEST(Batch, ConvertsTurkishLettersOnlyForADatabaseWithoutThem) {
    const test::RecordedSession current;
    EXPECT_EQ(PrepareSqlText(false, dtMsSQL, " 'ĞİŞğışÇ' "), "'ĞİŞğışÇ'");
    current->VeriTabaniKarakterCevir = false;
    // In Latin-1, Ð, Ý and Þ have the byte values of Ğ, İ and Ş in the Turkish code page; Ç has
    // the same value in both.
    EXPECT_EQ(PrepareSqlText(false, dtMsSQL, "'ĞİŞğışÇ'"), "'ÐÝÞðýþÇ'");
    EXPECT_EQ(PrepareSqlText(false, dtOracle, "'ĞİŞ'"), "'ĞİŞ'");
}

} // namespace
} // namespace talvoren
