#pragma once

#include "platform/base/scope.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/syntax/expressions.hpp"
#include "platform/tsql/syntax/grammar/error_numbers.hpp"
#include "platform/tsql/syntax/grammar/lexer.hpp"

#include <algorithm>
#include <initializer_list>

namespace talvoren::tsql::grammar {

/// A row of a table that gives words or symbols their meaning.
template <typename Meaning>
struct Spelled {
    std::string_view spelling;
    Meaning meaning;
};

/// The parser's place in the tokens of a batch. Behind the last token it keeps giving the end.
class Reader {
public:
    using Spellings = std::initializer_list<std::string_view>;

    explicit Reader(std::string_view batch);

    std::string_view batch() const { return batch_; }
    const Token& peek(std::size_t ahead = 0) const { return tokens_[std::min(next_ + ahead, tokens_.size() - 1)]; }
    const Token& take();
    ast::Position position() const { return peek().position; }
    bool atEnd() const { return peek().kind == TokenKind::end; }
    /// A place to come back to with textSince or fixLiteralsSince.
    std::size_t mark() const { return next_; }
    std::string textSince(std::size_t mark) const;

    bool at(std::string_view spelling) const { return peek().is(spelling); }
    bool atAny(Spellings spellings) const;
    bool accept(std::string_view spelling);
    bool acceptAny(Spellings spellings);
    /// Takes all of them in a row, or none.
    bool acceptAll(Spellings spellings);
    void expect(std::string_view spelling);
    const Token& expect(TokenKind kind);

    template <typename Meaning, std::size_t count>
    std::optional<Meaning> accept(const Spelled<Meaning> (&table)[count]) {
        for (const auto& row : table)
            if (accept(row.spelling)) return row.meaning;
        return std::nullopt;
    }

    /// One or more, with commas between them.
    template <typename Read>
    auto list(Read read) {
        std::vector<decltype(read(*this))> items;
        do items.push_back(read(*this));
        while (accept(","));
        return items;
    }

    template <typename Read>
    auto parenthesized(Read read) {
        expect("(");
        auto inner = read(*this);
        expect(")");
        return inner;
    }

    template <typename Read>
    auto parenthesizedList(Read read) {
        return parenthesized([&](Reader&) { return list(read); });
    }

    /// A syntax error at the next token; behind the last one, at the last, as the server reports a batch that ends
    /// too soon.
    [[noreturn]] void fail() const;
    /// A syntax error at a token further on.
    [[noreturn]] void failAhead(std::size_t ahead) const { failNear(peek(ahead)); }
    /// If the next token is one of these, refuses it as not supported, with `prefix` before its name.
    void refuse(Spellings spellings, std::string_view prefix = {}) const;

    /// One level deeper until the scope ends.
    ScopedValue<int> nest();
    ScopedValue<bool> enterLoop() { return {inLoop_, true}; }
    bool inLoop() const { return inLoop_; }
    ScopedValue<bool> enterCatch() { return {inCatch_, true}; }
    bool inCatch() const { return inCatch_; }

    ast::Literal takeLiteral();
    /// A literal that is part of the structure.
    const LiteralView& takeFixedLiteral();
    int takeFixedInteger();
    /// Makes the literals read within the scope structural.
    ScopedValue<bool> fixLiterals() { return {fixing_, true}; }
    /// Makes the literals already read structural. The tree shows that only after a second reading.
    void fixLiteralsSince(std::size_t mark);
    bool hasFreeLiteralSince(std::size_t mark) const;
    /// Goes back to the start if the batch needs its second reading.
    bool rewindIfStale();
    std::vector<std::size_t> fixedLiterals() const;

private:
    [[noreturn]] static void failNear(const Token& token);
    bool isFreeLiteral(const Token& token) const { return token.kind == TokenKind::literal && !fixed_[token.ordinal]; }

    std::string_view batch_;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    int depth_ = 0;
    bool inLoop_ = false;
    bool inCatch_ = false;
    /// For each literal, whether it is structural.
    std::vector<bool> fixed_;
    bool fixing_ = false;
    bool stale_ = false;
};

} // namespace talvoren::tsql::grammar
