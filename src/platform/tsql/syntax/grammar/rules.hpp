#pragma once

#include "platform/tsql/syntax/grammar/reader.hpp"
#include "platform/tsql/syntax/statements.hpp"

// The rules of the grammar that one file needs of another. Each reads its construct from the next token on.

namespace talvoren::tsql::grammar {

using ExpressionNode = decltype(ast::Expression::node);
using StatementNode = decltype(ast::Statement::node);

template <typename Node>
std::unique_ptr<Node> boxed(Node node) {
    return std::make_unique<Node>(std::move(node));
}

// Names

std::string readName(Reader& reader);
std::string readVariableName(Reader& reader);
/// (A, B), or nothing.
std::vector<std::string> readOptionalNameList(Reader& reader);
ast::ObjectName readObjectName(Reader& reader);
ast::ObjectName readObjectOrVariableName(Reader& reader);
ast::ColumnRef readColumnRef(Reader& reader);
/// A, A.B, A..C: the count of tokens that the dotted name ahead takes.
std::size_t dottedNameLength(const Reader& reader);
ast::TypeName readTypeName(Reader& reader);

// Expressions

ast::Expression readValue(Reader& reader);
ast::Expression readValueOrDefault(Reader& reader);
ast::Expression readCondition(Reader& reader);
/// A value or condition without an operator outside parentheses.
ast::Expression readPrimary(Reader& reader);
/// In parentheses, either may stand.
ast::Expression readValueOrCondition(Reader& reader);
bool startsValue(const Reader& reader);
bool isAssignmentOperator(const Token& token);
/// "= value", or "+= value" and its like, of which `target` becomes the first operand.
ast::Expression readAssignedValue(Reader& reader, ast::Expression target);
ast::VariableAssignment readVariableAssignment(Reader& reader);

// Queries

/// Whether SELECT follows, or parentheses that hold a query and nothing else.
bool startsQuery(const Reader& reader);
ast::Query readQueryStatement(Reader& reader);
/// The rows of an INSERT.
ast::QueryPtr readSourceQuery(Reader& reader);
/// Within an expression, a FROM or a definition, where ORDER BY needs TOP.
ast::QueryPtr readInnerQuery(Reader& reader);
/// Of a view or an inline function, which may begin with WITH.
ast::QueryPtr readDefiningQuery(Reader& reader);
/// WITH and its tables, or nothing.
ast::CommonTables readCommonTables(Reader& reader);
/// OPTION (...) behind a statement, or nothing.
void readQueryOptions(Reader& reader, StatementNode& node);
std::vector<ast::OrderItem> readOrderBy(Reader& reader);
ast::SelectItem readSelectItem(Reader& reader);
/// ASC, DESC or nothing.
bool readDescending(Reader& reader);
// These give nothing when their first word does not follow.
/// Only a SELECT's TOP may be PERCENT or WITH TIES.
ast::ExpressionPtr readTop(Reader& reader, ast::Select* select = nullptr);
ast::ExpressionPtr readWhere(Reader& reader);
/// WHERE CURRENT OF cursor, or nothing.
std::optional<ast::CursorName> readCurrentOf(Reader& reader);
ast::CursorName readCursorName(Reader& reader);
/// FOR XML PATH and its options.
ast::XmlPath readXmlPath(Reader& reader);
/// (query).value('.', 'type') behind a subquery of FOR XML TYPE, or the subquery.
ast::Expression readXmlValue(Reader& reader, ast::Expression subquery);
/// GROUP BY with its keys and grouping sets, into the Select.
void readGroupBy(Reader& reader, ast::Select& select);
std::vector<ast::TableSource> readFrom(Reader& reader);
std::vector<std::string> readTableHints(Reader& reader);
/// A table, or tables joined.
ast::TableSource readTableSource(Reader& reader);
/// The table, turned by each PIVOT or UNPIVOT that follows it.
ast::TableSource readPivots(Reader& reader, ast::TableSource table);

// Writes

/// (values), (values) ... of VALUES, all of one length.
std::vector<std::vector<ast::Expression>> readRows(Reader& reader);
ast::ColumnAssignment readColumnAssignment(Reader& reader);
std::optional<ast::Output> readOutput(Reader& reader);

// Statements. Their first word has been taken.

StatementNode readInsert(Reader& reader);
StatementNode readUpdate(Reader& reader);
StatementNode readDelete(Reader& reader);
StatementNode readTruncate(Reader& reader);
StatementNode readSet(Reader& reader);
StatementNode readCreate(Reader& reader);
StatementNode readAlter(Reader& reader);
StatementNode readDrop(Reader& reader);
StatementNode readWith(Reader& reader);
StatementNode readMerge(Reader& reader);
StatementNode readExecute(Reader& reader);
StatementNode readOpen(Reader& reader);
StatementNode readFetch(Reader& reader);
StatementNode readClose(Reader& reader);
StatementNode readDeallocate(Reader& reader);
/// Behind DECLARE.
bool startsCursor(const Reader& reader);
StatementNode readDeclareCursor(Reader& reader);

// Definitions

/// What follows ADD in ALTER TABLE, and stands in the parentheses of CREATE TABLE.
ast::TableDefinition readColumnsAndConstraints(Reader& reader);
/// NULL, NOT NULL, or nothing.
std::optional<bool> readNullability(Reader& reader);
/// WITH (PAD_INDEX = OFF, ...) ON [PRIMARY] behind a table, a key or an index.
void skipStorageOptions(Reader& reader);
/// Behind ALTER TABLE.
StatementNode readAlterTable(Reader& reader);
/// Refuses the word ahead as not supported, with `prefix` before it.
[[noreturn]] void refuseNextWord(const Reader& reader, std::string_view prefix);

/// Up to END or the end of the batch.
std::vector<ast::Statement> readStatements(Reader& reader);
/// TABLE (...)
ast::TableVariable readTableVariable(Reader& reader, std::string name);
/// Behind CREATE or ALTER.
bool startsModule(const Reader& reader);
StatementNode readModule(Reader& reader, ast::DefinitionMode mode);

} // namespace talvoren::tsql::grammar
