#pragma once

#include "documents/model/document.hpp"
#include "documents/ports.hpp"

// The collections of a cash sales invoice. For any other document each step does nothing and answers true.
// A step that fails answers false, with the reason in `message`.

namespace talvoren {

bool KapaliFaturaTahsilatHazirla(TGnlFat& document, std::string& message, std::vector<TTahsilatRec> collections);
bool KapaliFaturaTahsilatKaydet(TGnlFat& document, std::string& message, bool oldRecordsFound,
                                TBaseARProvider& provider);
bool KapaliFaturaTahsilatEntegre(TGnlFat& document);
/// Without `onlyWhenClosed` it also serves an invoice that is no cash invoice any more.
bool KapaliFaturaTahsilatSil(TGnlFat& document, std::string& message, bool onlyWhenClosed);

/// What the cashier collected for a cash sales invoice, asked of the quick collection form; nothing for any other.
std::vector<TTahsilatRec> collectOnTheSpot(TGnlFat& invoice);

/// A new row of TAHSILAT under an integration key. Its values go in as parameters, so that no statement or log
/// shows a card number.
void TahsilatYaz(const TTahsilatRec& collection, const std::string& key);

/// The rows of TAHSILAT under an integration key.
std::vector<TTahsilatRec> TahsilatlariOku(TXQuery& query, std::string_view key);

} // namespace talvoren
