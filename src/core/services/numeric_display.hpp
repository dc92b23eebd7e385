#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace talvoren {

enum class TNDSTip {
    ndsNone,
    ndsMiktar,
    ndsOran,
    ndsTutar,
    ndsDovtutar,
    ndsFirmaDovTut,
    ndsFiyat,
    ndsKur,
    ndsDovFiyat,
};

enum class TQVNDSOndalikTipi { notTamGoster, notSifirlariGosterme };

/// The decimals of each kind of number.
struct NdsValues {
    std::array<std::int16_t, 9> decimals{};

    std::int16_t& operator[](TNDSTip kind) { return decimals.at(static_cast<std::size_t>(kind)); }
    std::int16_t operator[](TNDSTip kind) const { return decimals.at(static_cast<std::size_t>(kind)); }
};

/// Nothing when no library knows them.
std::optional<NdsValues> GetNdsValues(int user, int module, int program);
/// Those of the session's user, module and program. Amounts are rounded by them, so it fails when there are none.
NdsValues currentNdsValues();
/// The same for the session's user in another program.
NdsValues programNdsValues(int module, int program);
TQVNDSOndalikTipi GetNdsDecimalType(int user, int module, int program);

} // namespace talvoren
