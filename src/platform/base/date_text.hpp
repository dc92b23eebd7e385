#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/format_settings.hpp"

#include <string>
#include <string_view>

namespace talvoren {

/// By a mask, in any case: d dd, m mm, yy yyyy, h hh, n nn, s ss, z zzz. An m straight after an hour is the minute.
/// "/" and ":" stand for the settings' separators; quoted text and other characters are copied.
std::string formatDateTime(std::string_view mask, DateTime value, const FormatSettings& = FormatSettings::standard());
std::string dateToText(DateTime value, const FormatSettings& = FormatSettings::standard());
/// The short date, and the long time unless it is midnight.
std::string dateTimeToText(DateTime value, const FormatSettings& = FormatSettings::standard());

/// Day, month and year in the order of the short date format, parted by the date separator.
std::optional<DateTime> tryParseDate(std::string_view text, const FormatSettings& = FormatSettings::standard());
/// h:n[:s[.z]]
std::optional<DateTime> tryParseTime(std::string_view text, const FormatSettings& = FormatSettings::standard());
/// A date, a time, or both with a blank between them.
std::optional<DateTime> tryParseDateTime(std::string_view text, const FormatSettings& = FormatSettings::standard());
/// EConvertError where tryParseDateTime gives nothing.
DateTime parseDateTime(std::string_view text, const FormatSettings& = FormatSettings::standard());

/// By a format of tokens, in any case: DD, MM, YY, YYYY, HH, NN, SS, ZZ and ZZZ take their digits; MMM and MMMM a
/// month's English name; DDD and DDDD a day's, which is passed over; AP, AM, AMP and AMPM an "A", a "P", "AM" or
/// "PM". Any other character of the format passes over one of the text. A two-digit year below 50 is of this century,
/// another of the last; the parts that the format lacks are those of day 0. 0 for a text that gives no date and time.
DateTime parseByFormat(std::string_view text, std::string_view format);

} // namespace talvoren
