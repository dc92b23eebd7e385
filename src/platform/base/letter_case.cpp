#include "platform/base/letter_case.hpp"

#include "platform/base/utf8.hpp"

#include <algorithm>
#include <cstdint>

namespace talvoren {
namespace {

/// Every `step`th letter from `first` to `last` is a capital, and its small form lies `distance` behind it.
struct Capitals {
    char32_t first;
    char32_t last;
    int step;
    int distance;

    bool holds(char32_t letter) const { return letter >= first && letter <= last && (letter - first) % step == 0; }
};

constexpr Capitals alphabets[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},    {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Ÿ', U'Ÿ', 1, -121}, {U'Ə', U'Ə', 1, 202},
    {U'Α', U'Ρ', 1, 32}, {U'Σ', U'Ϋ', 1, 32}, {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32},
};

template <typename Change>
std::string changeLetters(std::string_view text, Change change) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const auto start = offset;
        const char32_t letter = utf8::next(text, offset);
        if (const char32_t changed = change(letter); changed != letter)
            utf8::append(result, changed);
        else
            result += text.substr(start, offset - start);
    }
    return result;
}

bool sameLetter(char a, char b) {
    return upperAscii(a) == upperAscii(b);
}

} // namespace

std::string upperAscii(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = upperAscii(c);
    return result;
}

std::string lowerAscii(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = lowerAscii(c);
    return result;
}

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a == b || std::equal(a.begin(), a.end(), b.begin(), sameLetter));
}

int compareText(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), sameLetter);
    const int fromA = inA == a.end() ? -1 : static_cast<unsigned char>(upperAscii(*inA));
    const int fromB = inB == b.end() ? -1 : static_cast<unsigned char>(upperAscii(*inB));
    return fromA - fromB;
}

std::size_t findText(std::string_view text, std::string_view pattern, std::size_t from) {
    for (; from <= text.size() && text.size() - from >= pattern.size(); ++from)
        if (std::equal(pattern.begin(), pattern.end(), text.begin() + from, sameLetter)) return from;
    return std::string_view::npos;
}

std::size_t CaseBlindHash::operator()(std::string_view text) const {
    std::uint64_t hash = 0xCBF29CE484222325; // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(upperAscii(c))) * 0x100000001B3;
    return hash;
}

char32_t upperLetter(char32_t letter) {
    if (letter < 0x80) return upperAscii(static_cast<char>(letter));
    if (letter == U'ı') return U'I';
    for (const auto& capitals : alphabets)
        if (capitals.holds(letter - capitals.distance)) return letter - capitals.distance;
    return letter;
}

char32_t lowerLetter(char32_t letter) {
    if (letter < 0x80) return lowerAscii(static_cast<char>(letter));
    if (letter == U'İ') return U'i';
    for (const auto& capitals : alphabets)
        if (capitals.holds(letter)) return letter + capitals.distance;
    return letter;
}

std::string upperLetters(std::string_view text) {
    return changeLetters(text, upperLetter);
}

std::string lowerLetters(std::string_view text) {
    return changeLetters(text, lowerLetter);
}

std::string upperTurkish(std::string_view text) {
    return changeLetters(text, [](char32_t letter) { return letter == U'i' ? U'İ' : upperLetter(letter); });
}

std::string lowerTurkish(std::string_view text) {
    return changeLetters(text, [](char32_t letter) { return letter == U'I' ? U'ı' : lowerLetter(letter); });
}

} // namespace talvoren
