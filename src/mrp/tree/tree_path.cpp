#include "mrp/tree/tree_path.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

namespace {

std::string stepName(const std::string& StokKodu, const std::string& YapKod) {
    const auto variant = trim(YapKod);
    return upperAscii(trim(StokKodu)) + (variant.empty() ? "" : "/" + upperAscii(variant));
}

} // namespace

TAgacYolu::Adim TAgacYolu::Gir(const std::string& StokKodu, const std::string& YapKod) {
    auto step = stepName(StokKodu, YapKod);
    if (const auto from = std::ranges::find(adimlar_, step); from != adimlar_.end()) {
        std::string way = "Reçete kendini içeriyor: ";
        for (auto at = from; at != adimlar_.end(); ++at) way += *at + " > ";
        RaiseWarning(way + step);
    }
    adimlar_.push_back(std::move(step));
    return Adim{*this};
}

} // namespace talvoren
