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

} // namespace talvoren
