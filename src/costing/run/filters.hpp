#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

/// " AND (STHAR.SUBE_KODU = n) " for a run that costs one branch, else " ".
SqlText SubeFiltresi(const CostRun& run);
/// The transfers between warehouses that a one-branch run also takes, where stock is kept for each branch.
SqlText DepoTransferFiltresi(const CostRun& run);
/// The period key date n months before the date that the expression gives, computed by the database. The expression
/// stands unchanged in the Persian calendar and on databases other than SQL Server and Oracle.
SqlText AyOncesiTarihSql(const SqlText& date, int months);

} // namespace talvoren
