#pragma once

#include "documents/model/document.hpp"

// The special consumption tax, and the goods whose VAT has rules of its own.

namespace talvoren {

// A line's OtvFlag
inline constexpr int taxedOnSale = 1;
inline constexpr int taxedOnPurchase = 2;

/// What makes a percentage of a tax that is stored as a rate.
double OtvOranCarpani();
/// The line's tax is a rate, not an amount.
bool FiyatFarkiKalemiMi(const TGnlFat& document, const TGnlKalem& line);
/// The tax of one unit, where it is an amount for each unit of weight.
double KalemOtvTutari(const TGnlFat& document, const TGnlKalem& line);

/// Tobacco for a tobacconist: VAT is due on its retail price.
bool SigaraKdvKalemiMi(const TGnlFat& document, const TGnlKalem& line);
/// Gold: VAT is due on the workmanship alone.
bool AltinKalemiMi(const TGnlFat& document, const TGnlKalem& line);
/// Silver: the metal's value is free of VAT.
bool OtvFiyatKalemiMi(const TGnlKalem& line);

constexpr bool SatisKdvGrubuMu(DocumentKind kind) {
    using enum DocumentKind;
    return isAnyOf(kind, salesInvoice, salesDispatch, salesOrder, billedSalesDispatch, salesRequest, salesOffer);
}
constexpr bool AlisKdvGrubuMu(DocumentKind kind) {
    using enum DocumentKind;
    return isAnyOf(kind, purchaseInvoice, purchaseDispatch, purchaseOrder, billedPurchaseDispatch, purchaseRequest,
                   purchaseOffer);
}

} // namespace talvoren
