#pragma once

#include <string>

namespace talvoren {

class TXKavSet;

/// A row of MAGAZALAR: the store customer of a branch. The second customer and account stand in for an empty first.
struct StoreRow {
    std::string firstCustomer;
    std::string secondCustomer;
    std::string name;
    std::string firstAccount;
    std::string secondAccount;

    bool hasFirst() const;
    /// Trimmed.
    std::string customer() const;
    /// Trimmed.
    std::string account() const;
};

/// From the current row of a query of CARIKOD,CARIKOD2,ISIM,MUHKOD,MUHKOD2.
StoreRow readStoreRow(const TXKavSet& row);

} // namespace talvoren
