#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// The VAT in the retail price of a tobacco line.
double retailVat(const TGnlKalem& line);
/// Takes the VAT out of a price. Tobacco loses that of its retail price, and keeps the plain result in StHar_IAF.
double KdvHaricFiyat(const TGnlFat& document, TGnlKalem& line, double price);

/// Adds a base to the header's entry of the rate, and answers its VAT. EKavrinWarning when all entries are taken.
double KdvDilimineEkle(TGnlUst& header, double base, double rate);
/// Rounds the VAT of each entry, and adds them up.
void totalVat(TGnlFat& document);

/// The line's exemption group: the item's code that FATURA/KDVISTISNASAHA names.
std::string KdvIstisnaKodu(const TGnlKalem& line);
void addToExemptionGroup(TGnlFat& document, const TGnlKalem& line, double amount, double freeGoodsVat);
/// Frees the groups above their threshold of VAT, and gives the others their cards' rates back. When it answers true
/// a rate has changed, and the totals have to run again.
bool KdvIstisnaUygula(TGnlFat& document);

} // namespace talvoren
