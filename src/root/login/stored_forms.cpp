#include "root/login/stored_forms.hpp"

#include "core/services/scrambler.hpp"
#include "core/session/environment.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/secrets.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>
#include <sodium.h>
#include <zlib.h>

#include <array>

namespace talvoren {
namespace {

constexpr std::string_view hashPrefix = "$argon2";

/// About 50 ms on a machine of this decade, with 40 MiB that a guesser must find for each guess as well.
struct HashCost {
    unsigned long long passes = 2;
    std::size_t memoryKiB = std::size_t{40} * 1024;

    static HashCost configured() {
        const auto& settings = session().settings();
        const HashCost usual;
        const auto read = [&]<typename T>(std::string_view name, T fallback) {
            return narrow<T>(settings.integer(securityKey, name, narrow<std::int64_t>(fallback)));
        };
        return {read("SifreOzetiGecis", usual.passes), read("SifreOzetiBellek", usual.memoryKiB)};
    }
};

/// The library takes no null pointer, which an empty view may hold.
const char* bytesOf(std::string_view text) {
    return text.empty() ? "" : text.data();
}

void initialiseSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw Exception{"The password library cannot start."};
}

std::string crcOf(std::string_view coded) {
    return std::to_string(crc32_z(0, reinterpret_cast<const Bytef*>(coded.data()), coded.size()));
}

bool fitsCodePage1254(std::string_view text) {
    return fromCodePage(toCodePage(text, CodePage::windows1254), CodePage::windows1254) == text;
}

/// The CRC-32 of the scrambled password, which new-method rows held before. Earlier builds scrambled the UTF-8 bytes,
/// so a password beyond ASCII may stand in either form until its first login upgrades it.
bool isLegacyDigestOf(std::string_view stored, std::string_view password) {
    const auto text = trimmedView(password);
    if (text.empty()) return false; // its digest is "0", which rows without a password held too
    const auto seed = ScramblerKeys::current().password;
    if (crcOf(ScrambleAndEncodeUtf8(text, seed)) == stored) return true;
    return fitsCodePage1254(text) && crcOf(ScrambleAndEncode(text, seed)) == stored;
}

} // namespace

std::string storedUserName(std::string_view name) {
    // Rows of the old method keep passwords this way: no copy of the text is made here.
    return ScrambleUserText(trimmedView(name), ScrambleDirection::scramble);
}

std::string SifreOzeti(std::string_view password) {
    initialiseSodium();
    const auto cost = HashCost::configured();
    const auto text = trimmedView(password);
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    if (cost.memoryKiB > crypto_pwhash_MEMLIMIT_MAX / 1024 ||
        crypto_pwhash_str(stored.data(), bytesOf(text), text.size(), cost.passes, cost.memoryKiB * 1024) != 0)
        throw Exception{fmt::format("A password cannot be hashed with {} passes over {} KiB: see the settings "
                                    "SifreOzetiGecis and SifreOzetiBellek.",
                                    cost.passes, cost.memoryKiB)};
    return stored.data();
}

bool isStoredFormOf(std::string_view stored, std::string_view password) {
    if (!isHashed(stored)) return !stored.empty() && isLegacyDigestOf(stored, password);
    initialiseSodium();
    const auto text = trimmedView(password);
    const std::string hash{stored};
    return crypto_pwhash_str_verify(hash.c_str(), bytesOf(text), text.size()) == 0;
}

bool isHashed(std::string_view stored) {
    return stored.starts_with(hashPrefix);
}

} // namespace talvoren
