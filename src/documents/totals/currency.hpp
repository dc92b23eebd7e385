#pragma once

#include "documents/model/document.hpp"

// The totals in the foreign currency of a document's lines.

namespace talvoren {

inline bool DovizliKalemMi(const TGnlKalem& line) {
    return line.rest->StHar_DovTip > 0 && line.StHar_DovFiat != 0;
}
bool DovizliKalemVarMi(const TGnlFat& document);

/// Prices the snapshot in the foreign currency, other lines at 0, and gives the engine that currency's decimals. The
/// caller restores them.
void KalemleriDovizeHazirla(TGnlFat& document);

/// The extra amounts and the rounding are in the company's currency in either run. This converts those that the
/// company's run has into the header that the foreign run left, at the ratio of the two gross amounts.
void DovizToplamlariniAktar(const TGnlFat& document, TGnlUst& foreign);

} // namespace talvoren
