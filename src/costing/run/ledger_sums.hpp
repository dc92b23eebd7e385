#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

enum class LedgerCurrency { local = 0, second = 1 };

/// The signed sum of ledger lines that the expense queries take: inflation adjustments never count, and in local
/// currency accounting neither do the lines of accounts that are kept in a foreign currency.
SqlText GiderTutarIfadesi(LedgerCurrency currency);
/// The month columns of the branch account totals that the period covers: one, or all twelve in a yearly run.
SqlText BorcAyKolonu(const CostRun& run);
SqlText AlacakAyKolonu(const CostRun& run);

} // namespace talvoren
