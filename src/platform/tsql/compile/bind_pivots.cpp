/*
 * Rewrites PIVOT and UNPIVOT as plain SQL in a derived table. Both bind their table in an inner
 * scope, which sees enclosing queries but not the other tables of the same FROM. They then build a
 * Selection with the untouched columns first and the new ones after, name its columns and hand it
 * to `derived`. PIVOT makes new syntax trees and has them bound as aggregates, while UNPIVOT puts
 * its CASE and its VALUES together as text.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

inline constexpr Failure notAggregate{{"42000", 195}, "'{}' is not a recognized aggregate function."};
inline constexpr Failure pivotNameTaken{
    {"42000", 265},
    "The column name \"{}\" specified in the PIVOT operator conflicts with the existing column name in the PIVOT "
    "argument."};
inline constexpr Failure unpivotTypes{
    {"42000", 8167},
    "The type of column \"{}\" conflicts with the type of other columns specified in the UNPIVOT list."};

/// The type of the column that UNPIVOT names them by.
constexpr SqlType sysnameType{TypeKind::nVarChar, 128};

ast::Expression column(const std::string& name) {
    return {ast::ColumnRef{.name = name}};
}

/// CASE WHEN column = N'value' THEN argument END: the value is a name, which converts to the column's type.
ast::Expression onlyWhere(const std::string& pivot, const std::string& value, const ast::ColumnRef& argument) {
    ast::Literal name{.kind = LiteralKind::national, .value = db::Value{value}};
    ast::Comparison test{ast::Comparator::equal, std::make_unique<ast::Expression>(column(pivot)),
                         std::make_unique<ast::Expression>(ast::Expression{std::move(name)})};
    // There is no ELSE, so rows with another value give NULL, which an aggregate of a column
    // passes over.
    ast::Case choice;
    choice.whens.push_back({std::make_unique<ast::Expression>(ast::Expression{std::move(test)}),
                            std::make_unique<ast::Expression>(ast::Expression{argument})});
    return {std::move(choice)};
}

/// The columns of the sources that a PIVOT or UNPIVOT leaves as they are.
std::vector<const BoundColumn*> untouched(const Scope& scope, std::span<const std::string> used) {
    // Names alone are compared, so a used name drops out of every source that has it. The pointers
    // lead into scope.sources and hold only while those stay in place.
    std::vector<const BoundColumn*> columns;
    for (const auto& source : scope.sources)
        for (const auto& column : source.columns)
            if (std::ranges::none_of(used, [&](const auto& name) { return sameText(name, column.name); }))
                columns.push_back(&column);
    return columns;
}

} // namespace

/// A GROUP BY of the other columns, with an aggregate of a CASE for each value.
Source Binder::pivoted(const ast::Pivot& pivot) {
    // For columns region, quarter and amount, SUM(amount) FOR quarter IN (Q1, Q2) groups by region
    // and gives region, Q1 and Q2. Each sum sees only the amounts of its own quarter.
    Scope inner{.outer = scope_->outer};
    const ScopedValue inside{scope_, &inner};
    Selection selection{.rest = " FROM " + source(*pivot.table)};

    const auto& call = std::get<ast::Call>(pivot.aggregate->node);
    if (!call.function.schema.empty() || !isAggregate(call.function.name)) fail(notAggregate, call.function.name);
    // The aggregate's argument must be a plain column here, as std::get throws for another kind of
    // node.
    const auto& argument = std::get<ast::ColumnRef>(call.arguments.front().node);
    inner.resolve(argument);
    inner.resolve({.name = pivot.column});

    std::string groupBy;
    const std::vector<std::string> used{argument.name, pivot.column};
    // If no column is left over, `groupBy` stays empty and the aggregates take the whole table as
    // one group. A kept column may not share a name with a pivot value, since both name columns of
    // the result.
    for (const auto* kept : untouched(inner, used)) {
        auto bound = readable(inner.use(*kept));
        groupBy += (groupBy.empty() ? " GROUP BY " : ", ") + keySql(bound.value);
        if (std::ranges::any_of(pivot.values, [&](const auto& value) { return sameText(value, bound.name); }))
            fail(pivotNameTaken, bound.name);
        selection.columns.push_back(std::move(bound));
    }
    selection.rest += groupBy;

    inner.clause = Clause::output;
    for (const auto& value : pivot.values) {
        ast::Call each{.function = call.function, .distinct = call.distinct};
        each.arguments.push_back(onlyWhere(pivot.column, value, argument));
        selection.columns.push_back({value, aggregate(each, pivot.aggregate->position)});
    }
    nameColumns(selection.columns, {}, pivot.alias);
    return derived(selection);
}

/// The rows joined to a row of VALUES for each column, which picks that column.
Source Binder::unpivoted(const ast::Unpivot& unpivot) {
    Scope inner{.outer = scope_->outer};
    const ScopedValue inside{scope_, &inner};
    Selection selection{.rest = " FROM " + source(*unpivot.table)};

    // For columns a and b the VALUES rows are (0, 'a') and (1, 'b'), and `picked` is CASE c0 WHEN
    // 0 THEN a WHEN 1 THEN b END. A row with id 7, a = 1 and b = 2 thus becomes (7, 'a', 1) and
    // (7, 'b', 2).
    const auto alias = newAlias();
    std::vector<std::string> rows;
    std::string picked = "CASE " + columnSql(alias, 0);
    std::optional<SqlType> type;
    for (const auto& name : unpivot.columns) {
        const auto bound = inner.resolve({.name = name});
        // One result column holds all the values and nothing is converted, so the types must be
        // equal. The list must not be empty, as `type` is read below.
        if (type && *type != bound.value.type) fail(unpivotTypes, name);
        type = bound.value.type;
        // rows.size() is this row's number before the push and one more after it, hence the - 1 in
        // the WHEN.
        rows.push_back(fmt::format("({}, {})", rows.size(), literalSql(db::Value{name})));
        picked += fmt::format(" WHEN {} THEN {}", rows.size() - 1, bound.value.sql);
    }
    // SQLite calls the columns of VALUES column1 and column2; the inner SELECT gives them the
    // names by which columnSql reaches them. The join has no condition, so each source row meets
    // each VALUES row.
    selection.rest +=
        fmt::format(" JOIN (SELECT column1 AS c0, column2 AS c1 FROM (VALUES {})) AS {}", join(rows, ", "), alias);

    for (const auto* kept : untouched(inner, unpivot.columns)) selection.columns.push_back(readable(inner.use(*kept)));
    selection.columns.push_back({unpivot.name, {columnSql(alias, 1), sysnameType}, false});
    selection.columns.push_back({unpivot.value, {picked + " END", *type}, false});
    // UNPIVOT gives no row for a NULL value, which is also why the value column is marked as not
    // nullable.
    selection.rest += fmt::format(" WHERE {} IS NOT NULL", selection.columns.back().value.sql);
    nameColumns(selection.columns, {}, unpivot.alias);
    return derived(selection);
}

} // namespace talvoren::tsql
