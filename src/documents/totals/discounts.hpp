#pragma once

#include "documents/totals/pass.hpp"

namespace talvoren {

/// Finds the line's gross price, takes its free goods and all discounts off, and adds them to the header's.
void applyDiscounts(TotalsPass& pass, PricedLine& priced);
void roundGeneralDiscounts(TotalsPass& pass);

/// The header's rates become those that give the amounts which the lines' own rates gave.
void deriveRatesFromLines(TotalsPass& pass);
/// The third rate shows the regional discount as a percentage.
void deriveRegionalRate(TotalsPass& pass);
/// Undoes both, or a derived rate would be applied as a given one and grow with every pass.
void restoreGivenRates(TotalsPass& pass);

} // namespace talvoren
