#pragma once

#include <cstdint>
#include <string>

// What an operation collected to say, as the window that shows it takes it.

namespace talvoren {

enum class CollectedKind : std::uint8_t { information, warning, error };

struct CollectedMessage {
    CollectedKind kind = CollectedKind::information;
    std::int16_t code1 = 0; ///< 0: none.
    std::int16_t code2 = 0;
    std::string text;
};

} // namespace talvoren
