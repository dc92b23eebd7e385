#pragma once

#include "documents/model/document.hpp"
#include "platform/automation/ref.hpp"

// Prices from the price lists and from the items' cards.

namespace talvoren {

class TFatKalem;
class TFatura;

bool FiyatSistemiKullanilirMi(DocumentKind kind);
/// Shows a copy, which lasts until the next one.
Ref<TFatKalem> FiyatKalemGetir(TFatura& invoice, int KalemSiraNo);
void FiyatKalemHesapla(TFatura& invoice, int KalemSiraNo);
void StokKartiFiyati(TFatura& invoice, TGnlKalem& line);

inline DateTime priceDate(const TGnlUst& header) {
    return isRealDate(header.FIYATTARIHI) ? header.FIYATTARIHI : header.TARIH;
}
/// Which of an item's four prices the account has agreed on.
std::optional<int> accountsPriceNumber(const TGnlUst& header);
/// No price was found, and the company lets the item's card stand in.
inline bool fallsBackOnCard(const TFatuPrm& parameters, double price) {
    return price == 0 && parameters.zeroListPricesCount.off();
}
double cardsCurrencyPrice(const TGnlKalem& line, DocumentKind kind);

inline void setGrossPrice(TGnlKalem& line, double price) {
    line.StHar_BF = line.Yed_Bf = price;
}
/// A price in a currency leaves the gross price 0, until a calculation converts it.
void setPrice(TGnlKalem& line, double price, std::int32_t currency);

} // namespace talvoren
