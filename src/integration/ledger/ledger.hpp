#pragma once

#include "integration/providers/provider.hpp"

namespace talvoren {

/// The row of MUHAPRM, and the user's decimals for vouchers.
struct LedgerParameters {
    struct Account {
        std::string code;
        std::string name;
    };

    bool voucherForEachDay = false;
    bool voucherForEachUser = false;
    bool numberedByDay = false;
    bool numbersBeginWithBranch = false; ///< YEDEK3 'E'.
    char inflationMode = 0;              ///< YEDEK8: 'E', 'I' or 'B', as the currency accounting it matches.

    double mostRounding = 0;
    bool roundingAddsLine = true; ///< Else the difference goes to a line that one of the masks matches.
    Account debitRounding;
    Account creditRounding;
    std::vector<std::string> roundingMasks;

    int amountDecimals = 0;
    int currencyDecimals = 0;
};

/// Reads the parameters, and makes every other writer of vouchers wait until the transaction ends: the next number of
/// a voucher or a line is the highest so far plus one.
LedgerParameters lockLedger(TXQuery& query);

/// What the steps of one run share.
struct Ledger {
    TXQuery& query;
    TKVPCall& call;
    const TARProviderBasligi& header;
    const LedgerParameters& parameters;
    int branch;

    double rounded(double amount) const;
};

/// The messages of the ledger's own lines and vouchers.
std::string ledgerText(int number);

} // namespace talvoren
