/*
 * Converts between a count of days held in a double and civil dates, times of day and
 * milliseconds. Readers go through takeApart, which splits the double into a whole day and the
 * milliseconds after its midnight; makers of values go through putTogether, its reverse. These two
 * alone deal with the fraction's sign before day 0. Building a date accepts years from 1, while
 * taking one apart also accepts year 0.
 */
#include "platform/base/date_time.hpp"

#include "platform/base/errors.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace talvoren {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days dayZero = chrono::year{1899} / 12 / 30;
constexpr int lastYear = 9999;

constexpr std::int64_t dayNumber(int year, int month, int day) {
    return (chrono::sys_days{chrono::year{year} / month / day} - dayZero).count();
}

constexpr auto firstDay = dayNumber(0, 1, 1);
constexpr auto lastDay = dayNumber(lastYear, 12, 31);

struct DayAndTime {
    std::int64_t day;
    std::int64_t milliseconds;
};

DayAndTime takeApart(double days) {
    const double day = std::trunc(days);
    // The range is tested in negated form so that a NaN, which fails both comparisons, is refused
    // as well. This must come before the casts to an integer.
    if (!(day >= firstDay && day <= lastDay)) throw ERangeError{};
    // Most dates are whole days, whose time is no rounding away.
    if (day == days) return {static_cast<std::int64_t>(day), 0};
    const std::int64_t time = std::llround(std::abs(days - day) * DateTime::millisecondsPerDay);
    if (time < DateTime::millisecondsPerDay) return {static_cast<std::int64_t>(day), time};
    // A hair before midnight is the next day, where there is one.
    return day < lastDay ? DayAndTime{static_cast<std::int64_t>(day) + 1, 0} : DayAndTime{lastDay, time - 1};
}

DateTime putTogether(DayAndTime parts) {
    const double time = static_cast<double>(parts.milliseconds) / DateTime::millisecondsPerDay;
    // Before day 0 the time is subtracted, so the fraction grows away from zero: day -1 with
    // 21,600,000 ms gives -1 - 0.25 = -1.25.
    return DateTime{static_cast<double>(parts.day) + (parts.day < 0 ? -time : time)};
}

bool within(int value, int least, int most) {
    return value >= least && value <= most;
}

} // namespace

DateTime DateTime::of(int year, int month, int day, TimeOfDay time) {
    if (const auto value = tryOf(year, month, day, time)) return *value;
    throw EConvertError{"Invalid argument to date encode"};
}

std::optional<DateTime> DateTime::tryOf(int year, int month, int day, TimeOfDay time) {
    // The month is tested before the day because daysInMonth throws for a month outside 1 to 12;
    // && stops before that call.
    const bool exists = within(year, 1, lastYear) && within(month, 1, 12) && within(day, 1, daysInMonth(year, month)) &&
                        within(time.hour, 0, 23) && within(time.minute, 0, 59) && within(time.second, 0, 59) &&
                        within(time.millisecond, 0, 999);
    if (!exists) return std::nullopt;
    const int milliseconds = ((time.hour * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond;
    return putTogether({dayNumber(year, month, day), milliseconds});
}

DateTime DateTime::fromMilliseconds(std::int64_t sinceDayZero) {
    const auto day = sinceDayZero / millisecondsPerDay;
    const auto time = sinceDayZero % millisecondsPerDay;
    // Division rounds towards zero, so a negative remainder borrows a day: -64,800,000 splits into
    // day 0 and -64,800,000, which becomes day -1 and 21,600,000.
    return putTogether(time < 0 ? DayAndTime{day - 1, time + millisecondsPerDay} : DayAndTime{day, time});
}

std::int64_t DateTime::milliseconds() const {
    const auto [day, time] = takeApart(days_);
    return day * millisecondsPerDay + time;
}

CivilDate DateTime::civil() const {
    const chrono::year_month_day date{dayZero + chrono::days{takeApart(days_).day}};
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}), static_cast<int>(unsigned{date.day()})};
}

TimeOfDay DateTime::timeOfDay() const {
    const auto time = static_cast<int>(takeApart(days_).milliseconds);
    return {time / 3'600'000, time / 60'000 % 60, time / 1000 % 60, time % 1000};
}

int DateTime::dayOfWeek() const {
    // Day 0 was a Saturday, which c_encoding numbers 6, so it gives 7.
    return static_cast<int>(chrono::weekday{dayZero + chrono::days{takeApart(days_).day}}.c_encoding()) + 1;
}

DateTime DateTime::dateOnly() const {
    return putTogether({takeApart(days_).day, 0});
}

DateTime DateTime::timeOnly() const {
    return putTogether({0, takeApart(days_).milliseconds});
}

DateTime DateTime::plusMonths(int months) const {
    const auto date = civil();
    // Months are counted from January of year 0. 2024-01-31 plus 1 gives 24,289, that is year 2024
    // and remainder 1, February; the day is then cut from 31 to 29.
    const auto sinceYearZero = std::int64_t{date.year} * 12 + date.month - 1 + months;
    const auto year = static_cast<int>(sinceYearZero / 12);
    const auto month = static_cast<int>(sinceYearZero % 12) + 1;
    // A negative count can leave a month below 1, but its year is then 0 or less and is refused
    // here, before daysInMonth sees the month.
    if (!within(year, 1, lastYear)) throw ERangeError{};
    return of(year, month, std::min(date.day, daysInMonth(year, month)), timeOfDay());
}

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!within(month, 1, 12)) throw ERangeError{};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

} // namespace talvoren
