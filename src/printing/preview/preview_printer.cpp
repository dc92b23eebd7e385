#include "printing/preview/preview_printer.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace talvoren::preview {
namespace {

constexpr double millimetresPerInch = 25.4;
/// Room left around the page in the window.
constexpr int border = 20;

constexpr std::array<double, 9> fixedZooms{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr int firstFixedZoom = 3;

int rounded(double value) {
    return narrow<int>(roundedToEven(value));
}

} // namespace

double unitFactor(Units units) {
    return units == Units::centimetres ? 2.54 : 1.0;
}

void TPreviewPrinter::BeginDoc() {
    printing_ = true;
    ClearPages();
    NewPage();
}

void TPreviewPrinter::NewPage() {
    if (document_.pages.empty()) font_ = page::Font{.family = "Times New Roman", .points = 10};
    document_.newPage();
    pageUsed_ = false;
    status(fmt::format("Paginating page {}", PageCount()), PageCount(), StatusType::paginating);
}

void TPreviewPrinter::EndDoc() {
    printing_ = false;
    if (!pageUsed_ && !document_.pages.empty()) document_.pages.pop_back();
    pageUsed_ = true;
    status("Pagination Complete", -1, StatusType::paginationFinished);
}

page::Page& TPreviewPrinter::Canvas() {
    pageUsed_ = true;
    return document_.current();
}

const page::Page& TPreviewPrinter::Pages(int index) const {
    if (index < 0 || index >= PageCount()) throw EListError{index};
    return document_.pages[static_cast<std::size_t>(index)];
}

void TPreviewPrinter::ClearPages() {
    document_.pages.clear();
    pageUsed_ = false;
}

void TPreviewPrinter::status(const std::string& message, int pageNumber, StatusType type) {
    if (OnStatus) OnStatus(*this, message, pageNumber, type);
}

std::string zoomItemText(int item) {
    switch (item) {
    case 0: return "Sayfayı Sığdır";
    case 1: return "Sayfayı Enine Sığdır";
    case 2: return "Serbest";
    default: return fmt::format("{}%", static_cast<int>(fixedZooms.at(static_cast<std::size_t>(item - 3)) * 100));
    }
}

PreviewLayout layOut(int item, double present, Size client, double screenDpi, const page::Metrics& paper) {
    const double inchesHigh = paper.height / millimetresPerInch;
    const double inchesWide = paper.width / millimetresPerInch;
    if (item == -1) item = 0;
    double factor = 1.0;
    if (item == 0)
        factor = (client.height - border) / screenDpi / inchesHigh;
    else if (item == 1)
        factor = (client.width - border) / screenDpi / inchesWide;
    else if (item == 2)
        factor = present;
    else if (item >= firstFixedZoom && item < zoomItems)
        factor = fixedZooms[static_cast<std::size_t>(item - firstFixedZoom)];
    factor = std::clamp(factor, minimumZoom, maximumZoom);

    PreviewLayout layout{.factor = factor};
    layout.page = {rounded(screenDpi * factor * inchesWide), rounded(screenDpi * factor * inchesHigh)};
    layout.container = {std::max(layout.page.width + border, client.width - 1),
                        std::max(layout.page.height + border, client.height - 1)};
    const auto place = [](int inner, int outer) { return outer - inner >= border ? (outer - inner) / 2 : border / 2; };
    layout.left = place(layout.page.width, layout.container.width);
    layout.top = place(layout.page.height, layout.container.height);
    return layout;
}

double zoomed(double factor, bool zoomIn) {
    constexpr double step = 1.5;
    return std::clamp(zoomIn ? factor * step : factor / step, minimumZoom, maximumZoom);
}

std::string pageStatus(int index, int count) {
    return fmt::format("Sayfa {} - {}", index + 1, count);
}

std::string zoomStatus(double factor) {
    return fmt::format("{}%", rounded(factor * 100));
}

std::string jpegPageFile(const std::string& chosen, int index) {
    std::filesystem::path file{chosen};
    file.replace_extension();
    return file.string() + std::to_string(index + 1) + ".JPG";
}

Grid inchGrid(const page::Metrics& paper) {
    Grid grid;
    const auto lines = [](double extent, std::vector<double>& into) {
        const int count = static_cast<int>(extent / millimetresPerInch);
        for (int k = 1; k <= count; ++k) into.push_back(k * millimetresPerInch);
    };
    lines(paper.width, grid.across);
    lines(paper.height, grid.down);
    return grid;
}

PageRange printRange(PrintChoice choice, int count, int shown, int from, int to) {
    switch (choice) {
    case PrintChoice::selection: return {shown, shown};
    case PrintChoice::pages: return {from - 1, to - 1};
    case PrintChoice::all: break;
    }
    return {0, count - 1};
}

std::int32_t MmPiksel(double dpi, double millimetres) {
    return narrow<std::int32_t>(roundedToEven(dpi * millimetres / millimetresPerInch));
}

} // namespace talvoren::preview
