#pragma once

#include "core/containers/keyed_tree.hpp"

#include <string>
#include <string_view>

// What the parsing reads of the switches and of the look-ups that the check fills.

namespace talvoren {

class TPosObj;

/// A switch of the company's POS settings is on.
bool posSwitch(std::string_view key);
/// A value of the company's POS settings; empty when unset.
std::string posSetting(std::string_view key);

/// The parts of an OdemeAgaci value: number_K or C_ODEME_KOD_account.
struct RegisterPayment {
    std::string number;
    char kind = 'K';
    std::string code;
    std::string account;
};
/// Raises for a payment type that the check did not resolve.
RegisterPayment paymentOf(const TPosObj& engine, const std::string& odemeTipi);
/// The look-up's value of a code; raises for one the check did not resolve.
const std::string& lookupValue(const TBinaryTree& tree, const std::string& key, std::string_view what);

} // namespace talvoren
