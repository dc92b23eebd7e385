/*
 * Reads the two XML forms that are supported: the options of FOR XML PATH behind a query, and a
 * .value() call behind a subquery. The first becomes an ast::XmlPath, the second a cast around a
 * call of ast::xmlTextFunction. Both take their texts as fixed literals, since these shape the
 * tree itself.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

#include <regex>

namespace talvoren::tsql::grammar {
namespace {

std::string readText(Reader& reader) {
    if (!reader.peek().isText()) reader.fail();
    return reader.takeFixedLiteral().string();
}

std::string readParenthesizedText(Reader& reader) {
    return reader.parenthesized(readText);
}

/// The type of value(), a text type alone.
ast::TypeName textType(const std::string& written, ast::Position position) {
    // The match covers the whole text, and at most four digits keep std::stoi in range. ' nvarchar
    // (40) ' gives NVARCHAR with length 40, while 'varchar(max)' sets `max` and leaves the length
    // empty.
    static const std::regex pattern{R"(\s*(N?VARCHAR)\s*\(\s*(MAX|\d{1,4})\s*\)\s*)", std::regex::icase};
    std::smatch parts;
    if (!std::regex_match(written, parts, pattern)) failUnsupported(position, "value() of a type but text");
    ast::TypeName type{.name = upperAscii(parts[1].str()), .position = position};
    if (sameText(parts[2].str(), "MAX"))
        type.max = true;
    else
        type.length = std::stoi(parts[2].str());
    return type;
}

} // namespace

ast::XmlPath readXmlPath(Reader& reader) {
    // The caller must have seen FOR XML PATH already, as these three words are dropped unchecked.
    reader.take();
    reader.take();
    reader.take();
    ast::XmlPath path;
    if (reader.at("(")) path.row = readParenthesizedText(reader);
    // Options may come in any order. ROOT without a name means "root", and ELEMENTS is accepted
    // without effect.
    while (reader.accept(",")) {
        if (reader.accept("TYPE")) {
            path.typed = true;
        } else if (reader.accept("ROOT")) {
            path.root = reader.at("(") ? readParenthesizedText(reader) : "root";
        } else if (!reader.accept("ELEMENTS")) {
            refuseNextWord(reader, "FOR XML PATH with ");
        }
    }
    return path;
}

ast::Expression readXmlValue(Reader& reader, ast::Expression subquery) {
    // Three tokens are checked before one is taken, so any other subquery is returned unchanged
    // with the reader unmoved.
    if (!reader.at(".") || !reader.peek(1).is("value") || !reader.peek(2).is("(")) return subquery;
    const auto position = reader.position();
    reader.take();
    reader.take();
    reader.expect("(");
    const auto path = readText(reader);
    reader.expect(",");
    const auto typeText = readText(reader);
    reader.expect(")");
    // The whole text, which is the first text node as well where the rows gave text alone.
    if (path != "." && path != "(./text())[1]" && path != "(text())[1]")
        failUnsupported(position, "value() of a path but '.'");
    ast::Call text{.function = {.name = std::string{ast::xmlTextFunction}}};
    text.arguments.push_back(std::move(subquery));
    return {ast::Cast{.operand = std::make_unique<ast::Expression>(ast::Expression{std::move(text), position}),
                      .type = textType(typeText, position)},
            position};
}

} // namespace talvoren::tsql::grammar
