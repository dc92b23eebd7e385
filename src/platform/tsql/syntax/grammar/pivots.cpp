/*
 * Reads PIVOT and UNPIVOT behind a table source. readPivots wraps the table it is given in a node
 * for each such clause, so the result of one is the table of the next; without a clause the table
 * comes back unchanged.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

std::string readRequiredAlias(Reader& reader) {
    // The word AS may be left out, but the alias may not.
    reader.accept("AS");
    if (!reader.peek().isName()) reader.fail();
    return readName(reader);
}

/// aggregate(column), and no other value.
bool isAggregateOfColumn(const ast::Expression& value) {
    const auto* call = std::get_if<ast::Call>(&value.node);
    // Judges the shape of the call: SUM(x) passes, while COUNT(*), SUM(x + 1) and a call with OVER
    // do not.
    return call && !call->star && !call->window && call->withinGroup.empty() && call->arguments.size() == 1 &&
           std::holds_alternative<ast::ColumnRef>(call->arguments.front().node);
}

ast::Pivot readPivot(Reader& reader, ast::TableSource table) {
    ast::Pivot pivot{.table = boxed(std::move(table))};
    reader.expect("(");
    const auto position = reader.position();
    pivot.aggregate = boxed(readValue(reader));
    if (!isAggregateOfColumn(*pivot.aggregate))
        failAt(position, errors::badSyntax, "Incorrect syntax near the PIVOT's aggregate");
    reader.expect("FOR");
    pivot.column = readName(reader);
    reader.expect("IN");
    // The listed values are read as names, so a year has to be written as [2024].
    pivot.values = reader.parenthesizedList(readName);
    reader.expect(")");
    pivot.alias = readRequiredAlias(reader);
    return pivot;
}

ast::Unpivot readUnpivot(Reader& reader, ast::TableSource table) {
    ast::Unpivot unpivot{.table = boxed(std::move(table))};
    reader.expect("(");
    unpivot.value = readName(reader);
    reader.expect("FOR");
    unpivot.name = readName(reader);
    reader.expect("IN");
    unpivot.columns = reader.parenthesizedList(readName);
    reader.expect(")");
    unpivot.alias = readRequiredAlias(reader);
    return unpivot;
    // The analyser loses the table's box on its way into the variant; the box owns it throughout.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

ast::TableSource readPivots(Reader& reader, ast::TableSource table) {
    while (reader.atAny({"PIVOT", "UNPIVOT"})) {
        // Copied before the table is moved into the new node, which takes over its position.
        const auto position = table.position;
        if (reader.accept("PIVOT"))
            table = {readPivot(reader, std::move(table)), position};
        else if (reader.accept("UNPIVOT"))
            table = {readUnpivot(reader, std::move(table)), position};
    }
    return table;
}

} // namespace talvoren::tsql::grammar
