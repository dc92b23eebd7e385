#pragma once

#include <cstdint>

namespace talvoren {

/// 2^64 divided by the golden ratio: a product with it spreads numbers that come in a row, as ids and addresses do,
/// over the whole word, its high bits most of all.
inline constexpr std::uint64_t goldenMultiplier = 0x9E3779B97F4A7C15;

} // namespace talvoren
