#pragma once

#include <span>

namespace talvoren {

/// The map of the provinces as a Windows bitmap file, made at build time from the country's outline: each province a
/// white area round its seed point (`provinces()`), bounded by black, in a pale sea.
std::span<const unsigned char> provinceMapFile();

} // namespace talvoren
