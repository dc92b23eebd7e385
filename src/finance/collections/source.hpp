#pragma once

#include "documents/ports.hpp"

// What the lists of a collection posting share.

namespace talvoren {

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

/// Deductions then reduce their instalment, and stand on its side.
bool deductsFromInstalments();

/// An invoice and its collections, with what the company's tables say of them.
struct CollectedInvoice : TSourceObj {
    /// Raises when the cash box, the bank parameters or the customer are missing.
    explicit CollectedInvoice(TSourceObj source);

    struct {
        std::string ledgerAccount;
        bool inCurrency = false;
        int currency = 0;
    } cashBox;

    struct {
        bool cardsPassThroughCash = false;
        bool postsExpenses = false;
        bool postsExpensesInBulk = false;
    } bank;

    struct {
        std::string name;
        char kind = 'A';
        std::string ledgerAccount;
        bool inCurrency = false;
        int currency = 0; ///< 0 unless it is kept in one.
        bool keptByClosing = false;
    } customer;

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
