#pragma once

#include "platform/tsql/syntax/definitions.hpp"

namespace talvoren::tsql::ast {

using StatementPtr = std::unique_ptr<Statement>;

struct VariableDefinition {
    std::string name;
    TypeName type;
    ExpressionPtr initialValue; ///< May be null.
    Position position;
};

struct Declare {
    std::vector<VariableDefinition> variables;
};

/// SET NOCOUNT ON, SET ANSI_NULLS, ANSI_PADDING OFF. The names are in capitals and not checked.
struct SetSwitches {
    std::vector<std::string> names;
    bool on = false;
};

enum class Option {
    rowCount,
    lockTimeout,
    dateFormat,
    dateFirst,
    language,
    isolationLevel,
    deadlockPriority,
    textSize
};

/// Words are given as a text Literal in capitals: "DMY", "READ COMMITTED".
struct SetOption {
    Option option;
    Expression value;
};

struct SetIdentityInsert {
    ObjectName table;
    bool on = false;
};

struct Block {
    std::vector<Statement> statements;
};

struct Branch {
    Expression condition;
    StatementPtr then;
};

/// IF, and one more branch for each ELSE IF.
struct If {
    std::vector<Branch> branches;
    StatementPtr otherwise; ///< May be null.
};

struct While {
    Expression condition;
    StatementPtr body;
};

// Only inside a While.
struct Break {};
struct Continue {};

struct Return {
    ExpressionPtr value; ///< May be null.
};

struct Print {
    Expression value;
};

/// RAISERROR (message, severity, state, arguments...)
struct RaiseError {
    Expression message;
    Expression severity;
    Expression state;
    std::vector<Expression> arguments;
};

enum class TransactionAction { begin, commit, rollback, save };

struct Transaction {
    TransactionAction action;
    std::string name; ///< May be empty.
};

struct Argument {
    std::string name; ///< With its @; empty for a positional one. Those come first.
    /// A Literal (a bare word is a text), Null, Default, Variable, SystemVariable, Parameter or a negated number.
    Expression value;
    bool output = false;
};

/// EXEC [@result =] procedure arguments. System procedures such as sp_executesql are called like any other.
struct Execute {
    std::string resultVariable; ///< May be empty.
    /// A name that begins with @ is a variable that holds the name.
    ObjectName procedure;
    std::vector<Argument> arguments;
};

/// EXEC (text)
struct ExecuteText {
    Expression text;
};

struct Use {
    std::string database;
};

/// DECLARE name CURSOR [LOCAL | GLOBAL] ... FOR query. The options that change no result are read and dropped.
struct DeclareCursor {
    std::string name;
    bool local = false;
    /// FETCH may move it any way, not only to the next row.
    bool scroll = false;
    /// STATIC, INSENSITIVE, FAST_FORWARD, READ_ONLY or FOR READ ONLY: no WHERE CURRENT OF writes through it.
    bool readOnly = false;
    QueryPtr query;
};

enum class CursorAction { open, close, deallocate };

struct CursorStatement {
    CursorAction action;
    CursorName cursor;
};

enum class FetchMove { next, prior, first, last, absolute, relative };

/// FETCH [NEXT | PRIOR | FIRST | LAST | ABSOLUTE n | RELATIVE n FROM] cursor [INTO @a, @b]
struct Fetch {
    FetchMove move = FetchMove::next;
    ExpressionPtr count; ///< Of ABSOLUTE and RELATIVE.
    CursorName cursor;
    std::vector<std::string> into;
};

/// BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH
struct TryCatch {
    std::vector<Statement> tried;
    std::vector<Statement> caught; ///< May be empty.
};

/// THROW number, message, state; or, within a CATCH, THROW alone, which raises the caught error again.
struct Throw {
    ExpressionPtr number; ///< Null, as are the others, for THROW alone.
    ExpressionPtr message;
    ExpressionPtr state;
};

struct Statement {
    /// VariableAssignment is SET @x = value; TableVariable is its DECLARE.
    std::variant<Query, Insert, Update, Delete, Merge, Truncate, Declare, TableVariable, VariableAssignment,
                 SetSwitches, SetOption, SetIdentityInsert, Block, If, While, Break, Continue, Return, Print,
                 RaiseError, Transaction, Execute, ExecuteText, Use, TryCatch, Throw, DeclareCursor, CursorStatement,
                 Fetch, CreateTable, AlterTableAdd, AlterTable, CreateIndex, CreateType, CreateDatabase, CreateView,
                 CreateProcedure, CreateFunction, CreateTrigger, Drop, DropIndex, CreateSchema, TransferToSchema>
        node;
    Position position;
};

struct Batch {
    std::vector<Statement> statements;
    /// Ascending indexes into Shape::literals of the literals that are part of the tree's structure: lengths of types,
    /// CONVERT styles, quoted aliases, column numbers of ORDER BY, everything in a definition, and the literals of a
    /// query that groups by an expression with a literal. A plan serves another batch of its shape only if that has the
    /// same text in these, and in any other whose value the planner looked at.
    std::vector<std::size_t> structuralLiterals;
};

} // namespace talvoren::tsql::ast
