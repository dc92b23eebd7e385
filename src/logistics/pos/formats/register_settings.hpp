#pragma once

#include "core/containers/keyed_tree.hpp"

#include <string>
#include <string_view>

// What the parsing reads of the switches and of the look-ups that the check fills.

namespace talvoren {

class TPosObj;

bool posAnahtari(std::string_view key);
std::string posAnahtarDegeri(std::string_view key);

/// The parts of an OdemeAgaci value: number_K or C_ODEME_KOD_account.
struct OdemeBilgisi {
    std::string numara;
    char tur = 'K';
    std::string kod;
    std::string hesap;
};
/// Raises for a payment type that the check did not resolve.
OdemeBilgisi odemeBilgisi(const TPosObj& engine, const std::string& odemeTipi);
/// The look-up's value of a code; raises for one the check did not resolve.
const std::string& agacDegeri(const TBinaryTree& tree, const std::string& key, std::string_view what);

} // namespace talvoren
