#pragma once

#include "core/ports.hpp"

namespace talvoren {

/// Derives database login passwords: the first 30 hexadecimal digits of SHA-256, since Oracle takes no longer one.
class LoginHash final : public HashPort {
public:
    static constexpr int loginMode = 1;

    std::optional<std::string> DoKavrinHash(int mode, std::string_view text) override;
};

} // namespace talvoren
