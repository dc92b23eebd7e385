#pragma once

#include "printing/page/page_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// The page texts of a preview and the measures of the preview window, free of the toolkit and of the server's code:
// the server and the windows both use them, so a page is laid out alike wherever it is drawn.

namespace talvoren::preview {

enum class Units { inches, centimetres };
enum class Orientation { portrait, landscape };
enum class ZoomOption { fitToPage, fitToWidth, twoPages, custom };
enum class DrawStyle { standard, ownerDrawFixed, ownerDrawVariable };
enum class PageNumberPlace { bottom, top, none };
/// Numbered as the page set-up dialog's radio buttons carry them.
enum class Alignment { left, right, centre };
enum class StatusType { paginating, printing, paginationFinished, printFinished };

/// A font as the font dialogs choose it.
struct FontChoice {
    std::string name;
    int size = 10;
    std::uint32_t colour = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontChoice&) const = default;
};

/// The page texts that the page set-up dialog edits; the recorded pages do not use them.
struct TTextOptions {
    preview::DrawStyle DrawStyle = DrawStyle::standard;
    double MarginLeft = 0;
    double MarginTop = 0;
    double MarginRight = 0;
    double MarginBottom = 0;
    FontChoice BodyFont{.name = "Arial", .size = 17};
    FontChoice HeaderFont{.name = "Times New Roman", .size = 18, .bold = true};
    FontChoice FooterFont{.name = "Times New Roman", .size = 18, .italic = true};
    FontChoice PageNumFont = FooterFont;
    std::string Header;
    std::string Footer;
    double HeaderMargin = 0.5;
    double FooterMargin = 0.75;
    Alignment HeaderAlign = Alignment::centre;
    Alignment FooterAlign = Alignment::centre;
    PageNumberPlace PrintPageNumber = PageNumberPlace::bottom;
    Alignment PageNumAlign = Alignment::right;
    std::string PageNumText = "Page %d";

    bool operator==(const TTextOptions&) const = default;
};

/// The unit factor that goes with the units: 1.0 for inches, 2.54 for centimetres.
inline double unitFactor(Units units) {
    return units == Units::centimetres ? 2.54 : 1.0;
}

namespace measures {
constexpr double millimetresPerInch = 25.4;
/// Room left around the page in the window.
constexpr int border = 20;
constexpr std::array<double, 9> fixedZooms{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr int firstFixedZoom = 3;

/// To the nearest, halves to the even neighbour.
inline int rounded(double value) {
    const double near = std::nearbyint(value);
    if (!(near >= std::numeric_limits<int>::min() && near <= std::numeric_limits<int>::max()))
        throw std::out_of_range{"Range check error"};
    return static_cast<int>(near);
}
} // namespace measures

/// The zoom list of the preview window, by item: 0 fits the page's height, 1 its width, 2 keeps the present factor,
/// 3 to 11 are fixed.
inline constexpr int zoomItems = 12;
inline constexpr double minimumZoom = 0.15;
inline constexpr double maximumZoom = 20;
std::string zoomItemText(int item);

/// Sizes in the window's pixels, and the page's in millimetres.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// Where the page stands in the window: the factor (1 the page at its real size), the page panel's size and place
/// inside the panel that holds it, and that panel's size.
struct PreviewLayout {
    double factor = 1;
    Size page;
    int left = 0;
    int top = 0;
    Size container;
};

/// `item` of -1 counts as 0. `client` is the scroll box's client size, `screenDpi` the screen's dots an inch.
PreviewLayout layOut(int item, double present, Size client, double screenDpi, const page::Metrics& paper);

/// The zoom tool's new factor: times 1.5 for the left button, divided by it for the right, within the bounds.
double zoomed(double factor, bool zoomIn);

/// The text of the first status panel for page `index` (from 0) of `count`.
std::string pageStatus(int index, int count);
/// The text of the second: the factor as a whole percentage.
std::string zoomStatus(double factor);

/// The file of page `index` (from 0) when the pages are saved under `chosen`: its name without the extension, the
/// page's number from 1 and ".JPG". A dot in a folder's name is not the extension's.
std::string jpegPageFile(const std::string& chosen, int index);

/// Grid lines of the page, every whole inch: the places across (millimetres from the left) and down.
struct Grid {
    std::vector<double> across;
    std::vector<double> down;
};
Grid inchGrid(const page::Metrics& paper);

/// Pages of a print dialog's choice, from 0: all, the selection (the page on the screen) or a range from 1.
struct PageRange {
    int first = 0;
    int last = -1;
};
enum class PrintChoice { all, selection, pages };
PageRange printRange(PrintChoice choice, int count, int shown, int from, int to);

inline std::string zoomItemText(int item) {
    switch (item) {
    case 0: return "Sayfayı Sığdır";
    case 1: return "Sayfayı Enine Sığdır";
    case 2: return "Serbest";
    default:
        return std::to_string(static_cast<int>(measures::fixedZooms.at(static_cast<std::size_t>(item - 3)) * 100)) +
               "%";
    }
}

inline PreviewLayout layOut(int item, double present, Size client, double screenDpi, const page::Metrics& paper) {
    const double inchesHigh = paper.height / measures::millimetresPerInch;
    const double inchesWide = paper.width / measures::millimetresPerInch;
    if (item == -1) item = 0;
    double factor = 1.0;
    if (item == 0)
        factor = (client.height - measures::border) / screenDpi / inchesHigh;
    else if (item == 1)
        factor = (client.width - measures::border) / screenDpi / inchesWide;
    else if (item == 2)
        factor = present;
    else if (item >= measures::firstFixedZoom && item < zoomItems)
        factor = measures::fixedZooms[static_cast<std::size_t>(item - measures::firstFixedZoom)];
    factor = std::clamp(factor, minimumZoom, maximumZoom);

    PreviewLayout layout{.factor = factor};
    layout.page = {measures::rounded(screenDpi * factor * inchesWide),
                   measures::rounded(screenDpi * factor * inchesHigh)};
    layout.container = {std::max(layout.page.width + measures::border, client.width - 1),
                        std::max(layout.page.height + measures::border, client.height - 1)};
    const auto place = [](int inner, int outer) {
        return outer - inner >= measures::border ? (outer - inner) / 2 : measures::border / 2;
    };
    layout.left = place(layout.page.width, layout.container.width);
    layout.top = place(layout.page.height, layout.container.height);
    return layout;
}

inline double zoomed(double factor, bool zoomIn) {
    constexpr double step = 1.5;
    return std::clamp(zoomIn ? factor * step : factor / step, minimumZoom, maximumZoom);
}

inline std::string pageStatus(int index, int count) {
    return "Sayfa " + std::to_string(index + 1) + " - " + std::to_string(count);
}

inline std::string zoomStatus(double factor) {
    return std::to_string(measures::rounded(factor * 100)) + "%";
}

inline std::string jpegPageFile(const std::string& chosen, int index) {
    std::filesystem::path file{chosen};
    file.replace_extension();
    return file.string() + std::to_string(index + 1) + ".JPG";
}

inline Grid inchGrid(const page::Metrics& paper) {
    Grid grid;
    const auto lines = [](double extent, std::vector<double>& into) {
        const int count = static_cast<int>(extent / measures::millimetresPerInch);
        for (int k = 1; k <= count; ++k) into.push_back(k * measures::millimetresPerInch);
    };
    lines(paper.width, grid.across);
    lines(paper.height, grid.down);
    return grid;
}

inline PageRange printRange(PrintChoice choice, int count, int shown, int from, int to) {
    switch (choice) {
    case PrintChoice::selection: return {shown, shown};
    case PrintChoice::pages: return {from - 1, to - 1};
    case PrintChoice::all: break;
    }
    return {0, count - 1};
}

} // namespace talvoren::preview
