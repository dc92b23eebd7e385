#pragma once

#include <span>
#include <string_view>

// The provinces of the map report: fixed data that the map picture was made from and that the report paints by.

namespace talvoren {

struct Province {
    int plate;             ///< 1 to 81; also the place of its value in the value list.
    std::string_view name; ///< As value records must name it.
    int x, y;              ///< A point inside its area on the map picture, where filling starts.
    int region;            ///< 0 to 6.
};

constexpr int provinceCount = 81;
/// The choice "all regions", after the seven regions.
constexpr int allRegions = 7;

/// In plate order.
std::span<const Province> provinces();
/// 0 to 7.
std::string_view regionName(int region);

} // namespace talvoren
