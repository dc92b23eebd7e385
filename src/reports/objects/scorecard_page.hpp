#pragma once

#include "core/sql/sql_text.hpp"

#include <string>
#include <string_view>
#include <vector>

// What the scorecard table and gauge pages share.

namespace talvoren::scorecard {

/// The module of the scorecard objects, and the program whose bracket their members run in.
inline constexpr int module = 45;
inline constexpr int program = 2;

/// Message `number` of `module` in the session's language.
std::string text(int module, int number);

/// The level's picture, as a Windows client or as a web page finds it.
SqlText pictureColumn(bool IsForWin);

/// At most the first 30 characters.
std::string shortened(std::string_view text);

/// Each line followed by a carriage return and line feed.
std::string joined(const std::vector<std::string>& lines);

} // namespace talvoren::scorecard
