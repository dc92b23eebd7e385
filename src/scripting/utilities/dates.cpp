#include "core/localisation/dates.hpp"

#include "core/localisation/localization_convert.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"
#include "scripting/utilities/utilities.hpp"

#include <cmath>

namespace talvoren {
namespace {

std::int32_t MinutesBetween(KavrinCoreDate&, DateTime first, DateTime second) {
    return narrow<std::int32_t>(DiffInMinutes(second, first));
}

DateTime CurrentTime(KavrinCoreDate&) {
    return DateTime{std::fmod(now().days(), 1.0)};
}

/// Months cross to scripts as small integers.
int checkedMonth(int month) {
    if (month < 0) throw ERangeError{};
    return narrow<std::int8_t>(month);
}

auto monthRoutine(int (*convert)(int)) {
    return [convert](Object&, int month) { return convert(checkedMonth(month)); };
}

int MonthOfDateStr(KavrinCoreLocalizationConvert&, const std::string& text) {
    return checkedMonth(LocalizationConvert::MonthOfDateStr(text));
}

} // namespace

const Class& KavrinCoreDate::staticClass() {
    static const Class table =
        Class::of<KavrinCoreDate>("IKavrinCoreDate", "{F43474E5-19E2-49A4-B03F-F23ABD2B0466}")
            .method("FiscalYearStart", routine(FiscalYearStart), "StartMonth", "Of the year around the working date")
            .method("FiscalYearEnd", routine(FiscalYearEnd), "StartMonth", "Its last day")
            .method("DaysInMonth", routine(DaysInMonthOf), "Date", "The length of the date's month")
            .method("MinutesBetween", MinutesBetween, "First, Second", "First less Second, in whole minutes")
            .method("Today", routine(today), "The current date")
            .method("CurrentTime", CurrentTime, "The time of day")
            .method("DayOf", routine(DayOfDate), "Date", "Its day of the month")
            .method("MonthOf", routine(MonthOfDate), "Date", "Its month")
            .method("YearOf", routine(YearOfDate), "Date", "Its year")
            .build();
    return table;
}

const Class& KavrinCoreLocalizationConvert::staticClass() {
    using Convert = LocalizationConvert;
    static const Class table =
        Class::of<KavrinCoreLocalizationConvert>("IKavrinCoreLocalizationConvert",
                                                 "{1E665445-B268-4B63-87F5-BC22C319593C}")
            .method("DateStrToFarsi", routine(Convert::DateStrToFarsi), "Text",
                    "A Gregorian date text as a Persian one")
            .method("FarsiStrToDate", routine(Convert::FarsiStrToDate), "Text", "The date of a Persian date text")
            .method("IsFarsiDateStr", routine(Convert::IsFarsiDateStr), "Text", "The text is a Persian date")
            .method("DateToStr", routine(Convert::DateToStr), "Date", "As the user reads it")
            .method("MonthOf", routine(Convert::MonthOf), "Date", "The number under which its month is stored")
            .method("MonthToFarsiMonth", monthRoutine(Convert::MonthToFarsiMonth), "Month", "From stored to Persian")
            .method("FarsiMonthToMonth", monthRoutine(Convert::FarsiMonthToMonth), "Month", "From Persian to stored")
            .method("MonthOfDateStr", MonthOfDateStr, "Text", "As MonthOf, of a date text")
            .build();
    return table;
}

} // namespace talvoren
