#include "suite/libraries/persian_calendar.hpp"

#include <fmt/core.h>
#include <unicode/ucal.h>

namespace talvoren {
namespace {

/// 1970-01-01, from which ICU counts milliseconds.
constexpr double epochDay = 25569;

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw Exception{fmt::format("The Persian calendar failed: {}", u_errorName(status))};
}

/// One for each call, since a calendar holds the date it works on.
icu::LocalUCalendarPointer openCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUCalendarPointer calendar{ucal_open(u"UTC", -1, "@calendar=persian", UCAL_DEFAULT, &status)};
    check(status);
    ucal_setAttribute(calendar.getAlias(), UCAL_LENIENT, false);
    return calendar;
}

} // namespace

CivilDate PersianCalendar::toPersian(DateTime date) {
    const auto calendar = openCalendar();
    UErrorCode status = U_ZERO_ERROR;
    ucal_setMillis(calendar.getAlias(), (date.dateOnly().days() - epochDay) * DateTime::millisecondsPerDay, &status);
    const auto field = [&](UCalendarDateFields which) { return ucal_get(calendar.getAlias(), which, &status); };
    const CivilDate persian{field(UCAL_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE)};
    check(status);
    return persian;
}

std::optional<DateTime> PersianCalendar::fromPersian(CivilDate date) {
    constexpr int lastYear = 9377; // Ends within the Gregorian year 9999.
    if (date.year < 1 || date.year > lastYear || date.month < 1) return std::nullopt;

    const auto calendar = openCalendar();
    UErrorCode status = U_ZERO_ERROR;
    ucal_clear(calendar.getAlias());
    ucal_setDate(calendar.getAlias(), date.year, date.month - 1, date.day, &status);
    const UDate milliseconds = ucal_getMillis(calendar.getAlias(), &status);
    if (status == U_ILLEGAL_ARGUMENT_ERROR) return std::nullopt;
    check(status);
    return DateTime{milliseconds / DateTime::millisecondsPerDay + epochDay};
}

} // namespace talvoren
