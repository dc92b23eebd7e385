#pragma once

#include "platform/base/letter_case.hpp"
#include "platform/tsql/syntax/shape.hpp"

#include <charconv>
#include <limits>

// Where literals, comments and quoted names end. The lexer, the shape scan and whoever else looks into SQL text must
// agree on that to the byte. Inline, because the shape scan runs for every statement.

namespace talvoren::tsql::lexemes {

/// The end of what is never closed.
inline constexpr std::size_t unclosed = std::string_view::npos;

constexpr bool isWordByte(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '_' || c == '@' || c == '#' || c == '$' || (c & 0x80) != 0;
}

constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isHexDigit(char c) {
    return isDigit(c) || (upperAscii(c) >= 'A' && upperAscii(c) <= 'F');
}

/// NUL behind the text.
constexpr char byteAt(std::string_view text, std::size_t offset) {
    return offset < text.size() ? text[offset] : '\0';
}

template <bool (*belongs)(char)>
constexpr std::size_t skip(std::string_view text, std::size_t offset) {
    while (offset < text.size() && belongs(text[offset])) ++offset;
    return offset;
}

struct Quoted {
    std::size_t end = unclosed;
    bool doubled = false;
};

constexpr char closingMark(char opening) {
    return opening == '[' ? ']' : opening;
}

/// Of 'text', "name" or [name].
constexpr Quoted quotedAt(std::string_view text, std::size_t offset) {
    const char mark = closingMark(text[offset]);
    bool doubled = false;
    while (++offset < text.size()) {
        if (text[offset] != mark) continue;
        if (byteAt(text, ++offset) != mark) return {offset, doubled};
        doubled = true;
    }
    return {};
}

constexpr bool startsComment(std::string_view text, std::size_t offset) {
    const char next = byteAt(text, offset + 1);
    return (text[offset] == '-' && next == '-') || (text[offset] == '/' && next == '*');
}

/// A line comment ends before its line break. Block comments nest.
std::size_t commentEnd(std::string_view text, std::size_t offset);

/// Behind the comment, text or quoted name at `offset` (the text's size if unclosed); `offset` if there is none.
std::size_t opaqueEnd(std::string_view text, std::size_t offset);

constexpr bool startsNumber(std::string_view text, std::size_t offset) {
    const char first = byteAt(text, offset);
    return isDigit(first) || (first == '.' && isDigit(byteAt(text, offset + 1)));
}

constexpr bool startsBinary(std::string_view text, std::size_t offset) {
    return text[offset] == '0' && upperAscii(byteAt(text, offset + 1)) == 'X';
}

/// Whether `offset` holds a minus that belongs to a number. Nothing before `floor`, where the last literal, comment or
/// quoted name ended, is looked at.
constexpr bool startsNegativeNumber(std::string_view text, std::size_t offset, std::size_t floor) {
    if (text[offset] != '-' || !startsNumber(text, offset + 1) || startsBinary(text, offset + 1)) return false;
    while (offset > floor && isSpace(text[offset - 1])) --offset;
    return offset > floor && std::string_view{"(,=<>"}.find(text[offset - 1]) != std::string_view::npos;
}

inline LiteralKind wholeNumberKind(std::string_view digits) {
    if (digits.size() <= std::numeric_limits<std::int32_t>::digits10) return LiteralKind::integer;
    std::int64_t value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
        return LiteralKind::decimal;
    const std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    return value >= -largest && value <= largest ? LiteralKind::integer : LiteralKind::bigInteger;
}

/// Reads a number, with or without its minus, or a binary, and moves `offset` behind it.
inline LiteralView readNumber(std::string_view text, std::size_t& offset) {
    const auto start = offset;
    if (startsBinary(text, start)) {
        offset = skip<isHexDigit>(text, start + 2);
        return {LiteralKind::binary, false, text.substr(start + 2, offset - start - 2)};
    }
    auto kind = LiteralKind::integer;
    auto end = skip<isDigit>(text, text[start] == '-' ? start + 1 : start);
    if (byteAt(text, end) == '.') {
        kind = LiteralKind::decimal;
        end = skip<isDigit>(text, end + 1);
    }
    if (const char letter = byteAt(text, end); letter == 'E' || letter == 'e') {
        const char sign = byteAt(text, end + 1);
        const auto exponent = end + (sign == '+' || sign == '-' ? 2 : 1);
        if (isDigit(byteAt(text, exponent))) {
            kind = LiteralKind::floating;
            end = skip<isDigit>(text, exponent);
        }
    }
    offset = end;
    const std::string_view number{text.data() + start, end - start};
    return {kind == LiteralKind::integer ? wholeNumberKind(number) : kind, false, number};
}

/// What stands between two marks, with each doubled mark made single.
std::string undouble(std::string_view text, char mark);

} // namespace talvoren::tsql::lexemes
