/*
 * Converts UTF-8 to the bytes of a code page and back through a table of 256 characters for each
 * page. iconv fills a table on the first use of its page; after that, a byte finds its character
 * by index, and a character finds its byte by search.
 */
#include "platform/base/code_page.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/utf8.hpp"

#include <fmt/core.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace talvoren {
namespace {

/// The character of each byte.
using Table = std::array<char32_t, 256>;

char32_t characterOf(iconv_t converter, char byte) {
    std::array<char, 4> bytes{};
    char* in = &byte;
    char* out = bytes.data();
    std::size_t inLeft = 1;
    std::size_t outLeft = bytes.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    std::size_t offset = 0;
    // iconv doesn't count a byte that it refuses as read, so inLeft stays 1 and the answer is the
    // replacement character.
    return inLeft == 0 ? utf8::next({bytes.data(), bytes.size()}, offset) : utf8::replacement;
}

Table readTable(const char* name) {
    auto* converter = iconv_open("UTF-8", name);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw Exception{fmt::format("This system's iconv lacks the code page {}", name)};
    const ScopeExit close{[&] { iconv_close(converter); }};

    Table table{};
    for (char32_t byte = 0; byte < table.size(); ++byte) table[byte] = characterOf(converter, static_cast<char>(byte));
    // Needs the finished first pass: a refused byte 0x81 becomes U+0081 only if no other byte
    // already stands for that character.
    for (char32_t byte = 0; byte < table.size(); ++byte)
        if (table[byte] == utf8::replacement && std::ranges::count(table, byte) == 0) table[byte] = byte;
    return table;
}

const Table& tableOf(CodePage page) {
    // Each page has a static of its own, so a page that iconv lacks fails only when it is asked
    // for.
    if (page == CodePage::dos857) {
        static const Table dos = readTable("IBM857");
        return dos;
    }
    static const Table windows = readTable("CP1254");
    return windows;
}

std::optional<char> byteOf(const Table& table, char32_t character) {
    // ASCII is taken to sit at its own code, which spares the search. The replacement character is
    // refused even when found, since it marks bytes that have no character.
    const auto* found = character < 0x80 ? &table[character] : std::ranges::find(table, character);
    if (found == table.end() || character == utf8::replacement) return std::nullopt;
    return static_cast<char>(found - table.begin());
}

std::string missingCharacterText(CodePage page, char32_t character) {
    std::string shown;
    utf8::append(shown, character);
    return fmt::format("Code page {} has no \"{}\" (U+{:04X}).", static_cast<int>(page), shown,
                       static_cast<std::uint32_t>(character));
}

} // namespace

std::string toCodePage(std::string_view text, CodePage page) {
    const auto& table = tableOf(page);
    std::string bytes;
    for (const char32_t character : utf8::decode(text)) bytes += byteOf(table, character).value_or('?');
    return bytes;
}

std::string toCodePageExactly(std::string_view text, CodePage page) {
    const auto& table = tableOf(page);
    std::string bytes;
    for (const char32_t character : utf8::decode(text)) {
        const auto byte = byteOf(table, character);
        if (!byte) throw Exception{missingCharacterText(page, character)};
        bytes += *byte;
    }
    return bytes;
}

std::string fromCodePage(std::string_view bytes, CodePage page) {
    const auto& table = tableOf(page);
    std::string text;
    // Without the cast, bytes from 0x80 on would be negative indexes where char is signed.
    for (const char byte : bytes) utf8::append(text, table[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace talvoren
