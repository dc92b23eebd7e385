#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// The cost of the line's item up to the date, by the parameters' MALIYET_TIPI; 0 for an item without a card or
/// totals. It is kept in Yed_Bf, which is the answer when `stored` is set.
double KalemMaliyetFiyati(TGnlFat& document, TXQuery& query, TGnlKalem& line, DateTime date, bool stored = false);

/// The price of a line of a pharmacist's invoice; the fallback unless FATURA/ECZACIFATURASI_FIYAT is on.
double EczaciFiyati(const TGnlKalem& line, const TGnlUst& header, double fallback);

/// The account whose price list applies to the document.
std::string BelgeCariKodu(const TGnlUst& header);

} // namespace talvoren
