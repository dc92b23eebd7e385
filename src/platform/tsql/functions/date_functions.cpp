#include "platform/base/checked.hpp"
#include "platform/base/precise_clock.hpp"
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
constexpr ErrorCode differenceOverflow{"22003", 535};
constexpr ErrorCode partNotSupported{"42000", 9810};
constexpr ErrorCode unknownPart{"42000", 155};
constexpr ErrorCode invalidParts{"22007", 289};

constexpr std::int64_t second = ticksPerSecond;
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

/// A part is a step of months or one of ticks, or neither for a part that DATEADD and DATEDIFF do not take. A
/// nanosecond is a hundredth of a tick.
struct DatePart {
    std::array<std::string_view, 3> words;
    int months;
    std::int64_t ticks;
    /// Of the ticks of a value.
    int (*of)(std::int64_t);
    std::string_view (*nameOf)(int) = nullptr;
    /// Of the clock, which a date lacks, though it steps by no whole millisecond.
    bool ofTheClock = false;
    /// Past the millisecond, which DATEADD does not add to the types that stop there.
    bool fine = false;
};

DateTime at(std::int64_t ticks) {
    return dateTimeOf(ticks);
}

constexpr std::int64_t nanosecondsPerTick = 100;
constexpr std::int64_t ticksPerMicrosecond = 10;

int microsecondOf(std::int64_t ticks) {
    return static_cast<int>(fractionOf(ticks) / ticksPerMicrosecond);
}

int nanosecondOf(std::int64_t ticks) {
    return static_cast<int>(fractionOf(ticks) * nanosecondsPerTick);
}

constexpr auto dateParts = std::to_array<DatePart>({
    {{"year", "yyyy", "yy"}, monthsPerYear, 0, [](std::int64_t t) { return at(t).year(); }},
    {{"quarter", "qq", "q"}, 3, 0, [](std::int64_t t) { return (at(t).month() + 2) / 3; }},
    {{"month", "mm", "m"}, 1, 0, [](std::int64_t t) { return at(t).month(); }, monthName},
    {{"week", "wk", "ww"}, 0, daysPerWeek* day, [](std::int64_t t) { return weekOfYear(at(t)); }},
    {{"iso_week", "isowk", "isoww"}, 0, 0, [](std::int64_t t) { return isoWeekOfYear(at(t)); }},
    {{"dayofyear", "dy", "y"}, 0, day, [](std::int64_t t) { return dayOfYear(at(t)); }},
    {{"day", "dd", "d"}, 0, day, [](std::int64_t t) { return at(t).day(); }},
    {{"weekday", "dw", "w"}, 0, day, [](std::int64_t t) { return weekday(at(t)); }, weekdayName},
    {{"hour", "hh", "hh"}, 0, hour, [](std::int64_t t) { return at(t).timeOfDay().hour; }},
    {{"minute", "mi", "n"}, 0, minute, [](std::int64_t t) { return at(t).timeOfDay().minute; }},
    {{"second", "ss", "s"}, 0, second, [](std::int64_t t) { return at(t).timeOfDay().second; }},
    {{"millisecond", "ms", "ms"}, 0, ticksPerMillisecond, [](std::int64_t t) { return at(t).timeOfDay().millisecond; }},
    {{"microsecond", "mcs", "mcs"}, 0, ticksPerMicrosecond, microsecondOf, nullptr, true, true},
    {{"nanosecond", "ns", "ns"}, 0, 1, nanosecondOf, nullptr, true, true},
    // The offset is not in the ticks; DATEPART and DATENAME of it call zonedOffset.
    {{"tzoffset", "tz", "tz"}, 0, 0, [](std::int64_t) { return 0; }},
});

constexpr std::size_t offsetPart = dateParts.size() - 1;
constexpr std::size_t nanosecondPart = offsetPart - 1;

const DatePart& partOf(Args args) {
    return itemAt(dateParts, args.integer(0));
}

std::int64_t monthNumber(DateTime date) {
    return date.year() * monthsPerYear + date.month() - 1;
}

[[noreturn]] void failAddition() {
    throw serverError(additionOverflow, "Adding a value to a 'datetime' column caused an overflow.");
}

/// Keeps the ticks within the day.
std::int64_t plusMonths(std::int64_t ticks, std::int64_t months) {
    if (months == 0) return ticks;
    const auto date = at(ticks);
    const auto year = (monthNumber(date) + months) / monthsPerYear;
    if (year < 1 || year > lastYear) failAddition();
    const auto moved = date.plusMonths(static_cast<int>(months)).dateOnly();
    return ticks + (moved.milliseconds() - date.dateOnly().milliseconds()) * ticksPerMillisecond;
}

/// Nanoseconds round to the nearest tick, half away from zero.
std::int64_t stepTicks(const DatePart& part, std::int64_t steps) {
    std::int64_t ticks = 0;
    if (&part != &dateParts[nanosecondPart] && __builtin_mul_overflow(steps, part.ticks, &ticks)) failAddition();
    if (&part != &dateParts[nanosecondPart]) return ticks;
    const auto half = steps < 0 ? -nanosecondsPerTick / 2 : nanosecondsPerTick / 2;
    return (steps + half) / nanosecondsPerTick;
}

Value dateAdd(Args args) {
    const auto& part = partOf(args);
    const auto steps = args.integer(1);
    const auto moved = plusMonths(args.ticks(2), steps * part.months);
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(moved, stepTicks(part, steps), &ticks)) failAddition();
    return fitDateTime(ticks, resultType(args));
}

__extension__ using Count = __int128;

/// How many of the part's boundaries lie between a Sunday before all dates and these ticks; weeks begin on Sunday
/// here whatever SET DATEFIRST says, as on SQL Server.
Count boundariesBefore(const DatePart& part, std::int64_t ticks) {
    constexpr std::int64_t firstSunday = (1 - 100'000 * daysPerWeek) * day;
    if (part.months != 0) return monthNumber(at(ticks)) / part.months;
    if (&part == &dateParts[nanosecondPart]) return static_cast<Count>(ticks - firstSunday) * nanosecondsPerTick;
    return (ticks - firstSunday) / part.ticks;
}

/// DATEDIFF and DATEDIFF_BIG, whose result has the type's range.
Value dateDiff(Args args) {
    const auto& part = partOf(args);
    const auto count = boundariesBefore(part, args.ticks(2)) - boundariesBefore(part, args.ticks(1));
    const bool big = resultType(args).kind == TypeKind::bigInt;
    const bool fits = big ? count >= INT64_MIN && count <= INT64_MAX : count >= INT32_MIN && count <= INT32_MAX;
    if (!fits)
        throw serverError(differenceOverflow,
                          fmt::format("The {} function resulted in an overflow. The number of dateparts separating two "
                                      "date/time instances is too large. Try to use {} with a less precise datepart.",
                                      big ? "datediff_big" : "datediff", big ? "datediff_big" : "datediff"));
    return static_cast<std::int64_t>(count);
}

Value dateName(Args args) {
    const auto& part = partOf(args);
    const int number = part.of(args.ticks(1));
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
    return zonedText({moment.utcTicks() + offset * minute, offset}, resultType(args));
}

/// The clock's date and time as they are, with an offset.
Value toZoned(Args args) {
    return zonedText({args.ticks(0), offsetOf(args, 1, "todatetimeoffset")}, resultType(args));
}

Value endOfMonth(Args args) {
    const auto date = at(plusMonths(args.ticks(0), given(args, 1) ? args.integer(1) : 0)).civil();
    return DateTime::of(date.year, date.month, daysInMonth(date.year, date.month));
}

Value isDate(Args args) {
    constexpr int firstYear = 1753;
    const auto date = tryParseServerDate(args.text(0), defaultStyle);
    return std::int64_t{date && at(*date).year() >= firstYear && !isBlank(args.text(0))};
}

/// DATEFROMPARTS and its kin: each part must be one that the type has. `fraction` is in ticks, or negative for one
/// that the precision cannot hold.
Value fromParts(Args args, CivilDate date, TimeOfDay time = {}, std::int64_t fraction = 0) {
    const auto type = resultType(args);
    const auto failure =
        serverError(invalidParts,
                    fmt::format("Cannot construct data type {}, some of the arguments have values which are not valid.",
                                type.name()));
    const auto moment = DateTime::tryOf(date.year, date.month, date.day, time);
    if (!moment || fraction < 0) throw failure;
    try {
        return fitDateTime(moment->milliseconds() * ticksPerMillisecond + fraction, type);
    } catch (const db::Error&) {
        throw failure;
    }
}

CivilDate dateOf(Args args) {
    return {args.count(0), args.count(1), args.count(2)};
}

/// The fraction of a second in units of the precision, as ticks; -1 where the precision cannot hold it.
std::int64_t fractionTicks(Args args, std::size_t fraction, std::size_t precision) {
    constexpr int tickDigits = 7;
    const auto digits = args.integer(precision);
    const auto units = args.integer(fraction);
    if (digits < 0 || digits > tickDigits) return -1;
    std::int64_t unit = 1;
    for (auto left = digits; left < tickDigits; ++left) unit *= 10;
    return units >= 0 && units < ticksPerSecond / unit ? units * unit : -1;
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
        fromParts(args, dateOf(args), {args.count(3), args.count(4), args.count(5)}, fractionTicks(args, 6, 9));
    return zonedText({ticksOf(local), offset}, type);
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

constexpr SqlType clockType{TypeKind::dateTime2, 7};

/// The local clock, or UTC's, to the tick.
Value clockNow(Args args) {
    const auto clock = preciseNow();
    const auto type = resultType(args);
    if (type.isZoned()) return zonedText({clock.localTicks, clock.offsetMinutes}, type);
    return fitDateTime(clock.localTicks, type);
}

Value utcNow(Args args) {
    const auto clock = preciseNow();
    return fitDateTime(clock.localTicks - clock.offsetMinutes * minute, resultType(args));
}

constexpr Builtin functions[] = {
    {"GETDATE", "", gives<dateTimeType>, clockNow},
    {"CURRENT_TIMESTAMP", "", gives<dateTimeType>, clockNow},
    {"GETUTCDATE", "", gives<dateTimeType>, utcNow},
    {"SYSDATETIME", "", gives<clockType>, clockNow},
    {"SYSUTCDATETIME", "", gives<clockType>, utcNow},
    {"SYSDATETIMEOFFSET", "", gives<SqlType{TypeKind::dateTimeOffset, 7}>, clockNow},
    {"YEAR", "d", gives<intType>, [](Args a) -> Value { return std::int64_t{at(a.ticks(0)).year()}; }},
    {"MONTH", "d", gives<intType>, [](Args a) -> Value { return std::int64_t{at(a.ticks(0)).month()}; }},
    {"DAY", "d", gives<intType>, [](Args a) -> Value { return std::int64_t{at(a.ticks(0)).day()}; }},
    {"DATEPART", "id", gives<intType>, [](Args a) -> Value { return std::int64_t{partOf(a).of(a.ticks(1))}; }},
    {"DATENAME", "id", gives<varCharType(30)>, dateName},
    {"DATEADD", "iid", likeLast, dateAdd},
    {"DATEDIFF", "iDD", gives<intType>, dateDiff},
    {"DATEDIFF_BIG", "iDD", gives<bigIntType>, dateDiff},
    {"EOMONTH", "d|i", gives<SqlType{TypeKind::date}>, endOfMonth},
    {"ISDATE", "t", gives<intType>, isDate},
    {"DATEFROMPARTS", "iii", gives<SqlType{TypeKind::date}>, [](Args a) { return fromParts(a, dateOf(a)); }},
    {"DATETIMEFROMPARTS", "iiiiiii", gives<dateTimeType>,
     [](Args a) { return fromParts(a, dateOf(a), {a.count(3), a.count(4), a.count(5), a.count(6)}); }},
    {"SMALLDATETIMEFROMPARTS", "iiiii", gives<SqlType{TypeKind::smallDateTime}>,
     [](Args a) { return fromParts(a, dateOf(a), {a.count(3), a.count(4)}); }},
    {"TIMEFROMPARTS", "iiiip", withPrecision<TypeKind::time>,
     [](Args a) { return fromParts(a, {1900, 1, 1}, {a.count(0), a.count(1), a.count(2)}, fractionTicks(a, 3, 4)); }},
    {"DATETIMEOFFSETFROMPARTS", "iiiiiiiiip", withPrecision<TypeKind::dateTimeOffset>, zonedFromParts},
    {"SWITCHOFFSET", "zt", likeFirst, switchOffset},
    {"TODATETIMEOFFSET", "wt", zonedOfClock, toZoned},
    {"DATETIME2FROMPARTS", "iiiiiiip", withPrecision<TypeKind::dateTime2>,
     [](Args a) { return fromParts(a, dateOf(a), {a.count(3), a.count(4), a.count(5)}, fractionTicks(a, 6, 7)); }},
};

} // namespace

std::span<const Builtin> dateFunctions() {
    return functions;
}

void requireDatePart(std::string_view function, int part, std::optional<SqlType> type) {
    const auto& found = itemAt(dateParts, part);
    const bool steps = found.months != 0 || found.ticks != 0;
    const bool adds = sameText(function, "DATEADD");
    if (!steps && (adds || sameText(function, "DATEDIFF") || sameText(function, "DATEDIFF_BIG")))
        throw serverError(unknownPart,
                          fmt::format("'{}' is not a recognized {} option.", found.words[0], lowerAscii(function)));
    const bool ofTheDay = found.ofTheClock || found.ticks % day != 0;
    // Only a value with an offset, or one that can be given UTC's, has one.
    const bool offsetMissing = isOffsetPart(part) && type && type->isDateTime() && type->kind != TypeKind::dateTime2;
    // A DATETIME or SMALLDATETIME has no microseconds to add.
    const bool tooFine =
        adds && found.fine && type && (type->kind == TypeKind::dateTime || type->kind == TypeKind::smallDateTime);
    const bool missing =
        offsetMissing || tooFine ||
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
