/*
 * Runs a parse from source text to finished Program and supplies the token helpers that the
 * grammar methods share. The helpers move one cursor forward: accept() consumes a token only on a
 * match, and expect() turns a mismatch into a fault. fail() reports the next unread token, so a
 * check must come before the token is consumed.
 */
#include "platform/vbscript/syntax/parser.hpp"

#include <algorithm>

namespace talvoren::vbscript {

ast::Program Parser::parseProgram(std::string_view source) {
    Parser parser{source};
    parser.skipSeparators();
    if (parser.accept("Option")) {
        parser.expect("Explicit", Fault::syntax);
        parser.endStatement();
        parser.program_.optionExplicit = true;
    }
    parser.program_.main.body = parser.block();
    // block() also stops at a closer that nothing opened, such as a stray Next, which is refused
    // here.
    if (parser.peek().kind != Token::Kind::end) parser.fail(Fault::expectedStatement);
    // This must move: blocks refer to elements of program_.statements, and a copy's blocks would
    // still refer to the parser's own.
    return std::move(parser.program_);
}

ast::Program Parser::parseExpression(std::string_view source) {
    Parser parser{source};
    parser.skipSeparators();
    parser.program_.result = parser.expression();
    parser.skipSeparators();
    if (parser.peek().kind != Token::Kind::end) parser.fail(Fault::syntax);
    return std::move(parser.program_);
}

const Token& Parser::peek(std::size_t ahead) const {
    // tokens_ must not be empty, or the subtraction wraps. Past the end, the last token repeats.
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
}

const Token& Parser::take() {
    const auto& token = peek();
    ++next_;
    return token;
}

bool Parser::accept(std::string_view word) {
    if (!peek().is(word)) return false;
    take();
    return true;
}

void Parser::expect(std::string_view word, Fault otherwise) {
    if (!accept(word)) fail(otherwise);
}

void Parser::expectEnd(std::string_view word, Fault otherwise) {
    expect("End", Fault::expectedEnd);
    expect(word, otherwise);
}

std::string_view Parser::identifier() {
    if (peek().kind != Token::Kind::identifier) fail(Fault::expectedIdentifier);
    const auto text = take().text;
    return text.starts_with('[') ? text.substr(1, text.size() - 2) : text;
}

bool Parser::atLineEnd() const {
    return peek().kind == Token::Kind::lineEnd || peek().kind == Token::Kind::end;
}

bool Parser::atStatementEnd(std::size_t ahead) const {
    const auto& token = peek(ahead);
    // Else and End finish a statement but stay unread, so in `If a Then b Else c` the statement b
    // ends at Else.
    return token.kind == Token::Kind::lineEnd || token.kind == Token::Kind::end || token.is(":") || token.is("Else") ||
           token.is("End");
}

void Parser::endStatement() {
    if (!atStatementEnd()) fail(Fault::expectedEndOfStatement);
    skipSeparators();
}

void Parser::skipSeparators() {
    while (peek().kind == Token::Kind::lineEnd || peek().is(":")) take();
}

void Parser::checkDepth() const {
    if (stack_.reached()) fail(Fault::outOfStackSpace);
}

void Parser::fail(Fault fault) const {
    throw ScriptError{fault, peek().position};
}

} // namespace talvoren::vbscript
