/*
 * Holds a fixed table of number and date conventions and looks up one entry by culture name. The
 * English name lists are shared by both English entries, while the German and Turkish entries
 * spell out their own. The lookup scans the table in order and returns a reference into it, so
 * nothing is copied and the result stays valid for the life of the program. A missing name gives
 * the first entry, and an unmatched one ends in a server error.
 */
#include "platform/tsql/functions/cultures.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {
namespace {

constexpr std::array<std::string_view, 12> englishMonths{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> englishShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday stays at index 0 even for en-GB, as it does in the German and Turkish lists.
constexpr std::array<std::string_view, 7> englishDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> englishShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr Culture cultures[] = {
    {"en-US",       '.',
     ',',           '/',
     "$",           "$n",
     "($n)",        "n %",
     "M/d/yyyy",    "dddd, MMMM d, yyyy",
     "h:mm tt",     "h:mm:ss tt",
     "MMMM d",      "MMMM yyyy",
     englishMonths, englishShortMonths,
     englishDays,   englishShortDays,
     "AM",          "PM",
     "MDY"},
    {"en-GB",       '.',
     ',',           '/',
     "\u00A3",      "\u00A3n",
     "-\u00A3n",    "n%",
     "dd/MM/yyyy",  "dd MMMM yyyy",
     "HH:mm",       "HH:mm:ss",
     "dd MMMM",     "MMMM yyyy",
     englishMonths, englishShortMonths,
     englishDays,   englishShortDays,
     "AM",          "PM",
     "DMY"},
    {"de-DE",
     ',',
     '.',
     '.',
     "\u20AC",
     "n \u20AC",
     "-n \u20AC",
     "n %",
     "dd.MM.yyyy",
     "dddd, d. MMMM yyyy",
     "HH:mm",
     "HH:mm:ss",
     "d. MMMM",
     "MMMM yyyy",
     {"Januar", "Februar", "M\u00E4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"},
     {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
     "",
     "",
     "DMY"},
    {"tr-TR",
     ',',
     '.',
     '.',
     "\u20BA",
     "n \u20BA",
     "-n \u20BA",
     "%n",
     "dd.MM.yyyy",
     "dd MMMM yyyy dddd",
     "HH:mm",
     "HH:mm:ss",
     "dd MMMM",
     "MMMM yyyy",
     {"Ocak", "\u015Eubat", "Mart", "Nisan", "May\u0131s", "Haziran", "Temmuz", "A\u011Fustos", "Eyl\u00FCl", "Ekim",
      "Kas\u0131m", "Aral\u0131k"},
     {"Oca", "\u015Eub", "Mar", "Nis", "May", "Haz", "Tem", "A\u011Fu", "Eyl", "Eki", "Kas", "Ara"},
     {"Pazar", "Pazartesi", "Sal\u0131", "\u00C7ar\u015Famba", "Per\u015Fembe", "Cuma", "Cumartesi"},
     {"Paz", "Pzt", "Sal", "\u00C7ar", "Per", "Cum", "Cmt"},
     "\u00D6\u00D6",
     "\u00D6S",
     "DMY"},
};

} // namespace

const Culture& findCulture(std::optional<std::string_view> name) {
    constexpr ErrorCode unknownCulture{"42000", 9818};
    // The default is chosen by position, so en-US must stay first. This check also makes the
    // dereferences of name below valid.
    if (!name) return cultures[0];
    for (const auto& culture : cultures)
        if (sameText(culture.name, *name)) return culture;
    throw serverError(unknownCulture,
                      fmt::format("The culture parameter '{}' provided in the function call is not supported.", *name));
}

} // namespace talvoren::tsql
