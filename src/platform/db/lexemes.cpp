/*
 * Finds where comments, texts and quoted names end by scanning forward from their first byte, and
 * makes doubled marks single.
 */
#include "platform/db/lexemes.hpp"

#include <algorithm>

namespace talvoren::db::lexemes {

std::size_t commentEnd(std::string_view text, std::size_t offset) {
    // Without a line break the search gives npos, which becomes the text's size, so a line comment
    // is never unclosed.
    if (text[offset] == '-') return std::min(text.find_first_of("\r\n", offset), text.size());
    std::size_t depth = 0;
    while (offset < text.size()) {
        const auto pair = text.substr(offset, 2);
        const bool opens = pair == "/*";
        const bool closes = pair == "*/";
        offset += opens || closes ? 2 : 1;
        if (opens) ++depth;
        if (closes && --depth == 0) return offset;
    }
    return unclosed;
}

std::size_t opaqueEnd(std::string_view text, std::size_t offset) {
    const char first = text[offset];
    if (first == '\'' || first == '"' || first == '[') return std::min(quotedAt(text, offset).end, text.size());
    return startsComment(text, offset) ? std::min(commentEnd(text, offset), text.size()) : offset;
}

std::string undouble(std::string_view text, char mark) {
    std::string result;
    result.reserve(text.size());
    // Keeps the first mark of each pair and skips the second.
    for (std::size_t offset = 0; offset < text.size(); offset += text[offset] == mark ? 2 : 1) result += text[offset];
    return result;
}

} // namespace talvoren::db::lexemes
