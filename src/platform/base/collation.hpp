#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The alphabetical order of texts, in the embedded database and wherever else we sort.

namespace talvoren {

/// How texts compare. The default is the companies' own: Turkish, blind to case, alive to accents.
struct Collation {
    enum class Alphabet : std::uint8_t {
        turkish, ///< i pairs with İ, and ı with I.
        latin,   ///< i pairs with I; ı and İ are letters of their own.
    };
    Alphabet alphabet = Alphabet::turkish;
    bool caseSensitive = false;
    bool accentSensitive = true;
    bool binary = false; ///< By the characters' codes alone.

    bool operator==(const Collation&) const = default;
};

/// A character's place in the default order, equal for both cases of a letter. Ç, Ğ, Ö, Ş and Ü follow C, G, O, S
/// and U, and ı (with I) comes before i (with İ). Indexes on disk are in this order: a change needs them rebuilt.
char32_t collationWeight(char32_t character);
/// The same by another collation. Two characters are alike exactly when their weights are equal.
char32_t collationWeight(char32_t character, Collation how);
/// The weight of the character at `offset`, which moves behind it. A byte of broken UTF-8 equals only itself.
char32_t nextWeight(std::string_view text, std::size_t& offset);
/// The same by a collation other than the default.
char32_t nextOtherWeight(std::string_view text, std::size_t& offset, Collation how);
inline char32_t nextWeight(std::string_view text, std::size_t& offset, Collation how) {
    return how == Collation{} ? nextWeight(text, offset) : nextOtherWeight(text, offset, how);
}
/// A character other than the blank that sorts closely after this weight of the default order; nothing at the far
/// end of the order.
std::optional<char32_t> characterAbove(char32_t weight);

/// SQL knows no white space but the blank.
constexpr std::string_view withoutTrailingBlanks(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}
constexpr std::string_view withoutLeadingBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

/// Below, at or above 0, by the default collation. Trailing blanks don't count.
int collate(std::string_view a, std::string_view b);
/// By another. A collation that heeds case orders by the letters first, and a small letter before its capital.
int collate(std::string_view a, std::string_view b, Collation how);

/// An order in which texts that any collation takes as equal are equal: blind to case and accents, with i, I, ı and
/// İ as one letter. A search by it finds a superset of the matches, which are then compared as they should be.
int collateLoosely(std::string_view a, std::string_view b);

/// The text in capitals or in small letters, by the pairs of the collation's alphabet.
std::string upperCase(std::string_view text, Collation how);
std::string lowerCase(std::string_view text, Collation how);

} // namespace talvoren
