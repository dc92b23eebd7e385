/*
 * Reads a MERGE statement from behind its first word up to its OUTPUT clause and builds an
 * ast::Merge. Target, alias, source and condition come in fixed order, followed by one or more
 * WHEN clauses. Each clause settles its kind first, because the kind decides which actions may
 * follow THEN.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

#include <fmt/core.h>

namespace talvoren::tsql::grammar {
namespace {

using ast::MergeAction;
using ast::MergeWhen;

ast::MergeWhen readMergeWhen(Reader& reader) {
    if (reader.accept("MATCHED")) return MergeWhen::matched;
    reader.expect("NOT");
    reader.expect("MATCHED");
    if (reader.acceptAll({"BY", "SOURCE"})) return MergeWhen::notMatchedBySource;
    // BY TARGET may be left out without changing the meaning, so the result is ignored.
    reader.acceptAll({"BY", "TARGET"});
    return MergeWhen::notMatchedByTarget;
}

void readMergeInsert(Reader& reader, ast::MergeClause& clause) {
    clause.action = MergeAction::insert;
    clause.columns = readOptionalNameList(reader);
    // DEFAULT VALUES goes only without a column list, and leaves both columns and values empty.
    if (clause.columns.empty() && reader.acceptAll({"DEFAULT", "VALUES"})) return;
    reader.expect("VALUES");
    clause.values = reader.parenthesizedList(readValueOrDefault);
}

/// Only the rows that the target lacks can be inserted; only those that it has updated or deleted.
void refuseMisplacedAction(const Reader& reader, bool inserts) {
    // Only an action of the wrong kind is reported here. Any other word passes, to fail at the
    // expect for UPDATE in readMergeAction.
    if (inserts ? !reader.atAny({"UPDATE", "DELETE"}) : !reader.at("INSERT")) return;
    failAt(reader.position(), inserts ? errors::actionInNotMatched : errors::actionInMatched,
           fmt::format("An action of type '{}' is not allowed in the '{}' clause of a MERGE statement",
                       upperAscii(reader.peek().text), inserts ? "WHEN NOT MATCHED" : "WHEN MATCHED"));
}

void readMergeAction(Reader& reader, ast::MergeClause& clause) {
    const bool inserts = clause.when == MergeWhen::notMatchedByTarget;
    refuseMisplacedAction(reader, inserts);
    if (reader.accept("INSERT")) return readMergeInsert(reader, clause);
    if (reader.accept("DELETE")) {
        clause.action = MergeAction::remove;
        return;
    }
    reader.expect("UPDATE");
    reader.expect("SET");
    clause.action = MergeAction::update;
    clause.assignments = reader.list(readColumnAssignment);
}

ast::MergeClause readMergeClause(Reader& reader) {
    ast::MergeClause clause{.position = reader.position()};
    reader.expect("WHEN");
    clause.when = readMergeWhen(reader);
    if (reader.accept("AND")) clause.condition = boxed(readCondition(reader));
    reader.expect("THEN");
    readMergeAction(reader, clause);
    return clause;
}

std::string readMergeAlias(Reader& reader) {
    // USING is not among the lexer's reserved words and so counts as a name. Without the test,
    // MERGE t USING s would take USING as the alias of t.
    return reader.accept("AS") || (reader.peek().isName() && !reader.at("USING")) ? readName(reader) : "";
}

} // namespace

StatementNode readMerge(Reader& reader) {
    reader.refuse({"TOP"}, "MERGE ");
    reader.accept("INTO");
    ast::Merge merge{.target = readObjectName(reader)};
    readTableHints(reader);
    merge.alias = readMergeAlias(reader);
    reader.expect("USING");
    merge.source = boxed(readTableSource(reader));
    if (std::holds_alternative<ast::JoinedTables>(merge.source->node))
        failUnsupported(merge.source->position, "MERGE USING a join");
    reader.expect("ON");
    merge.on = readCondition(reader);
    // The first clause is read unconditionally, so a MERGE without any WHEN fails at its expect.
    do merge.clauses.push_back(readMergeClause(reader));
    while (reader.at("WHEN"));
    merge.output = readOutput(reader);
    // Looks at the semicolon or OPTION without taking it, so the caller still finds it. The end of
    // the batch does not replace the semicolon.
    if (!reader.at(";") && !reader.at("OPTION"))
        failAt(reader.position(), errors::mergeWithoutSemicolon,
               "A MERGE statement must be terminated by a semi-colon (;)");
    return merge;
}

} // namespace talvoren::tsql::grammar
