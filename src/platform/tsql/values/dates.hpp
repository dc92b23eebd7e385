#pragma once

#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

/// 1900-01-01, SQL Server's day 0, in milliseconds since DateTime's.
inline constexpr std::int64_t serverDayZero = 2 * DateTime::millisecondsPerDay;

/// TIME and DATETIME2 count ticks of 100 ns since DateTime's day 0 (Family::ticks), the other dates its milliseconds.
inline constexpr std::int64_t ticksPerMillisecond = 10'000;
inline constexpr std::int64_t ticksPerSecond = 1'000 * ticksPerMillisecond;
inline constexpr std::int64_t ticksPerDay = DateTime::millisecondsPerDay * ticksPerMillisecond;
inline constexpr std::int64_t serverDayZeroTicks = serverDayZero * ticksPerMillisecond;

/// A value of a date type in ticks: a DateTime's milliseconds, or the ticks that an int64 holds.
std::int64_t ticksOf(const db::Value& value);
/// The day and time to the millisecond, cut.
DateTime dateTimeOf(std::int64_t ticks);
/// The ticks of the second, 0 to 9 999 999.
std::int64_t fractionOf(std::int64_t ticks);
/// A DATETIME's .003 and .007 are thirds of a hundredth, which become the nearest ticks.
std::int64_t exactTicks(DateTime value);

/// The order in which a text gives day, month and year, as SET DATEFORMAT names it.
enum class DateOrder { mdy, dmy, ymd, ydm, myd, dym };
std::optional<DateOrder> findDateOrder(std::string_view name);

/// What SET DATEFORMAT and SET DATEFIRST change; SQL Server's defaults for a login in us_english.
struct DateSettings {
    DateOrder order = DateOrder::mdy;
    /// The first day of a week: 1 is Monday, 7 Sunday.
    int firstDay = 7;
};

/// The settings of the session whose batch runs on this thread, else the defaults.
const DateSettings& dateSettings();

/// Makes a session's settings the thread's while it lives; they are read where they are, so a SET shows at once.
class [[nodiscard]] DateSettingsScope {
public:
    explicit DateSettingsScope(const DateSettings& settings);
    ~DateSettingsScope();
    DateSettingsScope(const DateSettingsScope&) = delete;
    DateSettingsScope& operator=(const DateSettingsScope&) = delete;

private:
    const DateSettings* outer_;
};

/// A DATETIME counts three hundredths of a second, and shows them as milliseconds ending in 0, 3 or 7.
std::int64_t roundedToTicks(std::int64_t milliseconds);

/// Ticks as a value of a date type, a DateTime for Family::dateTime and else ticks (the local clock of a
/// DATETIMEOFFSET), rounded half up to what the type keeps; error 242 outside its range.
db::Value fitDateTime(std::int64_t ticks, SqlType type);
/// The digits of a second's fraction that values of the type keep.
int fractionDigits(SqlType type);

/// Ticks, by the session's DATEFORMAT unless the year leads or CONVERT's style says otherwise; an empty text is
/// 1900-01-01. A second's fraction has three digits at most, or seven, as `type` takes them.
std::optional<std::int64_t> tryParseServerDate(std::string_view text, int style, SqlType type = dateTimeType);
/// Ticks in one of CONVERT's styles, with that many digits of a second where the style has them; error 281 for a
/// number that is none.
std::string formatServerDate(std::int64_t ticks, int style, int digits = 3);
/// TIME and DATETIME2 as they are written without a style: "13:05:09.2500000", with the type's digits of a second.
std::string formatFraction(std::int64_t ticks, SqlType type);

/// In English; 1 is January.
std::string_view monthName(int month);

} // namespace talvoren::tsql
