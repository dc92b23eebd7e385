#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace talvoren {

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CivilDate&) const = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const TimeOfDay&) const = default;
};

/// Days since 1899-12-30, with the time as the fraction. Before that day the fraction still counts forwards from
/// midnight: -1.25 is 1899-12-29 06:00. Taking apart a value outside the years 0 to 9999 raises ERangeError.
class DateTime {
public:
    static constexpr std::int64_t millisecondsPerDay = 86'400'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : days_{days} {}

    /// EConvertError for a day or time that does not exist.
    static DateTime of(int year, int month, int day, TimeOfDay time = {});
    static std::optional<DateTime> tryOf(int year, int month, int day, TimeOfDay time = {});
    static DateTime fromMilliseconds(std::int64_t sinceDayZero);

    constexpr double days() const { return days_; }
    /// Since day 0, on an unbroken scale: the form to compare and add times in.
    std::int64_t milliseconds() const;
    /// Day 0 and everything before it stand for "no date" in business records.
    constexpr bool isSet() const { return days_ > 0; }

    CivilDate civil() const;
    TimeOfDay timeOfDay() const;
    int year() const { return civil().year; }
    int month() const { return civil().month; }
    int day() const { return civil().day; }
    /// 1 for Sunday to 7 for Saturday.
    int dayOfWeek() const;

    DateTime dateOnly() const;
    DateTime timeOnly() const;
    /// Keeps the time; a day that the month lacks becomes its last.
    DateTime plusMonths(int months) const;

    constexpr DateTime operator+(double days) const { return DateTime{days_ + days}; }
    constexpr DateTime operator-(double days) const { return DateTime{days_ - days}; }
    constexpr double operator-(DateTime other) const { return days_ - other.days_; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    double days_ = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

} // namespace talvoren
