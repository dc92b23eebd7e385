#pragma once

#include "documents/model/document.hpp"

// The share of the VAT that the buyer pays to the tax office himself.

namespace talvoren {

/// Puts what is withheld into FAT_ALTM2, as a negative number. It works from the last totals, and the grand total
/// shows it once they have run again without DegerleriYenile. `Reset` removes it, and the codes of all lines.
void TevkifatHesapla(TGnlFat& document, bool Reset = false);

/// Nothing is withheld on this base, by the parameters' limit or the account's card.
bool TevkifatUygulanmazMi(const TGnlFat& document, double base);
/// What the snapshot's lines with a valid withholding code come to, with their VAT.
double TevkifatMatrahi(TGnlFat& document);
/// Adds the share of a line's VAT that its code names to TevkifatAgaci.
void withholdOnLine(TGnlFat& document, const TGnlKalem& line, double vat);

} // namespace talvoren
