#pragma once

#include <string>

namespace talvoren {

class TGnlFat;
struct TGnlKalem;

/// A document as the HTML body of a mail: its header, its lines (or only `line`), and its totals.
std::string FaturaHTMLOlustur(const TGnlFat& document, const std::string& subject, const TGnlKalem* line = nullptr);

/// The line's note from the column ACIKLAMA + the switch FATURA/EPOSTASATIRACIKLAMA; EConvertError unless that is a
/// number.
std::string SatirAciklamasiOku(const TGnlFat& document, const TGnlKalem& line);

} // namespace talvoren
