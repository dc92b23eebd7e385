/*
 * Gives the parsers the company's POS switches and texts and the look-ups' values. A key without a
 * value, or a payment value without its three separators, raises instead of passing on blanks.
 */
#include "logistics/pos/formats/register_settings.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "logistics/pos/engine.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {

bool posSwitch(std::string_view key) {
    return IsSwitchOn("POS", key);
}

std::string posSetting(std::string_view key) {
    return session().CustomPrm.ReadString("POS", key);
}

const std::string& lookupValue(const TBinaryTree& tree, const std::string& key, std::string_view what) {
    if (const auto* value = tree.find(key)) return *value;
    throw Exception{key + std::string{what}};
}

RegisterPayment paymentOf(const TPosObj& engine, const std::string& odemeTipi) {
    const auto& value = lookupValue(engine.OdemeAgaci, odemeTipi, " Ödeme Tipi Bulunamadı");
    const auto first = value.find('_');
    // Without a first '_' this search starts at npos and finds nothing, so the test of second
    // covers both.
    const auto second = value.find('_', first == std::string::npos ? first : first + 1);
    const auto last = value.rfind('_');
    // The code may hold '_' itself, so the account starts after the last one: "12_K_A_B_340" gives
    // 12, K, "A_B" and 340.
    if (second == std::string::npos || last <= second) throw Exception{odemeTipi + " Ödeme Tipi Bulunamadı"};
    return {.number = value.substr(0, first),
            .kind = value[first + 1],
            .code = value.substr(second + 1, last - second - 1),
            .account = value.substr(last + 1)};
}

} // namespace talvoren
