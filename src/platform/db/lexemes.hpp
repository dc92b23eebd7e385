#pragma once

#include "platform/base/letter_case.hpp"

// Where words, texts, comments and quoted names end. All that looks into SQL text must agree on that to the byte.

namespace talvoren::db::lexemes {

/// The end of what is never closed.
inline constexpr std::size_t unclosed = std::string_view::npos;

constexpr bool isWordByte(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '_' || c == '@' || c == '#' || c == '$' || (c & 0x80) != 0;
}

constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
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

/// What stands between two marks, with each doubled mark made single.
std::string undouble(std::string_view text, char mark);

} // namespace talvoren::db::lexemes
