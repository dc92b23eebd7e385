#pragma once

#include "stock/balances/balance.hpp"

namespace talvoren {

/// What a warehouse's card says of its balances.
struct WarehouseCard {
    std::string group;        ///< S_YEDEK2: the warehouses of one group answer for their balances together.
    bool consignment = false; ///< EMANETDEPO 'E': it holds consignment goods, and answers for itself.
};

/// The card that `statement` selects (S_YEDEK2, and EMANETDEPO when it asks for it); empty when there is none.
WarehouseCard readWarehouseCard(TXQuery& query, const SqlText& statement);

/// What a row of STOKPH, or the sum of a group's, says of the balance.
struct BalanceTotals {
    double in = 0;       ///< TOP_GIRIS_MIK
    double out = 0;      ///< TOP_CIKIS_MIK
    double reserved = 0; ///< STOK_DAGITIM: reserved for orders.
};

/// From the current row of a statement that selects the three columns.
BalanceTotals readBalanceTotals(const TXKavSet& row);

/// The statement for TOP_GIRIS_MIK, TOP_CIKIS_MIK and STOK_DAGITIM of an item over all warehouses of a group.
SqlText groupTotalsSql(const StockPlace& place, std::string_view group, const SqlText& variantCondition);

} // namespace talvoren
