#include "core/sql/dialect.hpp"
#include "core/sql/first_row.hpp"
#include "core/sql/value_text.hpp"
#include "support/company/recording_database.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

using enum TFieldType;
using test::RecordedSession;

enum class Letter : char { yes = 'E' };
enum class Number { seven = 7 };

template <typename T>
concept Quotable = requires(T value) { toSql(value); };
static_assert(!Quotable<bool> && !std::is_constructible_v<SqlText, std::string> &&
              !std::is_constructible_v<SqlText, const char*>);

const auto day = DateTime::of(2026, 3, 4);
const auto moment = DateTime::of(2026, 3, 4, {13, 5, 9});

TEST(Sql, QuotesEachValueByItsType) {
    EXPECT_EQ(sql("{} {} {} {}", "O'Brien", std::string{"{}"}, ShortText<2>{"abc"}, SqlText{"A.B"}).str(),
              "'O''Brien' '{}' 'ab' A.B");
    EXPECT_EQ(sql("{} {} {} {} {}", 'E', '\0', '\xDE', Letter::yes, Number::seven).str(), "'E' '' 'Ş' 'E' 7");
    EXPECT_EQ(sql("{} {} {}", std::uint8_t{5}, 12.0, std::optional<int>{}).str(), "5 12.0 NULL");
    EXPECT_EQ(sql("{} {} {} {}", day, moment, sqlDate(moment), DateTime{}).str(),
              "'03/04/2026' '03/04/2026 13:05:09' '03/04/2026' NULL");
    EXPECT_EQ(sql("({}) ({})", std::vector<std::string>{"a", "b"}, std::vector<int>{}).str(), "('a','b') (NULL)");
    EXPECT_EQ(sql("{1} {0} {1}", 1, 2).str(), "2 1 2");
    const std::pair<std::string_view, std::string_view> texts[]{
        {"", "''"},      {"'", "''''"},          {"''", "''''''"},  {"'a", "'''a'"},
        {"a'", "'a'''"}, {"a'b'c", "'a''b''c'"}, {"ş'ğ", "'ş''ğ'"}, {"abc", "'abc'"}};
    for (const auto& [text, quoted] : texts) EXPECT_EQ(toSql(text).str(), quoted) << text;
    EXPECT_THROW(sql("{}", std::nan("")), ERangeError);
    EXPECT_THROW(sql("{}", HUGE_VAL), ERangeError);
}

TEST(Sql, ANegativeNumberNeverStartsAComment) {
    EXPECT_EQ(sql("A-{} AND B", -5).str(), "A- -5 AND B");
    EXPECT_EQ(("A-" + toSql(-5)).str(), "A- -5");
}

TEST(Sql, ChecksNamesAndEscapesPatterns) {
    EXPECT_EQ(sqlName(" KAVRIN..DOVIZ ").str(), "KAVRIN..DOVIZ");
    for (const auto* bad : {"", "A B", "A;B", "A--", "1A", "A'", "A."})
        EXPECT_THROW(sqlName(bad), EConvertError) << bad;
    EXPECT_EQ(likePrefix("A'\\").str(), "'A''\\%'");
    EXPECT_EQ(likeAnywhere("5%_[\\").str(), R"('%5\%\_\[\\%' ESCAPE '\')");
}

TEST(Dialect, SqlServerAndOracleDiffer) {
    struct Case {
        SqlText (*make)();
        const char* sqlServer;
        const char* oracle;
    };
    const Case cases[]{
        {[] { return SqlIsNull("A", ftString); }, " IsNull(A,  '' ) ", " NVL(A,  CHR(0) ) "},
        {[] { return SqlEmptyValue(ftDate, false); }, " '' ", " '1900-01-01' "},
        {[] { return SqlValueText("", ftString, true); }, "''", " CHR(0) "},
        {[] { return SqlValueText(" ", ftInteger, true); }, " 0 ", " 0 "},
        {[] { return SqlValueText(" 1,234.50 ", ftFloat, true); }, "1234.5", "1234.5"},
        {[] { return SqlSubString("A", 1, 2); }, " SubString(A,1,2) ", " SubStr(A,1,2) "},
        {[] { return QualifiedTableName("Kavrin ", "doviz"); }, "Kavrin..YTLDOVIZ", "Kavrin.YTLDOVIZ"},
        {[] { return SqlDboPrefix() + SqlConcatOperator() + RecipeSpExtraArgs(); }, "DBO. + ,1,0,0", " || "},
        {[] { return AddNoLockHint("SELECT * FROM T WHERE A=1"); }, "SELECT * FROM T WITH (NOLOCK)  WHERE A=1",
         "SELECT * FROM T WHERE A=1"},
        {[] { return SqlFirstRowOnly(" select A FROM T ORDER BY A"); }, " select TOP 1 A FROM T ORDER BY A",
         "SELECT * FROM ( select A FROM T ORDER BY A) WHERE ROWNUM < 2"},
        {[] { return DateTimeToSqlStr(true, moment); }, "'03/04/2026 13:05'", "'2026-03-04 13:05:09'"},
        {[] { return DateTimeToSqlStr(true, DateTime{}); }, "''", "''"},
        {[] { return DateTimeToSqlLiteral(moment); }, "'03/04/2026 13:05:09'",
         "To_Date('2026-03-04 13:05:09','YYYY-MM-DD hh24:mi:ss')"},
        {[] { return DateTimeToSqlLiteral(DateTime{0.5}); }, "'12:00:00'", "To_Date('12:00:00','HH24:MI:SS')"},
        {[] { return SQLDegerVeyaNull(" ") + SQLDegerVeyaNull(" a"); }, "Null' a'", "Null' a'"},
    };
    for (const auto type : {dtMsSQL, dtOracle}) {
        const RecordedSession current{type};
        for (const auto& each : cases) EXPECT_EQ(each.make().str(), type == dtOracle ? each.oracle : each.sqlServer);
    }
}

TEST(Dialect, LiteralsFollowTheDatabaseFormatsNotTheDisplay) {
    const RecordedSession current;
    current->formats = FormatSettings::turkish();
    EXPECT_EQ(sql("{} {} {} {}", 1234.5, 0.1 + 0.2, -1e-20, 1e20).str(), "1234.5 0.3 0.0 1E20");
    EXPECT_EQ(DbDateStrToShortDate("03/04/2026"), "04.03.2026");
    EXPECT_EQ(DbDateStrToShortDate("13/04/2026"), "");

    current->formats.dateSeparator = '/';
    current->VeriTabaniTarihFormati = "dd.mm.yyyy";
    current->VeriTabaniOndalikAyraci = ',';
    EXPECT_EQ(DateToDbStr(day), "04.03.2026");
    EXPECT_EQ(FloatToSqlStr(12).str(), "12,0");
}

TEST(Dialect, LiteralsOfOneValueFollowEachChangeOfTheDatabaseFormats) {
    const RecordedSession current;
    const auto day = DateTime::of(2026, 3, 4);
    // The same day under each format in turn, and the first again.
    const std::pair<const char*, const char*> days[]{{"mm/dd/yyyy", "03/04/2026"},
                                                     {"dd.mm.yyyy", "04.03.2026"},
                                                     {"yyyymmdd", "20260304"},
                                                     {"mm/dd/yyyy", "03/04/2026"}};
    for (const auto& [format, text] : days) {
        current->VeriTabaniTarihFormati = format;
        EXPECT_EQ(DateToDbStr(day), text);
        EXPECT_EQ(DateTimeToSqlStr(true, day + 0.5).str(), fmt::format("'{} 12:00'", text));
    }

    const std::pair<double, const char*> numbers[]{{12, "12.0"},
                                                   {-5, "-5.0"},
                                                   {0.0, "0.0"},
                                                   {-0.0, "0.0"},
                                                   {999'999'999'999'999.0, "999999999999999.0"},
                                                   {1e15, "1000000000000000.0"},
                                                   {2.5, "2.5"},
                                                   {-0.125, "-0.125"},
                                                   {1.0 / 3, "0.33333333333333"}};
    for (const char separator : {'.', ','}) {
        current->VeriTabaniOndalikAyraci = separator;
        for (const auto& [number, text] : numbers) {
            auto expected = std::string{text};
            std::ranges::replace(expected, '.', separator);
            EXPECT_EQ(FloatToSqlStr(number).str(), expected) << number;
        }
    }
}

TEST(Dialect, OutsideTextNeverPassesAsAnExpression) {
    EXPECT_EQ(SqlExprToText(SqlValueOrExpr("\r('A', 'it''s',12)\r")).str(), "('A', 'it''s',12)");
    EXPECT_EQ(SqlExprKind("\r('A')\r"), sqlExprKindList);
    for (const auto* hostile : {"\r(1) OR (1=1)\r", "\r('A')\r OR 1=1", "1 OR \r(1)\r", "\r(SELECT 1)\r", "\r('A)\r",
                                "\r('A','B)\r", "\r(1--)\r", "\r(1/*)\r", "\r()\r", "\r('A' 'B')\r"})
        EXPECT_EQ(SqlValueOrExpr(hostile), SqlQuote(hostile)) << hostile;
    EXPECT_EQ(StripSqlExprMarkers("\r(a)\r\r(b)\r"), "a\r(b)\r");
    EXPECT_THROW(SqlValueText("1 OR 1=1", ftInteger, false), EConvertError);
    for (const SqlText& statement : {SqlText{"DELETE FROM T"}, SqlText{"SELECTA FROM T"}, SqlText{" "}})
        EXPECT_THROW(SqlFirstRowOnly(statement), EConvertError) << statement.str();
}

TEST(ValueText, ReadsAndWritesNumbersWithTheSessionsSeparators) {
    const RecordedSession current;
    current->formats = FormatSettings::turkish();
    EXPECT_EQ(SafeStrToFloat(" 1.234,5 "), 1234.5);
    EXPECT_EQ(SafeStrToFloat("x"), 0);
    EXPECT_EQ(SafeStrToInt("1.234"), 1234);
    EXPECT_EQ(SafeStrToInt("99999999999"), 0);
    EXPECT_EQ(FormatNumber(2, false, 1234.5), "1.234,50");
    EXPECT_EQ(FormatNumber(-1, false, 1200), "1.200");
    EXPECT_EQ(FormatNumber(0, true, 1200), "1.200");
    EXPECT_EQ(FormatAmount(0, false, false, 0), "");
    EXPECT_EQ(FormatAmount(0, true, false, 0), "0");
    EXPECT_EQ(FormatAmount(3, false, true, 0.5), "0,500");
    EXPECT_EQ(FormatAmount(3, false, false, 1234.5), "1.234,5");
    EXPECT_EQ(SafeIntPart(-2.999999999), 3);
    EXPECT_EQ(SafeFracPart(-1234.1), 0.1);
}

TEST(ValueText, SmallRoutines) {
    EXPECT_EQ(RemoveText("ab", "xAByabz"), "xyz");
    EXPECT_EQ(FirstCharOf("\tA", 'H'), 'H');
    EXPECT_EQ(FirstCharOf(" A", 'H'), ' ');
    EXPECT_EQ(textOfLetter(FirstCharOf("Çek", 'H')), "Ç");
    EXPECT_FALSE(SayisalDegilMi("12-3"));
    EXPECT_TRUE(SayisalDegilMi("12a"));
}

} // namespace
} // namespace talvoren
