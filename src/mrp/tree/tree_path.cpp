/*
 * Keeps the items being exploded as a stack: Gir names an item through Ad, refuses it if that name
 * is already there, and otherwise pushes it until the returned Adim is destroyed, so steps must
 * end in reverse order.
 */
#include "mrp/tree/tree_path.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

std::string TAgacYolu::Ad(const std::string& StokKodu, const std::string& YapKod) {
    const auto variant = trim(YapKod);
    return upperAscii(trim(StokKodu)) + (variant.empty() ? "" : "/" + upperAscii(variant));
}

void TAgacYolu::Reddet(const std::vector<std::string>& yol, const std::string& ad) {
    std::string way = "Reçete kendini içeriyor: ";
    // Starts at the first occurrence, so items above the loop are left out: X, P, A with P again
    // reads "P > A > P".
    for (auto at = std::ranges::find(yol, ad); at != yol.end(); ++at) way += *at + " > ";
    RaiseWarning(way + ad);
}

TAgacYolu::Adim TAgacYolu::Gir(const std::string& StokKodu, const std::string& YapKod) {
    auto step = Ad(StokKodu, YapKod);
    if (std::ranges::find(adimlar_, step) != adimlar_.end()) Reddet(adimlar_, step);
    adimlar_.push_back(std::move(step));
    return Adim{*this};
}

bool TAgacYolu::Icinde(const std::string& StokKodu, const std::string& YapKod) const {
    return std::ranges::find(adimlar_, Ad(StokKodu, YapKod)) != adimlar_.end();
}

} // namespace talvoren
