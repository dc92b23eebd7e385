#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

/// The tags that documents build their print-log keys from.
enum class AnahtarEtiketi : std::uint8_t {
    YERKODU,
    NO,
    TIP,
    STOK,
    CARI,
    AY,
    KASAKODU,
    KESIDE,
    CEKSENET,
    SERINO,
    YIL,
    KAMYONPLAKA,
    GELIRGIDER,
};

/// "<NO>VALUE</NO>", the value trimmed and upper-cased.
std::string AnahtarMetni(AnahtarEtiketi tag, std::string_view value);

struct BasimLogKaydi {
    std::string key;
    std::string printer;
    std::string error; ///< Empty for a print that succeeded.
    std::int32_t layoutNumber = 0;
    std::int32_t designType = 0;
};

/// One row of DZNBASIMLOG.
void BasimLogKaydiYaz(const BasimLogKaydi& row);

struct SonBasim {
    std::string user;
    DateTime time;
};

/// The newest print of the key that ended without an error.
std::optional<SonBasim> SonBasimBilgisi(std::string_view key);

/// What the log calls the printer of a channel.
std::string PortAdi(int channel);

} // namespace talvoren
