#pragma once

#include "documents/totals/pass.hpp"

// FAT_ALTM1 and FAT_ALTM2, where they are computed: freight, its support, the insurance fund and the holding tax.

namespace talvoren {

/// Those that the owner gave stay. Without `refresh` so do those that only a first calculation computes.
void clearComputedExtraAmounts(TGnlFat& document, bool refresh);

// Before the lines, for each at its discounted price, and after them; the last adds their VAT bases.
void beginExtraAmounts(TotalsPass& pass);
void addExtraAmounts(TotalsPass& pass, const PricedLine& priced);
void finishExtraAmounts(TotalsPass& pass);

void roundExtraAmounts(TotalsPass& pass);

} // namespace talvoren
