/*
 * Reads WITH lists and OPTION clauses, and hangs both on the statement they belong to. A statement
 * that opens with WITH goes through readWith, which reads the list before it knows the statement's
 * kind and moves it in afterwards. That move replaces the whole CommonTables, so readQueryOptions,
 * which writes maxRecursion into the same object, has to come after it.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

#include <fmt/core.h>

namespace talvoren::tsql::grammar {
namespace {

// The highest value taken: 32767 passes, 32768 fails.
constexpr int mostRecursion = 32767;

ast::CommonTable readCommonTable(Reader& reader) {
    ast::CommonTable table{.position = reader.position()};
    table.name = readName(reader);
    table.columns = readOptionalNameList(reader);
    reader.expect("AS");
    table.query = reader.parenthesized(readInnerQuery);
    return table;
}

// Compares each name with those before it, so that the error points at the repetition: for a, b, a
// at the third table.
void requireDistinctNames(const std::vector<ast::CommonTable>& tables) {
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        const auto same = [&](const auto& earlier) { return sameText(earlier.name, table->name); };
        if (std::any_of(tables.begin(), table, same))
            failAt(table->position, errors::repeatedCommonTable,
                   fmt::format("Duplicate common table expression name '{}' was specified", table->name));
    }
}

ast::CommonTables readCommonTableList(Reader& reader) {
    reader.refuse({"XMLNAMESPACES"}, "WITH ");
    ast::CommonTables with{reader.list(readCommonTable)};
    requireDistinctNames(with.tables);
    return with;
}

// Finds the `with` member at compile time; a statement type without one gives null. readWith uses
// the result unchecked, so each statement it reads needs that member.
ast::CommonTables* commonTablesOf(StatementNode& node) {
    return std::visit(
        [](auto& statement) -> ast::CommonTables* {
            if constexpr (requires { statement.with; })
                return &statement.with;
            else
                return nullptr;
        },
        node);
}

/// Hints that change no result are read and have no effect.
void readQueryHint(Reader& reader, ast::CommonTables& with) {
    if (reader.accept("MAXRECURSION")) {
        // Taken before the number is read, so that the error points at the number.
        const auto position = reader.position();
        with.maxRecursion = reader.takeFixedInteger();
        if (with.maxRecursion > mostRecursion)
            failAt(position, errors::recursionBeyondLimit,
                   fmt::format("The value {} specified for the MAXRECURSION option exceeds the allowed maximum of {}",
                               with.maxRecursion, mostRecursion));
    } else if (reader.accept("MAXDOP")) {
        // The number must be there, but is dropped.
        reader.takeFixedInteger();
    } else if (!reader.accept("RECOMPILE")) {
        // Something that is no word is a syntax error; a word is named as an unsupported hint.
        if (!reader.peek().isName() && reader.peek().kind != TokenKind::keyword) reader.fail();
        failUnsupported(reader.position(), "The query hint " + upperAscii(reader.peek().text));
    }
}

} // namespace

ast::CommonTables readCommonTables(Reader& reader) {
    if (!reader.accept("WITH")) return {};
    return readCommonTableList(reader);
}

ast::QueryPtr readDefiningQuery(Reader& reader) {
    auto with = readCommonTables(reader);
    auto query = readInnerQuery(reader);
    query->with = std::move(with);
    return query;
}

// Starts behind WITH, which the caller has taken; readCommonTables looks for the word itself.
StatementNode readWith(Reader& reader) {
    auto with = readCommonTableList(reader);
    StatementNode node;
    if (reader.accept("INSERT"))
        node = readInsert(reader);
    else if (reader.accept("UPDATE"))
        node = readUpdate(reader);
    else if (reader.accept("DELETE"))
        node = readDelete(reader);
    else if (reader.accept("MERGE"))
        node = readMerge(reader);
    else if (startsQuery(reader))
        node = readQueryStatement(reader);
    else
        reader.fail();
    *commonTablesOf(node) = std::move(with);
    return node;
}

void readQueryOptions(Reader& reader, StatementNode& node) {
    if (!reader.at("OPTION")) return;
    auto* with = commonTablesOf(node);
    if (!with) reader.fail();
    reader.take();
    const auto constants = reader.fixLiterals();
    // The list wants a value from each element, so the lambda returns a 0 that nobody reads; the
    // hints take effect through `with`.
    reader.parenthesizedList([&](Reader&) {
        readQueryHint(reader, *with);
        return 0;
    });
}

} // namespace talvoren::tsql::grammar
