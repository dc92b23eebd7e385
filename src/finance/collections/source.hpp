#pragma once

#include "documents/ports.hpp"
#include "finance/cash/movement.hpp"

// What the lists of a collection posting share.

namespace talvoren {

class TXKavSet;
class TXQuery;

enum class CollectionMessage {
    notTheInvoicesAmount = 2061,
    bankListFailed = 2231,
    accountInOtherCurrency = 2232,
    accountListFailed = 2233,
    unknownCashBox = 2234,
    noBankParameters = 2235,
    cashListFailed = 2236,
    ledgerListFailed = 2238,
    closingFailed = 2240,
    cashReversalFailed = 2241,
    accountReversalFailed = 2242,
    bankReversalFailed = 2243,
    cashWriteFailed = 2245,
    accountWriteFailed = 2246,
    bankWriteFailed = 2247,
    notAPostingAccount = 2248,
    ledgerWriteFailed = 2249,
    noContractTerms = 2250,
};

std::string collectionMessage(CollectionMessage message, std::string_view argument = {});

/// Does the work; a failure is raised again behind a line that says what was being done.
template <typename Work>
decltype(auto) failingAs(std::string_view text, Work&& work) {
    try {
        return work();
    } catch (const Exception& failure) {
        throw Exception{std::string{text} + "\r\n" + failure.what()};
    }
}

template <typename Work>
decltype(auto) failingAs(CollectionMessage message, Work&& work) {
    return failingAs(collectionMessage(message), std::forward<Work>(work));
}

/// The contract code of a collection in cash.
inline constexpr std::string_view cashContract = "NAKİT";

inline bool NakitMi(const TTahsilatRec& collection) {
    return collection.SOZKODU == cashContract;
}

/// A card contract's terms, from KRTSOZTRA, with the contract's INCKEYNO as MASINCKEYNO.
struct ContractRange {
    std::int32_t contract = 0;
    std::int32_t terms = 0;
    int firstInstalment = 0; ///< The counts of instalments that the terms are for, both included.
    int lastInstalment = 0;
    int currency = 0; ///< Of the bank account, where the statement has it.

    bool covers(int instalments) const { return firstInstalment <= instalments && instalments <= lastInstalment; }
};

ContractRange contractRangeOf(const TXKavSet& row);

/// Deductions then reduce their instalment, and stand on its side.
bool deductsFromInstalments();

/// The first row of BNKPARAMSUBE.
struct CardSettings {
    char cashRoute = '\0';      ///< YEDEK1: 'H' keeps card collections out of the cash box, any other passes them.
    bool postsExpenses = false; ///< The card's expenses are posted,
    bool postsExpensesInBulk = false; ///< and equal ones of an invoice as one.

    bool cardsPassThroughCash() const { return cashRoute != 'H'; }
};

/// The customer's card in CASABIT.
struct CollectingCustomer {
    std::string name;
    char kind = 'A';
    std::string ledgerAccount;
    bool inCurrency = false;
    int currency = 0;    ///< 0 unless it is kept in one.
    char keeping = '\0'; ///< 'K' by closed items, 'Y' by balance.

    bool keptByClosing() const { return keeping == 'K'; }
};

/// An invoice and its collections, with what the company's tables say of them.
struct CollectedInvoice : TSourceObj {
    /// Raises when the cash box, the bank parameters or the customer are missing.
    explicit CollectedInvoice(TSourceObj source);

    CashBox cashBox;
    CardSettings bank;
    CollectingCustomer customer;

    double roundedAmount(double value) const;
    double roundedCurrencyAmount(double value) const;

    // The descriptions of a collection's postings. `deduction` is the code of one.
    std::string cashDescription(const TTahsilatRec& collection) const;
    std::string bankDescription(const TTahsilatRec& collection, std::string_view deduction = {}) const;
    std::string ledgerDescription(const TTahsilatRec& collection, std::string_view deduction = {}) const;

private:
    void readCashBox(TXQuery& query);
    void readBankParameters(TXQuery& query);
    void readCustomer(TXQuery& query);
    /// Lets the lookup library word it otherwise.
    std::string TahsilatAciklamasi(int kind, const std::string& text) const;
};

} // namespace talvoren
