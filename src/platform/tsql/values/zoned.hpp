#pragma once

#include "platform/tsql/values/sql_type.hpp"

// DATETIMEOFFSET: a date and time as the clock showed it, with the clock's offset from UTC.

namespace talvoren::tsql {

struct ZonedMoment {
    /// In ticks since DateTime's day 0.
    std::int64_t local = 0;
    int offsetMinutes = 0;

    /// The instant in ticks, which values are compared by.
    std::int64_t utcTicks() const;
};

/// A date and time with "+03:00", "-05:30" or "Z" behind it, or with no offset, which is UTC.
std::optional<ZonedMoment> tryParseZoned(std::string_view text, int style, SqlType type);
/// "2024-01-31 13:05:09.0000000 +03:00", with the type's digits of a second.
std::string zonedText(ZonedMoment moment, SqlType type);
/// "+03:00", "-05:30" or a number of minutes, 14 hours at most either way, as SWITCHOFFSET takes an offset.
std::optional<int> tryParseOffset(std::string_view text);
/// "+03:00"
std::string offsetText(int minutes);
/// Of a value of the type, which must be one.
ZonedMoment zonedOf(std::string_view text);

/// MIN and MAX go by a text that begins with the instant, in this many characters, and ends in the value.
inline constexpr int zonedKeyLength = 20;
std::string zonedKey(std::string_view text);

} // namespace talvoren::tsql
