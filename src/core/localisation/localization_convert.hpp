#pragma once

#include "platform/base/date_time.hpp"

#include <string>
#include <string_view>

namespace talvoren {

/// A current session runs right to left, in the working culture 2.
bool IsFarsiSession();
/// The same in the working culture 6, whose controls take Farsi input.
bool IsFarsiInputSession();

/// Dates as the session's user reads and writes them: in the Persian calendar under the working culture 2, else in the
/// Gregorian one. A DateTime is the same day in both.
struct LocalizationConvert {
    static std::string DateToStr(DateTime date);
    static std::string ToLocalDateStr(const std::string& gregorianText);
    static std::string DayStr(DateTime date);
    static std::string MonthStr(DateTime date);
    static std::string YearStr(DateTime date);

    // Persian months are numbered by the Gregorian month that they mostly lie in: the first is 4.
    static int MonthOf(DateTime date);
    static int MonthOfDateStr(std::string_view text);
    static int FarsiMonthToMonth(int month);
    static int MonthToFarsiMonth(int month);

    static bool IsValidDay(std::string_view text);
    static bool IsValidMonth(std::string_view text);
    static bool IsValidYear(std::string_view text);
    static bool IsValidDate(std::string_view year, std::string_view month, std::string_view day);
    static bool IsFarsiDateStr(std::string_view text);

    /// Empty unless each part is valid.
    static std::string EncodeDateStr(std::string_view year, std::string_view month, std::string_view day);
    /// Day 0 for parts that make no date.
    static DateTime EncodeDateText(std::string_view year, std::string_view month, std::string_view day);

    static DateTime StartOfMonth(DateTime date);
    static DateTime EndOfMonth(DateTime date);
    static DateTime StartOfYear(DateTime date);
    static DateTime EndOfYear(DateTime date);
    static int DaysInMonthText(std::string_view year, std::string_view month);

    /// A text that is no date stays as it is.
    static std::string DateStrToFarsi(const std::string& gregorianText);
    /// EConvertError for a text that is no date.
    static DateTime FarsiStrToDate(std::string_view text);
};

/// The number under which a month of the session's calendar is stored.
inline int AyNumarasiYerellestir(int month) {
    return LocalizationConvert::FarsiMonthToMonth(month);
}

} // namespace talvoren
