#pragma once

// The provinces' outlines as the map's generator reads them from TopoJSON, in degrees.

#include "reports/objects/province_table.hpp"

#include <QJsonObject>
#include <vector>

namespace talvoren::outlines {

struct Point {
    double x = 0;
    double y = 0;
};
using Ring = std::vector<Point>;

/// A province's outline in degrees: its rings, holes among them, read by the even-odd rule.
struct Shape {
    const Province* province = nullptr;
    std::vector<Ring> rings;
};

QJsonObject readTopology(const char* path);
/// Each province of the table once, found by its name; the outline's own code must then be its plate number.
std::vector<Shape> provinceShapes(const QJsonObject& topology);
/// The centre of mass of the largest ring.
Point centroid(const Shape& shape);

} // namespace talvoren::outlines
