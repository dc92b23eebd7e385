#pragma once

#include "documents/model/document.hpp"

// The notes and the customs details of lines. A failure is told to the collector and raised.

namespace talvoren {

// Each makes the save fetch the keys of new lines, which the rows that replace these will need.
void SatirAciklamalariniSil(TGnlFat& document, const TGnlUst& header);
void KalemDetaylariniSil(TGnlFat& document, const TGnlKalem& line);

void SatirAciklamasiYaz(TGnlFat& document, const TGnlKalem& line, bool noLog = false);
/// Replaces the line's details, in an export alone.
void KalemDetayiYaz(TGnlFat& document, TGnlKalem& line, bool noLog, bool setExportPrices);
/// The currency price becomes the FOB or the CIF price, by the header's EXPORTTYPE.
void IhracatFiyatlariniAyarla(const TGnlFat& document, TGnlKalem& line);

} // namespace talvoren
