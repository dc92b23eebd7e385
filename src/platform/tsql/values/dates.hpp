#pragma once

#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

/// 1900-01-01, SQL Server's day 0, in milliseconds since DateTime's.
inline constexpr std::int64_t serverDayZero = 2 * DateTime::millisecondsPerDay;

/// Milliseconds since DateTime's day 0 as a value of a date type; error 242 outside its range.
DateTime fitDateTime(std::int64_t milliseconds, SqlType type);

/// Month first unless the year leads or CONVERT's style says otherwise; an empty text is 1900-01-01.
std::optional<DateTime> tryParseServerDate(std::string_view text, int style);
/// In one of CONVERT's styles; error 281 for a number that is none.
std::string formatServerDate(DateTime value, int style);

/// In English; 1 is January.
std::string_view monthName(int month);

} // namespace talvoren::tsql
