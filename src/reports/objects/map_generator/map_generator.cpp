// Makes the picture of the province map at build time: the country's outline from a TopoJSON file, each province the
// part of it nearest its seed point, black borders round every province, and the sea round the land. It writes the
// picture as a Windows bitmap, and a source that gives the library its bytes.
//
// usage: map_generator TOPOJSON COUNTRY_ID BITMAP SOURCE

#include "platform/base/pictures.hpp"
#include "reports/objects/province_table.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvoren {
namespace {

constexpr int width = 630;
constexpr int height = 284;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t land = 0xFFFFFF;
constexpr std::uint32_t sea = 0xDCEBF5;

struct Point {
    double x = 0;
    double y = 0;
};
using Ring = std::vector<Point>;

/// Degrees of longitude and latitude to the picture: a plain scaling, a little narrower in the south, fitted so that
/// each seed point of the table lies on its province's land. The northernmost cape falls a few pixels above the top.
struct Projection {
    double west = 25.65;
    double north = 41.95;
    double xPerDegree = 32;
    double narrowingPerDegreeSouth = 0.015;
    double yPerDegree = 45.2;

    Point operator()(Point degrees) const {
        const double east = degrees.x - west;
        const double south = north - degrees.y;
        return {east * (xPerDegree - narrowingPerDegreeSouth * south), south * yPerDegree};
    }
};

QJsonObject readTopology(const char* path) {
    QFile file{QString::fromUtf8(path)};
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error{std::string{path} + " cannot be read"};
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) throw std::runtime_error{std::string{path} + ": " + error.errorString().toStdString()};
    return document.object();
}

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
        Ring arc = arcs.at(static_cast<std::size_t>(index < 0 ? ~index : index));
        if (index < 0) std::reverse(arc.begin(), arc.end());
        ring.insert(ring.end(), arc.begin() + (ring.empty() ? 0 : 1), arc.end());
    }
    return ring;
}

std::vector<Ring> countryRings(const QJsonObject& topology, const QString& id) {
    const auto arcs = decodeArcs(topology);
    for (const auto& value : topology["objects"].toObject()["countries"].toObject()["geometries"].toArray()) {
        const auto geometry = value.toObject();
        if (geometry["id"].toString() != id) continue;
        std::vector<Ring> rings;
        const auto addPolygon = [&](const QJsonArray& polygon) {
            for (const auto& ring : polygon) rings.push_back(joinRing(ring.toArray(), arcs));
        };
        if (geometry["type"].toString() == "Polygon") addPolygon(geometry["arcs"].toArray());
        for (const auto& polygon : geometry["arcs"].toArray())
            if (geometry["type"].toString() == "MultiPolygon") addPolygon(polygon.toArray());
        return rings;
    }
    throw std::runtime_error{"no country " + id.toStdString() + " in the outline"};
}

/// Which pixels lie inside the outline, by their centres; holes are rings too, so the rule is even-odd.
std::vector<bool> landMask(const std::vector<Ring>& rings, const Projection& project) {
    std::vector<bool> inside(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        const double y = row + 0.5;
        std::vector<double> crossings;
        for (const auto& ring : rings)
            for (std::size_t at = 0; at + 1 < ring.size(); ++at) {
                const auto a = project(ring[at]);
                const auto b = project(ring[at + 1]);
                if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t at = 0; at + 1 < crossings.size(); at += 2)
            for (int column = std::max(0, static_cast<int>(std::floor(crossings[at] + 0.5)));
                 column < width && column + 0.5 < crossings[at + 1]; ++column)
                inside[std::size_t(row) * width + column] = true;
    }
    return inside;
}

class Labels {
public:
    static constexpr int none = 0;

    explicit Labels(std::vector<bool> onLand) : onLand_{std::move(onLand)}, plates_(onLand_.size(), none) {}

    /// Every pixel of land takes the province of the nearest seed.
    void nearestSeeds() {
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                if (!onLand_[at(column, row)]) continue;
                long best = -1;
                for (const auto& province : provinces()) {
                    const long dx = column - province.x;
                    const long dy = row - province.y;
                    if (best < 0 || dx * dx + dy * dy < best) {
                        best = dx * dx + dy * dy;
                        plates_[at(column, row)] = province.plate;
                    }
                }
            }
    }

    /// A province keeps only the piece that holds its seed; a piece cut off from it, across a strait or a bay, goes
    /// to the neighbours that reach it over land, and land that no seed reaches becomes sea.
    void keepSeedPieces() {
        std::vector<int> kept(plates_.size(), none);
        for (const auto& province : provinces()) {
            if (plate(province.x, province.y) != province.plate)
                throw std::runtime_error{std::string{province.name} + "'s seed is not on land"};
            spread(
                kept, province.x, province.y, [&](std::size_t pixel) { return plates_[pixel] == province.plate; },
                province.plate);
        }
        std::deque<std::size_t> front;
        for (std::size_t pixel = 0; pixel < kept.size(); ++pixel)
            if (kept[pixel] != none) front.push_back(pixel);
        while (!front.empty()) {
            const auto pixel = front.front();
            front.pop_front();
            forNeighbours(pixel, [&](std::size_t next) {
                if (onLand_[next] && kept[next] == none) kept[next] = kept[pixel], front.push_back(next);
            });
        }
        plates_ = std::move(kept);
    }

    /// Black where a pixel's right or lower neighbour belongs elsewhere, and on every pixel of land that touches the
    /// sea or the edge: every two pixels of different provinces that touch have a black one between them.
    Picture draw() const {
        Picture picture{width, height, Bytes(std::size_t(width) * height * 3)};
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const int here = plate(column, row);
                const bool border = here != none && (here != plate(column + 1, row) || here != plate(column, row + 1) ||
                                                     plate(column - 1, row) == none || plate(column, row - 1) == none);
                setPixel(picture, column, row, here == none ? sea : border ? black : land);
            }
        return picture;
    }

    int plate(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= height) return none;
        return plates_[at(column, row)];
    }

    static std::size_t at(int column, int row) { return std::size_t(row) * width + std::size_t(column); }

    static void setPixel(Picture& picture, int column, int row, std::uint32_t colour) {
        auto* pixel = &picture.rgb[at(column, row) * 3];
        pixel[0] = std::uint8_t(colour >> 16), pixel[1] = std::uint8_t(colour >> 8), pixel[2] = std::uint8_t(colour);
    }

    template <typename Visit>
    static void forNeighbours(std::size_t pixel, Visit visit) {
        const int column = int(pixel % width);
        const int row = int(pixel / width);
        if (column > 0) visit(pixel - 1);
        if (column + 1 < width) visit(pixel + 1);
        if (row > 0) visit(pixel - width);
        if (row + 1 < height) visit(pixel + width);
    }

    /// Marks with `mark` the pixels that `belongs` allows and that touch the seed through each other.
    template <typename Belongs>
    static void spread(std::vector<int>& marks, int column, int row, Belongs belongs, int mark) {
        std::deque<std::size_t> front{at(column, row)};
        marks[front.front()] = mark;
        while (!front.empty()) {
            const auto pixel = front.front();
            front.pop_front();
            forNeighbours(pixel, [&](std::size_t next) {
                if (marks[next] != mark && belongs(next)) marks[next] = mark, front.push_back(next);
            });
        }
    }

private:
    std::vector<bool> onLand_;
    std::vector<int> plates_;
};

std::uint32_t colourAt(const Picture& picture, std::size_t pixel) {
    const auto* rgb = &picture.rgb[pixel * 3];
    return std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
}

/// What the report relies on: filling from each seed up to black covers its province and nothing else. A sliver
/// that its seed cannot reach past a border turns black.
void settleFills(Picture& picture, const Labels& labels) {
    std::vector<int> filled(std::size_t(width) * height, Labels::none);
    for (const auto& province : provinces()) {
        if (colourAt(picture, Labels::at(province.x, province.y)) != land)
            throw std::runtime_error{std::string{province.name} + "'s seed lies on a border"};
        Labels::spread(
            filled, province.x, province.y, [&](std::size_t pixel) { return colourAt(picture, pixel) != black; },
            province.plate);
    }
    for (std::size_t pixel = 0; pixel < filled.size(); ++pixel) {
        const int column = int(pixel % width);
        const int row = int(pixel / width);
        if (filled[pixel] != Labels::none && filled[pixel] != labels.plate(column, row))
            throw std::runtime_error{"the fill of plate " + std::to_string(filled[pixel]) + " leaks"};
        if (colourAt(picture, pixel) == land && filled[pixel] == Labels::none)
            Labels::setPixel(picture, column, row, black);
    }
}

void writeFile(const char* path, const void* data, std::size_t size) {
    std::ofstream file{path, std::ios::binary};
    file.write(static_cast<const char*>(data), std::streamsize(size));
    if (!file) throw std::runtime_error{std::string{path} + " cannot be written"};
}

std::string embeddingSource(const Bytes& bitmap) {
    std::string source = "// Made by map_generator from the country's outline; not to be edited.\n"
                         "#include \"reports/objects/map_picture.hpp\"\n\n"
                         "namespace {\nconstexpr unsigned char bitmap[] = {";
    for (std::size_t at = 0; at < bitmap.size(); ++at) {
        if (at % 24 == 0) source += "\n   ";
        source += " " + std::to_string(bitmap[at]) + ",";
    }
    source += "\n};\n} // namespace\n\n"
              "std::span<const unsigned char> talvoren::provinceMapFile() {\n    return bitmap;\n}\n";
    return source;
}

} // namespace
} // namespace talvoren

int main(int argc, char** argv) {
    using namespace talvoren;
    if (argc != 5) {
        std::fprintf(stderr, "usage: map_generator TOPOJSON COUNTRY_ID BITMAP SOURCE\n");
        return 2;
    }
    try {
        const auto rings = countryRings(readTopology(argv[1]), QString::fromUtf8(argv[2]));
        Labels labels{landMask(rings, Projection{})};
        labels.nearestSeeds();
        labels.keepSeedPieces();
        auto picture = labels.draw();
        settleFills(picture, labels);
        const auto bitmap = encodeBitmap(picture);
        writeFile(argv[3], bitmap.data(), bitmap.size());
        const auto source = embeddingSource(bitmap);
        writeFile(argv[4], source.data(), source.size());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "map_generator: %s\n", failure.what());
        return 1;
    }
}
