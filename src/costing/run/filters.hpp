#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// " AND (STHAR.SUBE_KODU = n) " for a run that costs one branch, else " ".
SqlText SubeFiltresi(const CostRun& run);
/// The same for a branch that a step costs in place of the run's.
SqlText SubeFiltresi(std::optional<std::int16_t> branch);
/// The transfers between warehouses that a one-branch run also takes, where stock is kept for each branch.
SqlText DepoTransferFiltresi(const CostRun& run);
SqlText DepoTransferFiltresi(const CostRun& run, std::optional<std::int16_t> branch);
/// The period key date n months before the date that the expression gives, computed by the database. The expression
/// stands unchanged in the Persian calendar and on databases other than SQL Server and Oracle.
SqlText AyOncesiTarihSql(const SqlText& date, int months);

/// The period's dates as the statements take them, quoted.
struct PeriodSql {
    SqlText key;
    SqlText start;
    SqlText end;
};
PeriodSql DonemSql(const CostRun& run);

/// Costs are found by FIFO or LIFO layers rather than by the period's average.
bool FifoLifoMu(const CostRun& run);

} // namespace talvoren
