/*
 * Checks that the SQL generated for comparisons and for LIKE lets SQLite search a column's index,
 * judged by the query plan that SQLite reports.
 */
#include "platform/tsql/storage/handle.hpp"
#include "platform/tsql/values/typed_sql.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::tsql {
namespace {

std::string planOf(SqlType columnType, std::string_view condition) {
    // SQLite's plan rows hold id, parent, an unused column and the detail text, counted from zero.
    constexpr int detailColumn = 3;
    Handle handle{{}};
    // UNIQUE makes SQLite build the index on K that the plans must mention.
    handle.execute(fmt::format("CREATE TABLE T (K {} UNIQUE, V)", storageDeclaration(columnType)));
    Statement plan{handle, fmt::format("EXPLAIN QUERY PLAN SELECT * FROM T WHERE {}", condition)};
    plan.step();
    return plan.text(detailColumn);
}

TEST(TypedSql, ConditionsCanUseIndexes) {
    const std::pair<SqlType, SqlType> comparisons[] = {
        {varCharType(15), {TypeKind::nVarChar, 40}}, {{TypeKind::character, 1}, varCharType()},
        {{TypeKind::smallInt}, decimalType(5, 1)},   {intType, varCharType()},
        {{TypeKind::smallDateTime}, dateTimeType},   {dateTimeType, varCharType()},
    };
    for (const auto& [column, value] : comparisons) {
        const auto common = commonType(column, value);
        // Both sides go to the common type, but a conversion that hides K from its index would
        // turn the search into a scan.
        const auto condition = comparableSql({"K", column}, common) + "=" + comparableSql({"?1", value}, common);
        EXPECT_THAT(planOf(column, condition), testing::HasSubstr("(K=?)")) << condition;
    }
    const auto like = likeSql({"K", varCharType(15)}, {"?1", varCharType()}, {}, true);
    EXPECT_THAT(planOf(varCharType(15), like), testing::HasSubstr("(K>? AND K<?)"));
}

} // namespace
} // namespace talvoren::tsql
