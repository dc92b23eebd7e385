#pragma once

#include <span>

namespace talvoren {

/// The module whose messages have negative numbers.
inline constexpr int generalModule = 255;
/// The module that a company session works in until an object names its own.
inline constexpr int loginModule = 100;

/// All module numbers of the suite. A module's position selects its slots, such as that of its messages.
std::span<const int> moduleNumbers();
/// The position in moduleNumbers(); raises for an unknown number.
int ModulIndeksi(int number);

} // namespace talvoren
