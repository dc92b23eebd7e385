#pragma once

#include "platform/db/lexemes.hpp"
#include "platform/tsql/syntax/shape.hpp"

#include <charconv>
#include <limits>

// Numbers as both the lexer and the shape scan read them. Inline, because the scan runs for every statement.

namespace talvoren::tsql::numerals {

using db::lexemes::byteAt;
using db::lexemes::isSpace;
using db::lexemes::skip;

constexpr bool isHexDigit(char c) {
    return isDigit(c) || (upperAscii(c) >= 'A' && upperAscii(c) <= 'F');
}

constexpr bool startsNumber(std::string_view text, std::size_t offset) {
    const char first = byteAt(text, offset);
    return isDigit(first) || (first == '.' && isDigit(byteAt(text, offset + 1)));
}

constexpr bool startsBinary(std::string_view text, std::size_t offset) {
    return text[offset] == '0' && upperAscii(byteAt(text, offset + 1)) == 'X';
}

/// What may stand before the number of a money literal, and in a text that is converted to money.
inline constexpr std::string_view currencySigns[] = {"$", "\u00A2", "\u00A3", "\u00A4", "\u00A5", "\u20AC"};

/// The bytes of the currency's sign at `offset`, where a number follows it; 0 if there is none. Every number is
/// asked, so the first byte decides most of them.
constexpr std::size_t currencySignLength(std::string_view text, std::size_t offset) {
    const char first = byteAt(text, offset);
    if (first != '$' && first != '\xC2' && first != '\xE2') return 0;
    for (const auto sign : currencySigns)
        if (text.substr(offset).starts_with(sign) && startsNumber(text, offset + sign.size()) &&
            !startsBinary(text, offset + sign.size()))
            return sign.size();
    return 0;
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

/// Reads a number, with or without its minus, a binary or money, and moves `offset` behind it.
inline LiteralView readNumber(std::string_view text, std::size_t& offset) {
    if (const auto sign = currencySignLength(text, offset)) {
        offset += sign;
        auto number = readNumber(text, offset);
        number.kind = LiteralKind::money;
        return number;
    }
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

} // namespace talvoren::tsql::numerals
