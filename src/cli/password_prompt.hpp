#pragma once

#include <string>

namespace talvoren {

/// From TALVOREN_PASSWORD, else typed twice at the terminal, unseen. It is never an argument, which others could read.
std::string askNewPassword(const std::string& user);

} // namespace talvoren
