#pragma once

#include "finance/vouchers/payments/collection_voucher.hpp"
#include "finance/vouchers/posting/common.hpp"

// The inside of TDekTahsil.

namespace talvoren {

struct ForeignAmount {
    std::int32_t type = 0;
    double amount = 0;
};

/// The amounts, currencies and keys of one collection's postings.
class Collection {
public:
    enum class Party { debtor, creditor };
    /// What ends the key of a posting.
    static constexpr std::string_view ofExpense = "M";
    static constexpr std::string_view ofExchangeDifference = "K";

    explicit Collection(const TDekTahsil& voucher);

    /// A debit as the collection makes it, which a reversal turns into a credit.
    double directed(double debit) const { return voucher.TERSISLEM ? -debit : debit; }
    std::string key(std::string_view suffix = {}) const { return key_ + std::string{suffix}; }
    std::string project() const;
    std::string described(DescriptionKind kind, const std::string& text = {}) const;

    /// The paper waited at a bank, not on a ledger account.
    bool atBank() const;
    bool postsExchangeDifference() const;
    bool postsParties() const;
    const std::string& account(Party party) const;
    /// Positive for a debit.
    double amount(Party party) const;

    /// Of the whole amount.
    ForeignAmount totalCurrency() const;
    /// Of an amount that reaches the receiving account.
    ForeignAmount transferCurrency(double transferred) const;
    ForeignAmount expenseCurrency() const;
    /// Refuses an account that is kept in another.
    ForeignAmount currency(Party party) const;

    const TDekTahsil& voucher;
    const bool note;
    const ForeignAmount paper;
    const double KurFarkiTutari;
    const double ToplamTutar;
    const double MasrafTutari;
    const double BankaTutari;

private:
    bool paperIsForeign() const { return paper.type != 0 && paper.amount != 0; }
    bool paperIsLocal() const { return paper.type == 0 && paper.amount == 0; }
    bool convertsAtRate() const { return voucher.DEKDOVKUR > 0 && voucher.giverCurrency < 1; }
    ForeignAmount converted(double local) const;

    int decimals_;
    std::string key_;
};

void writeMovements(const Collection& collection);
void writeLedgerRecords(const Collection& collection);

} // namespace talvoren
