/*
 * Drives the province map control the way a form does and checks what comes out: colours, scale
 * panels, bars, hints, callbacks and the finished picture. A test usually fills the frame's list
 * with one value per plate, calls HaritaHazirla to paint and scale it, may narrow the view with
 * SetBolge, and then reads the images and lists back. The helpers turn that state into plain
 * values to compare: seed colours, visible captions, outlines measured pixel by pixel. BitmapFile
 * decodes the encoded picture by hand, so an error shared by the library's own encoder and decoder
 * cannot hide.
 */
#include "platform/base/errors.hpp"
#include "reports/objects/map_form.hpp"
#include "reports/objects/map_frame.hpp"
#include "reports/objects/map_picture.hpp"
#include "reports/objects/province_table.hpp"
#include "support/company/test_session.hpp"
#include "support/font_cache.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace talvoren {
namespace {

using testing::ElementsAre;

// Pixels are compared as 0xRRGGBB. White is land that no class colour has reached, black is a
// border.
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;

/// Value n * 10 for plate n, each under its own name.
void fillByPlate(TTRHaritaFrame& frame, double (*value)(int plate) = [](int plate) { return plate * 10.0; }) {
    // Records go in by the table's order, which is plate order: seedColour looks plate n up at
    // index n - 1. Tests lean on this when they change a record by position, as Sayilar[20] for
    // plate 21.
    for (const auto& province : provinces())
        frame.Sayilar.push_back({std::string{province.name}, value(province.plate)});
}

// Plates run from 1 to 81. Plate 0, which IlBul gives for the sea, must not come here: the index
// would wrap round to a huge number.
std::uint32_t seedColour(const TTRHaritaFrame& frame, int plate) {
    const auto& province = provinces()[std::size_t(plate - 1)];
    return PixelAt(frame.imageTR(), province.x, province.y);
}

// A hidden panel is left out altogether, so an expected list checks the visibility of the panels
// as well as their text and order.
std::vector<std::string> captions(const TTRHaritaFrame& frame) {
    std::vector<std::string> shown;
    for (const auto& panel : frame.Paneller())
        if (panel.Visible) shown.push_back(panel.Caption);
    return shown;
}

/// A bitmap file read without the library's reader: 24 bits a pixel, rows from the bottom, padded to 4 bytes.
struct BitmapFile {
    explicit BitmapFile(Bytes file) : bytes{std::move(file)} {}
    // Numbers in the file are little-endian, so the loop starts at the last byte. A width of 786
    // is stored as 12 03 00 00 in hex and builds up as 0, 0, 0x03, 0x312.
    std::uint32_t field(std::size_t at, int size) const {
        std::uint32_t value = 0;
        for (int byte = size - 1; byte >= 0; --byte) value = value << 8 | bytes.at(at + std::size_t(byte));
        return value;
    }
    // In the bitmap header the width stands at byte 18, the height at 22, the offset of the pixel
    // data at 10 and the bits per pixel at 28.
    int width() const { return int(field(18, 4)); }
    int height() const { return int(field(22, 4)); }
    std::uint32_t pixel(int x, int y) const {
        // Rounds the row up to a multiple of 4 bytes. At 786 pixels a row has 2358 bytes of
        // colour, and (2358 + 3) / 4 * 4 gives 2360, two of them padding.
        const std::size_t stride = (std::size_t(width()) * 3 + 3) / 4 * 4;
        // The bottom row is stored first, so y counts back from the height: in a picture 644 high,
        // y = 643 starts right at the data offset and y = 0 is the last row stored.
        const std::size_t at = field(10, 4) + std::size_t(height() - 1 - y) * stride + std::size_t(x) * 3;
        // A pixel is stored as blue, green, red. Swapping the outer two gives the 0xRRGGBB form
        // that PixelAt answers.
        return std::uint32_t(bytes.at(at + 2)) << 16 | std::uint32_t(bytes.at(at + 1)) << 8 | bytes.at(at);
    }
    Bytes bytes;
};

// Works on the map as a new frame holds it, before HaritaHazirla has painted anything. If a border
// had a gap, a fill would leak into the neighbour or the sea and one of the checks below would
// meet the wrong colour.
TEST(ProvinceMap, EverySeedLiesInsideAClosedProvinceOfItsOwn) {
    const TTRHaritaFrame frame;
    const auto& map = frame.imageTR();
    ASSERT_EQ(map.width, 630);
    ASSERT_EQ(map.height, 284);
    for (const auto& province : provinces()) EXPECT_EQ(PixelAt(map, province.x, province.y), white) << province.name;

    // Filling from every seed and every piece colours all land; where two provinces or a province and the sea meet,
    // black parts them.
    auto filled = map;
    for (const auto& province : provinces())
        FloodFill(filled, province.x, province.y, TTRHaritaFrame::KimlikRengi(province.plate));
    for (const auto& piece : provinceMapPieces()) {
        // Checked before the fill, since a piece that is already coloured is either joined to a
        // province's main land or listed twice.
        ASSERT_EQ(PixelAt(filled, piece.x, piece.y), white) << "a seed's fill reaches the piece of " << piece.plate;
        FloodFill(filled, piece.x, piece.y, TTRHaritaFrame::KimlikRengi(piece.plate));
    }
    std::set<std::uint32_t> identities;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const auto here = PixelAt(filled, x, y);
            EXPECT_NE(here, white) << "land that no fill reached at " << x << "," << y;
            if (here == black) continue;
            identities.insert(here);
            // Looking right and down is enough, because any two adjoining pixels are met from the
            // left or upper one. Pixels that touch only at a corner are not compared.
            if (x + 1 < map.width) {
                const auto right = PixelAt(filled, x + 1, y);
                EXPECT_TRUE(right == here || right == black) << x << "," << y;
            }
            if (y + 1 < map.height) {
                const auto below = PixelAt(filled, x, y + 1);
                EXPECT_TRUE(below == here || below == black) << x << "," << y;
            }
        }
    // Two plates with the same identity colour would also bring this count down, so it proves the
    // colours distinct too.
    EXPECT_EQ(identities.size(), 82u); // 81 provinces and the sea
}

/// What the hidden picture shows of a province: its pixels, their centre and extent, and the provinces across its
/// borders.
struct Outline {
    // The limits start beyond any pixel of the picture, so the first pixel found replaces all
    // four. Until outlines ends, x and y hold sums and not yet the centre.
    int pixels = 0;
    double x = 0;
    double y = 0;
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;
    std::set<std::string> neighbours;
};

// Measures the provinces through IlBul alone, never through their seeds, so a seed placed in the
// wrong province shows up as a province drawn in the wrong place.
std::map<std::string, Outline> outlines(const TTRHaritaFrame& frame) {
    std::map<std::string, Outline> found;
    const auto name = [](int plate) { return std::string{provinces()[std::size_t(plate - 1)].name}; };
    const auto& map = frame.imBack();
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            if (const int plate = frame.IlBul(x, y); plate != 0) {
                auto& outline = found[name(plate)];
                outline.pixels += 1, outline.x += x, outline.y += y;
                outline.left = std::min(outline.left, x), outline.right = std::max(outline.right, x);
                outline.top = std::min(outline.top, y), outline.bottom = std::max(outline.bottom, y);
            }
            if (PixelAt(map, x, y) != black) continue;
            // Provinces are neighbours when they face each other across a single border pixel,
            // left to right or top to bottom. Sea on either side gives 0 and is passed over, as is
            // a line with the same province on both sides, such as the edge between a province and
            // its own piece.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                const int one = frame.IlBul(x - dx, y - dy);
                const int other = frame.IlBul(x + dx, y + dy);
                if (one == 0 || other == 0 || one == other) continue;
                found[name(one)].neighbours.insert(name(other));
                found[name(other)].neighbours.insert(name(one));
            }
        }
    // The count is at least 1 here: a name enters the map through a pixel that IlBul gave to that
    // province.
    for (auto& [_, outline] : found) outline.x /= outline.pixels, outline.y /= outline.pixels;
    return found;
}

// The facts of the country, not of the table's seeds: the provinces' real outlines give them.
TEST(ProvinceMap, EveryProvinceIsDrawnWhereItLies) {
    const test::TestHome home;
    const test::TestSession session{home};
    TTRHaritaFrame frame;
    fillByPlate(frame);
    frame.HaritaHazirla();
    const auto drawn = outlines(frame);
    ASSERT_EQ(drawn.size(), 81u);

    // max_element expects "a is less than b", so the pair is handed over reversed: a counts as
    // less when b is the better one. On a tie the name that sorts first wins.
    const auto most = [&](auto better) {
        return std::max_element(drawn.begin(), drawn.end(),
                                [&](const auto& a, const auto& b) { return better(b.second, a.second); })
            ->first;
    };
    EXPECT_EQ(most([](const Outline& a, const Outline& b) { return a.right > b.right; }), "Iğdır");
    // y grows downwards, so the smallest top is the northernmost point and the largest bottom the
    // southernmost.
    EXPECT_EQ(most([](const Outline& a, const Outline& b) { return a.top < b.top; }), "Sinop");
    EXPECT_EQ(most([](const Outline& a, const Outline& b) { return a.bottom > b.bottom; }), "Hatay");
    EXPECT_EQ(most([](const Outline& a, const Outline& b) { return a.pixels > b.pixels; }), "Konya");
    EXPECT_EQ(most([](const Outline& a, const Outline& b) { return a.pixels < b.pixels; }), "Yalova");
    EXPECT_EQ(most([](const Outline& a, const Outline& b) { return a.left < b.left; }), "Çanakkale");
    EXPECT_GT(drawn.at("Van").x, drawn.at("Ankara").x + 300);
    EXPECT_LT(drawn.at("İstanbul").x, drawn.at("Ankara").x);
    EXPECT_LT(drawn.at("İstanbul").y, drawn.at("Ankara").y);

    // The sets are compared whole, so a missing neighbour and one too many both fail. The names
    // must be spelled as the province table spells them.
    const std::pair<const char*, std::set<std::string>> borders[] = {
        {"Ankara", {"Aksaray", "Bolu", "Eskişehir", "Konya", "Kırıkkale", "Kırşehir", "Çankırı"}},
        {"Konya", {"Afyon", "Aksaray", "Ankara", "Antalya", "Eskişehir", "Isparta", "Karaman", "İçel", "Niğde"}},
        {"Sinop", {"Kastamonu", "Samsun", "Çorum"}},
        {"Yalova", {"Bursa", "Kocaeli"}},
        {"Hakkari", {"Van", "Şırnak"}},
        {"Kilis", {"Gaziantep"}},
    };
    for (const auto& [province, neighbours] : borders) EXPECT_EQ(drawn.at(province).neighbours, neighbours) << province;

    // Çanakkale lies on both shores of the strait and on Gökçeada and Bozcaada, the westmost land: the three beyond
    // its seed are drawn apart, and the sea runs all round the picture's edge.
    EXPECT_EQ(std::ranges::count(provinceMapPieces(), 17, &MapPiece::plate), 3);
    const auto& map = frame.imBack();
    // Plates are positive and the sea is 0, so a sum of 0 means that both opposite edges are free
    // of land.
    for (int x = 0; x < map.width; ++x) EXPECT_EQ(frame.IlBul(x, 0) + frame.IlBul(x, map.height - 1), 0) << x;
    for (int y = 0; y < map.height; ++y) EXPECT_EQ(frame.IlBul(0, y) + frame.IlBul(map.width - 1, y), 0) << y;
}

TEST(ProvinceMap, ClassesOfAllRegionsAndTheHitTest) {
    const test::TestHome home;
    const test::TestSession session{home};
    TTRHaritaFrame frame;
    fillByPlate(frame);
    frame.Baslik = "Satışlar";
    frame.HaritaHazirla();

    // Largest 810, smallest 0: step 162.
    EXPECT_THAT(captions(frame), ElementsAre("0 - 162", "162 - 324", "324 - 486", "486 - 648", "648 - 810"));
    for (const auto& province : provinces()) {
        const double value = province.plate * 10.0;
        // A value equal to a limit belongs to the lower class. Plate 16 has 160 and falls in class
        // 1, plate 17 has 170 and falls in class 2. The scale begins at 0 although the smallest
        // value is 10.
        const int expected = value <= 162 ? 1 : value <= 324 ? 2 : value <= 486 ? 3 : value <= 648 ? 4 : 5;
        // Red stays full and green drops by 51 a class: class 1 has 255 - 51 = 204, which is
        // 0xFFCC00, and class 5 has 0, which is 0xFF0000.
        EXPECT_EQ(seedColour(frame, province.plate), 0xFF0000u | std::uint32_t(255 - 51 * expected) << 8)
            << province.name;
        EXPECT_EQ(frame.IlBul(province.x, province.y), province.plate);
    }
    // Islands and land across a strait take their province's colour, and the hit test knows them.
    ASSERT_FALSE(provinceMapPieces().empty());
    for (const auto& piece : provinceMapPieces()) {
        EXPECT_EQ(PixelAt(frame.imageTR(), piece.x, piece.y), seedColour(frame, piece.plate)) << piece.plate;
        EXPECT_EQ(frame.IlBul(piece.x, piece.y), piece.plate);
    }
    EXPECT_EQ(frame.IlBul(0, 283), 0); // the sea
    EXPECT_EQ(frame.grpResimCaption(), "Satışlar - Tüm Bölgeler");

    // Seven bars of the regions' totals: G. Doğu Anadolu is plates 2, 21, 27, 47, 56, 63, 72, 73 and 79.
    ASSERT_EQ(frame.Cubuklar().size(), 7u);
    // The plates above add up to 440, times 10 is 4400. The bar's index 4 is also the number that
    // SetBolge takes for this region.
    EXPECT_EQ(frame.Cubuklar()[4].Etiket, "G. Doğu Anadolu");
    EXPECT_EQ(frame.Cubuklar()[4].Deger, 4400);

    std::vector<std::string> picked;
    frame.OnIlSecildi = [&](const std::string& il, const std::string& bolge, int kod) {
        picked.push_back(il + "|" + bolge + "|" + std::to_string(kod));
    };
    // The point lies in Ankara, plate 6, hence the value 60. Only a call with true sets the hint,
    // and one that hits the sea leaves the last hint standing.
    frame.MouseDown(false, 220, 120);
    EXPECT_EQ(frame.Hint, "");
    frame.MouseDown(true, 220, 120);
    EXPECT_EQ(frame.Hint, "İl: Ankara\nBölge: İç Anadolu\nDeğer: 60");
    frame.MouseDown(true, 0, 283);
    EXPECT_EQ(frame.Hint, "İl: Ankara\nBölge: İç Anadolu\nDeğer: 60");
    // A double click on land reports province, region and plate once; the one on the sea that
    // follows must add nothing to the list.
    frame.DblClick(590, 190);
    frame.DblClick(0, 283);
    EXPECT_THAT(picked, ElementsAre("Hakkari|Doğu Anadolu|30"));
}

TEST(ProvinceMap, OneRegionPaintsAndChartsOnlyTheRecordsThatNameItsProvinces) {
    const test::TestHome home;
    const test::TestSession session{home};
    TTRHaritaFrame frame;
    fillByPlate(frame);
    // Plate 21 stays in its place but its name now differs in case. The region's view matches
    // records by exact name, so Diyarbakır loses both its colour and its bar, and eight of nine
    // bars remain.
    frame.Sayilar[20].TRSehirAdi = "DİYARBAKIR";
    frame.HaritaHazirla();
    // The scale is worked out anew from the region's own values, 790 / 5 = 158, so the same value
    // can change its class between the two views.
    frame.SetBolge(4);

    // Largest 790 (Kilis), smallest 0: step 158.
    EXPECT_THAT(captions(frame), ElementsAre("0 - 158", "158 - 316", "316 - 474", "474 - 632", "632 - 790"));
    std::vector<std::string> bars;
    for (const auto& bar : frame.Cubuklar()) bars.push_back(bar.Etiket + "=" + std::to_string(int(bar.Deger)));
    EXPECT_THAT(bars, ElementsAre("Adıyaman=20", "Gaziantep=270", "Mardin=470", "Siirt=560", "Şanlıurfa=630",
                                  "Batman=720", "Şırnak=730", "Kilis=790"));
    EXPECT_EQ(seedColour(frame, 2), 0xFFCC00u);  // 20: class 1
    EXPECT_EQ(seedColour(frame, 47), 0xFF6600u); // 470: class 3
    EXPECT_EQ(seedColour(frame, 63), 0xFF3300u); // 630: class 4
    EXPECT_EQ(seedColour(frame, 79), 0xFF0000u); // 790: class 5
    EXPECT_EQ(seedColour(frame, 21), white);     // its record names another
    EXPECT_EQ(seedColour(frame, 6), white);      // the last region painted was erased
    EXPECT_EQ(frame.IlBul(470, 180), 21);        // the hit test needs no name

    // Passes through another region first, so bars left over from it would show up in the list
    // below.
    frame.SetBolge(5);
    frame.SetBolge(3);
    std::vector<std::string> labels;
    for (const auto& bar : frame.Cubuklar()) labels.push_back(bar.Etiket);
    // Names longer than six letters are cut to six and get a dot: Malatya, with seven, becomes
    // "Malaty.". Letters are counted and not bytes, so Elazığ stays whole.
    EXPECT_THAT(labels, ElementsAre("Ağrı", "Bingöl", "Bitlis", "Elazığ", "Erzinc.", "Erzuru.", "Hakkar.", "Kars",
                                    "Malaty.", "Muş", "Tuncel.", "Van", "Ardaha.", "Iğdır"));
    frame.SetBolge(5);
    EXPECT_EQ(frame.Cubuklar()[0].Etiket, "Amas."); // Karadeniz cuts after four
    EXPECT_EQ(frame.Cubuklar()[6].Etiket, "Kast.");
    EXPECT_EQ(frame.Cubuklar()[7].Etiket, "Ordu");
}

TEST(ProvinceMap, LimitsAsTheirTextReadsBack) {
    struct Case {
        const char* story;
        double (*value)(int plate);
        std::vector<std::string> panels;
        std::uint32_t ankara;
    };
    // The step is a fifth of the span with its fraction dropped. From -3 to 4 the span is 7 and
    // the step 1; the limits still start at 0 and the last panel ends at the largest value, which
    // gives "4 - 4". Ankara's 4 then lies in the fourth class. A largest value of 4 gives step 0,
    // one panel and the strongest red.
    const Case cases[] = {
        {"all zero", [](int) { return 0.0; }, {}, white},
        {"below five: step 0, all red", [](int plate) { return plate == 6 ? 4.0 : 0.0; }, {"0 - 4"}, 0xFF0000},
        {"a negative value widens the scale",
         [](int plate) { return plate == 6    ? 4.0
                                : plate == 35 ? -3.0
                                              : 0.0; },
         {"0 - 1", "1 - 2", "2 - 3", "3 - 4", "4 - 4"},
         0xFF3300},
        {"a largest value beyond an integer hides the last panel",
         [](int plate) { return plate == 6 ? 1e10 : 0.0; },
         {"0 - 2.000.000.000", "2.000.000.000 - 4.000.000.000", "4.000.000.000 - 6.000.000.000",
          "6.000.000.000 - 8.000.000.000"},
         0xFF0000},
    };
    const test::TestHome home;
    const test::TestSession session{home};
    for (const auto& each : cases) {
        // A new frame for each case, so no record or colour carries over from the one before.
        TTRHaritaFrame frame;
        fillByPlate(frame, each.value);
        frame.HaritaHazirla();
        EXPECT_EQ(captions(frame), each.panels) << each.story;
        EXPECT_EQ(seedColour(frame, 6), each.ankara) << each.story;
        // İzmir, plate 35, has 0 or -3 in these cases; neither value is painted.
        EXPECT_EQ(seedColour(frame, 35), white) << each.story;
    }
}

// The scale's top is İstanbul's value and Marmara's total: both read "100.000".
TEST(ProvinceMap, TheScaleAndTheBarsWriteTheirNumbersAlike) {
    const test::TestHome home;
    const test::TestSession session{home};
    TTRHaritaFrame frame;
    fillByPlate(frame, [](int plate) { return plate == 34 ? 100000.0 : plate == 6 ? 50000.0 : 0.0; });
    frame.HaritaHazirla();
    std::set<std::string> texts;
    // Gathers the texts of the whole page into a set, so the check is that a number appears in
    // this form, not where or how often.
    for (const auto& operation : HaritaFormSayfasi(frame).operations)
        if (const auto* text = std::get_if<page::Text>(&operation)) texts.insert(text->text);
    EXPECT_THAT(captions(frame),
                ElementsAre("0 - 20.000", "20.000 - 40.000", "40.000 - 60.000", "60.000 - 80.000", "80.000 - 100.000"));
    for (const auto* shown : {"0 - 20.000", "80.000 - 100.000", "100.000", "50.000", "0"})
        EXPECT_TRUE(texts.contains(shown)) << shown;
}

TEST(ProvinceMap, TooFewValuesFailWithTheListsIndex) {
    TTRHaritaFrame frame;
    // Eighty records have the indices 0 to 79; plate 81 would be read at index 80, the number in
    // the message.
    for (int plate = 1; plate <= 80; ++plate) frame.Sayilar.push_back({"", 1});
    try {
        frame.HaritaHazirla();
        FAIL() << "80 values were prepared";
    } catch (const Exception& failure) {
        EXPECT_STREQ(failure.what(), "List index out of bounds (80)");
    }
}

TEST(ProvinceMap, ThePictureHoldsTheMapInItsClassColoursAndItsBorders) {
    const test::TestHome home;
    const test::TestSession session{home};
    TTRHaritaFrame frame;
    fillByPlate(frame);
    frame.HaritaHazirla();
    const BitmapFile file{encodeBitmap(HaritaFormResmi(frame))};
    ASSERT_EQ(file.width(), 786);
    ASSERT_EQ(file.height(), 644);
    EXPECT_EQ(file.field(28, 2), 24u);

    using Layout = HaritaFormDuzeni;
    const auto& map = frame.imageTR();
    for (const auto& province : provinces())
        EXPECT_EQ(file.pixel(Layout::mapLeft + province.x, Layout::mapTop + province.y),
                  PixelAt(map, province.x, province.y));
    // The map file decoded afresh, with no class colours, tells where the borders belong whatever
    // the frame has painted.
    const auto empty = decodeBitmap(Bytes(provinceMapFile().begin(), provinceMapFile().end()));
    int borders = 0;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (PixelAt(empty, x, y) == black) {
                ++borders;
                ASSERT_EQ(file.pixel(Layout::mapLeft + x, Layout::mapTop + y), black) << x << "," << y;
            }
    // Without a lower bound the loop would also pass on a map that has no black pixel at all.
    EXPECT_GT(borders, 5000);
    // Drawing and encoding the same frame again must give the same bytes, so nothing that varies
    // between two calls may enter the picture.
    EXPECT_EQ(encodeBitmap(HaritaFormResmi(frame)), file.bytes);
}

} // namespace
} // namespace talvoren
