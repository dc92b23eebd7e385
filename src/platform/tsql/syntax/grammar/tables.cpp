/*
 * Turns the tables of a FROM clause into ast::TableSource trees by recursive descent over one
 * shared Reader, which the read functions advance. At the centre, readJoinedTables reads a single
 * table through readTable, lets readPivots wrap it and then appends what readJoin returns. Both
 * readTable and readJoin can call back into it, for parentheses and for nested joins. Choices are
 * made by looking ahead before anything is taken, so the order of the tests decides how an opening
 * parenthesis is understood. Table hints are also read here for the targets of INSERT, UPDATE and
 * DELETE.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

#include <fmt/core.h>

namespace talvoren::tsql::grammar {
namespace {

using ast::JoinKind;

constexpr std::string_view knownHints[] = {
    "NOLOCK",  "READUNCOMMITTED", "READCOMMITTED", "READCOMMITTEDLOCK", "REPEATABLEREAD", "SERIALIZABLE", "HOLDLOCK",
    "UPDLOCK", "XLOCK",           "ROWLOCK",       "PAGLOCK",           "TABLOCK",        "TABLOCKX",     "READPAST",
    "NOWAIT",  "NOEXPAND",        "FORCESEEK",     "FORCESCAN",         "FASTFIRSTROW",   "INDEX"};

constexpr Spelled<JoinKind> outerJoins[] = {
    {"LEFT", JoinKind::left}, {"RIGHT", JoinKind::right}, {"FULL", JoinKind::full}};

ast::TableSource readJoinedTables(Reader& reader);

bool isHint(const Token& token) {
    return std::ranges::any_of(knownHints, [&](auto hint) { return token.is(hint); });
}

// Behind a table's name, a parenthesis opens either hints or arguments, and the word after it
// decides: T (NOLOCK) carries a hint, F (x) is a call.
bool atHintsWithoutWith(const Reader& reader) {
    return reader.at("(") && isHint(reader.peek(1));
}

std::string readIndexOfHint(Reader& reader) {
    return reader.peek().isInteger() ? std::to_string(reader.takeFixedInteger()) : readName(reader);
}

// An unknown name gets an error that quotes it; anything else that is no hint, such as the ) of an
// empty list, is a plain syntax error.
std::string readHint(Reader& reader) {
    if (reader.peek().isName() && !isHint(reader.peek()))
        failAt(reader.position(), errors::unknownHint,
               fmt::format("\"{}\" is not a recognized table hints option", reader.peek().text));
    if (!isHint(reader.peek())) reader.fail();
    auto hint = upperAscii(reader.take().text);
    if (hint != "INDEX") return hint;
    // INDEX = ix takes one index. INDEX (1, ix) and INDEX = (1, ix) both reach the list, since the
    // = is already consumed when the parenthesis is tested. The indexes are read only to get past
    // them.
    if (reader.accept("=") && !reader.at("("))
        readIndexOfHint(reader);
    else
        reader.parenthesizedList(readIndexOfHint);
    return hint;
}

// Behind AS a name is required; without AS it is optional, and an empty result tells the caller
// that there was none.
std::string readTableAlias(Reader& reader) {
    return reader.accept("AS") || reader.peek().isName() ? readName(reader) : "";
}

ast::DerivedTable readDerivedTable(Reader& reader) {
    ast::DerivedTable table{reader.parenthesized(readInnerQuery), readTableAlias(reader)};
    if (table.alias.empty()) reader.fail();
    table.columns = readOptionalNameList(reader);
    return table;
}

ast::ValuesTable readValuesTable(Reader& reader) {
    ast::ValuesTable table{reader.parenthesized([](Reader& inner) {
        inner.expect("VALUES");
        return readRows(inner);
    })};
    table.alias = readTableAlias(reader);
    if (table.alias.empty()) reader.fail();
    table.columns = readOptionalNameList(reader);
    return table;
}

/// The columns of STRING_SPLIT depend on the value of its third argument.
bool isSplit(const ast::ObjectName& name) {
    return name.schema.empty() && name.database.empty() && sameText(name.name, "STRING_SPLIT");
}

ast::FunctionTable readFunctionTable(Reader& reader, ast::ObjectName name) {
    ast::FunctionTable table{std::move(name)};
    const auto start = reader.mark();
    if (!reader.acceptAll({"(", ")"})) table.arguments = reader.parenthesizedList(readValueOrDefault);
    if (isSplit(table.function)) reader.fixLiteralsSince(start);
    table.alias = readTableAlias(reader);
    return table;
}

/// Hints may stand before or behind the alias.
ast::NamedTable readNamedTable(Reader& reader, ast::ObjectName name) {
    ast::NamedTable table{.name = std::move(name), .hints = readTableHints(reader)};
    table.alias = readTableAlias(reader);
    for (auto& hint : readTableHints(reader)) table.hints.push_back(std::move(hint));
    return table;
}

// A query and VALUES are tested before the general parenthesis, which would otherwise take them
// for a parenthesized join. The position is taken first, so that it points at the table's first
// token.
ast::TableSource readTable(Reader& reader) {
    const auto position = reader.position();
    reader.refuse({"OPENQUERY", "OPENROWSET", "OPENDATASOURCE", "OPENXML"});
    if (reader.at("(") && startsQuery(reader)) return {readDerivedTable(reader), position};
    if (reader.at("(") && reader.peek(1).is("VALUES")) return {readValuesTable(reader), position};
    if (reader.at("(")) return reader.parenthesized(readJoinedTables);
    auto name = readObjectOrVariableName(reader);
    if (reader.at("(") && !atHintsWithoutWith(reader)) return {readFunctionTable(reader, std::move(name)), position};
    return {readNamedTable(reader, std::move(name)), position};
}

// OUTER counts only together with APPLY, because in an outer join it stands behind LEFT, RIGHT or
// FULL.
bool atJoin(const Reader& reader) {
    reader.refuse({"TABLESAMPLE"});
    if (reader.at("OUTER") && reader.peek(1).is("APPLY")) return true;
    return reader.atAny({"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS"});
}

JoinKind readJoinKind(Reader& reader) {
    // These pairs must be taken whole or not at all: CROSS APPLY fails the first test and needs
    // its CROSS still unread for the second.
    if (reader.acceptAll({"CROSS", "JOIN"})) return JoinKind::cross;
    if (reader.acceptAll({"CROSS", "APPLY"})) return JoinKind::crossApply;
    if (reader.acceptAll({"OUTER", "APPLY"})) return JoinKind::outerApply;
    const auto outer = reader.accept(outerJoins);
    reader.accept(outer ? "OUTER" : "INNER");
    reader.refuse({"LOOP", "HASH", "MERGE", "REMOTE"}, "The join hint ");
    reader.expect("JOIN");
    return outer.value_or(JoinKind::inner);
}

ast::Join readJoin(Reader& reader) {
    ast::Join join{readJoinKind(reader)};
    // These kinds have no ON, so they take a single table and leave a following join to the
    // caller's loop: A CROSS JOIN B JOIN C ON x gives A two joins, not one join to B JOIN C.
    if (join.kind == JoinKind::cross || join.kind == JoinKind::crossApply || join.kind == JoinKind::outerApply) {
        join.table = boxed(readTable(reader));
        return join;
    }
    // In A JOIN B JOIN C ON x ON y, the table of the first join is B JOIN C ON x.
    join.table = boxed(readJoinedTables(reader));
    reader.expect("ON");
    join.on = boxed(readCondition(reader));
    return join;
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the box of `first` in the variant's move.
ast::TableSource readJoinedTables(Reader& reader) {
    // Held until the function returns, because parentheses and joins with ON both lead back here
    // and have to count towards the nesting limit.
    const auto deeper = reader.nest();
    auto first = readPivots(reader, readTable(reader));
    if (!atJoin(reader)) return first;
    const auto position = first.position;
    // The loop's std::get needs `joined` to hold JoinedTables at every pass, so a pivoted result
    // is wrapped again as the first table of a new one. A JOIN B ON x PIVOT (...) AS P JOIN C ON y
    // ends as the pivot of A and B, joined to C.
    ast::TableSource joined{ast::JoinedTables{boxed(std::move(first))}, position};
    while (atJoin(reader)) {
        std::get<ast::JoinedTables>(joined.node).joins.push_back(readJoin(reader));
        // A PIVOT behind a join turns all the tables before it.
        if (reader.atAny({"PIVOT", "UNPIVOT"}))
            joined = {ast::JoinedTables{boxed(readPivots(reader, std::move(joined)))}, position};
    }
    return joined;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

ast::TableSource readTableSource(Reader& reader) {
    return readJoinedTables(reader);
}

std::vector<ast::TableSource> readFrom(Reader& reader) {
    if (!reader.accept("FROM")) return {};
    return reader.list(readJoinedTables);
}

// A WITH that no parenthesis follows stays unread, and the result is then empty.
std::vector<std::string> readTableHints(Reader& reader) {
    if (reader.at("WITH") && reader.peek(1).is("("))
        reader.take();
    else if (!atHintsWithoutWith(reader))
        return {};
    reader.expect("(");
    std::vector<std::string> hints;
    // Commas between hints are optional: the loop ends only at a closing parenthesis that follows
    // a hint directly, so a trailing comma is an error.
    do hints.push_back(readHint(reader));
    while (reader.accept(",") || !reader.accept(")"));
    return hints;
}

} // namespace talvoren::tsql::grammar
