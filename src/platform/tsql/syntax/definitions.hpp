#pragma once

#include "platform/tsql/syntax/queries.hpp"

// Every literal of a definition is structural.

namespace talvoren::tsql::ast {

struct Statement;

/// An expression that the catalogue keeps; parseValue or parseCondition reads its text back.
struct StoredExpression {
    Expression expression;
    std::string text;
};

struct Identity {
    std::int64_t seed = 1;
    std::int64_t step = 1;
};

struct ColumnDefinition {
    std::string name;
    TypeName type;
    std::optional<bool> nullable; ///< Empty when not said.
    std::optional<Identity> identity;
    std::optional<StoredExpression> defaultValue;
    std::string defaultName; ///< Of the constraint that holds the default; may be empty.
    bool withValues = false; ///< ALTER TABLE gives the default to the rows there are, even if the column takes NULL.
    /// name AS expression [PERSISTED [NOT NULL]], which has no type of its own.
    std::optional<StoredExpression> computed;
    Position position;
};

struct IndexColumn {
    std::string name;
    bool descending = false;
};

/// PRIMARY KEY or UNIQUE.
struct Key {
    bool primary = false;
    std::vector<IndexColumn> columns;
};

enum class ReferentialAction { noAction, cascade, setNull, setDefault };

struct ForeignKey {
    std::vector<std::string> columns;
    ObjectName table;
    std::vector<std::string> referencedColumns; ///< Empty for the primary key.
    ReferentialAction onDelete = ReferentialAction::noAction;
    ReferentialAction onUpdate = ReferentialAction::noAction;
};

struct Check {
    StoredExpression condition;
};

/// DEFAULT value FOR column, only in ALTER TABLE ... ADD.
struct DefaultFor {
    std::string column;
    StoredExpression value;
};

struct Constraint {
    std::string name; ///< May be empty.
    std::variant<Key, ForeignKey, Check, DefaultFor> node;
    Position position;
};

/// Constraints written beside a column are listed with those of the table.
struct TableDefinition {
    std::vector<ColumnDefinition> columns;
    std::vector<Constraint> constraints;
};

struct CreateTable {
    ObjectName name;
    TableDefinition definition;
};

struct AlterTableAdd {
    ObjectName name;
    TableDefinition additions;
    /// WITH NOCHECK leaves the rows there are unchecked by new foreign keys and checks.
    bool checkExisting = true;
};

/// ALTER COLUMN name type [NULL | NOT NULL]
struct AlterColumn {
    std::string column;
    TypeName type;
    std::optional<bool> nullable;
    Position position;
};

/// One name of DROP [CONSTRAINT | COLUMN] [IF EXISTS] name, ...
struct DroppedPart {
    std::string name;
    bool column = false;
    bool ifExists = false;
};

/// [WITH CHECK | WITH NOCHECK] {CHECK | NOCHECK} CONSTRAINT {ALL | name, ...}
struct SwitchConstraints {
    std::vector<std::string> names; ///< Empty for ALL.
    bool enable = false;
    /// Of CHECK: whether the rows there are must meet them.
    bool checkExisting = false;
};

/// ENABLE TRIGGER {ALL | name, ...}: every trigger is always enabled.
struct EnableTriggers {
    std::vector<std::string> names; ///< Empty for ALL.
};

/// ALTER TABLE, but for ADD.
struct AlterTable {
    ObjectName name;
    std::variant<AlterColumn, std::vector<DroppedPart>, SwitchConstraints, EnableTriggers> action;
};

struct CreateIndex {
    std::string name;
    ObjectName table;
    bool unique = false;
    std::vector<IndexColumn> columns;
    std::vector<std::string> included;
    std::optional<StoredExpression> filter;
};

/// CREATE TYPE name FROM base
struct CreateType {
    ObjectName name;
    TypeName base;
    bool nullable = true;
};

struct CreateDatabase {
    std::string name;
};

/// CREATE SCHEMA name [AUTHORIZATION owner], the only statement of its batch.
struct CreateSchema {
    std::string name;
    std::string owner;
    Position position;
};

/// ALTER SCHEMA schema TRANSFER object
struct TransferToSchema {
    std::string schema;
    ObjectName object;
};

enum class DefinitionMode { create, alter, createOrAlter };

/// What views, procedures, functions and triggers have in common. Each is the only statement of its batch.
struct Module {
    ObjectName name;
    DefinitionMode mode = DefinitionMode::create;
    /// The whole batch, which parses to the same statement again.
    std::string source;
};

struct CreateView : Module {
    std::vector<std::string> columns;
    QueryPtr query;
    bool checkOption = false;
};

struct ParameterDefinition {
    std::string name;
    TypeName type;
    ExpressionPtr defaultValue; ///< May be null.
    bool output = false;
    Position position;
};

struct CreateProcedure : Module {
    std::vector<ParameterDefinition> parameters;
    std::vector<Statement> body;
};

/// DECLARE @t TABLE (...), or RETURNS @t TABLE (...)
struct TableVariable {
    std::string name;
    TableDefinition definition;
};

struct CreateFunction : Module {
    std::vector<ParameterDefinition> parameters;
    /// A scalar function, an inline table function (which has no body), or one that fills a table variable.
    std::variant<TypeName, QueryPtr, TableVariable> returns;
    std::vector<Statement> body;
};

/// FOR or AFTER, on a table; or INSTEAD OF, on a view.
struct CreateTrigger : Module {
    ObjectName table;
    bool insteadOf = false;
    bool onInsert = false;
    bool onUpdate = false;
    bool onDelete = false;
    std::vector<Statement> body;
};

enum class ObjectKind { table, view, procedure, function, trigger, type, schema };

struct Drop {
    ObjectKind kind;
    std::vector<ObjectName> names;
    bool ifExists = false;
};

/// DROP INDEX name ON table, or DROP INDEX table.name
struct DropIndex {
    std::string name;
    ObjectName table;
    bool ifExists = false;
};

} // namespace talvoren::tsql::ast
