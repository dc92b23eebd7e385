#pragma once

#include <cstdint>

namespace talvoren {

/// Who started a costing worker. The automation object's workers check the client's inputs; a screen has checked
/// them itself.
enum class CallerMode : std::uint8_t { screen = 0, automation = 1 };

} // namespace talvoren
