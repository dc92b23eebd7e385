/*
 * Converts text between UTF-8, code points and UTF-16, putting the replacement character where the
 * input is malformed instead of failing. Reading goes through next, which decode and isValid call
 * until the offset reaches the end; toUtf16 builds on decode. Writing goes through append, which
 * encode and fromUtf16 call for each character. No state is kept between calls.
 */
#include "platform/base/utf8.hpp"

namespace talvoren::utf8 {
namespace {

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t firstOfTwoUnits = 0x10000;

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < firstHighSurrogate || value > lastSurrogate);
}

int continuationBytes(char32_t character) {
    return character < 0x80 ? 0 : character < 0x800 ? 1 : character < firstOfTwoUnits ? 2 : 3;
}

} // namespace

// The offset must be below the text's size, because the first byte is read unchecked. A failure
// moves it by one byte only, so reading resumes at the very next byte.
char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return replacement;

    const int more = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (offset + more > text.size()) return replacement;
    // The more bytes follow, the fewer bits the lead holds: 0xE2 with two to come keeps 0x02, and
    // 0x82 0xAC then make it 0x20AC.
    char32_t character = lead & (0x3F >> more);
    for (const char byte : text.substr(offset, more)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms too: 0xC0 0x80 yields 0, which needs no continuation byte although
    // one was read.
    if (!isCharacter(character) || continuationBytes(character) != more) return replacement;
    offset += more;
    return character;
}

void append(std::string& text, char32_t character) {
    constexpr unsigned leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!isCharacter(character)) character = replacement;
    int more = continuationBytes(character);
    text += static_cast<char>(leadMarks[more] | character >> 6 * more);
    while (more-- > 0) text += static_cast<char>(0x80 | (character >> 6 * more & 0x3F));
}

bool isValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const auto start = offset;
        // A correctly encoded U+FFFD also comes back as the replacement, but takes three bytes;
        // only a step of one byte marks an error.
        if (next(text, offset) == replacement && offset == start + 1) return false;
    }
    return true;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) append(bytes, character);
    return bytes;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : decode(text)) {
        if (character < firstOfTwoUnits) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, which gives the units 0xD83D and
            // 0xDE00.
            units += static_cast<char16_t>(firstHighSurrogate + ((character - firstOfTwoUnits) >> 10));
            units += static_cast<char16_t>(firstLowSurrogate + (character & 0x3FF));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view text) {
    const auto isFrom = [&](std::size_t index, char32_t first) {
        return index < text.size() && (text[index] & 0xFC00) == first;
    };
    std::string bytes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t character = text[index];
        // A surrogate without its partner stays as it is here, and append turns it into the
        // replacement.
        if (isFrom(index, firstHighSurrogate) && isFrom(index + 1, firstLowSurrogate))
            character = firstOfTwoUnits + ((character & 0x3FF) << 10 | (text[++index] & 0x3FF));
        append(bytes, character);
    }
    return bytes;
}

} // namespace talvoren::utf8
