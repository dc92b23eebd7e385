#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// They tune how a server keeps a cursor's rows; here a cursor reads them all when it is opened.
void skipCursorOptions(Reader& reader, ast::DeclareCursor& cursor) {
    for (;;) {
        if (reader.accept("LOCAL"))
            cursor.local = true;
        else if (reader.accept("GLOBAL"))
            cursor.local = false;
        else if (!reader.acceptAny({"FORWARD_ONLY", "SCROLL", "STATIC", "KEYSET", "DYNAMIC", "FAST_FORWARD",
                                    "READ_ONLY", "SCROLL_LOCKS", "OPTIMISTIC", "TYPE_WARNING"}))
            return;
    }
}

void skipUpdatability(Reader& reader) {
    if (!reader.accept("FOR") || reader.acceptAll({"READ", "ONLY"})) return;
    reader.expect("UPDATE");
    if (reader.accept("OF")) reader.list(readName);
}

ast::CursorName readCursorName(Reader& reader) {
    if (reader.peek().kind == TokenKind::variable) failUnsupported(reader.position(), "A cursor variable");
    const bool global = reader.accept("GLOBAL");
    return {readName(reader), global};
}

template <ast::CursorAction action>
StatementNode readCursorStatement(Reader& reader) {
    return ast::CursorStatement{action, readCursorName(reader)};
}

} // namespace

bool startsCursor(const Reader& reader) {
    return reader.peek().isName() &&
           (reader.peek(1).is("CURSOR") || reader.peek(1).is("INSENSITIVE") || reader.peek(1).is("SCROLL"));
}

StatementNode readDeclareCursor(Reader& reader) {
    ast::DeclareCursor cursor{readName(reader)};
    while (reader.acceptAny({"INSENSITIVE", "SCROLL"})) {
    }
    reader.expect("CURSOR");
    skipCursorOptions(reader, cursor);
    reader.expect("FOR");
    const auto position = reader.position();
    cursor.query = boxed(readQueryStatement(reader));
    const auto* select = std::get_if<ast::Select>(&cursor.query->terms.front());
    if (select && select->into) failAt(position, errors::badSyntax, "Incorrect syntax near the keyword 'INTO'");
    if (select && std::holds_alternative<ast::VariableAssignment>(select->items.front().node))
        failAt(position, errors::assignmentInCursor, "A variable assignment is not allowed in a cursor declaration");
    skipUpdatability(reader);
    return cursor;
}

StatementNode readOpen(Reader& reader) {
    return readCursorStatement<ast::CursorAction::open>(reader);
}

StatementNode readClose(Reader& reader) {
    return readCursorStatement<ast::CursorAction::close>(reader);
}

StatementNode readDeallocate(Reader& reader) {
    return readCursorStatement<ast::CursorAction::deallocate>(reader);
}

StatementNode readFetch(Reader& reader) {
    reader.refuse({"PRIOR", "FIRST", "LAST", "ABSOLUTE", "RELATIVE"}, "FETCH ");
    if (reader.accept("NEXT"))
        reader.expect("FROM");
    else
        reader.accept("FROM");
    ast::Fetch fetch{readCursorName(reader)};
    if (reader.accept("INTO")) fetch.into = reader.list(readVariableName);
    return fetch;
}

} // namespace talvoren::tsql::grammar
