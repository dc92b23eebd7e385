#pragma once

#include "platform/base/date_time.hpp"

#include <string>
#include <string_view>

namespace talvoren {

/// The empty date: the day before 0001-01-01.
inline constexpr DateTime NullDateValue{-693594.0};

constexpr bool IsNullDate(DateTime date) {
    return date == NullDateValue;
}

// In the Gregorian calendar, whatever the session's.
inline int YearOfDate(DateTime date) {
    return date.year();
}
inline int MonthOfDate(DateTime date) {
    return date.month();
}
inline int DayOfDate(DateTime date) {
    return date.day();
}
inline int DaysInMonthOf(DateTime date) {
    return daysInMonth(date.year(), date.month());
}

// The fiscal year around the working date, in the session's calendar. A month outside 1 to 12 counts as 1.
DateTime FiscalYearStart(int startMonth);
DateTime FiscalYearEnd(int startMonth);

/// 09:05:00
std::string TimeToHmsText(DateTime time);
inline std::string TimeToText(DateTime time) {
    return TimeToHmsText(time);
}
/// 9:5:0
std::string CurrentTimeText();
/// To the nearest minute.
std::int64_t DiffInMinutes(DateTime from, DateTime to);

/// Offers to move a date before 1900 to the year that its last two digits mean. True when it did.
bool FixTwoDigitYear(DateTime& date);

/// Checks of typed texts, under the session's formats.
struct DataCheck {
    static bool HasThreeDateParts(std::string_view text);
    static std::optional<DateTime> TryToDate(std::string_view text);
    static bool IsDate(std::string_view text) { return TryToDate(text).has_value(); }
    static bool IsInteger(std::string_view text);
};

} // namespace talvoren
