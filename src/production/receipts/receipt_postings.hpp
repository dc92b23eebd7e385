#pragma once

#include "integration/records/reference_key.hpp"
#include "production/receipts/receipt_records.hpp"

#include <vector>

// What a saved producer receipt posts, in the caller's transaction. The producer's account is credited with the
// grand total. With posting on, the ledger takes the lines in on their items' purchase accounts, and credits the
// producer's ledger account with the grand total and each deduction's account with what was kept back.

namespace talvoren {

/// Its account movement and ledger lines share it.
EntegRefKey receiptKey(std::string_view number);
/// For a receipt that has no postings.
void postReceipt(const MustahsilUstBilgi& header, const std::vector<MustahsilKalemi>& lines);
void unpostReceipt(std::string_view number);

/// Its quantity at its net price, rounded as amounts are.
double receiptLineAmount(const MustahsilKalemBilgi& line);
/// The Bag-Kur deduction, which the header keeps as text; blank is none. Raises for a text that is no amount.
double bagkurDeduction(const MustahsilUstBilgi& header);
/// All that is kept back from the producer.
double deductions(const MustahsilUstBilgi& header);

} // namespace talvoren
