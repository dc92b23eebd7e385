#include "reports/objects/scorecard_pictures.hpp"

#include "core/services/process.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/system_library.hpp"

#include <png.h>

#include <array>
#include <cstdint>
#include <vector>

namespace talvoren {
namespace {

constexpr std::string_view libraryFolder = "Kelvadur.dll/BMP/";

/// The PNG library's writer, opened with the first picture drawn rather than at every start.
decltype(&::png_image_write_to_memory) writePng() {
    static const auto function =
        SystemLibrary{TALVOREN_PNG_LIBRARY, "The PNG library"}.function<decltype(&::png_image_write_to_memory)>(
            "png_image_write_to_memory");
    return function;
}

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

constexpr Colour frame{0x81, 0x81, 0xB5, 0xFF}; // the border of a perspective's heading
constexpr Colour paper{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Colour ink{0x03, 0x03, 0x6A, 0xFF};      // the page heading's blue
constexpr Colour previous{0x7F, 0x7F, 0x7F, 0xFF}; // grey: what was
constexpr Colour current{0xC0, 0x00, 0x00, 0xFF};  // red: what is

/// RGBA, row by row, transparent at first.
class Raster {
public:
    Raster(int width, int height) : width_{width}, height_{height}, pixels_(std::size_t(width * height)) {}

    /// The columns from `left` to `right` of the rows from `top` to `bottom`, all inclusive.
    void fill(int left, int top, int right, int bottom, Colour colour) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) pixels_[std::size_t(y) * width_ + x] = colour;
    }

    std::string png() const {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width_);
        image.height = static_cast<png_uint_32>(height_);
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        if (!writePng()(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr))
            throw Exception(std::string{"PNG: "} + image.message);
        std::string bytes(size, '\0');
        if (!writePng()(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
            throw Exception(std::string{"PNG: "} + image.message);
        bytes.resize(size);
        return bytes;
    }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

static_assert(sizeof(Colour) == 4, "a pixel is four bytes");

/// A framed white square with a bar across, and for "plus" a bar down as well.
Raster toggle(bool plus) {
    Raster picture{12, 12};
    picture.fill(0, 0, 11, 11, frame);
    picture.fill(1, 1, 10, 10, paper);
    picture.fill(3, 5, 8, 6, ink);
    if (plus) picture.fill(5, 3, 6, 8, ink);
    return picture;
}

/// A triangle whose tip, two pixels wide, points at the band below; each side climbs two rows per column.
Raster marker(Colour colour) {
    Raster picture{6, 6};
    for (int row = 0; row < 6; ++row) picture.fill(row / 2, row, 5 - row / 2, row, colour);
    return picture;
}

} // namespace

std::string scorecardPicture(std::string_view name) {
    if (name == "minus") return toggle(false).png();
    if (name == "plus") return toggle(true).png();
    if (name == "alt") return marker(previous).png();
    if (name == "ust") return marker(current).png();
    throw EListError("No scorecard picture is called " + std::string{name});
}

std::string scorecardPictureUrl(std::string_view name) {
    return "res://" + AddTrailingBackslash(session().OrtakDizini()) + std::string{libraryFolder} + std::string{name};
}

void installScorecardPictures(const std::filesystem::path& commonFolder) {
    const auto folder = commonFolder / libraryFolder;
    for (const auto name : scorecardPictureNames) {
        const auto file = folder / name;
        if (std::filesystem::exists(file)) continue;
        makePrivateFolders(folder);
        replacePrivateFile(file, scorecardPicture(name));
    }
}

} // namespace talvoren
