/*
 * Changes and compares letter case at two levels: ASCII bytes for names, and whole UTF-8 letters
 * by a table of capitals. sameText and compareText both rest on mismatchOffset, which works on
 * eight bytes at a time, and CaseBlindHash upper-cases its words likewise so that equal names hash
 * alike. The letter functions feed changeLetters, and the Turkish ones treat only their own i
 * specially before falling back on the general rule.
 */
#include "platform/base/letter_case.hpp"

#include "platform/base/ascii_words.hpp"
#include "platform/base/locale.hpp"
#include "platform/base/spreading.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>
#include <bit>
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

// The gaps between ranges matter: × lies between Ö and Ø and has no small form, and final ς less
// 32 falls between Ρ and Σ, so it stays as it is.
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

// Names are hashed and compared eight bytes at a time: every lookup of a field, column or setting does it.
using asciiWords::load;

/// Of the bytes in which two words differ once upper-cased, the first in memory.
std::size_t firstInMemory(std::uint64_t different) {
    // On a little-endian machine the first byte in memory is the lowest of the word: a first
    // difference in bits 16 to 23 gives offset 2. The argument must not be 0.
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(different)) / 8;
    return static_cast<std::size_t>(std::countl_zero(different)) / 8;
}

/// Where `a` and `b` first differ in more than case, within the shorter; its length if nowhere.
std::size_t mismatchOffset(std::string_view a, std::string_view b) {
    const auto length = std::min(a.size(), b.size());
    // The overlapping last word needs at least eight bytes, so shorter texts are compared byte by
    // byte.
    if (length < sizeof(std::uint64_t)) {
        std::size_t at = 0;
        while (at < length && sameLetter(a[at], b[at])) ++at;
        return at;
    }
    // For a length of 11 the words start at 0 and then at 3, not 8, so no byte beyond the end is
    // read.
    for (std::size_t at = 0;; at += sizeof(std::uint64_t)) {
        // The last word overlaps the one before it, whose bytes are known to agree.
        if (at + sizeof(std::uint64_t) > length) at = length - sizeof(std::uint64_t);
        // Most names that are compared are written alike.
        if (const auto wordA = load(&a[at]), wordB = load(&b[at]); wordA != wordB)
            if (const auto different = asciiWords::upperAscii(wordA) ^ asciiWords::upperAscii(wordB); different != 0)
                return at + firstInMemory(different);
        if (at + sizeof(std::uint64_t) == length) return length;
    }
}

} // namespace

std::string upperAscii(std::string_view text) {
    std::string result{text};
    // Bytes of letters beyond ASCII are left alone, so UTF-8 text stays intact.
    for (char& c : result) c = upperAscii(c);
    return result;
}

std::string lowerAscii(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = lowerAscii(c);
    return result;
}

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && mismatchOffset(a, b) == a.size();
}

int compareText(std::string_view a, std::string_view b) {
    const auto at = mismatchOffset(a, b);
    // The end of a text counts as -1, below any byte, so a prefix sorts first: "ab" against "abc"
    // gives -1 - 67 = -68. The unsigned cast places bytes from 0x80 after ASCII.
    const int fromA = at == a.size() ? -1 : static_cast<unsigned char>(upperAscii(a[at]));
    const int fromB = at == b.size() ? -1 : static_cast<unsigned char>(upperAscii(b[at]));
    return fromA - fromB;
}

std::size_t findText(std::string_view text, std::string_view pattern, std::size_t from) {
    // Testing from against the size first keeps the unsigned subtraction from wrapping. An empty
    // pattern is found at from itself, if that is within the text or at its end.
    for (; from <= text.size() && text.size() - from >= pattern.size(); ++from)
        if (std::equal(pattern.begin(), pattern.end(), text.begin() + from, sameLetter)) return from;
    return std::string_view::npos;
}

std::size_t CaseBlindHash::operator()(std::string_view text) const {
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        return std::rotl((hash ^ asciiWords::upperAscii(word)) * goldenMultiplier, 29);
    };
    // Must agree with sameText: names that differ only in ASCII case have to give the same hash,
    // or lookups would miss them.
    auto hash = text.size() * goldenMultiplier;
    const auto size = text.size();
    if (size < sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        for (std::size_t at = 0; at < size; ++at) word = word << 8 | static_cast<unsigned char>(text[at]);
        hash = mix(hash, word);
    } else {
        // The strict comparison leaves the last word to the line after the loop: size 8 takes no
        // round here, and size 11 loads at 0 and then at 3.
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
            hash = mix(hash, load(&text[at]));
        hash = mix(hash, load(&text[size - sizeof(std::uint64_t)]));
    }
    // Folds the high half into the low one, so that the low bits depend on it too.
    return hash ^ (hash >> 32);
}

char32_t upperLetter(char32_t letter) {
    if (letter < 0x80) return upperAscii(static_cast<char>(letter));
    // ı and İ lie between two ranges of the table, so each needs a line of its own, here and in
    // lowerLetter.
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
    // Only i needs its own rule, since upperLetter already turns ı into I.
    return changeLetters(text, [](char32_t letter) { return letter == U'i' ? U'İ' : upperLetter(letter); });
}

char32_t lowerTurkishLetter(char32_t letter) {
    // The counterpart: İ already becomes i in lowerLetter, so DİYARBAKIR gives diyarbakır.
    return letter == U'I' ? U'ı' : lowerLetter(letter);
}

std::string lowerTurkish(std::string_view text) {
    return changeLetters(text, lowerTurkishLetter);
}

char32_t lowerLetterInLocale(char32_t letter) {
    // The locale is asked for at each call; nothing is kept here between calls.
    return Locale::home().lowerLetter(letter);
}

std::string lowerInLocale(std::string_view text) {
    return Locale::home().lower(text);
}

} // namespace talvoren
