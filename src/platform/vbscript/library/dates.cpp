/*
 * Implements the date and time functions by whole-number arithmetic. Dates become counts of
 * milliseconds, days or months, are computed on as such, and are turned back by dateAt or
 * monthsLater, which refuse results outside the supported years. Arguments enter through
 * dateArgument, which also reads text. The functions for single parts, such as Year and Hour,
 * share partOf with DatePart, so they round and validate alike.
 */
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/vbscript/library/builtins.hpp"
#include "platform/vbscript/runtime/operators.hpp"
#include "platform/vbscript/syntax/date_literal.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace talvoren::vbscript {
namespace {

constexpr std::int64_t oneSecond = 1000;
constexpr std::int64_t oneMinute = 60 * oneSecond;
constexpr std::int64_t oneHour = 60 * oneMinute;
constexpr std::int64_t oneDay = DateTime::millisecondsPerDay;
constexpr int daysInWeek = 7;
constexpr int monthsInYear = 12;
constexpr int firstYear = 100;
constexpr int lastYear = 9999;
// Weekdays are numbered from Sunday as 1 to Saturday as 7, and weekStart relies on this numbering.
constexpr int sunday = 1;
constexpr int monday = 2;

enum class Unit { year, quarter, month, dayOfYear, day, weekday, week, hour, minute, second };
// The order of these enumerators, and of those in DateFormat, is part of the language: a script's
// number is cast straight to them.
enum class FirstWeek { usual, withFirstOfJanuary, withFourDays, full };
enum class DateFormat { general, longDate, shortDate, longTime, shortTime };

struct Interval {
    std::string_view code;
    Unit unit;
    /// What DateAdd adds: one of the two.
    int months;
    std::int64_t milliseconds;
};

// "y", "d" and "w" add the same single day in DateAdd; their units keep them apart in DatePart,
// and "w" also in DateDiff.
constexpr Interval intervals[] = {
    {"yyyy", Unit::year, monthsInYear, 0},     {"q", Unit::quarter, 3, 0},    {"m", Unit::month, 1, 0},
    {"y", Unit::dayOfYear, 0, oneDay},         {"d", Unit::day, 0, oneDay},   {"w", Unit::weekday, 0, oneDay},
    {"ww", Unit::week, 0, oneDay* daysInWeek}, {"h", Unit::hour, 0, oneHour}, {"n", Unit::minute, 0, oneMinute},
    {"s", Unit::second, 0, oneSecond},
};

const Interval& intervalArgument(const Call& call) {
    const auto code = call.text(0);
    const auto found = std::ranges::find_if(intervals, [&](const auto& known) { return sameText(known.code, code); });
    // This must not return for an unknown code, since the next line dereferences the result.
    call.require(found != std::end(intervals));
    return *found;
}

/// 0 asks for the system's own choice.
int firstDayArgument(const Call& call, std::size_t index) {
    const auto first = call.wholeOr(index, sunday);
    call.require(first >= 0 && first <= daysInWeek);
    // Zero is answered with Monday, whereas leaving the argument out means Sunday.
    return first == 0 ? monday : first;
}

// Rounds down, where the built-in division would round toward zero. One millisecond before day 0
// thus lies in day -1: -1 / oneDay is 0, and the negative remainder takes off 1. The divisor must
// be positive.
std::int64_t floorDivide(std::int64_t number, std::int64_t divisor) {
    return number / divisor - (number % divisor < 0 ? 1 : 0);
}

std::int64_t dayNumber(DateTime date) {
    return floorDivide(date.milliseconds(), oneDay);
}

// Counts months from January of year 0, so that year ends need no special case: March 2026 is 2026
// * 12 + 2 = 24314.
std::int64_t monthNumber(DateTime date) {
    return std::int64_t{date.year()} * monthsInYear + date.month() - 1;
}

/// The first day of the week that a day lies in. Day 0 was a Saturday.
std::int64_t weekStart(std::int64_t dayNumber, int firstDay) {
    // As day 0 was a Saturday, day 1 was a Sunday, and a day number lines up with the weekday
    // numbers modulo 7. For day 10, a Tuesday, and weeks from Monday (2): floor(8 / 7) * 7 + 2 =
    // 9, the Monday before.
    return floorDivide(dayNumber - firstDay, daysInWeek) * daysInWeek + firstDay;
}

DateTime dateAt(const Call& call, std::int64_t milliseconds) {
    static const auto earliest = DateTime::of(firstYear, 1, 1).milliseconds();
    static const auto end = DateTime::of(lastYear, 12, 31).milliseconds() + oneDay;
    // The end is exclusive, so that the whole of the last day is still accepted.
    call.require(milliseconds >= earliest && milliseconds < end);
    return DateTime::fromMilliseconds(milliseconds);
}

DateTime monthsLater(const Call& call, DateTime date, std::int64_t months) {
    const auto year = floorDivide(monthNumber(date) + months, monthsInYear);
    // The check is made in 64 bits and before the cast below, which could otherwise cut off a huge
    // count of months.
    call.require(year >= firstYear && year <= lastYear);
    return date.plusMonths(static_cast<int>(months));
}

/// The language's times are whole seconds.
DateTime nearestSecond(DateTime date) {
    // Adding half a second before rounding down sends 1499 ms to 1000 and 1500 ms to 2000, and
    // works the same before day 0.
    return DateTime::fromMilliseconds(floorDivide(date.milliseconds() + oneSecond / 2, oneSecond) * oneSecond);
}

DateTime currentSecond() {
    // The clock is cut to the second rather than rounded, so Now does not run ahead of it.
    return DateTime::fromMilliseconds(floorDivide(now().milliseconds(), oneSecond) * oneSecond);
}

std::int64_t weekOfYear(DateTime date, int firstDay, FirstWeek rule) {
    const auto start = weekStart(dayNumber(date), firstDay);
    const auto weekWithin = [&](int year) {
        // Names a January day that must lie in week 1: the 7th for a full week, the 4th for a week
        // with at least four days in the year, otherwise the 1st.
        const int dayInFirstWeek = rule == FirstWeek::full ? daysInWeek : rule == FirstWeek::withFourDays ? 4 : 1;
        return floorDivide(start - weekStart(dayNumber(DateTime::of(year, 1, dayInFirstWeek)), firstDay), daysInWeek) +
               1;
    };
    const int year = date.year();
    // Under the four-day rule the last days of December can belong to the next year: with weeks
    // from Monday, 30 December 2025 is in week 1. The test on lastYear avoids building a date in
    // year 10000.
    if (rule == FirstWeek::withFourDays && year < lastYear && weekWithin(year + 1) == 1) return 1;
    // A result of 0 means that the day precedes its own year's week 1, so it is counted in the
    // year before. With four-day weeks from Monday, 1 January 2027 comes to 0 and then to week 53
    // of 2026.
    return weekWithin(year) > 0 ? weekWithin(year) : weekWithin(year - 1);
}

/// The arguments from `index` on: the date, the first day of the week, the rule for the first week.
std::int64_t partOf(Unit unit, const Call& call, std::size_t index) {
    // Rounding comes before the split, so that a time less than half a second before midnight
    // moves every part to the next day together.
    const auto date = nearestSecond(dateArgument(call, index));
    const int firstDay = firstDayArgument(call, index + 1);
    const FirstWeek rule{call.wholeOr(index + 2, 0)};
    // The cast above can hold any integer, so the range is checked afterwards.
    call.require(rule >= FirstWeek::usual && rule <= FirstWeek::full);
    switch (unit) {
    case Unit::year: return date.year();
    case Unit::quarter: return (date.month() + 2) / 3;
    case Unit::month: return date.month();
    case Unit::dayOfYear: return dayNumber(date) - dayNumber(DateTime::of(date.year(), 1, 1)) + 1;
    case Unit::day: return date.day();
    case Unit::weekday: return dayNumber(date) - weekStart(dayNumber(date), firstDay) + 1;
    case Unit::week: return weekOfYear(date, firstDay, rule);
    case Unit::hour: return date.timeOfDay().hour;
    case Unit::minute: return date.timeOfDay().minute;
    default: return date.timeOfDay().second;
    }
}

template <Unit unit>
Variant part(const Call& call) {
    // The largest part is a year, at most 9999, which fits in 16 bits.
    return static_cast<std::int16_t>(partOf(unit, call, 0));
}

Variant datePart(const Call& call) {
    return static_cast<std::int16_t>(partOf(intervalArgument(call).unit, call, 1));
}

Variant dateAdd(const Call& call) {
    const auto& interval = intervalArgument(call);
    // A fraction is dropped toward zero, so 1.9 adds 1 and -1.9 adds -1. The limit of 32 bits
    // keeps the products below within 64.
    const std::int64_t count = Variant{std::trunc(call.number(1))}.toInt32();
    const auto date = dateArgument(call, 2);
    if (interval.months != 0) return monthsLater(call, date, count * interval.months);
    return dateAt(call, date.milliseconds() + count * interval.milliseconds);
}

/// How many starts of the unit lie between the dates; but "w" counts whole weeks.
std::int64_t startsBetween(const Interval& interval, DateTime from, DateTime to, int firstDay) {
    if (interval.unit == Unit::weekday) return (dayNumber(to) - dayNumber(from)) / daysInWeek;
    const auto ordinal = [&](DateTime date) {
        if (interval.unit == Unit::week) return floorDivide(weekStart(dayNumber(date), firstDay), daysInWeek);
        // Dividing the month count numbers years and quarters too: 31 December to 1 January is one
        // year apart, because one start is crossed. Plain division is enough for years after 0.
        if (interval.months != 0) return monthNumber(date) / interval.months;
        return floorDivide(date.milliseconds(), interval.milliseconds);
    };
    return ordinal(nearestSecond(to)) - ordinal(nearestSecond(from));
}

Variant dateDiff(const Call& call) {
    const auto count =
        startsBetween(intervalArgument(call), dateArgument(call, 1), dateArgument(call, 2), firstDayArgument(call, 3));
    return Variant{count}.toInt32();
}

Variant dateSerial(const Call& call) {
    // Month and day may lie outside their usual ranges and carry over: DateSerial(2026, 14, 0)
    // reaches 1 February 2027 and goes back one day to 31 January. The month reached on the way
    // must itself be in range.
    const std::int64_t years = std::int64_t{fullYear(call.whole(0))} - firstYear;
    const auto month = monthsLater(call, DateTime::of(firstYear, 1, 1), years * monthsInYear + call.whole(1) - 1);
    return dateAt(call, month.milliseconds() + call.whole(2) * oneDay - oneDay);
}

Variant timeSerial(const Call& call) {
    // Parts carry over as well: 1 hour and 90 minutes make 2:30.
    return dateAt(call, call.whole(0) * oneHour + call.whole(1) * oneMinute + call.whole(2) * oneSecond);
}

Variant timer(const Call&) {
    return static_cast<float>(static_cast<double>(now().timeOnly().milliseconds()) / oneSecond);
}

bool abbreviationAsked(const Call& call) {
    return call.has(1) && call.flag(1);
}

Variant nameOfMonth(const Call& call) {
    call.require(call.whole(0) >= 1 && call.whole(0) <= monthsInYear);
    return call.locale().monthName(call.whole(0), abbreviationAsked(call));
}

Variant nameOfWeekday(const Call& call) {
    call.require(call.whole(0) >= 1 && call.whole(0) <= daysInWeek);
    // Turns a position in the week into a number counted from Sunday: position 1 with weeks from
    // Monday gives (1 + 2 - 2) % 7 + 1 = 2, and position 7 wraps round to 1.
    const int weekday = (call.whole(0) + firstDayArgument(call, 2) - 2) % daysInWeek + 1;
    return call.locale().dayName(weekday, abbreviationAsked(call));
}

Variant formatDate(const Call& call) {
    const auto date = dateArgument(call, 0);
    const auto& locale = call.locale();
    const auto& formats = locale.formats;
    const DateFormat format{call.wholeOr(1, 0)};
    call.require(format >= DateFormat::general && format <= DateFormat::shortTime);
    switch (format) {
    case DateFormat::longDate: return locale.longDate(date);
    case DateFormat::shortDate: return dateToText(date, formats);
    case DateFormat::longTime: return formatDateTime(formats.longTimeFormat, date, formats);
    case DateFormat::shortTime: return formatDateTime("hh:nn", date, formats);
    default: return Variant{date}.toText(formats);
    }
}

// The flags for Null name the position of the date, which comes second in DatePart, third in
// DateAdd and in both places in DateDiff.
constexpr Builtin functions[] = {
    {"Now", 0, 0, [](const Call&) -> Variant { return currentSecond(); }},
    {"Date", 0, 0, [](const Call&) -> Variant { return today(); }},
    {"Time", 0, 0, [](const Call&) -> Variant { return currentSecond().timeOnly(); }},
    {"Timer", 0, 0, timer},
    {"Year", 1, 1, part<Unit::year>, Builtin::passesNull},
    {"Month", 1, 1, part<Unit::month>, Builtin::passesNull},
    {"Day", 1, 1, part<Unit::day>, Builtin::passesNull},
    {"Weekday", 1, 2, part<Unit::weekday>, Builtin::passesNull},
    {"Hour", 1, 1, part<Unit::hour>, Builtin::passesNull},
    {"Minute", 1, 1, part<Unit::minute>, Builtin::passesNull},
    {"Second", 1, 1, part<Unit::second>, Builtin::passesNull},
    {"DatePart", 2, 4, datePart, Builtin::secondPassesNull},
    {"DateAdd", 3, 3, dateAdd, Builtin::thirdPassesNull},
    {"DateDiff", 3, 5, dateDiff, Builtin::secondPassesNull | Builtin::thirdPassesNull},
    {"DateSerial", 3, 3, dateSerial},
    {"TimeSerial", 3, 3, timeSerial},
    {"DateValue", 1, 1, [](const Call& call) -> Variant { return dateArgument(call, 0).dateOnly(); }},
    {"TimeValue", 1, 1, [](const Call& call) -> Variant { return dateArgument(call, 0).timeOnly(); }},
    {"MonthName", 1, 2, nameOfMonth},
    {"WeekdayName", 1, 3, nameOfWeekday},
    {"FormatDateTime", 1, 2, formatDate},
};

} // namespace

std::optional<DateTime> dateOfText(const std::string& text, const FormatSettings& formats) {
    // The script's own formats come first. Only text they cannot read goes on to the literal
    // parser, which needs a letter and neither slash nor hyphen: "5 March 2026" may pass,
    // "5-Mar-2026" may not.
    if (const auto date = parseDateText(text, formats)) return date;
    // 1/2/2026 is refused: a guess at which number is the month could silently move a date.
    const bool isUnambiguous =
        text.find_first_of("/-") == std::string::npos && std::ranges::any_of(text, isAsciiLetter);
    return isUnambiguous ? parseDateLiteral(text) : std::nullopt;
}

DateTime dateArgument(const Call& call, std::size_t index) {
    const auto value = call.value(index);
    if (!value.isText()) return value.toDate(call.formats());
    if (const auto date = dateOfText(value.text(), call.formats())) return *date;
    // Text that is a number counts days, as the number would: "1" is the last day of 1899.
    const auto number = parseNumber(value.text(), call.formats());
    return number.isEmpty() ? value.toDate(call.formats()) : checkedDate(number.toDouble());
}

std::span<const Builtin> dateFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
