#pragma once

#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

/// 1900-01-01, SQL Server's day 0, in milliseconds since DateTime's.
inline constexpr std::int64_t serverDayZero = 2 * DateTime::millisecondsPerDay;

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

/// Milliseconds since DateTime's day 0 as a value of a date type; error 242 outside its range.
DateTime fitDateTime(std::int64_t milliseconds, SqlType type);

/// By the session's DATEFORMAT unless the year leads or CONVERT's style says otherwise; an empty text is 1900-01-01. A
/// second's fraction has three digits at most, or seven, as `type` takes them; it is kept to the millisecond.
std::optional<DateTime> tryParseServerDate(std::string_view text, int style, SqlType type = dateTimeType);
/// In one of CONVERT's styles; error 281 for a number that is none.
std::string formatServerDate(DateTime value, int style);
/// TIME and DATETIME2 as they are written without a style: "13:05:09.2500000", with the type's digits of a second.
std::string formatFraction(DateTime value, SqlType type);

/// In English; 1 is January.
std::string_view monthName(int month);

} // namespace talvoren::tsql
