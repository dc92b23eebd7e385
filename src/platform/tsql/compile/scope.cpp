/*
 * Binds the column names of a query to SQL text, looking from the innermost scope outwards. The
 * scope that owns a column notes its use, which depends on the clause being bound, so that must be
 * set before names are resolved. On the way back in, each APPLY between owner and user replaces
 * the text by a call that reads a passed value. Captured and hoisted texts are known by their
 * position, so their lists may only grow at the end.
 */
#include "platform/tsql/compile/scope.hpp"

#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/plan.hpp"

#include <algorithm>

namespace talvoren::tsql {

const BoundColumn* Source::find(std::string_view column) const {
    const auto found = std::ranges::find_if(columns, [&](const auto& own) { return sameText(own.name, column); });
    return found == columns.end() ? nullptr : &*found;
}

void Scope::add(Source source) {
    for (const auto& other : sources)
        if (sameText(other.name, source.name) && sameText(other.database, source.database))
            fail(failure::repeatedSource, source.name);
    sources.push_back(std::move(source));
}

// With FROM orders AS o, o.id finds the source but dbo.o.id does not, as an alias has no database
// either. Default schemas count as equal.
bool Source::answersTo(const ast::ObjectName& table) const {
    if (!sameText(name, table.name) || !(table.database.empty() || sameText(database, table.database))) return false;
    // An alias has no schema.
    const bool sameSchema =
        sameText(schema, table.schema) || (isDefaultSchema(schema) && isDefaultSchema(table.schema));
    return table.schema.empty() || (!database.empty() && sameSchema);
}

BoundColumn Scope::resolve(const ast::ColumnRef& reference) {
    const bool qualified = !reference.table.name.empty();
    for (auto* scope = this; scope; scope = scope->outer) {
        const BoundColumn* found = nullptr;
        bool tableSeen = false;
        for (const auto& source : std::span{scope->sources}.subspan(scope->firstVisible)) {
            if (qualified && !source.answersTo(reference.table)) continue;
            tableSeen = qualified;
            const auto* column = source.find(reference.name);
            if (column && found) fail(failure::ambiguousColumn, reference.name);
            if (column) found = column;
        }
        if (found) return scope->useFromWithin(*found, this);
        // A qualified name stops at the nearest scope that has its table, even if an outer table
        // of that name has the column. An unqualified name goes on outwards.
        if (tableSeen) fail(failure::invalidColumn, reference.name);
    }
    if (qualified) fail(failure::unboundIdentifier, displayName(reference.table) + '.' + reference.name);
    fail(failure::invalidColumn, reference.name);
}

BoundColumn Scope::use(const BoundColumn& column) {
    ++columnUses;
    auto used = column;
    if (clause != Clause::output) return used;
    // Group keys are compared by SQL text, so this must come before the text is replaced by NULL
    // or by a hoisted column.
    if (std::ranges::find(groupKeys, column.value.sql) == groupKeys.end()) ungrouped.push_back(column.name);
    if (std::ranges::find(rolledUp, column.value.sql) != rolledUp.end()) {
        used.value.sql = "NULL";
        used.nullable = true;
        return used;
    }
    used.value.sql = hoist(std::move(used.value.sql));
    return used;
}

BoundColumn Scope::useFromWithin(const BoundColumn& column, Scope* inner) {
    std::vector<Scope*> laterals;
    // Collected from the inside out; if the column is this scope's own, inner equals this and both
    // loops do nothing.
    for (auto* between = inner; between != this; between = between->outer)
        if (between->captured) laterals.push_back(between);
    // Each query from there to here uses an outer column; but within an APPLY, that is a value passed in.
    const Scope* outermost = laterals.empty() ? nullptr : laterals.back();
    // With scopes A, B and C from the inside out and an APPLY at B, A and B are not counted as
    // using an outer column, but C is.
    bool passedIn = outermost != nullptr;
    for (auto* between = inner; between != this; between = between->outer) {
        if (!passedIn) ++between->outerColumnUses;
        if (between == outermost) passedIn = false;
    }
    auto used = use(column);
    // The outermost APPLY captures first, and the next one inward then captures the call that the
    // outer one gave, not the column itself.
    for (auto lateral = laterals.rbegin(); lateral != laterals.rend(); ++lateral)
        used.value.sql = (*lateral)->capture(std::move(used.value.sql));
    return used;
}

std::string Scope::capture(std::string sql) {
    auto found = std::ranges::find(*captured, sql);
    // A text captured before keeps its number. insert gives a new iterator, as the old one may no
    // longer be valid.
    if (found == captured->end()) found = captured->insert(found, std::move(sql));
    return fmt::format("{}({})", outerFunction, found - captured->begin());
}

std::string Scope::hoist(std::string sql) {
    if (!hoisted) return sql;
    hoisted->push_back(std::move(sql));
    return columnSql("hoisted", hoisted->size() - 1);
}

std::string Selection::sql() const {
    std::string text = distinct ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& value = columns[i].value;
        text += fmt::format("{}{} AS c{}", i == 0 ? "" : ", ", distinct ? distinctSql(value) : value.sql, i);
    }
    // Unless empty, rest must bring its own leading space, or FROM would run into the last
    // column's name.
    return text + rest;
}

// Needs at least one column; those after the first are left out.
std::string Selection::sqlWithOnlyColumn(std::string_view name) const {
    const auto& value = columns.front().value;
    if (distinct) return fmt::format("SELECT DISTINCT {} AS {}{}", distinctSql(value), name, rest);
    return fmt::format("SELECT {} AS {}{}", value.sql, name, rest);
}

std::string columnSql(std::string_view alias, std::size_t index) {
    return fmt::format("{}.c{}", alias, index);
}

} // namespace talvoren::tsql
