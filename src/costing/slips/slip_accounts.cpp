/*
 * Turns the settings of the slip and transfer postings into pieces of SQL, and examines account
 * codes and texts character by character.
 */
#include "costing/slips/slip_accounts.hpp"

#include "platform/base/letter_case.hpp"

#include <algorithm>

namespace talvoren {

SqlText HesapKolonu(THesTipi type) {
    switch (type) {
    case THesTipi::hsSatHes: return "Satis_Hesabi";
    case THesTipi::hsSatDiger1: return "Satis_Diger_1";
    case THesTipi::hsSatDiger2: return "Satis_Diger_2";
    case THesTipi::hsSatDiger3: return "Satis_Diger_3";
    default: return "Alis_hesabi";
    }
}

SqlText stockKindCondition(StockKindFilter filter) {
    switch (filter) {
    case StockKindFilter::withoutProduced: return " AND (STSABITEK.TUR NOT IN ('Y','M','A') )";
    case StockKindFilter::producedOnly: return " AND (STSABITEK.TUR IN ('Y','M','A') )";
    default: return {};
    }
}

// 120-01-005 has two dashes and so three levels; an empty code counts as one level.
int HesapKoduSeviyeSayisi(std::string_view code) {
    return static_cast<int>(std::ranges::count(code, '-')) + 1;
}

bool TumKarakterlerIcinde(std::string_view allowed, std::string_view text) {
    // Both sides are upper-cased, so "abc" passes against "ABC" and "ABC" against "abc".
    const auto upperAllowed = upperAscii(allowed);
    return std::ranges::all_of(upperAscii(text),
                               [&](char letter) { return upperAllowed.find(letter) != std::string::npos; });
}

} // namespace talvoren
