/*
 * Turns a TopoJSON file of province borders into one outline per province, checked against the
 * province table. `readTopology` parses the file; `provinceShapes` decodes the shared arcs once,
 * joins them into rings by index and files each geometry under its plate number, whatever its
 * order in the file. A province that is unknown, wrongly coded, repeated or absent raises an
 * error, so no partial map comes out. `centroid` then works on one finished shape at a time.
 */
#include "reports/objects/map_generator/province_outlines.hpp"

#include "platform/base/letter_case.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace talvoren::outlines {
namespace {

/// The arcs in degrees: TopoJSON keeps them quantised, each position a step from the one before.
std::vector<Ring> decodeArcs(const QJsonObject& topology) {
    const auto transform = topology["transform"].toObject();
    const auto scale = transform["scale"].toArray();
    const auto translate = transform["translate"].toArray();
    std::vector<Ring> arcs;
    for (const auto& arc : topology["arcs"].toArray()) {
        Ring positions;
        double x = 0;
        double y = 0;
        for (const auto& step : arc.toArray()) {
            // The sums run on the quantised numbers, from zero for each arc, and are scaled only
            // when a point is stored, so rounding does not build up. With scale 0.5 and translate
            // 26, x steps of 4 and 2 give 28 and then 29.
            x += step.toArray()[0].toDouble();
            y += step.toArray()[1].toDouble();
            positions.push_back(
                {x * scale[0].toDouble() + translate[0].toDouble(), y * scale[1].toDouble() + translate[1].toDouble()});
        }
        arcs.push_back(std::move(positions));
    }
    return arcs;
}

/// A ring joins its arcs; a negative index ~i is arc i backwards, and each arc starts where the one before ended.
Ring joinRing(const QJsonArray& indexes, const std::vector<Ring>& arcs) {
    Ring ring;
    for (const auto& value : indexes) {
        const int index = value.toInt();
        // Index -1 is arc 0 and -3 is arc 2. The arc is copied because another ring may use it
        // too, and the reversal must not reach that one.
        Ring arc = arcs.at(static_cast<std::size_t>(index < 0 ? ~index : index));
        if (index < 0) std::reverse(arc.begin(), arc.end());
        // Only the first arc keeps its first point, which later arcs would repeat: arcs of 3 and 4
        // points make 6.
        ring.insert(ring.end(), arc.begin() + (ring.empty() ? 0 : 1), arc.end());
    }
    return ring;
}

/// Names as a reader compares them: without letter case or circumflexes.
std::string comparable(std::string_view name) {
    auto text = lowerTurkish(name);
    for (const auto& [marked, plain] : {std::pair{"â", "a"}, {"î", "i"}, {"û", "u"}})
        for (auto at = text.find(marked); at != std::string::npos; at = text.find(marked))
            text.replace(at, std::string_view{marked}.size(), plain);
    return text;
}

/// The table keeps the older names of two provinces.
const Province& provinceNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> formerNames{
        {{"Afyonkarahisar", "Afyon"}, {"Mersin", "İçel"}}};
    for (const auto& [now, before] : formerNames)
        if (comparable(name) == comparable(now)) name = before;
    for (const auto& province : provinces())
        if (comparable(province.name) == comparable(name)) return province;
    throw std::runtime_error{"no province in the table is named " + std::string{name}};
}

} // namespace

QJsonObject readTopology(const char* path) {
    QFile file{QString::fromUtf8(path)};
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error{std::string{path} + " cannot be read"};
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) throw std::runtime_error{std::string{path} + ": " + error.errorString().toStdString()};
    // A root that is not an object gives an empty one, which `provinceShapes` refuses for lack of
    // provinces.
    return document.object();
}

std::vector<Shape> provinceShapes(const QJsonObject& topology) {
    const auto arcs = decodeArcs(topology);
    std::vector<Shape> shapes(provinceCount);
    for (const auto& value : topology["objects"].toObject()["provinces"].toObject()["geometries"].toArray()) {
        const auto geometry = value.toObject();
        const auto properties = geometry["properties"].toObject();
        const auto name = properties["name"].toString().toStdString();
        const auto& province = provinceNamed(name);
        char code[8];
        std::snprintf(code, sizeof code, "TR-%02d", province.plate);
        if (properties["code"].toString().toStdString() != code)
            throw std::runtime_error{name + " is coded " + properties["code"].toString().toStdString()};
        // Plate 6 must be coded "TR-06" and fills `shapes[5]`.
        auto& shape = shapes[std::size_t(province.plate - 1)];
        if (shape.province) throw std::runtime_error{name + " is outlined twice"};
        shape.province = &province;
        const auto addPolygon = [&](const QJsonArray& polygon) {
            for (const auto& ring : polygon) shape.rings.push_back(joinRing(ring.toArray(), arcs));
        };
        // A Polygon's arcs are a list of rings, a MultiPolygon's a list of such lists; both end up
        // in one flat list of rings.
        if (geometry["type"].toString() == "Polygon") addPolygon(geometry["arcs"].toArray());
        for (const auto& polygon : geometry["arcs"].toArray())
            if (geometry["type"].toString() == "MultiPolygon") addPolygon(polygon.toArray());
    }
    for (const auto& shape : shapes)
        if (!shape.province) throw std::runtime_error{"the outline lacks a province"};
    return shapes;
}

Point centroid(const Shape& shape) {
    Point best;
    double bestArea = 0;
    for (const auto& ring : shape.rings) {
        double area = 0;
        Point centre;
        for (std::size_t at = 0; at < ring.size(); ++at) {
            const auto& a = ring[at];
            const auto& b = ring[(at + 1) % ring.size()];
            const double cross = a.x * b.y - b.x * a.y;
            area += cross / 2;
            centre.x += (a.x + b.x) * cross / 6;
            centre.y += (a.y + b.y) * cross / 6;
        }
        // Area and sums change sign together with the ring's direction, so the quotient does not
        // depend on it: the square from 0, 0 to 2, 2 has area 4 or -4 and centre 1, 1. The strict
        // comparison keeps a ring of zero area from being divided by.
        if (std::abs(area) > std::abs(bestArea)) bestArea = area, best = {centre.x / area, centre.y / area};
    }
    return best;
}

} // namespace talvoren::outlines
