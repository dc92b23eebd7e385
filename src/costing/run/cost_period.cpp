/*
 * Works out the dates of a cost period in the session's calendar and stores them in the run. Cost
 * rows are found by an exact key date, so DonemGunu and YilSonuGunu fix the day for whoever writes
 * or reads them. The range dates instead use the real length of the month.
 */
#include "costing/run/cost_period.hpp"

#include "core/localisation/localization_convert.hpp"

#include <string>

namespace talvoren {
namespace {

/// Year, month and day of the session's calendar.
DateTime dateOf(int year, int month, int day) {
    return LocalizationConvert::EncodeDateText(std::to_string(year), std::to_string(month), std::to_string(day));
}

DateTime keyDateOf(int year, int month) {
    return dateOf(year, month, DonemGunu(month));
}

int lastDayOf(int year, int month) {
    return LocalizationConvert::DaysInMonthText(std::to_string(year), std::to_string(month));
}

struct YearMonth {
    int year;
    int month;
};

YearMonth monthsBefore(YearMonth at, int months) {
    // Months are counted from year 0, so a step crosses the year: January 2024 less 1 is 24287,
    // which gives 2023 and month 12.
    const int index = at.year * 12 + (at.month - 1) - months;
    return {index / 12, index % 12 + 1};
}

int numberOf(const std::string& text) {
    return std::stoi(text);
}

} // namespace

int DonemGunu(int month) {
    if (IsFarsiSession()) return month == 12 ? 29 : 30;
    return month == 2 ? 28 : 30;
}

int YilSonuGunu() {
    return IsFarsiSession() ? 29 : 30;
}

void DonemAyarla(CostRun& run, bool full, int month) {
    const int year = run.parameters.YilKodu;
    // A yearly run of 2024 starts its range on 1 January and takes the last day key of 2023 as its
    // previous period; a monthly one starts with its month and looks one month back.
    const bool wholeYear = full && run.parameters.YillikIslemYapilacak;
    const auto previous = monthsBefore({year, month}, 1);
    run.setPeriod({
        .key = full || month != 12 ? keyDateOf(year, month) : dateOf(year, 12, 29),
        .yearKey = dateOf(year, 12, YilSonuGunu()),
        .rangeStart = dateOf(year, wholeYear ? 1 : month, 1),
        .rangeEnd = dateOf(year, month, lastDayOf(year, month)),
        .previousKey = wholeYear ? dateOf(year - 1, 12, YilSonuGunu()) : keyDateOf(previous.year, previous.month),
    });
}

DateTime StandartMaliyetTarihi() {
    return DateTime::of(2078, 12, 30);
}

DateTime AyOncesiDonemTarihi(const CostRun& run, int months) {
    const auto key = run.period().key;
    const YearMonth at{numberOf(LocalizationConvert::YearStr(key)), numberOf(LocalizationConvert::MonthStr(key))};
    // From a key of 30 March, one month back is 28 February, as the day is chosen anew for the
    // month reached.
    const auto before = monthsBefore(at, months);
    return keyDateOf(before.year, before.month);
}

} // namespace talvoren
