/*
 * Resolves names from a WITH clause to sources for SQLite. Each reference binds the common table's
 * query anew and puts it in place as a derived table. A query that names its own table becomes a
 * WITH RECURSIVE: the anchor is bound first, as its columns give the types, and then each step,
 * whose reference to the table comes back through commonTable to recursiveReference. Two members
 * steer the lookup, commonTables_ with the tables in sight and recursion_ with the table whose
 * step is being bound; both are set for a stretch of binding and then restored.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

// Looks through joins at any depth, but not into subqueries. A name with a schema or a database
// never means a common table.
bool names(const ast::TableSource& source, std::string_view table) {
    if (const auto* named = std::get_if<ast::NamedTable>(&source.node))
        return named->name.schema.empty() && named->name.database.empty() && sameText(named->name.name, table);
    const auto* joined = std::get_if<ast::JoinedTables>(&source.node);
    return joined && (names(*joined->first, table) ||
                      std::ranges::any_of(joined->joins, [&](const auto& join) { return names(*join.table, table); }));
}

/// Whether a part of the common table's query names the table in its FROM.
bool isRecursive(const ast::QueryTerm& term, std::string_view table) {
    // Only a plain SELECT can count as recursive; any other kind of term gives false.
    const auto* select = std::get_if<ast::Select>(&term);
    return select && std::ranges::any_of(select->from, [&](const auto& source) { return names(source, table); });
}

// Any join other than inner or cross counts, however deep it is nested.
bool joinsOuter(const ast::TableSource& source) {
    const auto* joined = std::get_if<ast::JoinedTables>(&source.node);
    return joined && (joinsOuter(*joined->first) || std::ranges::any_of(joined->joins, [](const auto& join) {
                          return (join.kind != ast::JoinKind::inner && join.kind != ast::JoinKind::cross) ||
                                 joinsOuter(*join.table);
                      }));
}

// These checks need only the syntax, so they run before the step is bound. An aggregate without
// GROUP BY escapes them and is caught in recursiveStep.
void requireSimpleStep(const ast::Select& step, const std::string& table) {
    if (step.distinct) fail(failure::distinctInRecursion, table);
    if (step.top) fail(failure::topInRecursion, table);
    if (!step.groupBy.empty() || !step.groupingSets.empty() || step.having) fail(failure::groupInRecursion, table);
    if (std::ranges::any_of(step.from, joinsOuter)) fail(failure::outerJoinInRecursion, table);
}

} // namespace

// The caller must hold the result for as long as the tables are to be seen. A query without a WITH
// keeps those of the query around it.
ScopedValue<Binder::CommonTables> Binder::commonTables(const ast::CommonTables& with) {
    return {commonTables_, with.tables.empty() ? commonTables_ : CommonTables{&with, with.tables.size()}};
}

// Only the first count tables are searched, which hides a table from itself and from those before
// it.
const ast::CommonTable* Binder::findCommonTable(const ast::ObjectName& name) const {
    if (!name.schema.empty() || !name.database.empty() || !commonTables_.with) return nullptr;
    const auto tables = std::span{commonTables_.with->tables}.first(commonTables_.count);
    const auto found = std::ranges::find_if(tables, [&](const auto& table) { return sameText(table.name, name.name); });
    return found == tables.end() ? nullptr : &*found;
}

std::optional<Source> Binder::commonTable(const ast::ObjectName& name) {
    // This comes first because, while a step is bound, its own table is not among the visible
    // ones.
    if (recursion_ && name.schema.empty() && name.database.empty() && sameText(recursion_->table->name, name.name))
        return recursiveReference();
    const auto* found = findCommonTable(name);
    if (!found) return {};

    // A common table sees the ones before it, and no query's columns.
    const ScopedValue visible{commonTables_.count, static_cast<std::size_t>(found - commonTables_.with->tables.data())};
    // The name of a table under recursion must not reach into the query of another common table.
    const ScopedValue other{recursion_, nullptr};
    const ScopedValue exact{typing_, Typing::exact};
    Scope outside;
    const ScopedValue scope{scope_, &outside};
    return expand(*found);
}

Source Binder::expand(const ast::CommonTable& table) {
    const auto& terms = table.query->terms;
    // The first term that names the table splits the query: those before it are the anchor, and it
    // and the rest are steps.
    const auto step = std::ranges::find_if(terms, [&](const auto& term) { return isRecursive(term, table.name); });
    if (step != terms.end()) return expandRecursive(table, static_cast<std::size_t>(step - terms.begin()));
    auto selection = query(*table.query);
    nameColumns(selection.columns, table.columns, table.name);
    return derived(selection);
}

/// WITH RECURSIVE, with a hidden last column that counts the levels, so that a table that never ends fails.
Source Binder::expandRecursive(const ast::CommonTable& table, std::size_t firstStep) {
    auto anchor = anchorOf(table, firstStep);
    // The columns are copied before the level is added to the anchor, so the steps are compared
    // without it.
    Recursion recursion{&table, nullptr, newAlias(), anchor.columns};
    std::vector<std::string> parts;
    for (const auto& term : std::span{table.query->terms}.subspan(firstStep))
        parts.push_back(recursiveStep(table, term, recursion));

    // With two columns in the anchor the width is 2: c0 and c1 are the table's and c2 is the
    // level, which starts at 0. The source built below lists only the first two.
    const auto width = anchor.columns.size();
    anchor.columns.push_back({.value = {"0", intType}});
    std::vector<std::string> columns;
    for (std::size_t i = 0; i <= width; ++i) columns.push_back(fmt::format("c{}", i));
    const auto alias = newAlias();
    Source source{.sql = fmt::format("(WITH RECURSIVE {}({}) AS ({} UNION ALL {}) SELECT * FROM {}) AS {}",
                                     recursion.name, join(columns, ", "), anchor.sql(), join(parts, " UNION ALL "),
                                     recursion.name, alias)};
    for (std::size_t i = 0; i < width; ++i)
        source.columns.push_back({anchor.columns[i].name, {columnSql(alias, i), anchor.columns[i].value.type}});
    return source;
}

Selection Binder::anchorOf(const ast::CommonTable& table, std::size_t firstStep) {
    const auto& query = *table.query;
    if (firstStep == 0) fail(failure::noAnchor, table.name);
    // Operator i stands between terms i and i + 1, so the one at firstStep - 1 joins the anchor to
    // the first step. For A UNION B UNION ALL C with C recursive, firstStep is 2 and only the
    // UNION ALL is checked; the anchor may use other operators within itself.
    const auto joins = std::span{query.operators}.subspan(firstStep - 1);
    if (std::ranges::any_of(joins, [](auto op) { return op != ast::SetOperator::unionAll; }))
        fail(failure::recursionWithoutUnionAll, table.name);

    const auto terms = std::span{query.terms}.first(firstStep);
    const auto* only = std::get_if<ast::Select>(&terms.front());
    auto anchor = terms.size() == 1 && only ? select(*only, {})
                                            : combine(terms, std::span{query.operators}.first(firstStep - 1), {});
    nameColumns(anchor.columns, table.columns, table.name);
    // The caller adds a column to this selection, so a closed one is wrapped first.
    return anchor.closed ? wrap(anchor) : anchor;
}

std::string Binder::recursiveStep(const ast::CommonTable& table, const ast::QueryTerm& term, Recursion& recursion) {
    // Once the steps have begun, every later term must name the table too.
    if (!isRecursive(term, table.name)) fail(failure::noAnchor, table.name);
    const auto& step = std::get<ast::Select>(term);
    requireSimpleStep(step, table.name);

    // This empty scope hides outer columns, and its address marks the step's own level for
    // recursiveReference.
    Scope outside;
    recursion.boundary = &outside;
    // The steps share one Recursion, so the level left by the step before must be cleared, or this
    // one's first reference would count as its second.
    recursion.level.clear();
    const ScopedValue scope{scope_, &outside};
    const ScopedValue recursing{recursion_, &recursion};
    auto selection = select(step, {});
    // With a FROM and no TOP, only an aggregate makes one row of all.
    if (selection.atMostOneRow) fail(failure::groupInRecursion, table.name);
    if (selection.columns.size() != recursion.columns.size()) fail(failure::unevenUnion);
    // The types must be the same, as nothing is converted here.
    for (std::size_t i = 0; i < selection.columns.size(); ++i)
        if (selection.columns[i].value.type != recursion.columns[i].value.type)
            fail(failure::recursionTypes, recursion.columns[i].name, table.name);
    const auto limit = commonTables_.with ? commonTables_.with->maxRecursion : ast::CommonTables::defaultMaxRecursion;
    // The level was set by the reference while the step's FROM was bound, so this must follow
    // select.
    selection.columns.push_back(
        {.value = {fmt::format("{}({}, {})", recursionFunction, recursion.level, limit), intType}});
    return selection.sql();
}

Source Binder::recursiveReference() {
    auto& recursion = *recursion_;
    // Directly in the step's FROM the outer scope is the boundary; in a subquery it is another
    // scope, and the reference fails.
    if (scope_->outer != recursion.boundary) fail(failure::recursionInSubquery);
    if (!recursion.level.empty()) fail(failure::recursionTwice, recursion.table->name);
    const auto alias = newAlias();
    Source source{.sql = recursion.name + " AS " + alias};
    for (std::size_t i = 0; i < recursion.columns.size(); ++i)
        source.columns.push_back({recursion.columns[i].name, {columnSql(alias, i), recursion.columns[i].value.type}});
    // The level is the column after the last visible one, c2 for a table of two. Setting it also
    // marks the table as used in this step.
    recursion.level = columnSql(alias, recursion.columns.size());
    return source;
}

} // namespace talvoren::tsql
