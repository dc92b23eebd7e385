#pragma once

#include "platform/vbscript/syntax/ast.hpp"

namespace talvoren::vbscript {

struct Token {
    enum class Kind { identifier, keyword, symbol, literal, lineEnd, end };

    Kind kind = Kind::end;
    /// Points into the source.
    std::string_view text;
    Position position;
    /// Tells `Show .Name` within a With from `Show.Name`.
    bool followsBlank = false;
    ast::Literal literal;

    bool is(std::string_view word) const { return kind != Kind::literal && sameText(text, word); }
};

/// Without comments and line continuations; the last token is always the end.
std::vector<Token> tokenize(std::string_view source);

} // namespace talvoren::vbscript
