/*
 * Measures, cuts, trims, repeats and encodes text for scripts. Text is held as UTF-8, so each
 * function picks the form its result depends on: whole characters for reversing, UTF-16 units for
 * AscW, ChrW, Escape and Unescape, and bytes of `singleBytePage` for Asc and Chr. Counts pass
 * through countArgument, and texts made by repetition through `repeated`, so the limits on both
 * are kept in one place.
 */
#include "platform/base/code_page.hpp"
#include "platform/base/utf8.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/library/builtins.hpp"
#include "platform/vbscript/runtime/operators.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace talvoren::vbscript {
namespace {

/// Of Asc and Chr.
constexpr auto singleBytePage = CodePage::windows1254;

int countArgument(const Call& call, std::size_t index) {
    const auto count = call.whole(index);
    call.require(count >= 0);
    return count;
}

Variant left(const Call& call) {
    return leftText(call.text(0), countArgument(call, 1));
}

Variant right(const Call& call) {
    return rightText(call.text(0), countArgument(call, 1));
}

Variant mid(const Call& call) {
    const auto start = call.whole(1);
    call.require(start >= 1);
    // Without a length the rest of the text is taken. A length of 0 is allowed, a negative one is
    // not.
    return call.has(2) ? midText(call.text(0), start, countArgument(call, 2)) : textFrom(call.text(0), start);
}

/// Unlike the system's own trim, the language's leaves tabs and line breaks.
template <bool atStart, bool atEnd>
Variant withoutSpaces(const Call& call) {
    auto text = call.text(0);
    // In a text of spaces alone npos + 1 wraps to 0 and everything is erased. Working on bytes is
    // enough, as a space never occurs inside a longer UTF-8 character.
    if (atEnd) text.erase(text.find_last_not_of(' ') + 1);
    if (atStart) text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string firstCharacter(const Call& call, std::size_t index) {
    auto character = leftText(call.text(index), 1);
    // An empty text has no first character, and the callers take front() of what they convert from
    // it.
    call.require(!character.empty());
    return character;
}

std::string characterOfByte(std::int32_t code) {
    // The cast keeps the low byte, so String(2, 321) gives "AA", as 321 - 256 is 65. Chr checks
    // the range before it comes here.
    return fromCodePage(std::string(1, static_cast<char>(code)), singleBytePage);
}

std::string repeated(const std::string& character, int count) {
    // Counted in UTF-8 bytes, not characters, and checked before any of the text is built.
    if (character.size() * static_cast<std::size_t>(count) > longestText) throw ScriptError{Fault::outOfStringSpace};
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

Variant repeatedCharacter(const Call& call) {
    // The type decides, not the look: String(2, "65") gives "66", the first character twice, while
    // String(2, 65) gives "AA".
    const auto character = call.raw(1).isText() ? firstCharacter(call, 1) : characterOfByte(countArgument(call, 1));
    return repeated(character, countArgument(call, 0));
}

Variant reversed(const Call& call) {
    // Reversing the bytes would break characters longer than one. A combining mark is a character
    // of its own here, so it ends up before its letter.
    auto characters = utf8::decode(call.text(0));
    std::ranges::reverse(characters);
    return utf8::encode(characters);
}

Variant asc(const Call& call) {
    // The unsigned cast keeps bytes from 128 up positive: "€" gives 128, not -128.
    return std::int16_t{static_cast<std::uint8_t>(toCodePage(firstCharacter(call, 0), singleBytePage).front())};
}

Variant ascW(const Call& call) {
    // Units from 0x8000 up come out negative: U+FF01 gives 65281 - 65536 = -255. A character
    // outside the basic plane gives its first surrogate.
    return static_cast<std::int16_t>(utf8::toUtf16(firstCharacter(call, 0)).front());
}

Variant chr(const Call& call) {
    call.require(std::in_range<std::uint8_t>(call.whole(0)));
    return characterOfByte(call.whole(0));
}

Variant chrW(const Call& call) {
    const auto code = call.whole(0);
    // Both signed and unsigned codes are taken, so what AscW returns can be passed back: -255 and
    // 65281 give the same character.
    call.require(std::in_range<std::int16_t>(code) || std::in_range<std::uint16_t>(code));
    return utf8::fromUtf16(std::u16string(1, static_cast<char16_t>(code)));
}

/// Of Escape: these stand for themselves, the rest of Latin-1 as %XX, and every other UTF-16 unit as %uXXXX.
bool isUnescaped(char16_t unit) {
    constexpr std::string_view marks = "@*_+-./";
    // The range test must come first, because the cast to char would make U+0141 look like the
    // letter A.
    return unit < 0x80 && (isAsciiLetter(static_cast<char>(unit)) || isDigit(static_cast<char>(unit)) ||
                           marks.find(static_cast<char>(unit)) != std::string_view::npos);
}

Variant escape(const Call& call) {
    std::string text;
    for (const char16_t unit : utf8::toUtf16(call.text(0))) {
        if (isUnescaped(unit))
            text += static_cast<char>(unit);
        else
            text += unit < 0x100 ? fmt::format("%{:02X}", +unit) : fmt::format("%u{:04X}", +unit);
    }
    return text;
}

/// The unit that `count` hex digits at `at` spell, if they are all there.
std::optional<char16_t> hexUnit(std::u16string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    std::string digits;
    // A unit outside ASCII becomes a space, which is no hex digit, rather than being cut down to a
    // char that might be one.
    for (const char16_t digit : text.substr(at, count)) digits += digit < 0x80 ? static_cast<char>(digit) : ' ';
    std::uint16_t unit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + count, unit, 16);
    // from_chars stops quietly at the first wrong digit, so "4G" parses as 4; only the check of
    // `end` turns it down.
    return error == std::errc{} && end == digits.data() + count ? std::optional<char16_t>{unit} : std::nullopt;
}

/// What is no whole %XX or %uXXXX stays as it is.
Variant unescape(const Call& call) {
    const auto escaped = utf8::toUtf16(call.text(0));
    std::u16string units;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        // A u after the percent sign settles the long form, and there is no second try as %XX.
        const bool wide = at + 1 < escaped.size() && escaped[at + 1] == u'u';
        const auto unit = escaped[at] == u'%' ? hexUnit(escaped, at + (wide ? 2 : 1), wide ? 4 : 2) : std::nullopt;
        units += unit.value_or(escaped[at]);
        // The loop itself steps over one more unit, which makes 3 for %XX and 6 for %uXXXX.
        // Decoded units are not read again, so "%2541" gives "%41".
        if (unit) at += wide ? 5 : 2;
    }
    // Converting all units together lets two %u groups that form a surrogate pair become one
    // character.
    return utf8::fromUtf16(units);
}

constexpr Builtin functions[] = {
    {"Len", 1, 1, [](const Call& call) -> Variant { return textLength(call.text(0)); }, Builtin::passesNull},
    {"Left", 2, 2, left, Builtin::passesNull},
    {"Right", 2, 2, right, Builtin::passesNull},
    {"Mid", 2, 3, mid, Builtin::passesNull},
    {"LCase", 1, 1, [](const Call& call) -> Variant { return call.locale().lower(call.text(0)); }, Builtin::passesNull},
    {"UCase", 1, 1, [](const Call& call) -> Variant { return call.locale().upper(call.text(0)); }, Builtin::passesNull},
    {"LTrim", 1, 1, withoutSpaces<true, false>, Builtin::passesNull},
    {"RTrim", 1, 1, withoutSpaces<false, true>, Builtin::passesNull},
    {"Trim", 1, 1, withoutSpaces<true, true>, Builtin::passesNull},
    {"Space", 1, 1, [](const Call& call) -> Variant { return repeated(" ", countArgument(call, 0)); }},
    {"String", 2, 2, repeatedCharacter, Builtin::passesNull | Builtin::secondPassesNull},
    {"StrReverse", 1, 1, reversed},
    {"Asc", 1, 1, asc},
    {"AscW", 1, 1, ascW},
    {"Chr", 1, 1, chr},
    {"ChrW", 1, 1, chrW},
    {"Escape", 1, 1, escape, Builtin::passesNull},
    {"Unescape", 1, 1, unescape, Builtin::passesNull},
};

} // namespace

std::span<const Builtin> textFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
