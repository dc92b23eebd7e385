/*
 * Reads INSERT, UPDATE, DELETE and TRUNCATE into their tree nodes, starting behind the statement's
 * first keyword. Each function follows the order of the clauses in the text, so its calls cannot
 * be rearranged. The parts they share are the target table, the OUTPUT clause and the rows of
 * VALUES. Optional clauses come back empty and leave the reader where it was.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// A writer holds the whole database's lock, so the hints of its target mean nothing.
ast::ObjectName readTarget(Reader& reader) {
    // Only hints behind WITH are read here, since in INSERT a bare parenthesis may open the column
    // list. UPDATE and DELETE call readTableHints once more for hints without WITH.
    auto name = readObjectOrVariableName(reader);
    if (reader.at("WITH")) readTableHints(reader);
    return name;
}

} // namespace

std::optional<ast::Output> readOutput(Reader& reader) {
    if (!reader.accept("OUTPUT")) return {};
    ast::Output output{reader.list(readSelectItem)};
    // The items are read by the rule for SELECT lists, which also admits @x = value; OUTPUT does
    // not.
    for (const auto& item : output.items)
        if (std::holds_alternative<ast::VariableAssignment>(item.node))
            failAt(item.position, errors::badSyntax, "Incorrect syntax near '='");
    if (!reader.accept("INTO")) return output;
    output.into = readObjectOrVariableName(reader);
    output.columns = readOptionalNameList(reader);
    if (reader.at("OUTPUT")) failUnsupported(reader.position(), "A second OUTPUT clause");
    return output;
}

namespace {

/// SQL Server takes a table's name before an inserted column, and ignores it.
std::string readInsertedColumn(Reader& reader) {
    return readColumnRef(reader).name;
}

} // namespace

std::vector<std::vector<ast::Expression>> readRows(Reader& reader) {
    auto rows = reader.list([](Reader& row) { return row.parenthesizedList(readValueOrDefault); });
    // Each row is measured against the first: (1, 2), (3) fails at the 3.
    for (const auto& row : rows)
        if (row.size() != rows.front().size())
            failAt(row.front().position, errors::unevenRows,
                   "The number of columns for each row in a table value constructor must be the same");
    return rows;
}

ast::ColumnAssignment readColumnAssignment(Reader& reader) {
    const auto position = reader.position();
    if (reader.peek().kind == TokenKind::variable) failUnsupported(position, "Assigning a variable in UPDATE");
    const auto column = readColumnRef(reader);
    // The column goes into the node and into readAssignedValue, which needs it as an operand for
    // forms such as x += v.
    return {column, readAssignedValue(reader, {column, position}), position};
}

StatementNode readInsert(Reader& reader) {
    auto top = readTop(reader);
    reader.accept("INTO");
    ast::Insert insert{.top = std::move(top), .table = readTarget(reader)};
    // A parenthesis here may also enclose the source query, as in INSERT INTO T (SELECT ...),
    // which is left for readSourceQuery.
    if (reader.at("(") && !startsQuery(reader)) insert.columns = reader.parenthesizedList(readInsertedColumn);
    insert.output = readOutput(reader);
    if (reader.atAny({"EXEC", "EXECUTE"})) {
        if (insert.output) failUnsupported(reader.position(), "OUTPUT with INSERT ... EXEC");
        if (insert.top) failUnsupported(reader.position(), "TOP with INSERT ... EXEC");
        const auto position = reader.take().position;
        insert.execute = std::make_unique<ast::Statement>(ast::Statement{readExecute(reader), position});
    } else if (insert.columns.empty() && reader.acceptAll({"DEFAULT", "VALUES"}))
        insert.rows.emplace_back();
    else if (reader.accept("VALUES"))
        insert.rows = readRows(reader);
    else
        insert.query = readSourceQuery(reader);
    return insert;
}

StatementNode readUpdate(Reader& reader) {
    reader.refuse({"STATISTICS"}, "UPDATE ");
    // Braced initializers are evaluated from left to right, so TOP is read before the target.
    ast::Update update{.top = readTop(reader), .table = readTarget(reader)};
    readTableHints(reader);
    reader.expect("SET");
    update.assignments = reader.list(readColumnAssignment);
    update.output = readOutput(reader);
    update.from = readFrom(reader);
    // Tried before readWhere, because WHERE CURRENT OF begins with the same word as a condition.
    update.currentOf = readCurrentOf(reader);
    if (!update.currentOf) update.where = readWhere(reader);
    return update;
}

StatementNode readDelete(Reader& reader) {
    ast::Delete deletion{.top = readTop(reader)};
    // This FROM is optional and belongs to the target; readFrom below takes the second one of
    // DELETE FROM a FROM T a.
    reader.accept("FROM");
    deletion.table = readTarget(reader);
    readTableHints(reader);
    deletion.output = readOutput(reader);
    deletion.from = readFrom(reader);
    deletion.currentOf = readCurrentOf(reader);
    if (!deletion.currentOf) deletion.where = readWhere(reader);
    return deletion;
}

StatementNode readTruncate(Reader& reader) {
    reader.expect("TABLE");
    return ast::Truncate{readObjectName(reader)};
}

} // namespace talvoren::tsql::grammar
