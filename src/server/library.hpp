#pragma once

#include "platform/automation/library.hpp"

namespace talvoren {

/// Every class and enumeration that TalvorenX publishes.
const Library& serverLibrary();

} // namespace talvoren
