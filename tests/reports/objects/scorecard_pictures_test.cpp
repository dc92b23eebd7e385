/*
 * Checks the scorecard's small pictures pixel by pixel, and that they are installed where the
 * pages look for them. scorecardPicture gives the bytes of a PNG for a name, and Picture decodes
 * them through libpng, so colours are compared and not compressed data. The last test joins both
 * halves: the file behind a picture's URL must hold the bytes that scorecardPicture returns.
 */
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "reports/objects/scorecard_pictures.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>
#include <png.h>

#include <array>

namespace talvoren {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

/// A PNG file read back as RGBA.
struct Picture {
    // The order is libpng's: version first, then the begin call that fills in the size, then the
    // wanted format, and the pixels last, into a buffer sized in between.
    explicit Picture(const std::string& bytes) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw Exception(image.message);
        image.format = PNG_FORMAT_RGBA;
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        pixels.resize(std::size_t(width * height));
        // A row stride of 0 means rows packed without gaps, which at() needs for y * width + x.
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) throw Exception(image.message);
    }

    Pixel at(int x, int y) const { return pixels.at(std::size_t(y * width + x)); }
    // Only full alpha counts as ink, so a smoothed edge would fail the shape test.
    bool inked(int x, int y) const { return at(x, y)[3] == 0xFF; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

constexpr Pixel clear{0, 0, 0, 0};

// row / 2 is a whole number: row 3 inks columns 1 to 4, row 5 only 2 and 3.
TEST(ScorecardPictures, MarkersPointDownAtTheBand) {
    for (const auto* name : {"alt", "ust"}) {
        SCOPED_TRACE(name);
        const Picture marker{scorecardPicture(name)};
        ASSERT_EQ(marker.width, 6);
        ASSERT_EQ(marker.height, 6);
        // Each side climbs two rows per column: full at the top, the tip two pixels wide at the bottom.
        for (int row = 0; row < 6; ++row)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(marker.inked(x, row), x >= row / 2 && x <= 5 - row / 2) << x << "," << row;
    }
    EXPECT_EQ(Picture{scorecardPicture("alt")}.at(2, 5), (Pixel{0x7F, 0x7F, 0x7F, 0xFF}));
    EXPECT_EQ(Picture{scorecardPicture("ust")}.at(3, 5), (Pixel{0xC0, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(Picture{scorecardPicture("ust")}.at(0, 5), clear);
}

TEST(ScorecardPictures, TogglesDifferByTheirBarDown) {
    const Picture minus{scorecardPicture("minus")};
    const Picture plus{scorecardPicture("plus")};
    ASSERT_EQ(minus.width, 12);
    ASSERT_EQ(plus.height, 12);
    constexpr Pixel frame{0x81, 0x81, 0xB5, 0xFF}, paper{0xFF, 0xFF, 0xFF, 0xFF}, ink{0x03, 0x03, 0x6A, 0xFF};
    for (const auto* toggle : {&minus, &plus}) {
        EXPECT_EQ(toggle->at(0, 0), frame);
        EXPECT_EQ(toggle->at(11, 6), frame);
        EXPECT_EQ(toggle->at(1, 1), paper);
        EXPECT_EQ(toggle->at(3, 5), ink);
        EXPECT_EQ(toggle->at(8, 6), ink);
        EXPECT_EQ(toggle->at(9, 6), paper);
    }
    // Above the bar across, column 5 is paper in minus and ink in plus, whose bar down ends at row
    // 8.
    EXPECT_EQ(minus.at(5, 3), paper);
    EXPECT_EQ(plus.at(5, 3), ink);
    EXPECT_EQ(plus.at(6, 8), ink);
    EXPECT_EQ(plus.at(6, 9), paper);
    // Names are matched by case, and an unknown one throws.
    EXPECT_THROW(scorecardPicture("MINUS"), EListError);
}

TEST(ScorecardPictures, LieWhereTheirUrlsPoint) {
    const test::TestHome home;
    const test::TestSession session{home};
    const auto common = home.home() / "Ortak";
    EXPECT_EQ(scorecardPictureUrl("alt"), "res://" + common.string() + "/Kelvadur.dll/BMP/alt");

    std::filesystem::create_directories(common / "Kelvadur.dll/BMP");
    // A file already in place must survive the installation; this text is no PNG, so overwriting
    // it would show.
    replacePrivateFile(common / "Kelvadur.dll/BMP/plus", "ours");
    installScorecardPictures(common);
    for (const auto name : scorecardPictureNames) {
        const auto file = scorecardPictureUrl(name).substr(std::string_view{"res://"}.size());
        EXPECT_EQ(readFile(file), name == "plus" ? "ours" : scorecardPicture(name)) << name;
    }
}

} // namespace
} // namespace talvoren
