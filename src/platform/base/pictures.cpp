/*
 * Decodes JPEG and Windows bitmap bytes into top-down RGB pixels, and writes such pixels as a
 * 24-bit bitmap. JPEG work goes to a library opened at run time; its errors jump back into
 * readJpeg(), which returns false, and decodeJpeg() turns that into an Exception. Bitmaps are
 * taken apart here, with little() checking each read against the end of the bytes. Both decoders
 * test the claimed size before they make room for pixels.
 */
#include "platform/base/pictures.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/system_library.hpp"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace talvoren {
namespace {

// The longest side either decoder accepts, this value included. It also keeps the JPEG library's
// unsigned sizes within int.
constexpr int maxSide = 32768;
/// A JPEG's bytes say little of its size: a few hundred may claim gigapixels. 64 megapixels is far beyond any picture
/// a document or a form shows.
constexpr std::size_t maxJpegPixels = std::size_t{1} << 26;

/// The functions of the JPEG library, opened with the first JPEG picture read rather than at every start.
struct JpegLibrary {
    // decltype takes the signatures from the header without evaluating anything, so the program
    // needs no link to the library itself.
    decltype(&::jpeg_std_error) stdError;
    decltype(&::jpeg_CreateDecompress) createDecompress;
    decltype(&::jpeg_destroy_decompress) destroyDecompress;
    decltype(&::jpeg_mem_src) memorySource;
    decltype(&::jpeg_read_header) readHeader;
    decltype(&::jpeg_start_decompress) startDecompress;
    decltype(&::jpeg_read_scanlines) readScanlines;
    decltype(&::jpeg_finish_decompress) finishDecompress;
};

const JpegLibrary& jpegLibrary() {
    // Initialised once even when threads race. If opening throws, the static stays unset and the
    // next call tries again.
    static const JpegLibrary functions = [] {
        const SystemLibrary library{TALVOREN_JPEG_LIBRARY, "The JPEG library"};
        return JpegLibrary{
            .stdError = library.function<decltype(&::jpeg_std_error)>("jpeg_std_error"),
            .createDecompress = library.function<decltype(&::jpeg_CreateDecompress)>("jpeg_CreateDecompress"),
            .destroyDecompress = library.function<decltype(&::jpeg_destroy_decompress)>("jpeg_destroy_decompress"),
            .memorySource = library.function<decltype(&::jpeg_mem_src)>("jpeg_mem_src"),
            .readHeader = library.function<decltype(&::jpeg_read_header)>("jpeg_read_header"),
            .startDecompress = library.function<decltype(&::jpeg_start_decompress)>("jpeg_start_decompress"),
            .readScanlines = library.function<decltype(&::jpeg_read_scanlines)>("jpeg_read_scanlines"),
            .finishDecompress = library.function<decltype(&::jpeg_finish_decompress)>("jpeg_finish_decompress"),
        };
    }();
    return functions;
}

// manager must stay the first member: jpegFailed() casts the library's pointer to it back to the
// whole struct. The object belongs to decodeJpeg(), so the message outlives readJpeg().
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// Stands in for the library's own handler, which would end the process. The library expects this
// call not to return, hence the jump; the message is written first, while info still describes the
// error.
void jpegFailed(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    info->err->format_message(info, failure->message);
    std::longjmp(failure->back, 1);
}

/// Nothing with a destructor lives here: a failure of the library comes back by longjmp. The library is opened
/// before, since a failure to open it is thrown.
bool readJpeg(const Bytes& bytes, Picture& picture, JpegFailure& failure) {
    const auto& jpeg = jpegLibrary();
    jpeg_decompress_struct info{};
    // The error manager must be in place before createDecompress, which may already report through
    // it. stdError fills in every handler, so error_exit is replaced after it.
    info.err = jpeg.stdError(&failure.manager);
    failure.manager.error_exit = jpegFailed;
    // Zero on the way in; a library error lands here a second time with 1. Whatever was allocated
    // for info is released on this path too.
    if (setjmp(failure.back) != 0) {
        jpeg.destroyDecompress(&info);
        return false;
    }
    // The header's jpeg_create_decompress macro normally adds the version and struct size; through
    // a pointer they are passed by hand. The library compares them with its own and fails on a
    // mismatch.
    jpeg.createDecompress(&info, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    jpeg.memorySource(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg.readHeader(&info, TRUE);
    // Must come between the header and startDecompress, before memory is taken for the claimed
    // size. 32768 by 2048 is exactly the limit and passes; one more row does not.
    if (info.image_width > maxSide || info.image_height > maxSide ||
        std::size_t{info.image_width} * info.image_height > maxJpegPixels) {
        std::snprintf(failure.message, sizeof failure.message, "it claims %u by %u pixels", info.image_width,
                      info.image_height);
        jpeg.destroyDecompress(&info);
        return false;
    }
    // readHeader sets a default here, so the choice has to follow it and precede startDecompress.
    // Greyscale pictures then also come out as three bytes a pixel.
    info.out_color_space = JCS_RGB;
    jpeg.startDecompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgb.resize(std::size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        // readScanlines advances output_scanline itself, so the row's address is worked out anew
        // each time round.
        JSAMPROW row = picture.rgb.data() + std::size_t(info.output_scanline) * info.output_width * 3;
        jpeg.readScanlines(&info, &row, 1);
    }
    jpeg.finishDecompress(&info);
    jpeg.destroyDecompress(&info);
    return true;
}

// Reads from the highest byte down: 34 12 (hex) with size 2 gives 1234 (hex). Sizes of 1 to 4 fit
// the result.
std::uint32_t little(const Bytes& bytes, std::size_t at, int size) {
    if (at + std::size_t(size) > bytes.size()) throw Exception{"The bitmap is cut short"};
    std::uint32_t value = 0;
    for (int index = size - 1; index >= 0; --index) value = (value << 8) | bytes[at + std::size_t(index)];
    return value;
}

void putLittle(Bytes& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

constexpr std::size_t fileHeaderSize = 14, infoHeaderSize = 40;

} // namespace

Picture decodeJpeg(const Bytes& bytes) {
    Picture picture;
    JpegFailure failure{};
    // Empty input is refused before the library is even opened. A failure to open it passes
    // through as its own exception.
    if (bytes.empty() || !readJpeg(bytes, picture, failure))
        throw Exception{std::string{"Not a JPEG picture: "} + (bytes.empty() ? "no bytes" : failure.message)};
    return picture;
}

Picture decodeBitmap(const Bytes& bytes) {
    // With 54 bytes present, the header fields read below all lie within the input.
    if (bytes.size() < fileHeaderSize + infoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        throw Exception{"Not a Windows bitmap"};
    const auto offset = little(bytes, 10, 4);
    const auto headerSize = little(bytes, 14, 4);
    const auto width = static_cast<std::int32_t>(little(bytes, 18, 4));
    // The sign carries meaning: a positive height stores the bottom row first, a negative one the
    // top row.
    const auto height = static_cast<std::int32_t>(little(bytes, 22, 4));
    const auto bits = static_cast<int>(little(bytes, 28, 2));
    const auto compression = little(bytes, 30, 4);
    // The least height has no absolute value: it is refused as the height it stands for, beyond any side.
    if (width <= 0 || height == 0 || width > maxSide || height < -maxSide || height > maxSide)
        throw Exception{"The bitmap has no size"};
    if (compression != 0 && !(compression == 3 && bits == 32)) throw Exception{"The bitmap is compressed"};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw Exception{"The bitmap has " + std::to_string(bits) + " bits a pixel"};

    Picture picture{width, std::abs(height), {}};
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 15 bytes, stored as 16.
    const std::size_t stride = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
    // The rows must be in the file before room is made for them; the last may lack its padding.
    const std::size_t lastRow = (std::size_t(width) * std::size_t(bits) + 7) / 8;
    if (offset + stride * std::size_t(picture.height - 1) + lastRow > bytes.size())
        throw Exception{"The bitmap is cut short"};
    picture.rgb.resize(std::size_t(width) * std::size_t(picture.height) * 3);
    // The colour table follows the info header, whose size is read from the file because it may be
    // longer than 40. Entries are 4 bytes: blue, green, red and one unused.
    const std::size_t palette = fileHeaderSize + headerSize;
    for (int row = 0; row < picture.height; ++row) {
        // In a bottom-up file of 10 rows, picture row 0 is file row 9.
        const std::size_t source = offset + stride * std::size_t(height > 0 ? picture.height - 1 - row : row);
        for (int column = 0; column < width; ++column) {
            std::uint32_t blue, green, red;
            if (bits >= 24) {
                // Steps 3 or 4 bytes a pixel; the fourth byte of a 32-bit pixel is ignored.
                const std::size_t at = source + std::size_t(column) * std::size_t(bits / 8);
                blue = little(bytes, at, 1), green = little(bytes, at + 1, 1), red = little(bytes, at + 2, 1);
            } else {
                const std::size_t bit = std::size_t(column) * std::size_t(bits);
                const auto packed = little(bytes, source + bit / 8, 1);
                // The leftmost pixel sits in the highest bits. At 4 bits, column 2 starts at bit
                // 8: shift 4, the upper half of byte 1; column 3 has shift 0, the lower half.
                const auto index = (packed >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                const std::size_t entry = palette + std::size_t{index} * 4;
                blue = little(bytes, entry, 1), green = little(bytes, entry + 1, 1), red = little(bytes, entry + 2, 1);
            }
            auto* pixel = picture.rgb.data() + (std::size_t(row) * std::size_t(width) + std::size_t(column)) * 3;
            pixel[0] = std::uint8_t(red), pixel[1] = std::uint8_t(green), pixel[2] = std::uint8_t(blue);
        }
    }
    return picture;
}

// Expects rgb to hold width × height × 3 bytes. The header is laid down purely by the order of the
// putLittle calls, so none may be moved or change its size.
Bytes encodeBitmap(const Picture& picture) {
    const std::size_t stride = (std::size_t(picture.width) * 3 + 3) / 4 * 4;
    const std::size_t pixels = stride * std::size_t(picture.height);
    Bytes bytes{'B', 'M'};
    putLittle(bytes, std::uint32_t(fileHeaderSize + infoHeaderSize + pixels), 4);
    putLittle(bytes, 0, 4);
    putLittle(bytes, std::uint32_t(fileHeaderSize + infoHeaderSize), 4);
    putLittle(bytes, infoHeaderSize, 4);
    putLittle(bytes, std::uint32_t(picture.width), 4);
    putLittle(bytes, std::uint32_t(picture.height), 4);
    putLittle(bytes, 1, 2);
    putLittle(bytes, 24, 2);
    // The last 24 of the info header's 40 bytes. Only the second field, the size of the pixel
    // data, is filled; the first, the compression, stays 0 for none.
    for (int field = 0; field < 6; ++field) putLittle(bytes, field == 1 ? std::uint32_t(pixels) : 0, 4);
    // The height was written as positive, so the bottom row has to come first.
    for (int row = picture.height - 1; row >= 0; --row) {
        const auto* line = picture.rgb.data() + std::size_t(row) * std::size_t(picture.width) * 3;
        for (int column = 0; column < picture.width; ++column) {
            const auto* pixel = line + std::size_t(column) * 3;
            bytes.insert(bytes.end(), {pixel[2], pixel[1], pixel[0]});
        }
        // Fills the row up to the stride with zeros: one byte for a width of 5, none for a width
        // of 4.
        bytes.resize(bytes.size() + stride - std::size_t(picture.width) * 3, 0);
    }
    return bytes;
}

} // namespace talvoren
