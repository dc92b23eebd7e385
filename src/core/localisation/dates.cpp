/*
 * Works out fiscal years, time texts and minute differences, and checks typed dates and integers.
 * The fiscal functions read the working date's year and month in the session's calendar and go
 * back to a DateTime through LocalizationConvert, so a start month counts in that calendar too.
 * Typed dates must have three parts before the parser sees them.
 */
#include "core/localisation/dates.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int centuryQuestion = -2746;

struct YearMonth {
    int year;
    int month;

    DateTime firstDay() const {
        return LocalizationConvert::EncodeDateText(std::to_string(year), std::to_string(month), "1");
    }
};

// A working month before the start month belongs to the fiscal year that began a calendar year
// earlier: with start month 4, February 2024 gives April 2023, and May 2024 gives April 2024.
YearMonth firstFiscalMonth(int startMonth) {
    if (startMonth < 1 || startMonth > 12) startMonth = 1;
    const auto working = session().GetCalismaTarihi();
    const int year = parseInteger(LocalizationConvert::YearStr(working));
    const int month = parseInteger(LocalizationConvert::MonthStr(working));
    return {month < startMonth ? year - 1 : year, startMonth};
}

} // namespace

DateTime FiscalYearStart(int startMonth) {
    return firstFiscalMonth(startMonth).firstDay();
}

DateTime FiscalYearEnd(int startMonth) {
    const auto [year, month] = firstFiscalMonth(startMonth);
    // The last month is the one before the start, a year on: April 2023 gives March 2024. A start
    // in month 1 ends in month 12 of the same year.
    const auto last = month == 1 ? YearMonth{year, 12} : YearMonth{year + 1, month - 1};
    return LocalizationConvert::EndOfMonth(last.firstDay());
}

std::string TimeToHmsText(DateTime time) {
    const auto parts = time.timeOfDay();
    return fmt::format("{:02}:{:02}:{:02}", parts.hour, parts.minute, parts.second);
}

std::string CurrentTimeText() {
    const auto parts = now().timeOfDay();
    return fmt::format("{}:{}:{}", parts.hour, parts.minute, parts.second);
}

std::int64_t DiffInMinutes(DateTime from, DateTime to) {
    // Whole milliseconds, so that half a minute does not round by the noise of the day fractions.
    constexpr std::int64_t minute = 60'000;
    // Adding half a minute before the division rounds: 89 seconds give 1, and 90 give 2.
    return (to.milliseconds() - from.milliseconds() + minute / 2) / minute;
}

bool FixTwoDigitYear(DateTime& date) {
    if (date.year() < 1 || date.year() > 1899 || !askUser(MessageText(centuryQuestion))) return false;
    // The text keeps only two digits of the year, so the parser chooses the century; a time of day
    // is lost. If parsing fails, date stays unchanged.
    const auto fixed = tryParseDate(formatDateTime("dd.MM.yy", date));
    if (fixed) date = *fixed;
    return fixed.has_value();
}

bool DataCheck::HasThreeDateParts(std::string_view text) {
    return split(trim(text), {&currentFormats().dateSeparator, 1}).size() == 3;
}

std::optional<DateTime> DataCheck::TryToDate(std::string_view text) {
    return HasThreeDateParts(text) ? tryParseDate(text, currentFormats()) : std::nullopt;
}

bool DataCheck::IsInteger(std::string_view text) {
    const auto number = tryParseInteger(text);
    // 2147483648 is a number but does not fit 32 bits, so it is refused.
    return number && std::in_range<std::int32_t>(*number);
}

} // namespace talvoren
