#pragma once

#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/values/convert.hpp"

namespace talvoren::db {
class Denials;
}

namespace talvoren::tsql {

/// How deep procedures, functions, triggers and views may nest.
inline constexpr int maxCallDepth = 32;

// The SQLite functions through which a statement reaches the interpreter.

/// (index into Plan::routines, arguments...): a scalar function's value, or a table function's rows for `rowTable`.
inline constexpr const char* callFunction = "tsql_call";
/// (variable, value) and (variable): SELECT @x = @x + ... must see each row's assignment in the next.
inline constexpr const char* assignFunction = "tsql_assign";
inline constexpr const char* variableFunction = "tsql_variable";
/// (name, type code or NULL)
inline constexpr const char* objectIdFunction = "tsql_object_id";
/// (id, property)
inline constexpr const char* objectPropertyFunction = "tsql_object_property";
inline constexpr const char* objectNameFunction = "tsql_object_name";
/// (id): the name of the object's schema
inline constexpr const char* objectSchemaFunction = "tsql_object_schema";
/// (name) and (id), of a schema of the database in use
inline constexpr const char* schemaIdFunction = "tsql_schema_id";
inline constexpr const char* schemaNameFunction = "tsql_schema_name";
/// (name of a table)
inline constexpr const char* identCurrentFunction = "tsql_ident_current";
/// (key)
inline constexpr const char* contextFunction = "tsql_context";
inline constexpr SqlType contextValueType{TypeKind::nVarChar, 4000};
/// (): the names of the databases, as rows for `rowTable`.
inline constexpr const char* databasesFunction = "tsql_databases";
/// (text, separator): the pieces and their numbers, as rows for `rowTable`.
inline constexpr const char* splitFunction = "tsql_split";
/// (name)
inline constexpr const char* databaseIdFunction = "tsql_database_id";
/// (level, limit): the next level of a recursive common table, unless that is beyond the limit (0 for none).
inline constexpr const char* recursionFunction = "tsql_recursion";
/// (count, RowCount): the count, unless TOP, OFFSET, FETCH, NTILE or the offset of LAG and LEAD cannot have it.
inline constexpr const char* topFunction = "tsql_top";
enum class RowCount { top, offset, fetch, tiles, lag, percent };

/// (index into Plan::laterals, values of outer columns...): the rows of the table on the right of an APPLY, for
/// `rowTable`. Within them, (index) is one of those values.
inline constexpr const char* applyFunction = "tsql_apply";
inline constexpr const char* outerFunction = "tsql_outer";

/// A table function over rows in memory, with the columns c0, c1, ... Its argument is a RowSource.
inline constexpr const char* rowTable = "tsql_rows";
/// `output` holds the rows that a statement with OUTPUT wrote: the old values of the table's columns, the new ones, and
/// what was done to the row, as $action says it.
/// `merged` holds what a MERGE found for each row: the id of the target's row, the clause that acts on it, the values.
enum class RowSource { inserted, deleted, returned, output, merged, joined };
inline constexpr std::size_t maxColumns = 1024;

/// Of @@IDENTITY.
inline constexpr SqlType identityType = decimalType(SqlType::maxPrecision, 0);

/// A value that is known before a statement runs.
struct Input {
    enum class Kind {
        constant,
        literal,        ///< `index` into the batch's literals
        parameter,      ///< Named by `value`
        variable,       ///< `index` into the program's variables
        sessionContext, ///< Keyed by `value`
        columnUpdated,  ///< `index` into the columns of the trigger's table
        rowCount,
        rowLimit, ///< NULL unless SET ROWCOUNT is in force
        identity,
        scopeIdentity,
        transactionCount,
        transactionState,
        lockTimeout,
        dateFirst,
        nestLevel,
        fetchStatus,
        lastError,  ///< @@ERROR
        cursorRow,  ///< The row id of the current row of the cursor named by `value`; `index` is 1 for a GLOBAL one
        caughtError ///< `index` is the CaughtError::Part that ERROR_NUMBER() and its like give
    };

    Kind kind = Kind::constant;
    /// Of a parameter, where it was found last.
    mutable std::size_t index = 0;
    db::Value value;
    /// Unless it is a literal or a parameter, whose types come with their values.
    SqlType type;
    /// The type of the column or variable that it goes into.
    std::optional<SqlType> target;
    Conversion conversion = Conversion::implicit;
    /// Of a value written into a column.
    std::optional<ColumnName> column;
    bool negated = false;

    bool hasOwnType() const { return kind == Kind::literal || kind == Kind::parameter || kind == Kind::rowLimit; }
};

/// How closely a plan depends on the type of a literal or a parameter.
enum class Typing {
    exact,     ///< The type shows in a result's columns.
    anyLength, ///< The length of a text doesn't matter.
    anySize    ///< Nor do the digits of a decimal, which is only compared or converted to another number.
};

SqlType widen(SqlType type, Typing typing);
/// The type of a literal with that value.
SqlType literalType(LiteralKind kind, const db::Value& value, int precision, int scale);
SqlType literalType(const LiteralView& literal);

/// A plan holds only while the input has this type.
struct Guard {
    Input input;
    Typing typing;
    SqlType type;
};

enum class WriteKind { insert, update, remove };
std::string_view statementName(WriteKind kind);

/// The triggers that a write sets off on one table.
struct Firing {
    ObjectPtr table;
    WriteKind kind;
    std::vector<ObjectPtr> triggers;
    /// The columns of `inserted` and `deleted`.
    std::vector<std::size_t> captured;
    /// For each of the table's columns, what UPDATE(column) says.
    std::vector<bool> updated;
    /// Reached through a foreign key; its triggers run only if it lost or changed rows.
    bool cascaded = false;
    /// Every trigger returns at once for this SET list when the statement changed a row, so none runs then and no
    /// changed row is kept; with none changed they run as ever.
    bool returnsAtOnce = false;
};

/// An UPDATE taken apart, for keys that are unique before it and after it but not on the way, as in SET N = N + 1.
struct RowByRow {
    /// Selects the new values and the id of each row, from the plan's inputs.
    std::string changes;
    std::size_t width = 0;
    /// Takes one such row as its parameters.
    std::string update;
};

/// The rows of the other tables of a write's FROM, for an OUTPUT that names them. Selected from the plan's inputs
/// before the write; the id of the written row is last.
struct JoinedRows {
    std::string select;
    std::size_t width = 0;
};

/// The highest id below which SQLite gives the highest id plus one to a new row.
constexpr std::int64_t farBelowLastRowId = std::int64_t{1} << 62;

/// Of an INSERT into a table whose identity has a mark and counts 1 by 1, that gives no identity. The plan's statement
/// numbers the rows from the mark (with row_number() where they are selected, which gathers them all before it writes
/// one); where SQLite's own numbering gives the same values, `insert` leaves the identity to it. That holds where the
/// mark is not above the table's highest id, or is 0 in an empty table, as `holds` finds out at the start of a run,
/// where there is one. Once the plan's statement has numbered a row in a write transaction it holds too, until the
/// handle's mark says that something may have taken that away: no other connection can write the file meanwhile, and
/// rows added only raise the highest id.
struct PlainNumbering {
    PlainNumbering(Handle& handle, std::string holdsSql, std::string insertSql);

    std::optional<Statement> holds;
    Statement insert;
    mutable std::optional<Handle::Mark> known;
};

/// `insert` of the write's PlainNumbering where it holds now, else null.
Statement* plainInsert(const struct Write& write, Handle& handle);
/// After the write added rows, by either statement, while the handle's mark stayed `before`.
void notePlainNumbering(const struct Write& write, Handle& handle, const Handle::Mark& before);

struct Write {
    ObjectPtr table;
    WriteKind kind;
    bool hasIdentity = false;
    bool givesIdentity = false;
    std::vector<Firing> firings;
    /// For a view WITH CHECK OPTION: returns a row if the row with the id ?1 fails its filter.
    std::unique_ptr<struct Plan> check;
    std::optional<RowByRow> rowByRow;
    std::optional<JoinedRows> joinedRows;
    /// Of the OUTPUT clause: a query over `RowSource::output`, or an INSERT of its rows.
    std::unique_ptr<struct Plan> output;
    /// Whether the rows for `RowSource::output` are kept, here or for a MERGE.
    bool keepsOutput = false;
    std::unique_ptr<PlainNumbering> plainNumbering;
    /// A write to a view that its INSTEAD OF trigger does. The statement gives the rows that the trigger sees: those
    /// of `deleted`, then those of `inserted`.
    bool instead = false;
};

/// The query on the right of an APPLY that uses the columns of the tables on its left. It runs for each of their rows,
/// with the statement's parameters.
struct Lateral {
    std::string sql;
    std::vector<Family> families;
    std::unique_ptr<Statement> statement;
};

/// An argument passed with OUTPUT.
struct OutputArgument {
    std::size_t parameter;
    std::size_t variable;
};

/// A condition that only compares the plan's inputs and constants, or tests them for NULL: the interpreter decides it
/// as SQLite compares the values bound to the statement, which it need not step then.
struct Decision {
    /// The comparisons in the order of ast::Comparator.
    enum class Kind : std::uint8_t {
        equal,
        notEqual,
        less,
        lessOrEqual,
        greater,
        greaterOrEqual,
        all,
        any,
        negation,
        isNull
    };
    /// An index into the plan's inputs, or a constant.
    using Side = std::variant<std::size_t, db::Value>;

    Kind kind = Kind::equal;
    std::vector<Decision> operands;
    std::vector<Side> sides;
    /// Of a comparison under COLLATE; texts compared without one are left to SQLite.
    std::optional<std::uint8_t> collation;
};

/// One statement or expression, ready to run.
struct Plan {
    /// The database that was in use.
    const Catalogue* home = nullptr;
    /// The denials that it was bound within; null for the library's own statement, which serves no client.
    std::shared_ptr<const db::Denials> checkedFor;
    /// With the generations that the plan was made in.
    std::vector<std::pair<Catalogue*, std::uint64_t>> catalogues;
    std::vector<Guard> guards;
    /// The Firing::captured that it reads `inserted` and `deleted` by, which may differ from one event to the other.
    std::vector<std::size_t> captured;
    /// The statement's parameters; of an EXEC, the procedure's.
    std::vector<Input> inputs;
    std::vector<ObjectPtr> routines;
    /// Null for an EXEC, and for an expression that is its only input.
    std::unique_ptr<Statement> statement;
    /// Of a condition that the interpreter can decide without the statement.
    std::optional<Decision> decision;

    std::vector<SqlType> types;
    std::vector<Family> families;
    std::shared_ptr<const db::Columns> columns;
    bool assignsVariables = false;
    std::optional<Write> write;
    std::vector<OutputArgument> outputs;
    std::vector<Lateral> laterals;
    /// Of a MERGE, whose own statement finds the rows.
    std::unique_ptr<struct MergeActions> merge;

    /// Holds the computed inputs while the statement runs.
    std::vector<db::Value> scratch;

    /// Whether no DDL has touched its databases.
    bool isCurrent() const;
};

/// The writes of a MERGE, which read `RowSource::merged`.
struct MergeActions {
    /// Deletions, updates, insertions: so a key that one frees, the next may take.
    std::vector<std::unique_ptr<Plan>> actions;
    /// For each clause, whether it updates or deletes, which only one source row may ask of a target row.
    std::vector<bool> changesTarget;
    std::unique_ptr<Plan> output;
};

} // namespace talvoren::tsql
