/*
 * Splits a batch into tokens once and then hands them to the grammar rules in order, matching
 * words and symbols and raising the syntax errors. Beside its place it keeps a flag for each
 * literal: fixed, as part of the statement's structure, or free. Only a free literal gets its
 * ordinal in the tree. When a literal turns out to be structural after it was read, the batch is
 * read again from the start with the flags kept.
 */
#include "platform/tsql/syntax/grammar/reader.hpp"

#include "platform/tsql/syntax/parser.hpp"

#include <fmt/core.h>

namespace talvoren::tsql::grammar {
namespace {

// Sign and leading zeros do not count: "-0012.50" leaves "12.50", with scale 2 and precision 4,
// and "0.05" leaves ".05", with 2 and 2. Plain "0" leaves nothing, so the precision is raised to
// 1.
void countDigits(std::string_view decimal, ast::Literal& literal) {
    decimal.remove_prefix(std::min(decimal.find_first_not_of("-0"), decimal.size()));
    const auto point = std::min(decimal.find('.'), decimal.size());
    literal.scale = static_cast<int>(point < decimal.size() ? decimal.size() - point - 1 : 0);
    literal.precision = std::max(1, static_cast<int>(point) + literal.scale);
}

} // namespace

Reader::Reader(std::string_view batch) : batch_{batch}, tokens_{tokenize(batch)} {
    // Token::ordinal indexes these flags, so the ordinals have to stay below the count of
    // literals.
    fixed_.resize(static_cast<std::size_t>(std::ranges::count(tokens_, TokenKind::literal, &Token::kind)));
}

const Token& Reader::take() {
    const auto& token = peek();
    // The end token is given but not passed, so it can be taken repeatedly.
    if (!atEnd()) ++next_;
    return token;
}

std::string Reader::textSince(std::size_t mark) const {
    // Both lie in the same text.
    const auto first = tokens_[mark].text;
    // At least one token must have been taken since `mark`. What stands between the tokens is kept
    // as written.
    const auto last = tokens_[next_ - 1].text;
    return {first.begin(), last.end()};
}

bool Reader::atAny(Spellings spellings) const {
    return std::ranges::any_of(spellings, [&](auto spelling) { return at(spelling); });
}

bool Reader::accept(std::string_view spelling) {
    if (!at(spelling)) return false;
    ++next_;
    return true;
}

bool Reader::acceptAny(Spellings spellings) {
    if (!atAny(spellings)) return false;
    ++next_;
    return true;
}

bool Reader::acceptAll(Spellings spellings) {
    std::size_t ahead = 0;
    for (const auto spelling : spellings)
        if (!peek(ahead++).is(spelling)) return false;
    // The place moves only after every spelling has matched, so a failed attempt takes nothing.
    next_ += ahead;
    return true;
}

void Reader::expect(std::string_view spelling) {
    if (!accept(spelling)) fail();
}

const Token& Reader::expect(TokenKind kind) {
    if (peek().kind != kind) fail();
    return take();
}

void Reader::fail() const {
    if (!atEnd()) failNear(peek());
    // The end's own place lies behind a last line end, on a line of its own.
    if (tokens_.size() > 1) failNear(tokens_[tokens_.size() - 2]);
    failAt(position(), errors::badSyntax, "Incorrect syntax at the end of the batch");
}

void Reader::failNear(const Token& token) {
    constexpr int longestExcerpt = 128;
    const auto near = leftText(token.isText() ? token.literal.text : token.text, longestExcerpt);
    if (token.kind == TokenKind::keyword)
        failAt(token.position, errors::badKeyword, fmt::format("Incorrect syntax near the keyword '{}'", near));
    failAt(token.position, errors::badSyntax, fmt::format("Incorrect syntax near '{}'", near));
}

void Reader::refuse(Spellings spellings, std::string_view prefix) const {
    if (atAny(spellings)) failUnsupported(position(), std::string{prefix} + upperAscii(peek().text));
}

ScopedValue<int> Reader::nest() {
    // The caller must hold the result in a local: the depth drops again as soon as it is
    // destroyed.
    if (depth_ >= maxNesting)
        failAt(position(), errors::nestedTooDeeply, "Some part of your SQL statement is nested too deeply");
    return {depth_, depth_ + 1};
}

ast::Literal Reader::takeLiteral() {
    const auto& token = expect(TokenKind::literal);
    ast::Literal literal{token.literal.kind, token.literal.value()};
    if (literal.kind == LiteralKind::decimal) countDigits(token.literal.text, literal);
    // A double holds 15 digits; the text keeps them all.
    constexpr int doubleDigits = 15;
    // 1234567890.12345 has precision 15 and keeps its value; with one more digit it is kept as
    // text.
    if (literal.kind == LiteralKind::decimal && literal.precision > doubleDigits)
        literal.value = std::string{token.literal.text};
    // The flag is set before the next line tests it, so a literal read under fixLiterals gets no
    // ordinal.
    if (fixing_) fixed_[token.ordinal] = true;
    if (isFreeLiteral(token)) literal.ordinal = token.ordinal;
    return literal;
}

const LiteralView& Reader::takeFixedLiteral() {
    const auto& token = expect(TokenKind::literal);
    fixed_[token.ordinal] = true;
    return token.literal;
}

int Reader::takeFixedInteger() {
    if (!peek().isInteger() || peek().text.starts_with('-')) fail();
    return static_cast<int>(takeFixedLiteral().integer());
}

void Reader::fixLiteralsSince(std::size_t mark) {
    for (auto index = mark; index < next_; ++index) {
        // Literals already fixed do not make the tree stale. On the second reading the flags are
        // set beforehand, so the same call asks for no third.
        if (!isFreeLiteral(tokens_[index])) continue;
        fixed_[tokens_[index].ordinal] = true;
        stale_ = true;
    }
}

bool Reader::hasFreeLiteralSince(std::size_t mark) const {
    return std::ranges::any_of(std::span{tokens_}.subspan(mark, next_ - mark),
                               [&](const Token& token) { return isFreeLiteral(token); });
}

bool Reader::rewindIfStale() {
    // Only the place goes back. The flags in fixed_ must survive, or the second reading would give
    // the same tree.
    if (stale_) next_ = 0;
    return std::exchange(stale_, false);
}

std::vector<std::size_t> Reader::fixedLiterals() const {
    std::vector<std::size_t> ordinals;
    for (std::size_t ordinal = 0; ordinal < fixed_.size(); ++ordinal)
        if (fixed_[ordinal]) ordinals.push_back(ordinal);
    return ordinals;
}

} // namespace talvoren::tsql::grammar
