#pragma once

#include "finance/cash/movement.hpp"
#include "finance/collections/source.hpp"

// What the collections mean for the cash box and for the customer: each list has one record for each of them.

namespace talvoren {

struct TKKKasaRec : TKasaRec {
    bool written = false; ///< That of a card collection may not be.
};

struct TKKCariRec {
    double amount = 0;
    std::uint8_t currency = 0;
    double currencyAmount = 0;
};

std::vector<TKKKasaRec> KasaListesiHazirla(const CollectedInvoice& invoice);
void writeCashList(const std::vector<TKKKasaRec>& records);
/// A cash box loses no row: each valid one of the key is made invalid, and gets an opposite one.
void reverseCashRows(const std::string& key);

std::vector<TKKCariRec> CariListesiHazirla(const CollectedInvoice& invoice);
/// Credits the customer, and answers the numbers of the movements.
std::vector<std::int32_t> writeAccountList(const CollectedInvoice& invoice, const std::vector<TKKCariRec>& records);
/// The invoice's own debit has the same key, and is the engine's to keep or delete.
void deleteAccountCredits(const std::string& key);

} // namespace talvoren
