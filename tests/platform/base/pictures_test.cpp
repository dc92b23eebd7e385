/*
 * Builds small bitmaps byte by byte and checks that the decoder gives their pixels as red, green
 * and blue from the top row down, whatever the depth or row order of the source. Each picture is
 * then encoded and decoded again, and must keep its pixels. Malformed input has to end in an
 * Exception.
 */
#include "platform/base/errors.hpp"
#include "platform/base/pictures.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace talvoren {
namespace {

/// A bitmap of `bits` a pixel over the given pixel rows (bottom-up, each padded to 4 bytes), with a palette.
Bytes bitmapOf(int width, int height, int bits, const Bytes& palette, const Bytes& pixels) {
    // The headers take 14 and 40 bytes, and the palette lies between them and the pixels.
    const auto offset = std::uint32_t(54 + palette.size());
    Bytes bytes{'B', 'M'};
    const auto put = [&](std::uint32_t value, int size) {
        // Lowest byte first. A height of -2 arrives here as 0xFFFFFFFE, which marks rows stored
        // from the top.
        for (int index = 0; index < size; ++index) bytes.push_back(std::uint8_t(value >> (8 * index)));
    };
    put(offset + std::uint32_t(pixels.size()), 4), put(0, 4), put(offset, 4), put(40, 4);
    put(std::uint32_t(width), 4), put(std::uint32_t(height), 4), put(1, 2), put(std::uint32_t(bits), 2);
    for (int field = 0; field < 6; ++field) put(0, 4);
    bytes.insert(bytes.end(), palette.begin(), palette.end());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

TEST(Pictures, ReadBitmapsOfEachDepthWithTheirRowsFromTheTop) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Every case holds the same two pixels. Files store blue, green, red, so F0 20 10 reads as 10
    // 20 F0. With 4 bits the high half of the byte comes first: 0x10 picks palette entry 1.
    const Case cases[] = {
        {"24 bits, bottom-up", bitmapOf(1, 2, 24, {}, {0xF0, 0x20, 0x10, 0, 0x05, 0x30, 0xE0, 0})},
        {"24 bits, top-down", bitmapOf(1, -2, 24, {}, {0x05, 0x30, 0xE0, 0, 0xF0, 0x20, 0x10, 0})},
        {"32 bits", bitmapOf(1, 2, 32, {}, {0xF0, 0x20, 0x10, 0xFF, 0x05, 0x30, 0xE0, 0xFF})},
        {"8 bits", bitmapOf(1, 2, 8, {0x05, 0x30, 0xE0, 0, 0xF0, 0x20, 0x10, 0}, {1, 0, 0, 0, 0, 0, 0, 0})},
        {"4 bits", bitmapOf(1, 2, 4, {0x05, 0x30, 0xE0, 0, 0xF0, 0x20, 0x10, 0}, {0x10, 0, 0, 0, 0x00, 0, 0, 0})},
    };
    for (const auto& [name, bytes] : cases) {
        const auto picture = decodeBitmap(bytes);
        ASSERT_EQ(picture.width, 1) << name;
        ASSERT_EQ(picture.height, 2) << name;
        EXPECT_EQ(picture.rgb, (Bytes{0xE0, 0x30, 0x05, 0x10, 0x20, 0xF0})) << name;
        EXPECT_EQ(decodeBitmap(encodeBitmap(picture)).rgb, picture.rgb) << name;
    }
}

TEST(Pictures, RefuseBytesThatAreNoPictureOfTheirKind) {
    EXPECT_THROW(decodeBitmap({'B', 'M', 0, 0}), Exception);
    // Two rows of 6 bytes, each padded to 8, need 16 bytes, but 3 are there.
    auto cut = bitmapOf(2, 2, 24, {}, {1, 2, 3});
    EXPECT_THROW(decodeBitmap(cut), Exception);
    EXPECT_THROW(decodeBitmap(bitmapOf(1, 1, 16, {}, {0, 0, 0, 0})), Exception);
    // This height has no positive counterpart in 32 bits, so it cannot simply be negated.
    EXPECT_THROW(decodeBitmap(bitmapOf(1, std::numeric_limits<std::int32_t>::min(), 24, {}, {0, 0, 0, 0})), Exception);
    EXPECT_THROW(decodeJpeg({}), Exception);
    EXPECT_THROW(decodeJpeg({0xFF, 0xD8, 0xFF, 0xD9}), Exception);
}

} // namespace
} // namespace talvoren
