/*
 * Reads the statements that declare, open, fetch from, close and deallocate cursors. A declaration
 * may have options on both sides of the word CURSOR: readDeclareCursor takes those before it and
 * skipCursorOptions those behind it, and both write into the same node. Then come FOR, the query,
 * and an optional second FOR that says whether the cursor can be updated. startsCursor only looks
 * ahead and takes nothing.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// They tune how a server keeps a cursor's rows; here a cursor reads them all when it is opened.
/// STATIC, KEYSET and DYNAMIC cursors scroll unless they are FORWARD_ONLY.
void skipCursorOptions(Reader& reader, ast::DeclareCursor& cursor) {
    // Options come in any order, so scrolling is settled only when the last one has been read:
    // KEYSET FORWARD_ONLY and FORWARD_ONLY KEYSET both give a cursor that does not scroll. A
    // SCROLL that was written out stays in force, also one from before the word CURSOR.
    bool forwardOnly = false;
    bool kept = false;
    for (;;) {
        if (reader.accept("LOCAL"))
            cursor.local = true;
        else if (reader.accept("GLOBAL"))
            cursor.local = false;
        else if (reader.accept("SCROLL"))
            cursor.scroll = true;
        else if (reader.accept("FORWARD_ONLY"))
            forwardOnly = true;
        else if (reader.accept("FAST_FORWARD"))
            forwardOnly = cursor.readOnly = true;
        else if (reader.accept("STATIC"))
            kept = cursor.readOnly = true;
        else if (reader.acceptAny({"KEYSET", "DYNAMIC"}))
            kept = true;
        else if (reader.accept("READ_ONLY"))
            cursor.readOnly = true;
        else if (!reader.acceptAny({"SCROLL_LOCKS", "OPTIMISTIC", "TYPE_WARNING"})) {
            cursor.scroll = cursor.scroll || (kept && !forwardOnly);
            return;
        }
    }
}

// FOR UPDATE leaves readOnly as the options set it, so a STATIC cursor stays read-only. The
// columns behind OF are read and dropped.
void readUpdatability(Reader& reader, ast::DeclareCursor& cursor) {
    if (!reader.accept("FOR")) return;
    if (reader.acceptAll({"READ", "ONLY"})) {
        cursor.readOnly = true;
        return;
    }
    reader.expect("UPDATE");
    if (reader.accept("OF")) reader.list(readName);
}

} // namespace

ast::CursorName readCursorName(Reader& reader) {
    if (reader.peek().kind == TokenKind::variable) failUnsupported(reader.position(), "A cursor variable");
    const bool global = reader.accept("GLOBAL");
    return {readName(reader), global};
}

namespace {

template <ast::CursorAction action>
StatementNode readCursorStatement(Reader& reader) {
    return ast::CursorStatement{action, readCursorName(reader)};
}

} // namespace

// INSENSITIVE and SCROLL are the words that readDeclareCursor takes before CURSOR; a new one there
// must be added here too.
bool startsCursor(const Reader& reader) {
    return reader.peek().isName() &&
           (reader.peek(1).is("CURSOR") || reader.peek(1).is("INSENSITIVE") || reader.peek(1).is("SCROLL"));
}

StatementNode readDeclareCursor(Reader& reader) {
    ast::DeclareCursor cursor{readName(reader)};
    for (;;) {
        if (reader.accept("SCROLL"))
            cursor.scroll = true;
        else if (reader.accept("INSENSITIVE"))
            cursor.readOnly = true;
        else
            break;
    }
    reader.expect("CURSOR");
    skipCursorOptions(reader, cursor);
    reader.expect("FOR");
    // Both errors below point at the start of the query.
    const auto position = reader.position();
    cursor.query = boxed(readQueryStatement(reader));
    // Null where the first term is no plain Select; both checks are then passed over.
    const auto* select = std::get_if<ast::Select>(&cursor.query->terms.front());
    if (select && select->into) failAt(position, errors::badSyntax, "Incorrect syntax near the keyword 'INTO'");
    if (select && std::holds_alternative<ast::VariableAssignment>(select->items.front().node))
        failAt(position, errors::assignmentInCursor, "A variable assignment is not allowed in a cursor declaration");
    readUpdatability(reader, cursor);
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

constexpr Spelled<ast::FetchMove> fetchMoves[] = {
    {"NEXT", ast::FetchMove::next}, {"PRIOR", ast::FetchMove::prior},       {"FIRST", ast::FetchMove::first},
    {"LAST", ast::FetchMove::last}, {"ABSOLUTE", ast::FetchMove::absolute}, {"RELATIVE", ast::FetchMove::relative}};

StatementNode readFetch(Reader& reader) {
    ast::Fetch fetch;
    // A direction makes FROM compulsory; without one, FETCH c and FETCH FROM c read alike, and the
    // move keeps its default.
    if (const auto move = reader.accept(fetchMoves)) {
        fetch.move = *move;
        // Only these two take a count, which is a value such as @n and not just a number.
        if (fetch.move == ast::FetchMove::absolute || fetch.move == ast::FetchMove::relative)
            fetch.count = boxed(readValue(reader));
        reader.expect("FROM");
    } else {
        reader.accept("FROM");
    }
    fetch.cursor = readCursorName(reader);
    if (reader.accept("INTO")) fetch.into = reader.list(readVariableName);
    return fetch;
}

} // namespace talvoren::tsql::grammar
