#pragma once

#include "documents/totals/pass.hpp"

namespace talvoren {

/// Takes the special tax out of a price that includes it, so that no discount falls on it.
void takeOutContainedTax(TotalsPass& pass, PricedLine& priced);

/// Settles the line's net price and special tax, and adds it to the net total, the VAT bases, its exemption group and
/// its withholding code.
void applyTaxes(TotalsPass& pass, PricedLine& priced);

} // namespace talvoren
