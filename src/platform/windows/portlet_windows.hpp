#pragma once

#include <cstdint>
#include <string>

// The gauge of a dashboard portlet, as plain data: the server reads the caller's description of it, the window library
// draws it.

namespace talvoren {

enum class GaugeKind : std::uint8_t { text, horizontalBar, verticalBar, pie, needle };

/// The gauge's look, with the portlet form's design values; colours as 0x00BBGGRR.
struct PortletGauge {
    GaugeKind kind = GaugeKind::pie;
    std::uint32_t foreColour = 0x000000;
    std::uint32_t backColour = 0xFFFFFF;
    std::uint32_t fontColour = 0x000000;
    int fontHeight = -13; ///< Negative: pixels of the letters; positive: of the whole line.
    std::string fontName = "Tahoma";
    bool bold = false;
    bool italic = false;
    bool border = false;
    bool showText = true;
    int minValue = 0;
    int maxValue = 100;
    int progress = 0;
};

} // namespace talvoren
