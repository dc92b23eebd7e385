#include "suite/libraries/persian_calendar.hpp"

#include "platform/base/system_library.hpp"

#include <fmt/core.h>
#include <unicode/ucal.h>

#include <memory>

// ICU's header renames each function after the library's version (ucal_open is ucal_open_72), and the library exports
// it under that name alone.
#define TALVOREN_ICU_TEXT(name) #name
#define TALVOREN_ICU_NAME(function) TALVOREN_ICU_TEXT(function)

namespace talvoren {
namespace {

/// 1970-01-01, from which ICU counts milliseconds.
constexpr double epochDay = 25569;

/// The functions of ICU's calendars, opened with the first Persian date: linked, ICU's libraries took 1.3 million
/// instructions and 76 page faults of every start of the command.
struct CalendarLibrary {
    decltype(&::ucal_open) open;
    decltype(&::ucal_close) close;
    decltype(&::ucal_setAttribute) setAttribute;
    decltype(&::ucal_setMillis) setMillis;
    decltype(&::ucal_getMillis) getMillis;
    decltype(&::ucal_get) get;
    decltype(&::ucal_clear) clear;
    decltype(&::ucal_setDate) setDate;
    decltype(&::u_errorName) errorName;
};

const CalendarLibrary& icu() {
    static const CalendarLibrary functions = [] {
        const SystemLibrary library{TALVOREN_ICU_LIBRARY, "The calendar library (ICU)"};
        return CalendarLibrary{
            .open = library.function<decltype(&::ucal_open)>(TALVOREN_ICU_NAME(ucal_open)),
            .close = library.function<decltype(&::ucal_close)>(TALVOREN_ICU_NAME(ucal_close)),
            .setAttribute = library.function<decltype(&::ucal_setAttribute)>(TALVOREN_ICU_NAME(ucal_setAttribute)),
            .setMillis = library.function<decltype(&::ucal_setMillis)>(TALVOREN_ICU_NAME(ucal_setMillis)),
            .getMillis = library.function<decltype(&::ucal_getMillis)>(TALVOREN_ICU_NAME(ucal_getMillis)),
            .get = library.function<decltype(&::ucal_get)>(TALVOREN_ICU_NAME(ucal_get)),
            .clear = library.function<decltype(&::ucal_clear)>(TALVOREN_ICU_NAME(ucal_clear)),
            .setDate = library.function<decltype(&::ucal_setDate)>(TALVOREN_ICU_NAME(ucal_setDate)),
            .errorName = library.function<decltype(&::u_errorName)>(TALVOREN_ICU_NAME(u_errorName)),
        };
    }();
    return functions;
}

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw Exception{fmt::format("The Persian calendar failed: {}", icu().errorName(status))};
}

struct CalendarCloser {
    void operator()(UCalendar* calendar) const { icu().close(calendar); }
};
using Calendar = std::unique_ptr<UCalendar, CalendarCloser>;

/// One for each call, since a calendar holds the date it works on.
Calendar openCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    Calendar calendar{icu().open(u"UTC", -1, "@calendar=persian", UCAL_DEFAULT, &status)};
    check(status);
    icu().setAttribute(calendar.get(), UCAL_LENIENT, false);
    return calendar;
}

} // namespace

CivilDate PersianCalendar::toPersian(DateTime date) {
    const auto calendar = openCalendar();
    UErrorCode status = U_ZERO_ERROR;
    icu().setMillis(calendar.get(), (date.dateOnly().days() - epochDay) * DateTime::millisecondsPerDay, &status);
    const auto field = [&](UCalendarDateFields which) { return icu().get(calendar.get(), which, &status); };
    const CivilDate persian{field(UCAL_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE)};
    check(status);
    return persian;
}

std::optional<DateTime> PersianCalendar::fromPersian(CivilDate date) {
    constexpr int lastYear = 9377; // Ends within the Gregorian year 9999.
    if (date.year < 1 || date.year > lastYear || date.month < 1) return std::nullopt;

    const auto calendar = openCalendar();
    UErrorCode status = U_ZERO_ERROR;
    icu().clear(calendar.get());
    icu().setDate(calendar.get(), date.year, date.month - 1, date.day, &status);
    const UDate milliseconds = icu().getMillis(calendar.get(), &status);
    if (status == U_ILLEGAL_ARGUMENT_ERROR) return std::nullopt;
    check(status);
    return DateTime{milliseconds / DateTime::millisecondsPerDay + epochDay};
}

} // namespace talvoren
