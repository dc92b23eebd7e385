/*
 * Binds a SELECT with grouping sets as one query over a derived table. groupedBySets has
 * groupingSetTerm bind the whole SELECT anew for each set, in a scope of its own, then brings the
 * terms' columns to common types and sorts and limits outside them. Within a term, setGrouping
 * runs before the select list, since it records in the scope which keys exist and which are rolled
 * up. groupingOf reads those two lists, so GROUPING becomes a constant of its term.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

inline constexpr Failure notGroupedBy{
    {"42000", 8161}, "Argument {} of the {} function does not match any of the expressions in the GROUP BY clause."};

constexpr SqlType tinyIntType{TypeKind::tinyInt};

template <typename Range, typename Value>
bool contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

} // namespace

/// SQLite has no grouping sets: each becomes a query of its own, and the results are put together by UNION ALL.
Selection Binder::groupedBySets(const ast::Select& select, const Ordering& order) {
    const auto top = select.top ? topCount(*select.top) : pageOf(order);
    if (top.correlated || select.topPercent || select.withTies)
        failUnsupported(select.position, "A TOP of an outer query's columns, PERCENT or WITH TIES with grouping sets");
    if (std::holds_alternative<ast::VariableAssignment>(select.items.front().node))
        failUnsupported(select.position, "Assigning variables with grouping sets");

    std::vector<Selection> terms;
    // Each term fills keyColumns and width afresh, so the last one's values remain. They index the
    // columns of all terms, which must therefore be laid out alike.
    std::vector<std::size_t> keyColumns;
    std::size_t width = 0;
    terms.reserve(select.groupingSets.size());
    for (const auto& set : select.groupingSets)
        terms.push_back(groupingSetTerm(select, set, order.keys, keyColumns, width));

    const auto alias = newAlias();
    // DISTINCT belongs to the outer query, so that equal rows of different sets fold into one as
    // well.
    Selection result{.distinct = select.distinct, .closed = select.top || !order.keys.empty()};
    std::vector<TypedSql> all;
    for (std::size_t i = 0; i < terms.front().columns.size(); ++i) {
        SqlType type;
        // The type must suit the column in every term, added sort keys included, and each term
        // converts to it before its text is taken below.
        for (const auto& term : terms) type = commonType(type, term.columns[i].value.type);
        for (auto& term : terms) term.columns[i].value = convertSql(std::move(term.columns[i].value), type);
        all.push_back({columnSql(alias, i), type});
    }
    std::vector<std::string> parts;
    parts.reserve(terms.size());
    for (const auto& term : terms) parts.push_back(term.sql());

    std::vector<SortKey> keys;
    keys.reserve(order.keys.size());
    // The sort keys name the derived table's columns, as a term's own expressions cannot be
    // reached from outside it.
    for (std::size_t i = 0; i < order.keys.size(); ++i)
        keys.push_back({.value = all[keyColumns[i]], .descending = order.keys[i].descending});
    result.rest = fmt::format(" FROM ({}) AS {}{}{}", join(parts, " UNION ALL "), alias, orderBySql(keys),
                              top.limits() ? top.limitSql() : "");
    // Only the first width columns are given out. With two items and a sort key that is not among
    // them, the terms have three columns, keyColumns is {2} and the result has two.
    for (std::size_t i = 0; i < width; ++i) result.columns.push_back({terms.front().columns[i].name, all[i]});
    return result;
}

/// The query of one grouping set, with the keys of ORDER BY that its list lacks as columns behind it.
Selection Binder::groupingSetTerm(const ast::Select& select, std::span<const std::size_t> set,
                                  std::span<const ast::OrderItem> order, std::vector<std::size_t>& keyColumns,
                                  std::size_t& width) {
    Scope scope{.outer = scope_};
    const ScopedValue inside{scope_, &scope};
    Selection selection;
    if (!select.from.empty()) selection.rest = " FROM " + from(select.from);
    if (select.where) selection.rest += " WHERE " + condition(*select.where);
    selection.rest += setGrouping(select.groupBy, set);

    scope.clause = Clause::output;
    selection.columns = selectList(select.items);
    // The condition below holds for any count, 0 included, so the value stays as it is while
    // count(*) makes the query an aggregate one. With no GROUP BY, each source row would come out
    // otherwise.
    if (set.empty() && !scope.aggregates) {
        // SQLite makes one row of all only for an aggregate.
        auto& first = selection.columns.front().value;
        first.sql = fmt::format("CASE WHEN count(*) >= 0 THEN {} END", first.sql);
    }
    if (select.having) selection.rest += " HAVING " + condition(*select.having);
    const auto keys = sortKeys(order, selection, false);
    if (!scope.ungrouped.empty()) fail(failure::notGrouped, scope.ungrouped.front());
    if (scope.outerColumnUses > 0) failUnsupported(select.position, "Grouping sets of an outer query's columns");

    keyColumns.clear();
    width = selection.columns.size();
    for (const auto& key : keys) {
        // The index is taken before the column is appended, so it is the place that the new column
        // gets.
        keyColumns.push_back(key.column.value_or(selection.columns.size()));
        if (!key.column) selection.columns.push_back({.value = key.value});
    }
    return selection;
}

/// GROUP BY the keys of the set. The others are keys as well, for the output, which sees them as NULL.
std::string Binder::setGrouping(std::span<const ast::Expression> keys, std::span<const std::size_t> set) {
    std::string sql;
    std::vector<std::string> grouped;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int columnUses = scope_->columnUses;
        const auto bound = value(keys[i]);
        // A key whose binding used no column is a constant.
        if (scope_->columnUses == columnUses) fail(failure::constantGroup);
        scope_->groupKeys.push_back(bound.sql);
        if (!contains(set, i)) continue;
        sql += (sql.empty() ? " GROUP BY " : ", ") + keySql(bound);
        grouped.push_back(bound.sql);
    }
    // Keys are compared by their text, so a key written twice is not rolled up if either copy is
    // in the set. For keys a, b and a set of a alone, rolledUp is {b}; for the empty set it holds
    // both.
    for (const auto& key : scope_->groupKeys)
        if (!contains(grouped, key)) scope_->rolledUp.push_back(key);
    return sql;
}

/// GROUPING(key) is 1 where the row rolls the key up; GROUPING_ID(a, b, ...) has a bit of that for each, a's highest.
TypedSql Binder::groupingOf(const ast::Call& call) {
    if (scope_->clause == Clause::aggregate) fail(failure::nestedAggregate);
    if (scope_->clause != Clause::output) fail(failure::misplacedAggregate);
    const bool single = call.function.name == "GROUPING";
    if (call.star || call.distinct || call.arguments.empty() || (single && call.arguments.size() > 1))
        fail(failure::wrongArgumentCount, call.function.name, 1);
    // 31 bits, all set, make 2147483647, the highest int.
    constexpr std::size_t maxBits = 31;
    if (call.arguments.size() > maxBits) fail(failure::wrongArgumentCount, call.function.name, maxBits);

    std::int64_t bits = 0;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        // The key itself, not the NULL that the output sees of it.
        const ScopedValue rows{scope_->clause, Clause::rows};
        const auto key = value(call.arguments[i]);
        if (!contains(scope_->groupKeys, key.sql)) fail(notGroupedBy, i + 1, call.function.name);
        // GROUPING_ID(a, b) where only b is rolled up gives 0, then 0 * 2 + 1 = 1; where only a
        // is, 1, then 1 * 2 + 0 = 2.
        bits = bits * 2 + (contains(scope_->rolledUp, key.sql) ? 1 : 0);
    }
    return {std::to_string(bits), single ? tinyIntType : intType};
}

} // namespace talvoren::tsql
