#pragma once

#include "platform/base/secrets.hpp"
#include "root/login/results.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace talvoren {

enum class TVTTipi { vtMSSQL, vtReserved, vtOracle, vtAS400 };

inline constexpr std::string_view unknownUserText = "Tanımsız Kullanıcı.";

// Passwords are kept as secrets: wiped once the last copy goes, and never in a core dump.

struct GivenPassword {
    SecretText text;
    bool inStoredForm = false;
};

struct NewPassword {
    SecretText text;
    SecretText confirmation;
};

/// What opens a company session.
struct Login {
    TVTTipi databaseType = TVTTipi::vtMSSQL;
    std::string database;
    std::string databaseUser;
    SecretText databasePassword;
    std::string user;
    GivenPassword password;
    int branch = 0;
    /// With one, the session does not register on the server.
    std::optional<std::int32_t> unregisteredSessionId;
    /// Lets in a user who must change the password.
    bool toChangePassword = false;
};

} // namespace talvoren
