#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// The day of its month on which a period's cost rows are dated: 28 in February, else 30; in the Persian calendar 29
/// in month 12, else 30.
int DonemGunu(int month);
/// The day of month 12 on which the annual rows are dated.
int YilSonuGunu();

/// The period of a month of the run's year. A full set-up of a yearly run covers the year from 1 January; otherwise
/// December is keyed on the 29th, as the month-by-month set-ups of a yearly run need.
void DonemAyarla(CostRun& run, bool full, int month);
/// The date of the standard-cost rows of MALIYET.
DateTime StandartMaliyetTarihi();
/// The key date n months before the current period's.
DateTime AyOncesiDonemTarihi(const CostRun& run, int months);

/// Saves the period on the way in and puts it back on every way out.
class [[nodiscard]] PeriodRestorer {
public:
    explicit PeriodRestorer(CostRun& run) : run_{run}, saved_{run.period()} {}
    ~PeriodRestorer() { run_.setPeriod(saved_); }
    PeriodRestorer(const PeriodRestorer&) = delete;
    PeriodRestorer& operator=(const PeriodRestorer&) = delete;

private:
    CostRun& run_;
    CostPeriod saved_;
};

} // namespace talvoren
