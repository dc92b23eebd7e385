#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/tsql/functions/builtin.hpp"
#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/zoned.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace talvoren::tsql {
namespace {

using db::Value;
using Args = const Arguments&;

constexpr ErrorCode additionOverflow{"22007", 517};
constexpr ErrorCode partNotSupported{"42000", 9810};
constexpr ErrorCode unknownPart{"42000", 155};
constexpr ErrorCode invalidParts{"22007", 289};

constexpr std::int64_t second = 1000;
constexpr std::int64_t minute = 60 * second;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;
constexpr int daysPerWeek = 7;
constexpr int monthsPerYear = 12;
constexpr int lastYear = 9999;

constexpr std::array<std::string_view, daysPerWeek> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};

int dayOfYear(DateTime date) {
    return static_cast<int>(date.dateOnly() - DateTime::of(date.year(), 1, 1)) + 1;
}

/// 1 for the day that SET DATEFIRST makes the first of a week.
int weekday(DateTime date) {
    return (date.dayOfWeek() + daysPerWeek - 1 - dateSettings().firstDay) % daysPerWeek + 1;
}

std::string_view weekdayName(int weekday) {
    return itemAt(dayNames, (weekday - 1 + dateSettings().firstDay) % daysPerWeek);
}

/// Weeks begin on the day of SET DATEFIRST, and the first holds the first of January.
int weekOfYear(DateTime date) {
    return (dayOfYear(date) + weekday(DateTime::of(date.year(), 1, 1)) - 2) / daysPerWeek + 1;
}

/// Weeks begin on Monday, and the first holds the first Thursday of the year.
int isoWeekOfYear(DateTime date) {
    const int daysSinceMonday = (date.dayOfWeek() + 5) % daysPerWeek;
    return (dayOfYear(date - daysSinceMonday + 3) - 1) / daysPerWeek + 1;
}

/// A part is a step of months or one of milliseconds, or neither for a part that DATEADD and DATEDIFF do not take.
struct DatePart {
    std::array<std::string_view, 3> words;
    int months;
    std::int64_t milliseconds;
    int (*of)(DateTime);
    std::string_view (*nameOf)(int) = nullptr;
    /// Of the clock, which a date lacks, though it steps by no whole millisecond.
    bool ofTheClock = false;
};

constexpr auto dateParts = std::to_array<DatePart>({
    {{"year", "yyyy", "yy"}, monthsPerYear, 0, [](DateTime d) { return d.year(); }},
    {{"quarter", "qq", "q"}, 3, 0, [](DateTime d) { return (d.month() + 2) / 3; }},
    {{"month", "mm", "m"}, 1, 0, [](DateTime d) { return d.month(); }, monthName},
    {{"week", "wk", "ww"}, 0, daysPerWeek* day, weekOfYear},
    {{"iso_week", "isowk", "isoww"}, 0, 0, isoWeekOfYear},
    {{"dayofyear", "dy", "y"}, 0, day, dayOfYear},
    {{"day", "dd", "d"}, 0, day, [](DateTime d) { return d.day(); }},
    {{"weekday", "dw", "w"}, 0, day, weekday, weekdayName},
    {{"hour", "hh", "hh"}, 0, hour, [](DateTime d) { return d.timeOfDay().hour; }},
    {{"minute", "mi", "n"}, 0, minute, [](DateTime d) { return d.timeOfDay().minute; }},
    {{"second", "ss", "s"}, 0, second, [](DateTime d) { return d.timeOfDay().second; }},
    {{"millisecond", "ms", "ms"}, 0, 1, [](DateTime d) { return d.timeOfDay().millisecond; }},
    // A value keeps whole milliseconds, so the digits beyond them are 0.
    {{"microsecond", "mcs", "mcs"}, 0, 0, [](DateTime d) { return d.timeOfDay().millisecond * 1000; }, nullptr, true},
    {{"nanosecond", "ns", "ns"}, 0, 0, [](DateTime d) { return d.timeOfDay().millisecond * 1'000'000; }, nullptr, true},
    // The offset is not in a DateTime; DATEPART and DATENAME of it call zonedOffset.
    {{"tzoffset", "tz", "tz"}, 0, 0, [](DateTime) { return 0; }},
});

constexpr std::size_t offsetPart = dateParts.size() - 1;

const DatePart& partOf(Args args) {
    return itemAt(dateParts, args.integer(0));
}

std::int64_t monthNumber(DateTime date) {
    return date.year() * monthsPerYear + date.month() - 1;
}

DateTime plusMonths(DateTime date, std::int64_t months) {
    const auto year = (monthNumber(date) + months) / monthsPerYear;
    if (year < 1 || year > lastYear)
        throw serverError(additionOverflow, "Adding a value to a 'datetime' column caused an overflow.");
    return date.plusMonths(static_cast<int>(months));
}

Value dateAdd(Args args) {
    const auto& part = partOf(args);
    const auto steps = args.integer(1);
    const auto moved = plusMonths(args.dateTime(2), steps * part.months);
    return fitDateTime(moved.milliseconds() + steps * part.milliseconds, resultType(args));
}

/// How many of the part's boundaries lie between a Sunday before all dates and this date; weeks begin on Sunday
/// here whatever SET DATEFIRST says, as on SQL Server.
std::int64_t boundariesBefore(const DatePart& part, DateTime date) {
    constexpr std::int64_t firstSunday = (1 - 100'000 * daysPerWeek) * day;
    return part.months != 0 ? monthNumber(date) / part.months : (date.milliseconds() - firstSunday) / part.milliseconds;
}

Value dateDiff(Args args) {
    const auto& part = partOf(args);
    return fitInteger(boundariesBefore(part, args.dateTime(2)) - boundariesBefore(part, args.dateTime(1)), intType);
}

Value dateName(Args args) {
    const auto& part = partOf(args);
    const int number = part.of(args.dateTime(1));
    return part.nameOf ? std::string{part.nameOf(number)} : std::to_string(number);
}

/// SWITCHOFFSET, TODATETIMEOFFSET: error 9812 for an offset that is none.
int offsetOf(Args args, std::size_t index, std::string_view function) {
    constexpr ErrorCode invalidOffset{"22007", 9812};
    if (const auto minutes = tryParseOffset(args.text(index))) return *minutes;
    throw serverError(invalidOffset, fmt::format("The timezone provided to builtin function {} is invalid.", function));
}

/// The same instant on a clock of another offset.
Value switchOffset(Args args) {
    const auto moment = zonedOf(args.text(0));
    const int offset = offsetOf(args, 1, "switchoffset");
    return zonedText({DateTime::fromMilliseconds(moment.utcMilliseconds() + offset * minute), offset},
                     resultType(args));
}

/// The clock's date and time as they are, with an offset.
Value toZoned(Args args) {
    return zonedText({args.dateTime(0), offsetOf(args, 1, "todatetimeoffset")}, resultType(args));
}

Value endOfMonth(Args args) {
    const auto date = plusMonths(args.dateTime(0), given(args, 1) ? args.integer(1) : 0).civil();
    return DateTime::of(date.year, date.month, daysInMonth(date.year, date.month));
}

Value isDate(Args args) {
    constexpr int firstYear = 1753;
    const auto date = tryParseServerDate(args.text(0), defaultStyle);
    return std::int64_t{date && date->year() >= firstYear && !isBlank(args.text(0))};
}

/// DATEFROMPARTS and its kin: each part must be one that the type has.
Value fromParts(Args args, CivilDate date, TimeOfDay time = {}) {
    const auto type = resultType(args);
    const auto failure =
        serverError(invalidParts,
                    fmt::format("Cannot construct data type {}, some of the arguments have values which are not valid.",
                                type.name()));
    const auto moment = DateTime::tryOf(date.year, date.month, date.day, time);
    if (!moment) throw failure;
    try {
        return fitDateTime(moment->milliseconds(), type);
    } catch (const db::Error&) {
        throw failure;
    }
}

CivilDate dateOf(Args args) {
    return {args.count(0), args.count(1), args.count(2)};
}

/// The fraction of a second in units of the precision, which must be able to hold it.
int millisecondsOf(Args args, std::size_t fraction, std::size_t precision) {
    const auto digits = args.integer(precision);
    const auto units = args.integer(fraction);
    if (digits < 0 || digits > 7 || units < 0 || units >= static_cast<std::int64_t>(std::pow(10, digits)))
        return TimeOfDay{}.millisecond - 1;
    return static_cast<int>(std::llround(static_cast<double>(units) * 1000 / std::pow(10, digits)));
}

/// The offset of a DATETIMEOFFSETFROMPARTS: the minutes take the sign of the hours.
Value zonedFromParts(Args args) {
    constexpr int mostMinutes = 14 * 60;
    const auto type = resultType(args);
    const int hours = args.count(7);
    const int minutes = std::abs(args.count(8));
    const int offset = hours * 60 + (hours < 0 ? -minutes : minutes);
    if (minutes > 59 || std::abs(offset) > mostMinutes)
        throw serverError(invalidParts, "Cannot construct data type datetimeoffset, some of the arguments have values "
                                        "which are not valid.");
    const auto local =
        fromParts(args, dateOf(args), {args.count(3), args.count(4), args.count(5), millisecondsOf(args, 6, 9)});
    return zonedText({std::get<DateTime>(local), offset}, type);
}

/// The type of TIMEFROMPARTS and DATETIME2FROMPARTS has the precision that their last argument gives.
template <TypeKind kind>
SqlType withPrecision(std::span<const SqlType> types) {
    return {kind, types.back().size};
}

SqlType likeLast(std::span<const SqlType> types) {
    return types.back();
}

SqlType likeFirst(std::span<const SqlType> types) {
    return types.front();
}

/// A DATETIME's milliseconds, or the digits that the type has.
SqlType zonedOfClock(std::span<const SqlType> types) {
    constexpr int milliseconds = 3;
    return {TypeKind::dateTimeOffset, types.front().hasFraction() ? types.front().size : milliseconds};
}

constexpr Builtin functions[] = {
    {"GETDATE", "", gives<dateTimeType>, [](Args) -> Value { return fitDateTime(now().milliseconds(), dateTimeType); }},
    {"CURRENT_TIMESTAMP", "", gives<dateTimeType>,
     [](Args) -> Value { return fitDateTime(now().milliseconds(), dateTimeType); }},
    {"YEAR", "d", gives<intType>, [](Args a) -> Value { return std::int64_t{a.dateTime(0).year()}; }},
    {"MONTH", "d", gives<intType>, [](Args a) -> Value { return std::int64_t{a.dateTime(0).month()}; }},
    {"DAY", "d", gives<intType>, [](Args a) -> Value { return std::int64_t{a.dateTime(0).day()}; }},
    {"DATEPART", "id", gives<intType>, [](Args a) -> Value { return std::int64_t{partOf(a).of(a.dateTime(1))}; }},
    {"DATENAME", "id", gives<varCharType(30)>, dateName},
    {"DATEADD", "iid", likeLast, dateAdd},
    {"DATEDIFF", "iDD", gives<intType>, dateDiff},
    {"EOMONTH", "d|i", gives<SqlType{TypeKind::date}>, endOfMonth},
    {"ISDATE", "t", gives<intType>, isDate},
    {"DATEFROMPARTS", "iii", gives<SqlType{TypeKind::date}>, [](Args a) { return fromParts(a, dateOf(a)); }},
    {"DATETIMEFROMPARTS", "iiiiiii", gives<dateTimeType>,
     [](Args a) { return fromParts(a, dateOf(a), {a.count(3), a.count(4), a.count(5), a.count(6)}); }},
    {"SMALLDATETIMEFROMPARTS", "iiiii", gives<SqlType{TypeKind::smallDateTime}>,
     [](Args a) { return fromParts(a, dateOf(a), {a.count(3), a.count(4)}); }},
    {"TIMEFROMPARTS", "iiiip", withPrecision<TypeKind::time>,
     [](Args a) { return fromParts(a, {1900, 1, 1}, {a.count(0), a.count(1), a.count(2), millisecondsOf(a, 3, 4)}); }},
    {"DATETIMEOFFSETFROMPARTS", "iiiiiiiiip", withPrecision<TypeKind::dateTimeOffset>, zonedFromParts},
    {"SWITCHOFFSET", "zt", likeFirst, switchOffset},
    {"TODATETIMEOFFSET", "wt", zonedOfClock, toZoned},
    {"DATETIME2FROMPARTS", "iiiiiiip", withPrecision<TypeKind::dateTime2>,
     [](Args a) { return fromParts(a, dateOf(a), {a.count(3), a.count(4), a.count(5), millisecondsOf(a, 6, 7)}); }},
};

} // namespace

std::span<const Builtin> dateFunctions() {
    return functions;
}

void requireDatePart(std::string_view function, int part, std::optional<SqlType> type) {
    const auto& found = itemAt(dateParts, part);
    const bool steps = found.months != 0 || found.milliseconds != 0;
    if (!steps && (sameText(function, "DATEADD") || sameText(function, "DATEDIFF")))
        throw serverError(unknownPart,
                          fmt::format("'{}' is not a recognized {} option.", found.words[0], lowerAscii(function)));
    const bool ofTheDay = found.ofTheClock || found.milliseconds % day != 0;
    // Only a value with an offset, or one that can be given UTC's, has one.
    const bool offsetMissing = isOffsetPart(part) && type && type->isDateTime() && type->kind != TypeKind::dateTime2;
    const bool missing =
        offsetMissing ||
        (type && (type->kind == TypeKind::date ? ofTheDay : type->kind == TypeKind::time && !ofTheDay));
    if (!missing) return;
    throw serverError(partNotSupported,
                      fmt::format("The datepart {} is not supported by date function {} for data type {}.",
                                  found.words[0], lowerAscii(function), type->name()));
}

bool isOffsetPart(int part) {
    return static_cast<std::size_t>(part) == offsetPart;
}

db::Value zonedOffset(std::string_view value, bool named) {
    const int minutes = zonedOf(value).offsetMinutes;
    return named ? db::Value{offsetText(minutes)} : db::Value{std::int64_t{minutes}};
}

std::optional<int> findDatePart(std::string_view word) {
    for (std::size_t index = 0; index < dateParts.size(); ++index)
        if (std::ranges::any_of(dateParts[index].words, [&](auto known) { return sameText(known, word); }))
            return static_cast<int>(index);
    return std::nullopt;
}

} // namespace talvoren::tsql
