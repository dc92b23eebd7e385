#pragma once

#include <string>

namespace talvoren {

// A password is never an argument, which every local user could read.

/// From TALVOREN_PASSWORD, else typed at the terminal, unseen.
std::string askPassword();
/// The same, but typed twice.
std::string askNewPassword(const std::string& user);

} // namespace talvoren
