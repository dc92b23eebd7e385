/*
 * Looks up bitmaps and icons by name, puts bitmaps into image lists and cuts glyphs out of their
 * background, checking sizes and single pixels. The tests share one resource object, and only the
 * first calls LoadLibrary().
 */
#include "ui/resources/resource_library.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QBitmap>

namespace talvoren {
namespace {

using ui::TKavrinResourceObj;

class GraphicsResources : public testing::Test {
protected:
    GraphicsResources() { test::startToolkit(); }
    // Bound before the constructor body runs, so instance() is reached ahead of startToolkit().
    TKavrinResourceObj& resources = TKavrinResourceObj::instance();
};

TEST_F(GraphicsResources, GiveBitmapsAndIconsByNameAndTheirDeepColourFormByThePlainName) {
    ASSERT_TRUE(resources.LoadLibrary());
    EXPECT_EQ(resources.GetBitmap("Rehber").size(), QSize(16, 16));
    EXPECT_EQ(resources.GetBitmap("KAVRINICON").size(), QSize(32, 32));
    // Kept only as "HESMAKDEGERAL256".
    EXPECT_EQ(resources.GetBitmap("HESMAKDEGERAL").toImage(), resources.GetBitmap("HESMAKDEGERAL256").toImage());
    EXPECT_FALSE(resources.GetBitmap("HESMAKDEGERAL").isNull());
    EXPECT_FALSE(resources.GetIcon("KAVRINICON").isNull());

    // The fallback to the "256" form works one way: a plain name finds it, but "Rehber256" does
    // not lead back to "Rehber".
    for (const char* missing : {"YOKBOYLE", "", "../bitmaps/Rehber", "Rehber256"})
        EXPECT_TRUE(resources.GetBitmap(missing).isNull()) << missing;
    EXPECT_TRUE(resources.GetIcon("Rehber").isNull());
}

TEST_F(GraphicsResources, AddToAnImageListWithMagentaTransparent) {
    std::vector<QPixmap> images(2, QPixmap{16, 16});
    EXPECT_FALSE(resources.AddToImageList(images, "YOKBOYLE", -1));
    EXPECT_EQ(images.size(), 2U);

    EXPECT_TRUE(resources.AddToImageList(images, "Rehber", -1));
    ASSERT_EQ(images.size(), 3U);
    const auto glyph = images[2].toImage();
    EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0) << "the magenta corner is transparent";
    EXPECT_EQ(qAlpha(glyph.pixel(6, 2)), 255) << "the lens is not";

    // Index -1 appended above; index 0 replaces the first image, so the size stays 3.
    EXPECT_TRUE(resources.AddToImageList(images, "KAVRINICON", 0));
    EXPECT_EQ(images.size(), 3U);
    EXPECT_EQ(images[0].size(), QSize(32, 32));
}

TEST_F(GraphicsResources, ShowAGlyphWithoutTheBackgroundItWasDrawnOn) {
    const auto glyph = ui::glyphOf(resources.GetBitmap("Rehber")).toImage();
    // Rows count downwards, so (0, 15) is the lower-left pixel of the 16x16 bitmap.
    EXPECT_EQ(qAlpha(glyph.pixel(0, 15)), 0) << "the lower-left corner's colour is the background";
    EXPECT_EQ(qAlpha(glyph.pixel(15, 0)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(6, 2)), 255) << "the lens shows";
    EXPECT_TRUE(ui::glyphOf(QPixmap{}).isNull());
}

} // namespace
} // namespace talvoren
