#pragma once

#include "documents/model/document.hpp"
#include "stock/balances/balance.hpp"

namespace talvoren {

/// The quantity on hand, rounded to the document's decimals.
double StokBakiyesiGetir(const TGnlFat& document, TXQuery& query, const StockPlace& place, BalanceOptions options = {});

/// What is left of the header's contract once the document is written, after its open orders.
double BaglantiKalanTutari(TGnlFat& document);

/// False when a line that is tracked by serial numbers has none, with its index.
bool SeriNumaralariTamMi(TGnlFat& document, int& LineIndex);

/// Serial numbers are entered on the document, and not in quality control.
bool KaliteKontrolSeriBelgedeMi(TXQuery& query, DocumentKind kind, TFaturaTipi TIPI);
/// The line needs no quality control, or has been accepted by it.
bool KaliteKontrolKalemDenetle(const TGnlKalem& line, TFaturaTipi TIPI);

} // namespace talvoren
