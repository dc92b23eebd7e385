#include "mrp/rules/periods.hpp"

#include <cmath>

namespace talvoren {

bool isEmptyPlanningDate(DateTime date) {
    return !date.isSet() || std::floor(date.days()) == emptyPlanningDate.days();
}

int isoWeekOfYear(DateTime date) {
    // The week belongs to the year of its Thursday; counting that Thursday's days from 1 January gives the week.
    const int isoWeekday = (date.dayOfWeek() + 5) % 7 + 1; // 1 Monday to 7 Sunday
    const auto thursday = DateTime{std::floor(date.days())} + (4 - isoWeekday);
    const auto firstOfYear = DateTime::of(thursday.year(), 1, 1);
    return static_cast<int>((thursday - firstOfYear) / 7) + 1;
}

int monthOfYear(DateTime date) {
    return date.month();
}

int PeriyotNo(char PeriyotTipi, bool Hafta, DateTime Tarih) {
    switch (PeriyotTipi) {
    case 'A': return Tarih.month();
    case 'C': return (Tarih.month() + 2) / 3;
    case 'G': return static_cast<int>(std::floor(Tarih.days()) - DateTime::of(Tarih.year(), 1, 1).days()) + 1;
    case 'H': return Hafta ? isoWeekOfYear(Tarih) : Tarih.month();
    default: return 1;
    }
}

// A run builds a key with a date for each requirement it meets, so the digits are put down without a formatter and
// the date is taken apart once.
std::string eightDigitDate(DateTime date) {
    const auto civil = date.civil();
    std::string digits(8, '0');
    for (int at = 7, rest = civil.year * 10'000 + civil.month * 100 + civil.day; at >= 0; --at, rest /= 10)
        digits[at] = static_cast<char>('0' + rest % 10);
    return digits;
}

} // namespace talvoren
