#pragma once

#include <string>
#include <string_view>

namespace talvoren {

// ASCII alone, for identifiers and SQL.

constexpr char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiLetter(char c) {
    return upperAscii(c) >= 'A' && upperAscii(c) <= 'Z';
}
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
bool sameText(std::string_view a, std::string_view b);
int compareText(std::string_view a, std::string_view b);
/// The byte offset of the pattern, or npos.
std::size_t findText(std::string_view text, std::string_view pattern, std::size_t from = 0);

// For containers keyed by names; they also take a string_view as the key to look for.
struct CaseBlindHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameText(a, b); }
};
struct CaseBlindLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return compareText(a, b) < 0; }
};

// Latin, Greek and Cyrillic letters, with i = I. Dotless i becomes I, and dotted I becomes i.
char32_t upperLetter(char32_t letter);
char32_t lowerLetter(char32_t letter);
std::string upperLetters(std::string_view text);
std::string lowerLetters(std::string_view text);

// The same with the Turkish pairs i İ and ı I.
char32_t lowerTurkishLetter(char32_t letter);
std::string upperTurkish(std::string_view text);
std::string lowerTurkish(std::string_view text);

// The casing of the home's locale, for text compared without regard to case. Turkish until the home may choose.
char32_t lowerLetterInLocale(char32_t letter);
std::string lowerInLocale(std::string_view text);

} // namespace talvoren
