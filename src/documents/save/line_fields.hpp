#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// A transfer is written twice: as it leaves, and then as a receipt.
enum class TransferPass : bool { issuing, receiving };

/// Gives a line what it takes from the header that it is written under.
void KalemUstBilgileriniDoldur(const TGnlFat& document, TGnlKalem& line, const TGnlUst& written, TransferPass pass);
inline void KalemUstBilgileriniDoldur(const TGnlFat& document, TGnlKalem& line) {
    KalemUstBilgileriniDoldur(document, line, document.Ust, TransferPass::issuing);
}

/// Under KDVEKLENSIN an invoice stores its VAT inside its prices.
void includeVatInPrices(TGnlKalem& line, const TGnlUst& header);
/// A billed dispatch note moves no stock: its quantities wait in two spare columns of the row.
void parkQuantities(TXKavSet& row, const TGnlKalem& line);

// Each sets the fields of the current row that differ.
void KalemiVeriKumesineYaz(TXKavSet& row, const TGnlKalem& line, const TFatuPrm& parameters);
void SatirAciklamaSatiriYaz(TXKavSet& row, const TGnlKalem& line);
void KalemDetaySatiriYaz(TXKavSet& row, const TGnlKalem& line);

} // namespace talvoren
