#pragma once

namespace talvoren {

class TXKavSet;

/// The switches of DEKOPRM that steer vouchers. Each column and its letters are in the table that reads them.
struct VoucherSwitches {
    bool slipNumberShown = false;      ///< A numbered description shows the slip number (FN:) for the voucher's (DN:).
    bool numbersInDescription = false; ///< Descriptions carry the voucher's series and number.
    bool postsOnWorkingDate = false;   ///< Ledger records take the session's working date, when it has one.
    bool unbalancedCompletes = false;  ///< A voucher completes without its debits and credits being equal.
    bool quantityless = false;         ///< A stock line without a quantity changes only the item's value.
};

/// Of the dataset's row; every switch is off when it has none.
VoucherSwitches voucherSwitchesOf(const TXKavSet& parameters);

} // namespace talvoren
