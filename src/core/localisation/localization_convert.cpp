/*
 * Reads and writes dates in the session's calendar, Persian under working culture 2 and Gregorian
 * otherwise, also when there is no session. Persian parts are taken from text: a date is formatted
 * in Gregorian, converted through PersianCalendarPort, and cut at the places of DD, MM and YYYY in
 * the session's short date format. The way back joins the parts in that same format and has the
 * port convert them.
 */
#include "core/localisation/localization_convert.hpp"

#include "core/localisation/dates.hpp"
#include "core/ports.hpp"
#include "core/session/environment.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int farsiCulture = 2;
constexpr int farsiInputCulture = 6;

constexpr std::string_view dayMark = "DD";
constexpr std::string_view monthMark = "MM";
constexpr std::string_view yearMark = "YYYY";

bool hasCulture(int culture) {
    return sessionOrNull() && session().CalismaKulturu == culture;
}

bool isFarsi() {
    return hasCulture(farsiCulture);
}

bool isRightToLeft() {
    return sessionOrNull() && session().RightToLeft;
}

// Upper case, so that dd.MM.yyyy matches the marks DD, MM and YYYY.
std::string dateFormat() {
    return upperAscii(currentFormats().shortDateFormat);
}

/// What a date text holds where the format has the mark; nothing when the format lacks it.
std::optional<std::string> findPart(std::string_view text, std::string_view mark) {
    // Positions count from 1, and 0 means not found. Under DD.MM.YYYY the month mark is at 4, so
    // 05.12.2024 yields 12; the text must be padded exactly as the format is.
    const int position = positionOf(mark, dateFormat());
    if (position == 0) return std::nullopt;
    return midText(text, position, textLength(mark));
}

std::string partOf(std::string_view text, std::string_view mark) {
    if (auto part = findPart(text, mark)) return *std::move(part);
    RaiseWarning(fmt::format("Tarih çevirim işleminde hata oluştu\r\n{} değeri çevrim için uygun değil",
                             currentFormats().shortDateFormat));
}

// Pads each part to the width of its mark, which findPart relies on: 1403, 1 and 5 become
// 05.01.1403 under DD.MM.YYYY.
std::string fillFormat(std::string_view year, std::string_view month, std::string_view day) {
    const auto withDay = replaceFirst(dateFormat(), dayMark, PadLeft(trim(day), 2, '0'));
    const auto withMonth = replaceFirst(withDay, monthMark, PadLeft(trim(month), 2, '0'));
    return replaceFirst(withMonth, yearMark, PadLeft(year, 4, '0'));
}

bool isNumberWithin(std::string_view text, int lowest, int highest) {
    const auto number = tryParseInteger(text);
    return number && *number >= lowest && *number <= highest;
}

DateTime lastDayOf(const std::string& year, const std::string& month) {
    const auto days = LocalizationConvert::DaysInMonthText(year, month);
    return LocalizationConvert::EncodeDateText(year, month, std::to_string(days));
}

} // namespace

bool IsFarsiSession() {
    return isRightToLeft() && isFarsi();
}

bool IsFarsiInputSession() {
    return isRightToLeft() && hasCulture(farsiInputCulture);
}

std::string LocalizationConvert::DateToStr(DateTime date) {
    return ToLocalDateStr(dateToText(date, currentFormats()));
}

std::string LocalizationConvert::ToLocalDateStr(const std::string& gregorianText) {
    return isFarsi() ? DateStrToFarsi(gregorianText) : gregorianText;
}

std::string LocalizationConvert::DayStr(DateTime date) {
    return isFarsi() ? partOf(DateToStr(date), dayMark) : fmt::format("{:02}", date.day());
}

// Under the Persian calendar this is the month's own number, 01 for the first, where MonthOf
// returns 4.
std::string LocalizationConvert::MonthStr(DateTime date) {
    return isFarsi() ? partOf(DateToStr(date), monthMark) : fmt::format("{:02}", date.month());
}

std::string LocalizationConvert::YearStr(DateTime date) {
    return isFarsi() ? partOf(DateToStr(date), yearMark) : std::to_string(date.year());
}

int LocalizationConvert::MonthOf(DateTime date) {
    return isFarsi() ? MonthOfDateStr(DateToStr(date)) : date.month();
}

int LocalizationConvert::MonthOfDateStr(std::string_view text) {
    return FarsiMonthToMonth(parseInteger(partOf(text, monthMark)));
}

int LocalizationConvert::FarsiMonthToMonth(int month) {
    if (!isFarsi()) return month;
    if (month < 1 || month > 12) throw ERangeError{};
    // 1 gives 4, 9 gives 12, and 10 wraps to 1.
    return (month + 2) % 12 + 1;
}

int LocalizationConvert::MonthToFarsiMonth(int month) {
    if (!isFarsi()) return month;
    if (month < 1 || month > 12)
        RaiseWarning(fmt::format("LocalizationConvert.MonthToFarsiMonth\r\n{} ay kodu için çevrim hatası", month));
    // The inverse of FarsiMonthToMonth: 4 gives 1, 12 gives 9, and 1 wraps to 10.
    return (month + 8) % 12 + 1;
}

bool LocalizationConvert::IsValidDay(std::string_view text) {
    return isNumberWithin(text, 1, 31);
}

bool LocalizationConvert::IsValidMonth(std::string_view text) {
    return isNumberWithin(text, 1, 12);
}

bool LocalizationConvert::IsValidYear(std::string_view text) {
    // The length is tested besides the range, so 01403 is refused. A year must fill the four
    // places of its mark.
    return text.size() == yearMark.size() && isNumberWithin(text, 1001, 9999);
}

bool LocalizationConvert::IsValidDate(std::string_view year, std::string_view month, std::string_view day) {
    return EncodeDateText(year, month, day).isSet();
}

bool LocalizationConvert::IsFarsiDateStr(std::string_view text) {
    if (!isRightToLeft() || text.empty()) return false;
    // In a right-to-left session of another culture, a text that is not empty passes unexamined.
    if (!isFarsi()) return true;
    // A mark that the format lacks yields zeros, which fail the range check, so the answer is
    // false.
    return IsValidDay(findPart(text, dayMark).value_or("00")) &&
           IsValidMonth(findPart(text, monthMark).value_or("00")) &&
           IsValidYear(findPart(text, yearMark).value_or("0000"));
}

std::string LocalizationConvert::EncodeDateStr(std::string_view year, std::string_view month, std::string_view day) {
    // Checks each part alone, so day 31 passes even in a month of 30 days; refusing such a date is
    // left to FarsiStrToDate.
    return IsValidYear(year) && IsValidMonth(month) && IsValidDay(day) ? fillFormat(year, month, day) : "";
}

DateTime LocalizationConvert::EncodeDateText(std::string_view year, std::string_view month, std::string_view day) {
    try {
        // Invalid parts arrive as an empty text, and the failure to read it ends in the catch
        // below as day 0.
        if (isFarsi()) return FarsiStrToDate(EncodeDateStr(year, month, day));
        return DateTime::of(parseInteger(year), parseInteger(month), parseInteger(day));
    } catch (const Exception&) {
        return {};
    }
}

DateTime LocalizationConvert::StartOfMonth(DateTime date) {
    return EncodeDateText(YearStr(date), MonthStr(date), "1");
}

DateTime LocalizationConvert::EndOfMonth(DateTime date) {
    if (isFarsi()) return lastDayOf(YearStr(date), MonthStr(date));
    return DateTime::of(date.year(), date.month(), DaysInMonthOf(date));
}

DateTime LocalizationConvert::StartOfYear(DateTime date) {
    return EncodeDateText(YearStr(date), "1", "1");
}

DateTime LocalizationConvert::EndOfYear(DateTime date) {
    // The last Persian month has 29 or 30 days depending on the year, so its end is searched for.
    return isFarsi() ? lastDayOf(YearStr(date), "12") : DateTime::of(date.year(), 12, 31);
}

int LocalizationConvert::DaysInMonthText(std::string_view year, std::string_view month) {
    // Counts up until a day makes no date: in a month of 30 days, 25 to 30 pass and 31 stops the
    // loop. An invalid year or month already fails at 25, so the result is 24.
    int days = 24;
    while (IsValidDate(year, month, std::to_string(days + 1))) ++days;
    return days;
}

std::string LocalizationConvert::DateStrToFarsi(const std::string& gregorianText) {
    const auto date = DataCheck::TryToDate(gregorianText);
    const auto persian = date ? askLibrary(&PersianCalendarPort::toPersian, *date) : std::nullopt;
    // Reached when the text is no date, and also when the port gave no answer.
    if (!persian) return gregorianText;
    return fillFormat(std::to_string(persian->year), std::to_string(persian->month), std::to_string(persian->day));
}

DateTime LocalizationConvert::FarsiStrToDate(std::string_view text) {
    // Must precede the conversion: what askLibrary returns is dereferenced below without a test of
    // its own.
    if (!findPort<PersianCalendarPort>())
        RaiseWarning(fmt::format("Geçersiz {}ondradll.dll uygulaması", session().OrtakDizini()));

    const auto number = [&](std::string_view mark) { return parseInteger(partOf(text, mark)); };
    const CivilDate persian{number(yearMark), number(monthMark), number(dayMark)};
    const auto date = *askLibrary(&PersianCalendarPort::fromPersian, persian);
    // The port did answer here, but the parts make no day in the Persian calendar.
    if (!date) throw EConvertError{fmt::format("'{}' is not a valid date", text)};
    return *date;
}

} // namespace talvoren
