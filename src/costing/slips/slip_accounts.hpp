#pragma once

#include "core/sql/sql_text.hpp"

#include <cstdint>
#include <string_view>

// What the accounting of warehouse slips and of warehouse transfers share.

namespace talvoren {

/// Which column of STMUHDETAY holds an item's stock account.
enum class THesTipi : std::uint8_t { hsAlHes, hsSatHes, hsSatDiger1, hsSatDiger2, hsSatDiger3 };

/// Any other value is the purchase account.
SqlText HesapKolonu(THesTipi type);

/// Which items' movements are posted, by the kind of their extra card.
enum class StockKindFilter : std::uint8_t {
    withoutProduced = 0, ///< All but those of the kinds Y, M and A.
    producedOnly = 1,
    all = 2,
};
/// The condition on STSABITEK; empty for all.
SqlText stockKindCondition(StockKindFilter filter);

/// The number of levels of a ledger account code: one more than its dashes.
int HesapKoduSeviyeSayisi(std::string_view code);
/// Every character of the text, upper-cased, is one of those allowed; true for an empty text.
bool TumKarakterlerIcinde(std::string_view allowed, std::string_view text);

} // namespace talvoren
