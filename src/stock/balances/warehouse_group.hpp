#pragma once

#include "stock/balances/balance.hpp"

namespace talvoren {

/// The statement for TOP_GIRIS_MIK, TOP_CIKIS_MIK and STOK_DAGITIM of an item over all warehouses of a group.
SqlText groupTotalsSql(const StockPlace& place, std::string_view group, const SqlText& variantCondition);

} // namespace talvoren
