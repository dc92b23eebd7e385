#pragma once

#include "finance/collections/source.hpp"
#include "integration/postings/bank_account.hpp"

namespace talvoren {

/// An instalment that the bank will pay for a card collection, or something that it keeps of one.
struct TBnkHesTraRec : TBankaHareketKaydi {
    static constexpr std::uint8_t instalment = 4;
    static constexpr std::uint8_t deduction = 6;

    ShortText<1> OTOINCKEYNO = "E";

    // For the ledger
    std::size_t collection = 0; ///< Its place among the invoice's.
    std::string bankLedgerAccount;
    std::string expenseAccount;
    std::string accrualAccount;
    std::string deductionCode;
};

/// For each card collection its instalments, each followed by its deductions.
std::vector<TBnkHesTraRec> BankaListesiHazirla(const CollectedInvoice& invoice);
void writeBankList(const std::vector<TBnkHesTraRec>& records);

} // namespace talvoren
