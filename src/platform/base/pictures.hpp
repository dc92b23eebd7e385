#pragma once

#include "platform/base/text.hpp"

#include <cstdint>

namespace talvoren {

/// A picture as pixels: three bytes (red, green, blue) for each, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    Bytes rgb;
};

/// Raise Exception for bytes that are no picture of their kind.
Picture decodeJpeg(const Bytes& bytes);
/// An uncompressed Windows bitmap of 1, 4, 8, 24 or 32 bits a pixel.
Picture decodeBitmap(const Bytes& bytes);
/// A Windows bitmap of 24 bits a pixel.
Bytes encodeBitmap(const Picture& picture);

} // namespace talvoren
