/*
 * Runs the grammar's rules over a whole text and fails if anything is left behind the last token
 * they take.
 */
#include "platform/tsql/syntax/parser.hpp"

#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql {
namespace {

using grammar::Reader;

template <typename Rule>
auto readToEnd(Reader& reader, Rule rule) {
    auto result = rule(reader);
    if (!reader.atEnd()) reader.fail();
    return result;
}

ast::Expression parseStored(std::string_view text, ast::Expression (*rule)(Reader&)) {
    Reader reader{text};
    // Keeps literals fixed for as long as it lives, so it must outlast the parse.
    const auto constants = reader.fixLiterals();
    return readToEnd(reader, rule);
}

} // namespace

ast::Batch parse(std::string_view batch) {
    Reader reader{batch};
    auto statements = readToEnd(reader, grammar::readStatements);
    // A stale first pass is discarded and the batch read again, before the fixed literals are
    // collected.
    if (reader.rewindIfStale()) statements = readToEnd(reader, grammar::readStatements);
    return {std::move(statements), reader.fixedLiterals()};
}

ast::Expression parseValue(std::string_view text) {
    return parseStored(text, grammar::readValue);
}

ast::Expression parseCondition(std::string_view text) {
    return parseStored(text, grammar::readCondition);
}

} // namespace talvoren::tsql
