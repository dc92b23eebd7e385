#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A printed page as a recorded list of drawing operations. The text channel records it and a painter plays it (to a
// PDF, the preview, a printer or a picture), so every output draws the same page. Places are millimetres from the
// page's top left corner; the painter turns them into its own units. It needs no toolkit.

namespace talvoren::page {

struct Font {
    std::string family = "Courier New";
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

enum class Align : std::uint8_t { left, centre, right };

/// `y` is the top of its line. With a width, the text is aligned within the box that starts at `x`.
struct Text {
    double x = 0;
    double y = 0;
    std::string text;
    Font font;
    double width = 0;
    Align align = Align::left;
    /// 0xRRGGBB.
    std::uint32_t color = 0;
};

struct Line {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.2;
};

/// A picture file stretched into its rectangle.
struct Picture {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string file;
};

struct Point {
    double x = 0;
    double y = 0;
};

/// A closed shape filled with a colour (0xRRGGBB) and, when outlined, drawn round with a thin black line.
struct Polygon {
    std::vector<Point> points;
    std::uint32_t fill = 0xFFFFFF;
    bool outlined = true;
};

using Operation = std::variant<Text, Line, Picture, Polygon>;

struct Page {
    std::vector<Operation> operations;
};

/// The paper, and the margin that the printer cannot reach.
struct Metrics {
    double width = 210;
    double height = 297;
    double left = 5;
    double top = 5;
};

/// The advance of one character of a fixed-pitch font: six tenths of its size.
constexpr double characterWidth(const Font& font) {
    constexpr double advance = 0.6;
    constexpr double millimetresPerPoint = 25.4 / 72;
    return font.points * advance * millimetresPerPoint;
}

struct Document {
    std::string title;
    Metrics metrics;
    std::vector<Page> pages;

    Page& newPage() { return pages.emplace_back(); }
    /// The last page, begun when there is none.
    Page& current() { return pages.empty() ? newPage() : pages.back(); }
};

} // namespace talvoren::page
