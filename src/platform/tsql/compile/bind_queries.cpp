/*
 * Binds queries into a Selection, which holds the result's columns and the SQL that follows them.
 * `query` sends a single term to `select` and several to `combine`; both order their rows through
 * `sortKeys` and `orderBySql`. `select` binds limits before its own scope opens, then FROM, WHERE,
 * GROUP BY, the select list, HAVING and the sort keys. That order matters, because the steps leave
 * sources, group keys and counts of uses in the scope for later ones to read. Where SQLite cannot
 * sort or limit in place, `sortedOutside` does it in an enclosing query.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

/// The column of the select list that an item of ORDER BY names, by its number or by its name.
std::optional<std::size_t> orderedColumn(const ast::Expression& item, std::span<const BoundColumn> columns,
                                         bool ignoreTable) {
    const auto* literal = std::get_if<ast::Literal>(&item.node);
    // Numbers count from 1: with two columns, ORDER BY 2 gives index 1, while 0 and 3 fail.
    if (literal && !literal->ordinal && literal->kind == LiteralKind::integer) {
        const auto number = std::get<std::int64_t>(literal->value);
        if (number < 1 || number > std::ssize(columns)) fail(failure::orderOutOfRange, number);
        return static_cast<std::size_t>(number - 1);
    }
    const auto* reference = std::get_if<ast::ColumnRef>(&item.node);
    // Set operations ignore the table, so a qualified name is matched by its last part. Elsewhere
    // a qualified name is left to be bound as an expression.
    if (!reference || !(ignoreTable || reference->table.name.empty())) return {};

    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!sameText(columns[i].name, reference->name)) continue;
        // Two columns of one name are no conflict if their SQL is the same, as in SELECT a, a ...
        // ORDER BY a.
        if (found && columns[*found].value.sql != columns[i].value.sql) fail(failure::ambiguousColumn, reference->name);
        found = i;
    }
    return found;
}

/// The column of each key, adding the keys that the select list lacks as columns of its own.
template <typename SortKey>
std::vector<std::size_t> withHiddenKeys(Selection& selection, std::span<const SortKey> keys) {
    std::vector<std::size_t> keyColumns;
    keyColumns.reserve(keys.size());
    for (const auto& key : keys) {
        if (key.column) {
            keyColumns.push_back(*key.column);
            continue;
        }
        // Another column could make equal rows differ, so DISTINCT allows no hidden key.
        if (selection.distinct) fail(failure::orderOutsideDistinct);
        keyColumns.push_back(selection.columns.size());
        selection.columns.push_back({.value = key.value});
    }
    return keyColumns;
}

/// The equalities that a condition holds whatever else it holds: its own, or those of its conjunction.
std::vector<const ast::Comparison*> equalitiesOf(const ast::Expression& condition) {
    // Only AND is entered: a = 1 AND (b = 2 OR c = 3) gives just a = 1, as neither side of the OR
    // must hold. The pointers lead into the syntax tree, which has to outlive them.
    if (!condition.collation.empty()) return {};
    if (const auto* all = std::get_if<ast::Logical>(&condition.node); all && all->connective == ast::Connective::all) {
        std::vector<const ast::Comparison*> found;
        for (const auto& operand : all->operands) std::ranges::move(equalitiesOf(operand), std::back_inserter(found));
        return found;
    }
    const auto* comparison = std::get_if<ast::Comparison>(&condition.node);
    if (comparison && comparison->op == ast::Comparator::equal) return {comparison};
    return {};
}

/// Of a primary or unique key: a unique index may hold for the rows of a filter alone.
bool pinsUniqueKey(const Object& table, std::span<const std::size_t> pinned) {
    // All columns of one key must be pinned. For a key (a, b), pinning a alone may still leave
    // many rows.
    return std::ranges::any_of(table.keys, [&](const TableKey& key) {
        const bool constraint = key.type == ObjectType::primaryKey || key.type == ObjectType::uniqueKey;
        return constraint && std::ranges::all_of(key.columns, [&](const std::string& name) {
                   const auto index = table.findColumn(name);
                   return index && std::ranges::count(pinned, *index) != 0;
               });
    });
}

/// SQLite takes a query without GROUP BY for one group only if its select list has an aggregate.
void makeAggregate(TypedSql& value) {
    // count(*) is never negative, so the value comes through unchanged.
    value.sql = fmt::format("CASE WHEN count(*) >= 0 THEN {} END", value.sql);
}

// The ORDER BY stays in the subquery, so the select list outside runs over rows that are already
// sorted. `rows.rest` must end with a LIMIT, because SQLite takes an OFFSET only after one. A
// subquery needs at least one column, hence the 1 when there are no values.
std::string hoistedFrom(const std::vector<std::string>& values, const Selection& rows) {
    Selection inner{.columns = {}, .distinct = rows.distinct, .rest = rows.rest};
    for (const auto& value : values) inner.columns.push_back({.value = {value, intType}});
    if (values.empty()) inner.columns.push_back({.value = {"1", intType}});
    // With an OFFSET, SQLite leaves the subquery as it is.
    return " FROM (" + inner.sql() + " OFFSET 0) AS hoisted";
}

} // namespace

// No keys give an empty string, so callers can append the result as it is. SQL numbers columns
// from 1, so index 0 becomes ORDER BY 1.
std::string Binder::orderBySql(std::span<const SortKey> keys) {
    std::string sql;
    for (const auto& key : keys) {
        // A DATETIMEOFFSET sorts by its instant, and the text of a decimal by its number, which the number of its
        // column cannot stand for.
        const bool byNumber = key.column && !key.value.type.isZoned() && !mayBeDecimalText(key.value);
        const auto value = byNumber ? TypedSql{std::to_string(*key.column + 1), key.value.type} : key.value;
        sql += (sql.empty() ? " ORDER BY " : ", ") + keySql(value, "ORDER BY") + (key.descending ? " DESC" : "");
    }
    return sql;
}

Selection Binder::query(const ast::Query& query) {
    constexpr int maxDepth = 200;
    // Nested queries come through here again, so this bounds the recursion: depths 0 to 199 pass
    // and the next fails. The old depth is put back on return.
    if (depth_ >= maxDepth) fail(failure::tooComplex);
    const ScopedValue deeper{depth_, depth_ + 1};
    const auto tables = commonTables(query.with);
    const Ordering order{query.orderBy, query.offset.get(), query.fetch.get()};
    auto rows = query.terms.size() == 1 ? select(std::get<ast::Select>(query.terms.front()), order)
                                        : combine(query.terms, query.operators, order);
    return query.forXml ? xmlPath(*query.forXml, rows) : rows;
}

Selection Binder::select(const ast::Select& select, const Ordering& order) {
    if (!select.groupingSets.empty()) return groupedBySets(select, order);
    // Bound while `scope_` is still the enclosing one, so a count cannot name this query's own
    // tables.
    auto top =
        select.top ? topCount(*select.top, select.topPercent ? RowCount::percent : RowCount::top) : pageOf(order);
    if (select.withTies && order.keys.empty()) fail(failure::tiesWithoutOrder);
    top.withTies = select.withTies;
    top.percent = select.topPercent;
    Scope scope{.outer = scope_};
    const ScopedValue inside{scope_, &scope};

    // `closed` makes `combine` wrap the selection, as SQLite allows ORDER BY and LIMIT only after
    // the last term of a compound SELECT.
    Selection selection{.distinct = select.distinct, .closed = select.top || !order.keys.empty()};
    if (!select.from.empty()) selection.rest = " FROM " + from(select.from);
    if (select.where) {
        scope.equalities = equalitiesOf(*select.where);
        selection.rest += " WHERE " + condition(*select.where);
    }
    selection.rest += grouping(select.groupBy);

    // SQLite works out the select list before it sorts, but variables must be assigned in the order of the result.
    const bool assignsInOrder =
        !order.keys.empty() && std::holds_alternative<ast::VariableAssignment>(select.items.front().node);
    scope.clause = Clause::output;
    // While `hoisted` has a value, binding the select list can collect SQL for the inner query of
    // hoistedFrom. It is taken away straight after the list, so HAVING and the sort keys are bound
    // without it.
    if (assignsInOrder) scope.hoisted.emplace();
    selection.columns = selectList(select.items);
    const auto hoisted = std::exchange(scope.hoisted, std::nullopt);

    if (select.having && select.groupBy.empty() && !scope.aggregates) makeAggregate(selection.columns.front().value);
    if (&select == rowIdsOf_) addRowId(selection, select, scope);
    if (select.having) selection.rest += " HAVING " + condition(*select.having);
    // Noted here so that the later comparison sees only the outer columns that the sort keys use.
    const int outerUses = scope.outerColumnUses;
    // With assignments the keys are given an empty select list, so a name in ORDER BY means a
    // source's column and not an assigning one.
    const auto keys = sortKeys(order.keys, assignsInOrder ? Selection{} : selection, false);

    const bool grouped = scope.aggregates || !select.groupBy.empty() || select.having;
    // Tested after HAVING and the sort keys are bound, as they too may name a column that is not
    // grouped.
    if (grouped && !scope.ungrouped.empty()) fail(failure::notGrouped, scope.ungrouped.front());
    // Holds without a FROM, for the one group of a query without GROUP BY, and for a literal TOP
    // 1. A TOP that numbers its rows does not count, as ties may keep more than one.
    selection.atMostOneRow =
        select.from.empty() || (grouped && select.groupBy.empty()) || (top.sql == "1" && !top.numbers());
    // A subquery that reads a table by its key needs no count to refuse a second row.
    if (!grouped && !hoisted && scope.sources.size() == 1 && scope.sources.front().rowsOf) {
        selection.rowsOf = scope.sources.front().rowsOf;
        selection.byUniqueKey = pinsUniqueKey(*selection.rowsOf, scope.pinned);
    }
    // Has to come before the ORDER BY is appended, since sortedOutside writes order and limit
    // itself.
    if (top.numbers() || scope.outerColumnUses != outerUses) return sortedOutside(std::move(selection), keys, top);

    selection.rest += orderBySql(keys);
    // Ordered assignments get a LIMIT even when nothing limits the rows, because hoistedFrom puts
    // its OFFSET after it.
    if (top.limits() || assignsInOrder) selection.rest += top.limitSql();
    if (hoisted) return {.columns = selection.columns, .rest = hoistedFrom(*hoisted, selection)};
    return selection;
}

void Binder::addRowId(Selection& selection, const ast::Select& select, const Scope& scope) {
    // Cleared at once, so the request is used up even if no id can be given. An id needs a result
    // row that stands for a single stored row, which DISTINCT, grouping and joins do not give.
    rowIdsOf_ = nullptr;
    if (selection.distinct || scope.aggregates || !select.groupBy.empty() || select.having) return;
    if (scope.sources.size() != 1 || scope.sources.front().columns.empty()) return;
    const auto& source = scope.sources.front();
    const auto& table = source.columns.front().table;
    // The 4 skips " AS " itself: from `t AS a1` comes a1. Putting table and alias together again
    // must then give the very same text, or the source is something other than the table alone.
    const auto alias = source.sql.substr(source.sql.rfind(" AS ") + 4);
    // A stored table, not a view or a derived table, whose rows have ids.
    if (!table || table->type != ObjectType::table || source.sql != table->sql() + " AS " + alias) return;
    selection.columns.push_back({.value = {alias + "._rowid_", bigIntType}});
    rowIdTable_ = table;
}

Binder::Top Binder::topCount(const ast::Expression& count, RowCount kind) {
    // The count may use the columns of outer queries, but none of its own.
    Scope outside{.outer = scope_};
    const ScopedValue onlyOuter{scope_, &outside};
    auto sql = checkedCount(count, kind);
    return {.sql = std::move(sql), .correlated = outside.outerColumnUses > 0};
}

// A count of digits alone is checked now and returned as it is. Other counts, and percentages in
// any form, are passed to topFunction with their kind, to be handled when the query runs. A
// literal zero fails for FETCH and for tiles, but not for TOP or OFFSET.
std::string Binder::checkedCount(const ast::Expression& count, RowCount kind) {
    const bool percent = kind == RowCount::percent;
    auto sql = valueAs(count, percent ? floatType : bigIntType, Conversion::implicit).sql;
    if (percent || !std::ranges::all_of(sql, isDigit))
        return fmt::format("{}({}, {})", topFunction, sql, static_cast<int>(kind));
    if (std::stoll(sql) == 0 && kind == RowCount::fetch) fail(failure::emptyFetch);
    if (std::stoll(sql) == 0 && kind == RowCount::tiles) fail(failure::invalidTiles);
    return sql;
}

// The page is FETCH's count with the offset added, or the offset alone. Without an OFFSET it is
// empty and FETCH is not looked at.
Binder::Top Binder::pageOf(const Ordering& order) {
    if (!order.offset) return {};
    const auto offset = topCount(*order.offset, RowCount::offset);
    auto page = order.fetch ? topCount(*order.fetch, RowCount::fetch) : Top{};
    if (offset.correlated || page.correlated)
        failUnsupported(order.offset->position, "OFFSET of an outer query's columns");
    page.offset = offset.sql;
    return page;
}

/// SQLite finds no outer column in the ORDER BY or LIMIT of a subquery. So the keys become hidden columns of a derived
/// table that is sorted outside, and a TOP that uses outer columns keeps the rows that it numbers.
Selection Binder::sortedOutside(Selection selection, std::span<const SortKey> keys, const Top& top) {
    // Taken before the hidden keys are added, so that the last step can cut them off.
    const auto width = selection.columns.size();
    const auto keyColumns = withHiddenKeys(selection, keys);
    auto rows = derived(selection);
    // Reads `rows` anew at each call: the plain table for the numbering, then the numbered one for
    // the final order. keyColumns fits both, as the number and the count are appended after the
    // keys.
    const auto orderBy = [&] {
        std::vector<SortKey> outside;
        outside.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            outside.push_back({.value = rows.columns[keyColumns[i]].value, .descending = keys[i].descending});
        return orderBySql(outside);
    };

    std::string cut = top.limits() ? top.limitSql() : "";
    if (top.numbers()) {
        // Ties share their rank, and a percentage counts up to the next whole row.
        Selection numbered{.columns = rows.columns, .rest = " FROM " + rows.sql};
        // Keys 10, 20, 20, 30 have ranks 1, 2, 2, 4, so TOP 2 WITH TIES keeps three rows where
        // row_number would keep two.
        const auto* numbering = top.withTies ? "rank" : "row_number";
        numbered.columns.push_back({.value = {fmt::format("{}() OVER ({})", numbering, orderBy()), bigIntType}});
        if (top.percent) numbered.columns.push_back({.value = {"count(*) OVER ()", bigIntType}});
        rows = derived(numbered);
        // The number is the last column, or the one before the count when there is a percentage.
        // For TOP 25 PERCENT of 10 rows the test is (n - 1) * 100 < 250, which holds up to n = 3,
        // so 2.5 rows become 3.
        const auto& number = rows.columns[numbered.columns.size() - (top.percent ? 2 : 1)].value.sql;
        cut = top.percent
                  ? fmt::format(" WHERE ({} - 1) * 100.0 < {} * {}", number, top.sql, rows.columns.back().value.sql)
                  : fmt::format(" WHERE {} <= {}", number, top.sql);
    }
    // A cut by number is a WHERE and must stand before the ORDER BY, while a LIMIT must follow it.
    Selection sorted{.rest = " FROM " + rows.sql + (top.numbers() ? cut + orderBy() : orderBy() + cut),
                     .closed = true,
                     .atMostOneRow = selection.atMostOneRow};
    sorted.columns.assign(rows.columns.begin(), rows.columns.begin() + static_cast<std::ptrdiff_t>(width));
    return sorted;
}

std::string Binder::grouping(std::span<const ast::Expression> keys) {
    std::string sql;
    for (const auto& key : keys) {
        // A key that names no column leaves the count of uses as it was and fails. So GROUP BY 1
        // is refused as a constant and not read as a column's number.
        const int columnUses = scope_->columnUses;
        const auto bound = value(key);
        if (scope_->columnUses == columnUses) fail(failure::constantGroup);
        sql += (sql.empty() ? " GROUP BY " : ", ") + keySql(bound);
        scope_->groupKeys.push_back(bound.sql);
    }
    return sql;
}

std::vector<BoundColumn> Binder::selectList(std::span<const ast::SelectItem> items) {
    std::vector<BoundColumn> columns;
    for (const auto& item : items) {
        if (const auto* star = std::get_if<ast::AllColumns>(&item.node))
            expandStar(*star, columns);
        else if (const auto* plain = std::get_if<ast::SelectedValue>(&item.node))
            columns.push_back(selected(*plain));
        else
            columns.push_back(assignment(std::get<ast::VariableAssignment>(item.node)));
    }
    // The star of `inserted` in EXISTS, where no column need have been captured.
    if (columns.empty()) columns.push_back({.value = {"1", intType}});
    return columns;
}

void Binder::expandStar(const ast::AllColumns& star, std::vector<BoundColumn>& columns) {
    // Kept apart from `columns`, because a source that answers may have no columns, which is no
    // error.
    bool found = false;
    for (const auto& source : scope_->sources) {
        if (!star.table.name.empty() && !source.answersTo(star.table)) continue;
        found = true;
        for (const auto& column : source.columns) columns.push_back(readable(scope_->use(column)));
    }
    if (found) return;
    if (star.table.name.empty()) fail(failure::starWithoutTable);
    fail(failure::unboundIdentifier, displayName(star.table));
}

BoundColumn Binder::selected(const ast::SelectedValue& item) {
    // A plain column keeps its bound form and the name as the query writes it. Another expression,
    // or a column with COLLATE, has no name unless an alias gives one.
    const auto* reference = item.value.collation.empty() ? std::get_if<ast::ColumnRef>(&item.value.node) : nullptr;
    auto column = reference ? readable(scope_->resolve(*reference)) : BoundColumn{.value = value(item.value)};
    if (reference) column.name = reference->name;
    if (!item.alias.empty()) column.name = item.alias;
    return column;
}

BoundColumn Binder::assignment(const ast::VariableAssignment& assignment) {
    if (!context_.program) fail(failure::undeclaredVariable, assignment.variable);
    const ScopedValue live{liveVariables_, true};
    const auto index = context_.program->variable(assignment.variable);
    // The variable is set as a side effect of working out this column: for each row,
    // assignFunction gets the variable's index and the converted value. The last row's value is
    // the one that stays, which is why `select` takes care of the order.
    const auto assigned = valueAs(assignment.value, context_.program->variables()[index].type, Conversion::implicit);
    return {.value = {fmt::format("{}({}, {})", assignFunction, index, assigned.sql), intType}};
}

std::vector<Binder::SortKey> Binder::sortKeys(std::span<const ast::OrderItem> order, const Selection& selection,
                                              bool combined) {
    const ScopedValue unseen{typing_, Typing::anyLength};
    const auto& columns = selection.columns;
    std::vector<SortKey> keys;
    for (const auto& item : order) {
        SortKey key{.descending = item.descending};
        // The select list is searched first, so an alias hides a source's column of the same name.
        // A key not found there is bound as an expression, except over a set operation, where it
        // fails.
        key.column = orderedColumn(*item.value, columns, combined);
        if (key.column) {
            key.value = columns[*key.column].value;
            if (!item.value->collation.empty()) collate(key.value, item.value->collation);
        } else {
            if (combined) fail(failure::orderOutsideUnion);
            key.value = value(*item.value);
            const auto isKey = [&](const auto& listed) { return listed.value.sql == key.value.sql; };
            // The SQL is compared and not the name, so SELECT DISTINCT a AS b ... ORDER BY a
            // passes.
            if (selection.distinct && std::holds_alternative<ast::ColumnRef>(item.value->node) &&
                std::ranges::none_of(columns, isKey))
                fail(failure::orderOutsideDistinct);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

// Order and limit end up inside a subquery, so the result can stand in a set operation or take
// converted columns. Flags such as `closed` and `atMostOneRow` start afresh.
Selection Binder::wrap(const Selection& selection) {
    auto source = derived(selection);
    return {.columns = std::move(source.columns), .rest = " FROM " + source.sql};
}

Selection Binder::combine(std::span<const ast::QueryTerm> combined, std::span<const ast::SetOperator> operators,
                          const Ordering& order) {
    std::vector<Selection> terms;
    for (const auto& term : combined) {
        const auto* own = std::get_if<ast::Select>(&term);
        // A term is bound without the ORDER BY, which belongs to the whole; a nested query brings
        // its own.
        auto selection = own ? select(*own, {}) : query(*std::get<ast::QueryPtr>(term));
        if (!terms.empty() && selection.columns.size() != terms.front().columns.size()) fail(failure::unevenUnion);
        if (selection.closed) selection = wrap(selection);
        terms.push_back(std::move(selection));
    }

    Selection result;
    const auto alias = newAlias();
    for (std::size_t i = 0; i < terms.front().columns.size(); ++i) {
        // The common type is worked out over all terms before one is converted, so column i ends
        // with the same type in each of them. Names come from the first term.
        SqlType type;
        for (const auto& term : terms) type = commonType(type, term.columns[i].value.type);
        for (auto& term : terms) {
            auto& value = term.columns[i].value;
            value = {distinctSql(convertSql(value, type), "UNION"), type};
        }
        result.columns.push_back({terms.front().columns[i].name, {columnSql(alias, i), type}});
    }

    // Indexed by the numeric value of SetOperator, so both must keep the same order. operators[i -
    // 1] stands between terms i - 1 and i.
    constexpr std::array keywords{" UNION ", " UNION ALL ", " EXCEPT ", " INTERSECT "};
    auto sql = terms.front().sql();
    for (std::size_t i = 1; i < terms.size(); ++i)
        sql += keywords.at(static_cast<std::size_t>(operators[i - 1])) + terms[i].sql();
    const auto page = pageOf(order);
    // The compound is a subquery here because SQLite sorts a bare compound only by its result
    // columns, while orderBySql may write expressions.
    result.rest = fmt::format(" FROM ({}) AS {}{}{}", sql, alias, orderBySql(sortKeys(order.keys, result, true)),
                              page.limits() ? page.limitSql() : "");
    result.closed = !order.keys.empty();
    return result;
}

} // namespace talvoren::tsql
