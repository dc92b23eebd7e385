/*
 * Reads what follows SET. readSet tries the forms in a fixed order: a variable assignment, an
 * option with a value, the isolation level, IDENTITY_INSERT, and at last a list of switches turned
 * on or off. Option values given as words or quoted text become upper-case text literals.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

using ast::Option;

constexpr Spelled<Option> options[] = {{"ROWCOUNT", Option::rowCount},
                                       {"LOCK_TIMEOUT", Option::lockTimeout},
                                       {"DATEFORMAT", Option::dateFormat},
                                       {"DATEFIRST", Option::dateFirst},
                                       {"LANGUAGE", Option::language},
                                       {"TEXTSIZE", Option::textSize},
                                       {"DEADLOCK_PRIORITY", Option::deadlockPriority}};

ast::Expression wordsAsText(std::string_view words, ast::Position position) {
    return {ast::Literal{LiteralKind::text, upperAscii(words)}, position};
}

ast::Expression readOptionValue(Reader& reader) {
    const auto position = reader.position();
    // A bare mdy and a quoted 'mdy' both end up as the text MDY.
    if (reader.peek().isName()) return wordsAsText(readName(reader), position);
    if (reader.peek().isText()) return wordsAsText(reader.takeFixedLiteral().string(), position);
    // The sign is a token of its own, so LOCK_TIMEOUT -1 is put together here as the integer
    // literal -1.
    if (reader.accept("-"))
        return {ast::Literal{LiteralKind::integer, -std::int64_t{reader.takeFixedInteger()}}, position};
    if (!reader.peek().isInteger() && reader.peek().kind != TokenKind::variable) reader.fail();
    return readPrimary(reader);
}

ast::Expression readIsolationLevel(Reader& reader) {
    const auto position = reader.position();
    if (reader.acceptAll({"READ", "COMMITTED"})) return wordsAsText("READ COMMITTED", position);
    // This attempt starts at READ again, so it relies on a failed acceptAll taking nothing.
    if (reader.acceptAll({"READ", "UNCOMMITTED"})) return wordsAsText("READ UNCOMMITTED", position);
    if (reader.acceptAll({"REPEATABLE", "READ"})) return wordsAsText("REPEATABLE READ", position);
    if (!reader.atAny({"SERIALIZABLE", "SNAPSHOT"})) reader.fail();
    return wordsAsText(reader.take().text, position);
}

std::string readSwitchName(Reader& reader) {
    return upperAscii(reader.expect(TokenKind::word).text);
}

bool readOnOrOff(Reader& reader) {
    if (reader.accept("ON")) return true;
    reader.expect("OFF");
    return false;
}

} // namespace

StatementNode readSet(Reader& reader) {
    if (reader.peek().kind == TokenKind::variable) return readVariableAssignment(reader);
    if (const auto option = reader.accept(options)) return ast::SetOption{*option, readOptionValue(reader)};
    if (reader.acceptAll({"TRANSACTION", "ISOLATION", "LEVEL"}))
        return ast::SetOption{Option::isolationLevel, readIsolationLevel(reader)};
    if (reader.accept("IDENTITY_INSERT")) return ast::SetIdentityInsert{readObjectName(reader), readOnOrOff(reader)};
    // These words would otherwise be read as switch names by the list below.
    reader.refuse({"STATISTICS", "CONTEXT_INFO"}, "SET ");
    // Braces evaluate from left to right, so the names are read before ON or OFF. The one value
    // counts for the whole list, as in ANSI_NULLS, QUOTED_IDENTIFIER ON.
    return ast::SetSwitches{reader.list(readSwitchName), readOnOrOff(reader)};
}

} // namespace talvoren::tsql::grammar
