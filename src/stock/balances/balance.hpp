#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// The key of a row of STOKPH. Warehouse 0 is the total of the branch.
struct StockPlace {
    std::string StokKodu;
    std::string YapKod;
    int Depo = 0;
    int Sube = 0;
};

struct BalanceOptions {
    bool lock = false;                ///< Locks the totals until the transaction ends.
    bool withoutDistribution = false; ///< What is reserved for orders still counts as on hand.
    int decimals = 0;                 ///< Below 1 the balance is not rounded.
};

/// The quantity on hand. A warehouse of a group answers with the group's sum, unless it holds consignment goods.
double StokBakiyesiGetir(TXQuery& query, const StockPlace& place, const BalanceOptions& options = {});

} // namespace talvoren
