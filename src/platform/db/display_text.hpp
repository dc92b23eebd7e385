#pragma once

#include "platform/db/value.hpp"

namespace talvoren::db {

/// A value as people read it, whatever the session's formats: NULL, 1.5, 2024-01-31[ 13:05:09[.250]], 0x1F. A time of
/// day alone, on DateTime's day 0, shows without its date.
std::string displayText(const Value& value);

} // namespace talvoren::db
