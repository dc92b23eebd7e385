#pragma once

namespace talvoren {

class TFatura;
class TGnlFat;

/// Converts each line's quantity, gives it what it lacks from the header, and prices it.
void KalemBilgileriTamamla(TFatura& invoice);

bool hasRegionalDiscount(const TGnlFat& document);
/// The header's second special code takes the VAT off its lines.
bool vatIsSuspended(const TGnlFat& document);

} // namespace talvoren
