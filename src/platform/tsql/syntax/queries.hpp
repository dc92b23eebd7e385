#pragma once

#include "platform/tsql/syntax/expressions.hpp"

namespace talvoren::tsql::ast {

struct TableSource;
struct Statement;

/// A table, a view, or a table variable (its name begins with @).
struct NamedTable {
    ObjectName name;
    std::string alias;
    /// In capitals. Only known hints get here; an index hint is "INDEX".
    std::vector<std::string> hints;
};

struct DerivedTable {
    QueryPtr query;
    std::string alias;
    std::vector<std::string> columns; ///< (SELECT ...) AS T (A, B)
};

struct FunctionTable {
    ObjectName function;
    std::vector<Expression> arguments;
    std::string alias;
};

/// CROSS APPLY and OUTER APPLY join each row to the rows of a table that may use its columns.
/// (VALUES (...), (...)) AS alias (columns)
struct ValuesTable {
    std::vector<std::vector<Expression>> rows;
    std::string alias;
    std::vector<std::string> columns;
};

/// table PIVOT (aggregate(value) FOR column IN ([a], [b])) AS alias: a row for each set of the table's other columns,
/// with the aggregate of the rows whose column is a, b, ... as a column of that name.
struct Pivot {
    std::unique_ptr<TableSource> table;
    ExpressionPtr aggregate;
    std::string column;
    std::vector<std::string> values;
    std::string alias;
};

/// table UNPIVOT (value FOR name IN (a, b)) AS alias: a row for each of the columns a, b, ... of each row whose value
/// there is not NULL.
struct Unpivot {
    std::unique_ptr<TableSource> table;
    std::string value;
    std::string name;
    std::vector<std::string> columns;
    std::string alias;
};

enum class JoinKind { inner, left, right, full, cross, crossApply, outerApply };

struct Join {
    JoinKind kind;
    /// A JoinedTables here was nested, with or without parentheses.
    std::unique_ptr<TableSource> table;
    ExpressionPtr on; ///< Null for a cross join and APPLY.
};

/// Joined from the left.
struct JoinedTables {
    std::unique_ptr<TableSource> first;
    std::vector<Join> joins;
};

struct TableSource {
    std::variant<NamedTable, DerivedTable, FunctionTable, ValuesTable, JoinedTables, Pivot, Unpivot> node;
    Position position;
};

/// * or T.*
struct AllColumns {
    ObjectName table; ///< Its name is empty for a bare star.
};

/// value, value AS alias, alias = value
struct SelectedValue {
    Expression value;
    std::string alias;
};

/// @x = value. Here and everywhere, x += v is given as x = x + (v).
struct VariableAssignment {
    std::string variable;
    Expression value;
};

struct SelectItem {
    std::variant<AllColumns, SelectedValue, VariableAssignment> node;
    Position position;
};

struct Select {
    bool distinct = false;
    ExpressionPtr top; ///< May be null, as may `where` and `having`. TOP 100 PERCENT is none.
    bool topPercent = false;
    bool withTies = false;
    /// Either all of them assign, or none; only a statement's own single Select can assign.
    std::vector<SelectItem> items;
    /// Only in the first Select of a statement.
    std::optional<ObjectName> into;
    std::vector<TableSource> from; ///< Separated by commas.
    ExpressionPtr where;
    std::vector<Expression> groupBy;
    /// Of ROLLUP, CUBE and GROUPING SETS: each set as the indexes of its keys in `groupBy`. Empty for a plain GROUP BY.
    std::vector<std::vector<std::size_t>> groupingSets;
    ExpressionPtr having;
    Position position;
};

enum class SetOperator { unionDistinct, unionAll, except, intersect };

/// name (columns) AS (query), one of a WITH.
struct CommonTable {
    std::string name;
    std::vector<std::string> columns; ///< Empty when not listed.
    QueryPtr query;
    Position position;
};

/// The WITH before a statement, and the OPTION (MAXRECURSION n) behind it.
struct CommonTables {
    static constexpr int defaultMaxRecursion = 100;

    std::vector<CommonTable> tables;
    int maxRecursion = defaultMaxRecursion; ///< 0 for none.
};

/// A nested Query stood in parentheses, or is an INTERSECT, which binds more tightly than its neighbours.
using QueryTerm = std::variant<Select, QueryPtr>;

/// FOR XML PATH('row'), ROOT('root'), TYPE: the rows as one text of elements, or of their values alone for PATH('').
struct XmlPath {
    std::string row = "row";
    std::optional<std::string> root;
    bool typed = false;
};

/// terms[0] operators[0] terms[1] ..., combined from the left. A single term is always a Select.
struct Query {
    /// Only a statement's, a view's or an inline function's own query has them.
    CommonTables with;
    std::vector<QueryTerm> terms;
    std::vector<SetOperator> operators;
    std::vector<OrderItem> orderBy;
    /// OFFSET n ROWS and FETCH NEXT n ROWS ONLY, behind ORDER BY. Either may be null; `fetch` only with `offset`.
    ExpressionPtr offset;
    ExpressionPtr fetch;
    std::optional<XmlPath> forXml;
    Position position;
};

/// OUTPUT items [INTO table [(columns)]], which see the rows that the statement wrote as `inserted` and `deleted`.
struct Output {
    std::vector<SelectItem> items;
    std::optional<ObjectName> into;
    std::vector<std::string> columns;
};

struct Insert {
    CommonTables with;
    ExpressionPtr top;
    ObjectName table;
    std::vector<std::string> columns;
    /// Rows of VALUES, all of one length, unless `query` is set. DEFAULT VALUES is one empty row.
    std::vector<std::vector<Expression>> rows;
    QueryPtr query;
    /// INSERT ... EXEC: an Execute or ExecuteText, whose results are the rows.
    std::unique_ptr<Statement> execute;
    std::optional<Output> output;
};

struct ColumnAssignment {
    ColumnRef column;
    Expression value;
    Position position;
};

struct CursorName {
    std::string name;
    bool global = false; ///< GLOBAL name, which passes over a local cursor of that name
};

struct Update {
    CommonTables with;
    ExpressionPtr top;
    /// May be an alias or a table of `from`.
    ObjectName table;
    std::vector<ColumnAssignment> assignments;
    std::optional<Output> output;
    std::vector<TableSource> from;
    ExpressionPtr where;
    /// WHERE CURRENT OF: the row that the cursor fetched last.
    std::optional<CursorName> currentOf;
};

struct Delete {
    CommonTables with;
    ExpressionPtr top;
    /// May be an alias or a table of `from`.
    ObjectName table;
    std::optional<Output> output;
    std::vector<TableSource> from;
    ExpressionPtr where;
    /// WHERE CURRENT OF: the row that the cursor fetched last.
    std::optional<CursorName> currentOf;
};

enum class MergeWhen { matched, notMatchedByTarget, notMatchedBySource };
enum class MergeAction { update, remove, insert };

/// WHEN ... [AND condition] THEN action
struct MergeClause {
    MergeWhen when;
    ExpressionPtr condition; ///< May be null.
    MergeAction action;
    std::vector<ColumnAssignment> assignments;
    /// Of INSERT: its columns, and the values of VALUES, empty for DEFAULT VALUES.
    std::vector<std::string> columns;
    std::vector<Expression> values;
    Position position;
};

struct Merge {
    CommonTables with;
    ObjectName target;
    std::string alias;
    /// One table, not a join.
    std::unique_ptr<TableSource> source;
    Expression on;
    std::vector<MergeClause> clauses;
    std::optional<Output> output;
};

struct Truncate {
    ObjectName table;
};

} // namespace talvoren::tsql::ast
