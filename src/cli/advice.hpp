#pragma once

#include <cstdint>
#include <string>

namespace talvoren {

/// What a user can do about an error that ended a script, or an empty text where its own words say enough.
std::string adviceFor(std::int32_t number, const std::string& description);

} // namespace talvoren
