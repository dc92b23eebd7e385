#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

struct TotalsRequest {
    /// Also works out what only a first calculation may set: the computed extra amounts, the general discounts from
    /// the rates of the lines, and the payment days.
    bool DegerleriYenile = false;
    /// The payment days are the average of the lines' or stay as they are; the account's are never taken.
    bool VadeOrtalamadan = false;
};

/// Turns the lines into the amounts of the header, in the company's currency and in that of the lines.
///
/// It takes the snapshot anew and leaves the net prices and taxes there; a line's price is its Yed_Bf. Of the current
/// lines it changes nothing but the VAT rates of an exemption group. After a failure the amounts mean nothing.
void ToplamlariHesapla(TGnlFat& document, TotalsRequest request = {});

/// Clears what the totals compute. `withExtras` includes the extra amounts, where the parameters have them computed.
void ToplamlariSifirla(TGnlFat& document, bool withExtras);

double GenelIskontoToplami(const TGnlUst& header);

/// The document is worth posting to its account.
bool CariHareketYazilirMi(const TGnlFat& document);
/// Its sales are posted to an account for each VAT rate.
bool SatisKdvDetayliMi(const TGnlFat& document);

inline bool KalemHareketTuruEMi(const TGnlKalem& line) {
    return line.isPriceOnly();
}

} // namespace talvoren
