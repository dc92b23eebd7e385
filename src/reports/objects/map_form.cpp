/*
 * Lays out the map form as a list of drawing operations and can turn that list into a picture. The
 * form has three captioned boxes: the map at the top left, the colour scale beside it and the bar
 * chart below, all placed from the size of the map. Later operations cover earlier ones, so
 * backgrounds and frames are added before what stands on them. The map's pixels are no operation;
 * they are copied into the painted picture at the end.
 */
#include "reports/objects/map_form.hpp"

#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/text.hpp"
#include "printing/page/painter.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

using Layout = HaritaFormDuzeni;

constexpr std::uint32_t face = 0xF0F0F0;
constexpr std::uint32_t markFill = 0xFFFFE1;

/// The page's fonts are sized in points of a millimetre's units; a unit here is a pixel.
page::Font font(double pixels, bool bold = false) {
    // A size of 12 pixels becomes 12 * 72 / 25.4, about 34.02 points.
    return {.family = "DejaVu Sans", .points = pixels * 72 / 25.4, .bold = bold};
}

page::Polygon box(double left, double top, double width, double height, std::uint32_t fill, bool outlined) {
    return {{{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}, fill, outlined};
}

struct Area {
    double left, top, width, height;
};

void groupBox(page::Page& page, const Area& area, const std::string& caption) {
    // The frame starts 7 below the area's top, so that its upper line runs behind the middle of
    // the caption, which is 15 high.
    page.operations.emplace_back(box(area.left, area.top + 7, area.width, area.height - 7, face, true));
    // The width is an estimate from the text length: 10 gives 80. It decides how much of the
    // frame's line is hidden, not where the text ends.
    const double captionWidth = 7.2 * textLength(caption) + 8;
    // Without an outline and added after the frame, this box wipes out the line behind the
    // caption; in the other order the line would cross the text.
    page.operations.emplace_back(
        box(area.left + 8, area.top, std::min(captionWidth, area.width - 16), 15, face, false));
    page.operations.emplace_back(
        page::Text{.x = area.left + 12, .y = area.top, .text = caption, .font = font(12, true)});
}

void scale(page::Page& page, const TTRHaritaFrame& frame, const Area& area) {
    groupBox(page, area, "Renk Dağılımı");
    double top = area.top + 26;
    for (const auto& panel : frame.Paneller()) {
        if (!panel.Visible) continue;
        page.operations.emplace_back(box(area.left + 10, top, area.width - 20, 34, panel.Color, true));
        page.operations.emplace_back(page::Text{.x = area.left + 10,
                                                .y = top + 10,
                                                .text = panel.Caption,
                                                .font = font(12),
                                                .width = area.width - 20,
                                                .align = page::Align::centre});
        // Reached for visible panels alone, so hidden ones leave no gap. A panel is 34 high, which
        // leaves 10 between two.
        top += 44;
    }
}

/// Bars half as wide as their places, each with its value in a mark above it and its label under the axis; the left
/// axis is not drawn.
void chart(page::Page& page, const TTRHaritaFrame& frame, const Area& area) {
    groupBox(page, area, "Bölgesel Veriler");
    const auto& bars = frame.Cubuklar();
    // The 42 above the plot hold the caption and the mark of the tallest bar, which starts 20
    // above it; the 42 below hold the labels.
    const Area plot{area.left + 16, area.top + 42, area.width - 32, area.height - 84};
    // Both ends start at 0, so the zero line lies within the plot even when all values have the
    // same sign.
    double high = 0;
    double low = 0;
    for (const auto& bar : bars) high = std::max(high, bar.Deger), low = std::min(low, bar.Deger);
    // When all values are 0, a range of 1 avoids a division by zero.
    const double range = high - low > 0 ? high - low : 1;
    // The highest value falls on the plot's top and the lowest on its bottom. For 30 and -10 in a
    // plot 200 high, zero lies 150 below the top.
    const auto yOf = [&](double value) { return plot.top + (high - value) / range * plot.height; };
    const double zero = yOf(0);
    page.operations.emplace_back(
        page::Line{plot.left, plot.top + plot.height, plot.left + plot.width, plot.top + plot.height, 1});
    // The frame and the axis remain without bars; the width of a place could not be computed from
    // a count of 0.
    if (bars.empty()) return;
    const double place = plot.width / double(bars.size());
    // In a plot 746 wide, 7 bars give 23.7, cut to 12, while 20 bars give about 8.3.
    const double labelPixels = std::clamp(place / 4.5, 8.0, 12.0);
    for (std::size_t at = 0; at < bars.size(); ++at) {
        const auto& bar = bars[at];
        const double centre = plot.left + place * (double(at) + 0.5);
        // A negative bar hangs from the zero line, so its top is that line. The minimum height of
        // 1 keeps a value of 0 visible.
        const double top = std::min(yOf(bar.Deger), zero);
        const double height = std::max(std::abs(yOf(bar.Deger) - zero), 1.0);
        page.operations.emplace_back(box(centre - place / 4, top, place / 2, height, bar.Color, true));
        const auto mark = shownNumber(-1, true, bar.Deger);
        // The limit of the place less 2 keeps neighbouring marks from touching.
        const double markWidth = std::min(place - 2, 7.0 * labelPixels / 12 * textLength(mark) + 6);
        page.operations.emplace_back(box(centre - markWidth / 2, top - 20, markWidth, 16, markFill, true));
        page.operations.emplace_back(page::Text{.x = centre - place / 2,
                                                .y = top - 19,
                                                .text = mark,
                                                .font = font(labelPixels),
                                                .width = place,
                                                .align = page::Align::centre});
        page.operations.emplace_back(page::Text{.x = centre - place / 2,
                                                .y = plot.top + plot.height + 6,
                                                .text = bar.Etiket,
                                                .font = font(labelPixels),
                                                .width = place,
                                                .align = page::Align::centre});
    }
}

} // namespace

page::Page HaritaFormSayfasi(const TTRHaritaFrame& frame) {
    page::Page page;
    page.operations.emplace_back(box(0, 0, Layout::width, Layout::height, face, false));
    const auto& map = frame.imageTR();
    // A map of 630 by 284 gives a box of 646 by 312. The scale then gets a width of 126 and the
    // chart starts at 322 with a height of 318, so both end 4 short of the form's edge.
    const Area picture{4, 4, double(map.width + 2 * (Layout::mapLeft - 4)), double(map.height + Layout::mapTop + 4)};
    groupBox(page, picture, frame.grpResimCaption());
    scale(page, frame, {picture.left + picture.width + 6, 4, Layout::width - picture.width - 14, picture.height});
    const double below = picture.top + picture.height + 6;
    chart(page, frame, {4, below, Layout::width - 8, Layout::height - below - 4});
    return page;
}

Picture HaritaFormResmi(const TTRHaritaFrame& frame) {
    auto picture = PaintPicture(HaritaFormSayfasi(frame), Layout::width, Layout::height);
    const auto& map = frame.imageTR();
    // Rows are copied straight into the buffer without clipping, so the map must fit into the form
    // from (mapLeft, mapTop) on. Row 0 lands at pixel 24 * 786 + 12 = 18876, three bytes for each
    // pixel.
    for (int row = 0; row < map.height; ++row)
        std::copy_n(map.rgb.begin() + std::ptrdiff_t(std::size_t(row) * std::size_t(map.width) * 3),
                    std::size_t(map.width) * 3,
                    picture.rgb.begin() +
                        std::ptrdiff_t((std::size_t(row + Layout::mapTop) * Layout::width + Layout::mapLeft) * 3));
    return picture;
}

} // namespace talvoren
