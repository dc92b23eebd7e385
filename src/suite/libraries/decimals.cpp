/*
 * Reads how many decimals each kind of number has, and how zeros are shown, from the current
 * session's settings. Nothing is cached, so each call reads the settings again.
 */
#include "suite/libraries/decimals.hpp"

#include "core/session/environment.hpp"
#include "platform/base/settings.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

struct DecimalSetting {
    TNDSTip kind;
    std::string_view name;
    int standard;
};

// Each row ties a kind to its setting's name and to the number of decimals used when the setting
// is absent.
constexpr DecimalSetting decimalSettings[] = {
    {TNDSTip::ndsMiktar, "Miktar", 3},
    {TNDSTip::ndsOran, "Oran", 4},
    {TNDSTip::ndsTutar, "Tutar", 2},
    {TNDSTip::ndsDovtutar, "DovizTutari", 2},
    {TNDSTip::ndsFirmaDovTut, "FirmaDovizTutari", 2},
    {TNDSTip::ndsFiyat, "Fiyat", 6},
    {TNDSTip::ndsKur, "Kur", 6},
    {TNDSTip::ndsDovFiyat, "DovizFiyati", 6},
};

/// RoundDecimal keeps no more.
constexpr int mostDecimals = 8;

} // namespace

std::optional<NdsValues> DecimalSettings::GetNDSVal(int, int, int) {
    NdsValues values;
    for (const auto& [kind, name, standard] : decimalSettings) {
        const auto decimals = session().settings().integer(key, name, standard);
        // A value out of range is refused, not clamped: 8 passes, 9 and -1 throw. It also keeps
        // the narrowing below from losing anything.
        if (decimals < 0 || decimals > mostDecimals)
            throw Exception{fmt::format("The setting {}\\{} must be from 0 to {}.", key, name, mostDecimals)};
        values[kind] = static_cast<std::int16_t>(decimals);
    }
    return values;
}

TQVNDSOndalikTipi DecimalSettings::GetNDSOndalikTipi(int, int, int) {
    return session().settings().flag(key, "SifirlariGosterme") ? TQVNDSOndalikTipi::notSifirlariGosterme
                                                               : TQVNDSOndalikTipi::notTamGoster;
}

} // namespace talvoren
