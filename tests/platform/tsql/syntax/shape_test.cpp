/*
 * Checks how a T-SQL batch is reduced to a shape, which is a key plus the literals lifted from the
 * text in order. The helpers scan one batch afresh and return its shape or its literals' values,
 * which the tests compare with written-out values, with each other and with what KnownShapes
 * gives. Later tests tie the parser's literal ordinals to that same order and cut a script into
 * batches at its GO lines.
 */
#include "platform/db/error.hpp"
#include "platform/tsql/syntax/batches.hpp"
#include "platform/tsql/syntax/parser.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::tsql {
namespace {

using namespace std::literals;
using namespace testing;

// The literals are views into the batch, so its text must outlive the returned shape.
Shape shapeOf(std::string_view batch) {
    Shape shape;
    scanShape(batch, shape);
    return shape;
}

std::vector<db::Value> valuesOf(std::string_view batch) {
    std::vector<db::Value> values;
    // Binding the loop to a member of the temporary Shape keeps the whole Shape alive until the
    // loop ends.
    for (const auto& literal : shapeOf(batch).literals) values.push_back(literal.value());
    return values;
}

TEST(Shape, LiftsLiteralsInOrder) {
    // A minus belongs to the number after a comma (-1.5) but is an operator after an operand, so
    // a-3 yields 3. An odd count of hex digits is padded in front: 0x1aB gives 01 AB.
    const std::vector<db::Value> expected{5L, "O'Neil"s, "ğ"s, -1.5, 2e3, .25, Bytes{0x01, 0xAB}, 3L, 4200000000L, ""s};
    EXPECT_EQ(valuesOf("x=5And y LIKE'O''Neil',N'ğ', -1.5,2E+3,.25,0x1aB,a-3,4200000000,''"), expected);
    EXPECT_TRUE(valuesOf("T1.A2 [5 'x'] \"6\" @7 #8 -- 9 '\n /* 1 /* 2 */ 3 */").empty());
    EXPECT_THROW(valuesOf("1E999"), db::Error);
}

TEST(Shape, LiftsMoneyButNoDollarOfAWord) {
    // A sign before a currency symbol stays outside the literal, so the second value is 1.5 and
    // not -1.5.
    const auto shape = shapeOf("$5 -\u00A31.5 a$1 @b$2 $x \u20AC.5");
    EXPECT_THAT(shape.literals, Each(Field(&LiteralView::kind, LiteralKind::money)));
    EXPECT_EQ(valuesOf("$5 -\u00A31.5 a$1 @b$2 $x \u20AC.5"), (std::vector<db::Value>{5.0, 1.5, 0.5}));
    const auto batch = parse("SELECT a$1, $1");
    const auto& query = std::get<ast::Query>(batch.statements.at(0).node);
    EXPECT_EQ(std::get<ast::Select>(query.terms.at(0)).items.size(), 2U);
}

TEST(Shape, OnlyALoneNMakesATextNational) {
    // The bare 1 is a literal too, so the check is that none is plain text, not that all are
    // national.
    EXPECT_THAT(shapeOf("n'a' [x]N'b' 1N'c'").literals, Not(Contains(Field(&LiteralView::kind, LiteralKind::text))));
    EXPECT_THAT(shapeOf("THEN'a' @N'b' :N'c'").literals, Each(Field(&LiteralView::kind, LiteralKind::text)));
}

TEST(Shape, KeyIgnoresValuesButNotKinds) {
    const auto key = [](std::string_view batch) { return shapeOf(batch).key; };
    EXPECT_EQ(key("VALUES (1,'a',2.5)"), key("VALUES (-2147483647,'it''s',-0.125)"));

    // A minus stays in the key after an operand (a -1) or when a blank follows it (- 1). In the
    // pair with --= the equals sign is inside a comment, so the token before -1 is still a, and
    // the minus is an operator.
    const std::pair<std::string_view, std::string_view> different[] = {
        {"x=1", "x=1.0"},      {"x=1", "x=2147483648"}, {"x=1.0", "x=1E0"}, {"x=1", "x='1'"},
        {"x='a'", "x=N'a'"},   {"a -1", "a 1"},         {"T1", "T2"},       {"[1]", "[2]"},
        {"x='a'", "x='a"},     {"x=1", "x=\0\0"sv},     {"x=1", "x=- 1"},   {"a --=\n-1", "a --=\n1"},
        {"x='a'", "x='\xFF'"}, {"x=1", "x=$1"}};
    for (const auto& [first, second] : different) EXPECT_NE(key(first), key(second)) << first << " and " << second;
}

// A batch seen again gets the shape that a scan gives it, its literals in its own text, however many batches have come
// between; one seen once is no different from one seen many times.
TEST(Shape, KnownBatchKeepsItsScannedShape) {
    const std::string batches[] = {"UPDATE T SET A = 'it''s', B = -1.5, C = $2 WHERE D = ? AND E = N'ğ'",
                                   "SELECT 0x1aB, 4200000000 -- 9\n FROM T", "INSERT INTO T VALUES (?, ?, ?)", "x='a"};
    // One Shape serves every scan, so each scan must replace all that the batch before it left
    // there.
    KnownShapes known;
    Shape shape;
    const auto same = [](const Shape& a, const Shape& b) {
        if (a.key != b.key || a.literals.size() != b.literals.size()) return false;
        for (std::size_t at = 0; at < a.literals.size(); ++at) {
            const auto &left = a.literals[at], &right = b.literals[at];
            if (left.kind != right.kind || left.doubledQuotes != right.doubledQuotes || left.text != right.text)
                return false;
        }
        return true;
    };
    for (int round = 0; round < 3; ++round) {
        for (const auto& batch : batches) {
            // A new string each time lets the range check below catch views that still point into
            // an earlier round's text.
            const std::string copy = batch + "";
            known.scan(copy, shape);
            EXPECT_TRUE(same(shape, shapeOf(copy))) << copy;
            for (const auto& literal : shape.literals)
                EXPECT_TRUE(literal.text.data() >= copy.data() && literal.text.data() <= copy.data() + copy.size());
        }
    }
    std::string many;
    // Table names are part of the key, so these are 20,000 different shapes, and the first batch
    // must come out right whether or not it is still held.
    for (int batch = 0; batch < 20'000; ++batch)
        known.scan(many = fmt::format("SELECT {0} FROM T{0} WHERE A = 'what fills the cache'", batch), shape);
    known.scan(batches[0], shape);
    EXPECT_TRUE(same(shape, shapeOf(batches[0])));
}

TEST(Shape, ParserTellsWhichLiteralsAreStructural) {
    // Ordinals count the literals of the batch from zero. In the second case they are 1, 'A', 10,
    // 5, 104, 6 and 2; the alias, the length, the style and the ORDER BY position are structural,
    // which gives 1, 2, 4 and 6.
    const std::pair<const char*, std::vector<std::size_t>> cases[] = {
        {"SELECT TOP 3 A + 1 FROM T WHERE B = 'x' ORDER BY A + 2", {}},
        {"SELECT 1 'A', CONVERT(VARCHAR(10), 5, 104), 6 FROM T ORDER BY 2", {1, 2, 4, 6}},
        {"SELECT 7 SELECT LEFT(A, 2) FROM T GROUP BY LEFT(A, 2) SELECT 8", {1, 2}},
        {"SELECT DISTINCT A + 1 FROM T ORDER BY A + 1", {0, 1}},
        {"DECLARE @x DECIMAL(9, 2) = 1 CREATE TABLE T (A INT DEFAULT 4) SELECT 5", {0, 1, 3}},
        {"CREATE PROC P @a INT = 1 AS SELECT 2", {0, 1}},
    };
    for (const auto& [batch, structural] : cases) EXPECT_EQ(parse(batch).structuralLiterals, structural) << batch;
}

TEST(Shape, LiteralNodesCarryTheirOrdinals) {
    // The 9 in the comment is not counted, so 012.50 follows 1 and 2 as ordinal 2. Its leading
    // zero adds no precision: 12.50 has four digits, two of them after the point.
    const auto batch = parse("SELECT CAST(1 AS CHAR(2)), -- 9\n 012.50 ORDER BY 1");
    const auto& query = std::get<ast::Query>(batch.statements.at(0).node);
    const auto& item = std::get<ast::Select>(query.terms.at(0)).items.at(1);
    const auto& literal = std::get<ast::Literal>(std::get<ast::SelectedValue>(item.node).value.node);
    EXPECT_EQ(literal.ordinal, 2U);
    EXPECT_EQ(std::pair(literal.precision, literal.scale), std::pair(4, 2));
    // This 1 names a column position instead of a value, so it carries no ordinal.
    EXPECT_EQ(std::get<ast::Literal>(query.orderBy.at(0).value->node).ordinal, std::nullopt);
}

TEST(Batches, AreCutAtLinesThatHoldOnlyGo) {
    std::vector<std::pair<std::string_view, int>> batches;
    // The literal is split after the byte order mark because the letter a would be read as one
    // more hex digit. The apostrophe in the comment must not open a string, or the later GO lines
    // would be misjudged.
    for (const auto& batch : splitBatches("\xEF\xBB\xBF"
                                          "a\r\n go \r\n\nGO -- it's done\n'\nGO\n' /*\nGO\n*/ GO\nGOTO\nGo\nlast"))
        batches.emplace_back(batch.text, batch.firstLine);
    // The batch that holds only the blank third line is dropped, yet its line still counts, so the
    // next batch starts at 5.
    EXPECT_THAT(batches, ElementsAre(Pair("a\r\n", 1), Pair("'\nGO\n' /*\nGO\n*/ GO\nGOTO\n", 5), Pair("last", 12)));
}

} // namespace
} // namespace talvoren::tsql
