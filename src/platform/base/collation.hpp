#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The alphabetical order of texts, in the embedded database and wherever else we sort.

namespace talvoren {

/// A character's place in the order, equal for both cases of a letter. Ç, Ğ, Ö, Ş and Ü follow C, G, O, S and U;
/// i, I, ı and İ are one letter. Indexes on disk are in this order, so it must never change.
char32_t collationWeight(char32_t character);
/// The weight of the character at `offset`, which moves behind it. A byte of broken UTF-8 equals only itself.
char32_t nextWeight(std::string_view text, std::size_t& offset);
/// A character other than the blank that sorts closely after this weight; nothing at the far end of the order.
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

/// Below, at or above 0. Trailing blanks don't count.
int collate(std::string_view a, std::string_view b);

} // namespace talvoren
