#pragma once

#include "printing/page/page_model.hpp"
#include "reports/objects/map_frame.hpp"

namespace talvoren {

/// The display form TfrmTRHaritaKavX as it prints and as `GetBitMap` takes it: the tool bar and the region panel
/// hidden, the map with its caption, the colour scale and the chart of the chosen region. Places are pixels.
struct HaritaFormDuzeni {
    static constexpr int width = 786;
    static constexpr int height = 644;
    static constexpr int mapLeft = 12;
    static constexpr int mapTop = 24;
};

/// Everything but the map itself, which the caller lays on at (mapLeft, mapTop).
page::Page HaritaFormSayfasi(const TTRHaritaFrame& frame);

/// The whole picture, drawn through the page painter: it needs the toolkit's library but no display.
Picture HaritaFormResmi(const TTRHaritaFrame& frame);

} // namespace talvoren
