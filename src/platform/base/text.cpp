/*
 * Measures, cuts, pads, searches and escapes UTF-8 text. Callers count in characters while
 * std::string_view counts in bytes, so byteCount() turns a number of characters into a byte offset
 * and textLength() turns bytes back into characters. The cutting and searching functions are built
 * on these two, mostly through viewFrom(). Trimming, replacing, splitting and escaping work on
 * bytes directly.
 */
#include "platform/base/text.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/utf8.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace talvoren {
namespace {

constexpr auto npos = std::string_view::npos;

bool isWhite(char c) {
    // Without the cast, where char is signed, the bytes of letters beyond ASCII would be negative
    // and count as white, and trimming would cut into them.
    return static_cast<unsigned char>(c) <= ' ';
}

void skipCharacter(std::string_view text, std::size_t& offset) {
    if (static_cast<unsigned char>(text[offset]) < 0x80)
        ++offset;
    else
        utf8::next(text, offset);
}

std::string_view viewFrom(std::string_view text, int position) {
    // An offset from byteCount() is never past the end, so substr() cannot throw; a position
    // beyond the text gives an empty view.
    return position <= 1 ? text : text.substr(byteCount(text, position - 1));
}

std::string_view withoutLeadingWhite(std::string_view text) {
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view withoutTrailingWhite(std::string_view text) {
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    return text;
}

std::string padding(std::string_view text, int width, char fill) {
    const int length = textLength(text);
    return std::string(width > length ? width - length : 0, fill);
}

} // namespace

// Counts the bytes and takes off those that follow the first byte of a character: "añb" has 4
// bytes, of which ñ has one extra, so its length is 3.
int textLength(std::string_view text) {
    // Texts are mostly ASCII: a run of it is as many characters as bytes, eight at a time where it can.
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::size_t offset = 0;
    int others = 0; // what the characters beyond the first byte of each took
    const auto asciiWord = [&] {
        std::uint64_t word = 0;
        if (text.size() - offset < sizeof word) return false;
        // Copied rather than read through a cast pointer, since the offset need not be aligned.
        // The mask is the same for each byte, so byte order does not matter.
        std::memcpy(&word, text.data() + offset, sizeof word);
        return (word & highBits) == 0;
    };
    while (offset < text.size()) {
        if (asciiWord()) {
            offset += sizeof(std::uint64_t);
            continue;
        }
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const auto start = offset;
        utf8::next(text, offset);
        others += static_cast<int>(offset - start) - 1;
    }
    return static_cast<int>(text.size()) - others;
}

std::size_t byteCount(std::string_view text, int count) {
    if (count <= 0) return 0;
    // A character takes at least one byte, so a text of no more than `count` bytes lies wholly
    // within the count.
    if (text.size() <= static_cast<std::size_t>(count)) return text.size();
    std::size_t offset = 0;
    while (count-- > 0 && offset < text.size()) skipCharacter(text, offset);
    return offset;
}

std::string leftText(std::string_view text, int count) {
    return std::string{text.substr(0, byteCount(text, count))};
}

std::string rightText(std::string_view text, int count) {
    // The last 2 characters of "añb" start at 3 - 2 + 1 = 2. A count above the length gives a
    // position below 1, and so the whole text.
    return count <= 0 ? std::string{} : textFrom(text, textLength(text) - count + 1);
}

std::string midText(std::string_view text, int position, int count) {
    return leftText(viewFrom(text, position), count);
}

std::string textFrom(std::string_view text, int position) {
    return std::string{viewFrom(text, position)};
}

char letterAt(std::string_view text, int position) {
    const auto rest = viewFrom(text, position);
    // The position is checked here because viewFrom() treats 0 and below as 1 and would give the
    // first letter.
    if (position < 1 || rest.empty()) return 0;
    return static_cast<unsigned char>(rest.front()) < 0x80 ? rest.front() : '?';
}

int positionOf(std::string_view pattern, std::string_view text, int from) {
    // The search starts at a byte offset, the size less what is left from `from` on. For "b" in
    // "añb" from 2 that is 4 - 3 = 1; it is found at byte 3, and the two characters before it make
    // the position 3.
    const auto found = text.find(pattern, text.size() - viewFrom(text, from).size());
    return pattern.empty() || found == npos ? 0 : textLength(text.substr(0, found)) + 1;
}

bool contains(std::string_view text, std::string_view pattern) {
    return !pattern.empty() && text.find(pattern) != npos;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string{text} + padding(text, width, fill);
}

std::string fitText(std::string_view text, int width) {
    // Cutting first leaves at most `width` characters, so the padding only has to fill.
    return PadRight(leftText(text, width), width);
}

std::string trim(std::string_view text) {
    return trimLeft(withoutTrailingWhite(text));
}

std::string_view trimmedView(std::string_view text) {
    return withoutLeadingWhite(withoutTrailingWhite(text));
}

std::string trimLeft(std::string_view text) {
    return std::string{withoutLeadingWhite(text)};
}

std::string trimRight(std::string_view text) {
    return std::string{withoutTrailingWhite(text)};
}

bool isBlank(std::string_view text) {
    return std::ranges::all_of(text, isWhite);
}

std::string nextNumber(std::string_view text) {
    std::string next{text};
    // Each 9 at the end becomes 0 and the carry moves left. In A099 it stops at the 0, which
    // becomes 1: A100. In A999 it stops at the A, so a 1 is inserted after it: A1000.
    auto position = next.size();
    while (position > 0 && next[position - 1] == '9') next[--position] = '0';
    if (position > 0 && isDigit(next[position - 1]))
        ++next[position - 1];
    else if (position < next.size())
        next.insert(position, 1, '1');
    return next;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never enters the replacement, so `to` may contain
    // `from`. An empty `from` would match forever, so it leaves the text unchanged.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    result.append(text);
    return result;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result{text};
    if (const auto found = text.find(from); !from.empty() && found != npos) result.replace(found, from.size(), to);
    return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (std::size_t found = 0; !separator.empty() && (found = text.find(separator)) != npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a,,b," gives "a", "", "b" and
    // "". An empty separator gives the whole text as one piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces) {
        // The first piece is known by its address, not by an empty result, so an empty first piece
        // still gets its separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    // One pass over the source, so the & of an escape just written is not escaped again.
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

namespace {

/// The escape of a control character that begins at `at`, and the bytes it takes; none for any other.
std::optional<std::pair<std::string, std::size_t>> controlAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0U;
    switch (byte) {
    case '\r': return std::pair{std::string{"\\r"}, 1};
    case '\n': return std::pair{std::string{"\\n"}, 1};
    case '\t': return std::pair{std::string{"\\t"}, 1};
    default: break;
    }
    if (byte < 0x20 || byte == 0x7F) return std::pair{fmt::format("\\x{:02X}", byte), 1};
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return std::pair{fmt::format("\\u{:04X}", next), 2};
    if (byte == 0xE2 && next == 0x80 && at + 2 < text.size()) {
        const auto last = static_cast<unsigned char>(text[at + 2]);
        if (last == 0xA8 || last == 0xA9) return std::pair{fmt::format("\\u20{:02X}", last - 0x80), 3};
    }
    return std::nullopt;
}

} // namespace

std::string peerText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const auto control = controlAt(text, at)) {
            shown += control->first;
            at += control->second;
        } else {
            // Longer characters are copied byte by byte. Their later bytes, 80 to BF, match no
            // case of controlAt(), so none is mistaken for the start of a control character.
            shown += text[at++];
        }
    }
    return shown;
}

} // namespace talvoren
