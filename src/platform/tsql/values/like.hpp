#pragma once

#include "platform/base/collation.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace talvoren::tsql {

/// LIKE with _, %, [a-z] and [^a-z], by character and by the collation. The text's trailing blanks need no match.
/// `escape` is empty or one character.
bool matchesLike(std::string_view text, std::string_view pattern, std::string_view escape = {}, Collation how = {});

/// Error 506 unless ESCAPE gave one character.
void requireEscapeCharacter(std::string_view escape);

/// The position, from 1, at which PATINDEX finds the pattern; 0 if nowhere.
int patternPosition(std::string_view text, std::string_view pattern, Collation how = {});

/// Every text that matches a pattern has low <= text < high in the default collation, so an index can find it.
struct LikeRange {
    std::string low;
    std::string high;
};
/// Nothing for a pattern that begins with a wildcard.
std::optional<LikeRange> likeRange(std::string_view pattern, std::string_view escape = {});

} // namespace talvoren::tsql
