#pragma once

#include <span>

namespace talvoren {

/// The map of the provinces as a Windows bitmap file, made at build time from the provinces' outlines: each province a
/// white area round its seed point (`provinces()`), bounded by black, in a pale sea.
std::span<const unsigned char> provinceMapFile();

/// A part of a province that a fill from its seed cannot reach, an island or land across a strait, and a point in it.
struct MapPiece {
    int plate;
    int x, y;
};

/// Every such part of the map, in plate order; a province is filled at its seed and at each of these.
std::span<const MapPiece> provinceMapPieces();

} // namespace talvoren
