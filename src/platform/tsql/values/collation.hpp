#pragma once

#include <string_view>

namespace talvoren::tsql {

/// The name by which every handle knows the collation.
inline constexpr const char* collationName = "tsql";

/// A character's place in the order, equal for both cases of a letter. Ç, Ğ, Ö, Ş and Ü follow C, G, O, S and U;
/// i, I, ı and İ are one letter. Indexes on disk are in this order, so it must never change.
char32_t collationWeight(char32_t character);
/// The weight of the character at `offset`, which moves behind it. A byte of broken UTF-8 equals only itself.
char32_t nextWeight(std::string_view text, std::size_t& offset);

/// Below, at or above 0. Trailing blanks don't count.
int collate(std::string_view a, std::string_view b);

} // namespace talvoren::tsql
