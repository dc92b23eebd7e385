#pragma once

#include "core/port_bundle.hpp"

namespace talvoren {

/// Our own sibling libraries. They take their settings from the session that calls them.
Ports builtInLibraries();

} // namespace talvoren
