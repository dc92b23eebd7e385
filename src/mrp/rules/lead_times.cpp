/*
 * Moves dates by lead times and finds suppliers' shipping days, keeping no state but the working
 * calendar that Ekle fills. Both lead-time functions take their length from PartiSuresi and then
 * walk day by day, one asking TGenelTakvim for working days, the other a callback. SevkTarihiBul
 * takes off the transport days, lets the calendar type choose a day no later than that, and adds
 * the transport days again.
 */
#include "mrp/rules/lead_times.hpp"

#include "mrp/calendar/shipping_days.hpp"
#include "mrp/rules/lot_size.hpp"
#include "platform/base/errors.hpp"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace talvoren {
namespace {

/// Round to the nearest whole day, halves to even.
int wholeDays(double days) {
    return static_cast<int>(std::nearbyint(days));
}

std::int32_t dayNumber(DateTime date) {
    return static_cast<std::int32_t>(std::floor(date.days()));
}

// A day past the month's end becomes its last day: 31 in April gives the 30th.
DateTime dayOfMonth(int year, int month, int day) {
    return DateTime::of(year, month, std::min(day, daysInMonth(year, month)));
}

DateTime previousMonth(DateTime date) {
    return DateTime::of(date.year(), date.month(), 1) - 1;
}

/// The listed days, each from `lowest` to `highest`. A value outside is no day of the calendar's kind: counting from it
/// would give a date after the one asked for, or none at all, so the calendar is refused.
std::vector<int> calendarDays(std::string_view text, int lowest, int highest) {
    const auto days = GetEKBILGILER(text).YUKLEMEGUNLERI().GUNLUK();
    std::vector<int> values;
    for (int index = 0; index < days.Count(); ++index) {
        const int value = days.GUN(index).DEGER();
        if (value < lowest || value > highest)
            throw EConvertError{
                fmt::format("The shipping calendar lists {}, which is no day from {} to {}", value, lowest, highest)};
        values.push_back(value);
    }
    return values;
}

/// The day of the month, in x's month or the one before when it would lie after x.
DateTime monthlyDay(int day, DateTime x) {
    // Day 31 with x on 15 March gives 31 March, which is too late, so the end of February is
    // taken.
    const auto candidate = dayOfMonth(x.year(), x.month(), day);
    if (candidate <= x) return candidate;
    const auto before = previousMonth(x);
    return dayOfMonth(before.year(), before.month(), day);
}

/// The nearest day on or before x that falls on the weekday.
DateTime weekdayOnOrBefore(int weekday, DateTime x) {
    // Adding 7 keeps the remainder from going negative: from a Monday (2) back to a Friday (6) is
    // (2 - 6 + 7) % 7 = 3 days.
    return x - ((x.dayOfWeek() - weekday + 7) % 7);
}

// The calendar counts weekdays from 0 and dayOfWeek from 1, hence value + 1. The first entry, in
// list order, that x's Sunday-based week has reached is taken; when there is none, the first entry
// falls in the week before.
DateTime listedWeekday(std::string_view text, DateTime x) {
    const auto days = calendarDays(text, 0, 6);
    for (const int value : days)
        if (value + 1 <= x.dayOfWeek()) return weekdayOnOrBefore(value + 1, x);
    return days.empty() ? x : weekdayOnOrBefore(days.front() + 1, x);
}

DateTime listedDayOfMonth(std::string_view text, DateTime x) {
    const auto days = calendarDays(text, 1, 31);
    for (const int value : days)
        if (value <= daysInMonth(x.year(), x.month()) && value <= x.day())
            return dayOfMonth(x.year(), x.month(), value);
    return days.empty() ? x : monthlyDay(days.front(), x);
}

} // namespace

double PartiSuresi(double Miktar, double PartiMiktari, double Sure) {
    if (PartiMiktari <= 0) return Sure;
    // lotCount rounds off binary noise, so 0.3 in batches of 0.1 counts 3, not 4. A quantity of 25
    // in batches of 10 counts 2.5 and takes three lead times.
    const double batches = lotCount(Miktar, PartiMiktari);
    return batches != std::trunc(batches) ? (std::trunc(batches) + 1) * Sure : Sure * batches;
}

void TGenelTakvim::Ekle(DateTime Gun, std::uint8_t VardiyaSayisi) {
    days_.try_emplace(dayNumber(Gun), VardiyaSayisi);
}

std::optional<DateTime> TGenelTakvim::CalismaGunu(DateTime Gun, bool Ileri, DateTime AltSinir,
                                                  DateTime UstSinir) const {
    for (auto day = Gun.dateOnly();; day = day + (Ileri ? 1 : -1)) {
        const auto found = days_.find(dayNumber(day));
        if (found == days_.end() || found->second != 0) return day;
        // Tested only once the day is found off, so a working day is returned even from beyond the
        // bound.
        if (Ileri ? day > UstSinir : day < AltSinir) return std::nullopt;
    }
}

DateTime UretimSuresiUygula(const TGenelTakvim* Takvim, TakvimSinirlari Sinirlar, bool Ileri, double Miktar,
                            double PartiMiktari, double Sure, DateTime Tarih) {
    const double sure = PartiSuresi(Miktar, PartiMiktari, Sure);
    const auto plain = Ileri ? Tarih + sure : Tarih - sure;
    if (!Takvim) return plain;
    const int step = Ileri ? 1 : -1;
    auto date = Tarih;
    // One pass more than the lead time, as the first only aligns the date. Two days back from a
    // Monday with the weekend off: Monday, Friday, Thursday.
    for (int left = wholeDays(sure) + 1; left > 0; --left) {
        const auto working = Takvim->CalismaGunu(date, Ileri, Sinirlar.Alt(), Sinirlar.Ust());
        // Days already counted are dropped here: the plain result starts again from Tarih and
        // keeps fractions of a day.
        if (!working) return plain;
        date = left > 1 ? *working + step : *working;
    }
    return date;
}

// Geri is true for backwards, the reverse of Ileri above. No bounds apply here, so the callback
// must find a day itself.
DateTime SaticiSuresiUygula(const SaticiCalismaGunu& CalismaGunu, bool Geri, double Miktar, double PartiMiktari,
                            double Sure, DateTime Tarih) {
    const int step = Geri ? -1 : 1;
    auto date = Tarih;
    for (int left = wholeDays(PartiSuresi(Miktar, PartiMiktari, Sure)) + 1; left > 0; --left) {
        date = CalismaGunu(date, Geri);
        if (left > 1) date = date + step;
    }
    return date;
}

DateTime SevkTarihiBul(int NakliyeSuresi, char TakvimTipi, std::string_view Takvim, int Gun, DateTime Tarih) {
    const auto x = Tarih - NakliyeSuresi;
    DateTime day = x;
    switch (TakvimTipi) {
    case 'A': day = monthlyDay(Gun, x); break;
    case 'H': day = weekdayOnOrBefore(Gun, x); break;
    case 'C': day = listedWeekday(Takvim, x); break;
    case 'X': day = listedDayOfMonth(Takvim, x); break;
    default: break;
    }
    // With the transport days back on, this is the day of arrival; SiparisTarihiBul subtracts them
    // again to get the loading day.
    return day + NakliyeSuresi;
}

} // namespace talvoren
