/*
 * Hashes the text for the login mode; any other mode gets no value.
 */
#include "suite/libraries/hash.hpp"

#include "platform/base/crypto_library.hpp"

#include <fmt/format.h>

namespace talvoren {

std::optional<std::string> LoginHash::DoKavrinHash(int mode, std::string_view text) {
    if (mode != loginMode) return std::nullopt;

    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    if (!crypto().EVP_Digest(text.data(), text.size(), digest.data(), nullptr, crypto().EVP_sha256(), nullptr))
        throw Exception{"SHA-256 is not available."};
    // Two digits a byte make 30. They are lower case, and a change of length or case would change
    // every derived password.
    constexpr std::size_t keptBytes = 15;
    return fmt::format("{:02x}", fmt::join(std::span{digest}.first(keptBytes), ""));
}

} // namespace talvoren
