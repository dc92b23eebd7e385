#include "platform/base/code_page.hpp"
#include "platform/base/utf8.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/library/builtins.hpp"
#include "platform/vbscript/runtime/operators.hpp"

#include <algorithm>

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
    return call.has(2) ? midText(call.text(0), start, countArgument(call, 2)) : textFrom(call.text(0), start);
}

/// Unlike the system's own trim, the language's leaves tabs and line breaks.
template <bool atStart, bool atEnd>
Variant withoutSpaces(const Call& call) {
    auto text = call.text(0);
    if (atEnd) text.erase(text.find_last_not_of(' ') + 1);
    if (atStart) text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string firstCharacter(const Call& call, std::size_t index) {
    auto character = leftText(call.text(index), 1);
    call.require(!character.empty());
    return character;
}

std::string characterOfByte(std::int32_t code) {
    return fromCodePage(std::string(1, static_cast<char>(code)), singleBytePage);
}

std::string repeated(const std::string& character, int count) {
    if (character.size() * static_cast<std::size_t>(count) > longestText) throw ScriptError{Fault::outOfStringSpace};
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

Variant repeatedCharacter(const Call& call) {
    const auto character = call.raw(1).isText() ? firstCharacter(call, 1) : characterOfByte(countArgument(call, 1));
    return repeated(character, countArgument(call, 0));
}

Variant reversed(const Call& call) {
    auto characters = utf8::decode(call.text(0));
    std::ranges::reverse(characters);
    return utf8::encode(characters);
}

Variant asc(const Call& call) {
    return std::int16_t{static_cast<std::uint8_t>(toCodePage(firstCharacter(call, 0), singleBytePage).front())};
}

Variant ascW(const Call& call) {
    return static_cast<std::int16_t>(utf8::toUtf16(firstCharacter(call, 0)).front());
}

Variant chr(const Call& call) {
    call.require(std::in_range<std::uint8_t>(call.whole(0)));
    return characterOfByte(call.whole(0));
}

Variant chrW(const Call& call) {
    const auto code = call.whole(0);
    call.require(std::in_range<std::int16_t>(code) || std::in_range<std::uint16_t>(code));
    return utf8::fromUtf16(std::u16string(1, static_cast<char16_t>(code)));
}

constexpr Builtin functions[] = {
    {"Len", 1, 1, [](const Call& call) -> Variant { return textLength(call.text(0)); }, Builtin::passesNull},
    {"Left", 2, 2, left, Builtin::passesNull},
    {"Right", 2, 2, right, Builtin::passesNull},
    {"Mid", 2, 3, mid, Builtin::passesNull},
    {"LCase", 1, 1, [](const Call& call) -> Variant { return lowerLetters(call.text(0)); }, Builtin::passesNull},
    {"UCase", 1, 1, [](const Call& call) -> Variant { return upperLetters(call.text(0)); }, Builtin::passesNull},
    {"LTrim", 1, 1, withoutSpaces<true, false>, Builtin::passesNull},
    {"RTrim", 1, 1, withoutSpaces<false, true>, Builtin::passesNull},
    {"Trim", 1, 1, withoutSpaces<true, true>, Builtin::passesNull},
    {"Space", 1, 1, [](const Call& call) -> Variant { return repeated(" ", countArgument(call, 0)); }},
    {"String", 2, 2, repeatedCharacter, Builtin::passesNull},
    {"StrReverse", 1, 1, reversed},
    {"Asc", 1, 1, asc},
    {"AscW", 1, 1, ascW},
    {"Chr", 1, 1, chr},
    {"ChrW", 1, 1, chrW},
};

} // namespace

std::span<const Builtin> textFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
