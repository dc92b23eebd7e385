#pragma once

#include "platform/base/date_time.hpp"

#include <string>

// The calendar rules of planning that need no database. Planning keeps whole days.

namespace talvoren {

/// Day 2, 1 January 1900, is planning's empty date, as is a date that is not set.
inline constexpr DateTime emptyPlanningDate{2};
bool isEmptyPlanningDate(DateTime date);

/// The unit in which a planned document's date may lie away from a requirement's.
enum class PeriodUnit : std::uint8_t { day = 0, weekOfYear = 1, monthOfYear = 2 };

/// The week of the year by ISO 8601: 1 to 53, the week that holds the year's first Thursday being 1.
int isoWeekOfYear(DateTime date);
/// 1 to 12.
int monthOfYear(DateTime date);

/// The period of a supplier's capacity in which the date lies: 'A' its month, 'C' its quarter, 'G' its day of the
/// year, 'H' its ISO week (with Hafta, else its month); any other type has one period a year.
int PeriyotNo(char PeriyotTipi, bool Hafta, DateTime Tarih);

/// Year, month and day as eight digits, which sort as the dates do.
std::string eightDigitDate(DateTime date);

} // namespace talvoren
