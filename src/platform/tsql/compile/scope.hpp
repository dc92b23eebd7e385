#pragma once

#include "platform/tsql/catalogue/objects.hpp"
#include "platform/tsql/values/typed_sql.hpp"

namespace talvoren::tsql {

/// A column of a table or of a select list.
struct BoundColumn {
    std::string name;
    TypedSql value;
    bool nullable = true;
    /// The table that stores it, if it is a plain column, and its index there.
    ObjectPtr table;
    std::size_t index = 0;

    bool isIdentity() const { return table && table->columns[index].identity; }
    bool isComputed() const { return table && !table->columns[index].computed.empty(); }
};

/// One table of a FROM clause.
struct Source {
    std::string name;
    std::vector<BoundColumn> columns;
    /// As it stands in SQLite's FROM.
    std::string sql;
    /// Of a table without an alias, which may have a namesake in another database; the schema as it was named.
    std::string database;
    std::string schema;
    /// The stored table whose rows it holds, each at most once, if it holds no other's: the table, or a view or a
    /// derived table that only filters it.
    const Object* rowsOf = nullptr;

    bool answersTo(const ast::ObjectName& table) const;
    const BoundColumn* find(std::string_view column) const;
};

enum class Clause {
    rows,     ///< WHERE, ON, SET, GROUP BY: sees single rows
    output,   ///< The select list, HAVING, ORDER BY: sees groups, if there are any
    aggregate ///< The argument of an aggregate
};

/// The names that one SELECT can see, and what it has done with them.
struct Scope {
    Scope* outer = nullptr;
    std::vector<Source> sources;
    /// The ON of a join sees only the tables of that join.
    std::size_t firstVisible = 0;
    Clause clause = Clause::rows;

    bool aggregates = false;
    std::vector<std::string> groupKeys;
    /// The keys that the grouping set of this query rolls up, which its output sees as NULL.
    std::vector<std::string> rolledUp;
    /// The columns that the output uses outside aggregates and group keys.
    std::vector<std::string> ungrouped;
    int columnUses = 0;
    /// Of outer queries' columns, here or in a subquery.
    int outerColumnUses = 0;

    /// If set, the output's columns and aggregates are collected here and read from a subquery named "hoisted".
    std::optional<std::vector<std::string>> hoisted;
    /// If set, this scope lies around the right of an APPLY, and the columns of the scopes outside it that are used
    /// within are collected here, to be read by `outerFunction`.
    std::vector<std::string>* captured = nullptr;

    /// The equalities that WHERE holds in its conjunction, and of those the columns of the one table that they set to
    /// a value that does not depend on the table.
    std::vector<const ast::Comparison*> equalities;
    std::vector<std::size_t> pinned;

    void add(Source source);
    /// Looks in the outer scopes too.
    BoundColumn resolve(const ast::ColumnRef& reference);
    BoundColumn use(const BoundColumn& column);
    /// `use` for a column that a scope within this one names.
    BoundColumn useFromWithin(const BoundColumn& column, Scope* inner);
    std::string hoist(std::string sql);
    std::string capture(std::string sql);
};

/// A SELECT whose list can still be changed.
struct Selection {
    std::vector<BoundColumn> columns;
    bool distinct = false;
    /// From FROM on.
    std::string rest;
    /// It ends in ORDER BY or LIMIT.
    bool closed = false;
    bool atMostOneRow = false;
    /// As Source::rowsOf.
    const Object* rowsOf = nullptr;
    /// It reads that table by the whole of a unique key, so at most one row, without grouping to say so.
    bool byUniqueKey = false;

    /// The columns are named c0, c1, ...
    std::string sql() const;
    std::string sqlWithOnlyColumn(std::string_view name) const;
};

/// "alias.c3"
std::string columnSql(std::string_view alias, std::size_t index);

} // namespace talvoren::tsql
