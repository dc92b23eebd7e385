#pragma once

#include "platform/base/letter_case.hpp"
#include "platform/tsql/syntax/names.hpp"
#include "platform/tsql/syntax/shape.hpp"

namespace talvoren::tsql::grammar {

enum class TokenKind { word, keyword, quotedName, variable, systemVariable, parameter, literal, symbol, end };

struct Token {
    TokenKind kind = TokenKind::end;
    /// As it is written, with its quotes.
    std::string_view text;
    ast::Position position;
    LiteralView literal;
    /// Of a literal, its index among the literals.
    std::size_t ordinal = 0;
    /// Of an opening parenthesis, the count of tokens up to its closing one; 0 if it has none.
    std::size_t span = 0;

    /// Whether it is that symbol, or that word in any case and without quotes.
    bool is(std::string_view spelling) const { return text.size() == spelling.size() && sameText(text, spelling); }
    bool isName() const { return kind == TokenKind::word || kind == TokenKind::quotedName; }
    bool isInteger() const { return kind == TokenKind::literal && literal.kind == LiteralKind::integer; }
    bool isText() const {
        return kind == TokenKind::literal &&
               (literal.kind == LiteralKind::text || literal.kind == LiteralKind::national);
    }
};

/// The tokens point into the batch. The last is of kind `end`.
std::vector<Token> tokenize(std::string_view batch);

} // namespace talvoren::tsql::grammar
