#pragma once

#include "finance/collections/bank_list.hpp"
#include "finance/collections/payment_lists.hpp"
#include "integration/records/staging_record.hpp"

namespace talvoren {

struct CollectionLists {
    std::vector<TKKKasaRec> cash;
    std::vector<TKKCariRec> account;
    std::vector<TBnkHesTraRec> bank;
    std::vector<TMuhKayit> ledger; ///< A debit is positive.
};

/// From the other three lists; empty in a company that posts nothing. `throughAccount`: the invoice debits the
/// customer's own ledger account.
std::vector<TMuhKayit> MuhasebeListesiHazirla(const CollectedInvoice& invoice, const CollectionLists& lists,
                                              bool throughAccount);
/// Only lists the lines: the provider writes them in one run with the invoice's.
void writeLedgerList(const std::vector<TMuhKayit>& lines, TBaseARProvider& provider, RecordKind kind);

} // namespace talvoren
