/*
 * Turns name tokens into plain strings, dotted object names, column references and type names.
 * Each part goes through readName, which unquotes and checks it; readDottedName collects the
 * parts, and objectName hands them out from the last part backwards. An object or column gets the
 * position of its first token.
 */
#include "platform/db/lexemes.hpp"
#include "platform/tsql/syntax/grammar/rules.hpp"

#include <fmt/core.h>

namespace talvoren::tsql::grammar {
namespace {

constexpr int longestName = 128;

/// The parts left out between two dots are empty. A star behind the last dot is left for the caller.
std::vector<std::string> readDottedName(Reader& reader) {
    // a..b gives a, an empty part and b, while a.* gives just a and leaves the dot and the star
    // unread.
    std::vector<std::string> parts{readName(reader)};
    while (!reader.peek(1).is("*") && reader.accept(".")) parts.push_back(reader.at(".") ? "" : readName(reader));
    return parts;
}

ast::ObjectName objectName(std::vector<std::string> parts, ast::Position position) {
    ast::ObjectName object{.position = position};
    // The last part is the name, so db..t gives t, an empty schema and db; whatever remains after
    // three parts belongs to a server's name.
    for (auto* part : {&object.name, &object.schema, &object.database}) {
        if (parts.empty()) break;
        *part = std::move(parts.back());
        parts.pop_back();
    }
    if (!parts.empty()) failUnsupported(position, "A name on a linked server");
    if (object.name.empty()) failAt(position, errors::emptyName, "An object or column name is missing or empty");
    return object;
}

std::string readTypeWords(Reader& reader) {
    if (reader.acceptAll({"DOUBLE", "PRECISION"})) return "FLOAT";
    if (reader.acceptAll({"CHARACTER", "VARYING"}) || reader.acceptAll({"CHAR", "VARYING"})) return "VARCHAR";
    if (reader.at("CURSOR")) failUnsupported(reader.position(), "A cursor variable");
    return readObjectName(reader).name;
}

} // namespace

std::string readName(Reader& reader) {
    if (!reader.peek().isName()) reader.fail();
    const auto& token = reader.take();
    // For [a]]b] the inner text a]]b and the delimiter ] go to undouble, since a doubled closing
    // delimiter stands for one.
    auto name = token.kind == TokenKind::word
                    ? std::string{token.text}
                    : db::lexemes::undouble(token.text.substr(1, token.text.size() - 2), token.text.back());
    if (name.empty() || name.find('\0') != std::string::npos)
        failAt(token.position, errors::emptyName, "An object or column name is missing or empty");
    // A length of 128 passes and 129 fails, as measured by textLength.
    if (textLength(name) > longestName)
        failAt(token.position, errors::nameTooLong,
               fmt::format("The identifier that starts with '{}' is too long", leftText(name, longestName)));
    return name;
}

std::string readVariableName(Reader& reader) {
    return std::string{reader.expect(TokenKind::variable).text};
}

std::vector<std::string> readOptionalNameList(Reader& reader) {
    // A parenthesis that opens a query is not a name list and stays unread for the caller.
    if (!reader.at("(") || startsQuery(reader)) return {};
    return reader.parenthesizedList(readName);
}

ast::ObjectName readObjectName(Reader& reader) {
    const auto position = reader.position();
    return objectName(readDottedName(reader), position);
}

ast::ObjectName readObjectOrVariableName(Reader& reader) {
    if (reader.peek().kind != TokenKind::variable) return readObjectName(reader);
    const auto position = reader.position();
    return {.name = readVariableName(reader), .position = position};
}

ast::ColumnRef readColumnRef(Reader& reader) {
    const auto position = reader.position();
    auto parts = readDottedName(reader);
    ast::ColumnRef column{{.position = position}, std::move(parts.back())};
    // The last part is empty when a star follows two dots, as in t..*
    if (column.name.empty()) reader.fail();
    parts.pop_back();
    if (!parts.empty()) column.table = objectName(std::move(parts), position);
    return column;
}

// a.b counts 3 tokens, a..b counts 4 and t.* counts 2, because a dot without a name behind it adds
// just itself.
std::size_t dottedNameLength(const Reader& reader) {
    if (!reader.peek().isName()) return 0;
    std::size_t length = 1;
    while (reader.peek(length).is(".")) length += reader.peek(length + 1).isName() ? 2 : 1;
    return length;
}

ast::TypeName readTypeName(Reader& reader) {
    ast::TypeName type{.position = reader.position()};
    type.name = readTypeWords(reader);
    // A query in parentheses behind the type is left alone; otherwise DECIMAL(10, 2) gives length
    // 10 and scale 2.
    if (startsQuery(reader) || !reader.accept("(")) return type;
    type.max = reader.accept("MAX");
    if (!type.max) {
        type.length = reader.takeFixedInteger();
        if (reader.accept(",")) type.scale = reader.takeFixedInteger();
    }
    reader.expect(")");
    return type;
}

} // namespace talvoren::tsql::grammar
