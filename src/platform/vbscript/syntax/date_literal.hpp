#pragma once

#include "platform/base/date_time.hpp"

#include <string_view>

namespace talvoren::vbscript {

/// What stands between the number signs: 12/31/2026, 2026-12-31 or Dec 31, 2026, and a time such as 1:05 PM.
/// The month comes first whatever the session's formats are, unless only the day can.
std::optional<DateTime> parseDateLiteral(std::string_view text);

/// "January" for 1.
std::string_view monthName(int month);
/// The years 0 to 99 stand for 1930 to 2029.
int fullYear(int year);

} // namespace talvoren::vbscript
