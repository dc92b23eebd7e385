#pragma once

#include <cstdint>
#include <string>

// The columns of the cards that papers, payments and vouchers check. Each reads a row of any statement: a column that
// the statement leaves out keeps its default.

namespace talvoren {

class TXKavSet;

/// A row of CASABIT, as papers, payments and vouchers check it.
struct PartyAccount {
    std::string name;
    std::string kind; ///< CARI_TIP: 'A' customer, 'S' supplier; 'D', 'K', 'M', 'T'.
    std::string ledgerAccount;
    char lockLetter = '\0';           ///< C_YEDEK1: 'C' locks the account against movements.
    std::int16_t trackedCurrency = 0; ///< I_YEDEK1: the currency that the account is tracked in, 0 for none.
    bool inCurrency = false;          ///< Kept in a currency,
    std::int16_t currency = 0;        ///< the only one that its movements may have; 0 for any.
    std::int16_t dueDays = 0;
    std::string note3; ///< Of a collection account, the usual transfer account.

    bool locked() const { return lockLetter == 'C'; }
};

/// A row of BnkHesSabitOtr.
struct BankAccountCard {
    bool locked = false;
    std::int32_t state = 0; ///< 1 for a passive account.
    std::int32_t currency = 0;
    char interestChangesEntered = '\0'; ///< 'H' while the account has no record of its interest changes.

    bool passive() const { return state == 1; }
};

/// A row of MUPLAN.
struct ChartAccount {
    std::string name;
    char level = '\0';            ///< 'A' main, 'G' intermediate, 'M' takes postings.
    char linkedToAccounts = '\0'; ///< 'E' when the current accounts post to it, and nothing else may.
    std::string block;            ///< Whose letter is among the blocks that take reference codes.

    bool takesPostings() const { return level == 'M'; }
    bool isLinked() const { return linkedToAccounts == 'E'; }
};

PartyAccount partyAccountOf(const TXKavSet& row);
BankAccountCard bankAccountCardOf(const TXKavSet& row);
ChartAccount chartAccountOf(const TXKavSet& row);

} // namespace talvoren
