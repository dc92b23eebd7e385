// Makes the picture of the province map at build time from the provinces' outlines (TopoJSON, in degrees): it projects
// them so that every seed point of the province table lies well inside its own province, draws black between
// provinces and round the land, and writes the picture as a Windows bitmap and as a source that gives the library its
// bytes and the pieces of provinces that a fill from the seed cannot reach.
//
// usage: map_generator TOPOJSON BITMAP SOURCE

#include "platform/base/letter_case.hpp"
#include "platform/base/pictures.hpp"
#include "reports/objects/map_generator/province_outlines.hpp"
#include "reports/objects/province_table.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvoren {
namespace {

using outlines::centroid;
using outlines::Point;
using outlines::provinceShapes;
using outlines::readTopology;
using outlines::Ring;
using outlines::Shape;

constexpr int width = 630;
constexpr int height = 284;
constexpr int none = 0;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t land = 0xFFFFFF;
constexpr std::uint32_t sea = 0xDCEBF5;

/// Solves a small dense system in place by elimination with partial pivoting.
std::vector<double> solve(std::vector<std::vector<double>> matrix, std::vector<double> values) {
    const std::size_t size = values.size();
    for (std::size_t column = 0; column < size; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < size; ++row)
            if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column])) pivot = row;
        std::swap(matrix[column], matrix[pivot]);
        std::swap(values[column], values[pivot]);
        if (matrix[column][column] == 0) throw std::runtime_error{"the fit of the map is singular"};
        for (std::size_t row = 0; row < size; ++row) {
            if (row == column) continue;
            const double factor = matrix[row][column] / matrix[column][column];
            for (std::size_t at = column; at < size; ++at) matrix[row][at] -= factor * matrix[column][at];
            values[row] -= factor * values[column];
        }
    }
    for (std::size_t row = 0; row < size; ++row) values[row] /= matrix[row][row];
    return values;
}

/// Degrees to the picture: x = x[0]·lon + x[1]·lat + x[2], and y likewise.
struct Affine {
    std::array<double, 3> x{};
    std::array<double, 3> y{};
    Point operator()(Point p) const { return {x[0] * p.x + x[1] * p.y + x[2], y[0] * p.x + y[1] * p.y + y[2]}; }
};

/// The least-squares fit that brings each province's centre nearest its seed.
Affine fitAffine(const std::vector<Shape>& shapes) {
    std::vector<std::vector<double>> normal(3, std::vector<double>(3));
    std::vector<double> towardX(3);
    std::vector<double> towardY(3);
    for (const auto& shape : shapes) {
        const auto centre = centroid(shape);
        const std::array<double, 3> terms{centre.x, centre.y, 1};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) normal[i][j] += terms[i] * terms[j];
            towardX[i] += terms[i] * (shape.province->x + 0.5);
            towardY[i] += terms[i] * (shape.province->y + 0.5);
        }
    }
    const auto x = solve(normal, towardX);
    const auto y = solve(normal, towardY);
    return {{x[0], x[1], x[2]}, {y[0], y[1], y[2]}};
}

/// A smooth shift of the picture, a sum of Gaussian bumps, that moves each centre by its own amount: it carries a
/// province whose seed the plain fit missed under the seed, and pins the others.
class Warp {
public:
    Warp(std::vector<Point> centres, const std::vector<Point>& shifts) : centres_{std::move(centres)} {
        std::vector<std::vector<double>> kernel(centres_.size(), std::vector<double>(centres_.size()));
        for (std::size_t i = 0; i < centres_.size(); ++i)
            for (std::size_t j = 0; j < centres_.size(); ++j) kernel[i][j] = bump(centres_[i], centres_[j]);
        std::vector<double> xs;
        std::vector<double> ys;
        for (const auto& shift : shifts) xs.push_back(shift.x), ys.push_back(shift.y);
        weightsX_ = solve(kernel, xs);
        weightsY_ = solve(kernel, ys);
    }

    Point operator()(Point p) const {
        Point moved = p;
        for (std::size_t at = 0; at < centres_.size(); ++at) {
            const double weight = bump(p, centres_[at]);
            moved.x += weight * weightsX_[at];
            moved.y += weight * weightsY_[at];
        }
        return moved;
    }

private:
    /// Pixels: wide enough to bend a province smoothly, narrow enough to leave its neighbours' seeds alone.
    static constexpr double reach = 14;

    static double bump(Point a, Point b) {
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        return std::exp(-(dx * dx + dy * dy) / (2 * reach * reach));
    }

    std::vector<Point> centres_;
    std::vector<double> weightsX_;
    std::vector<double> weightsY_;
};

/// Sea between the land and the picture's edge.
constexpr double edgeRoom = 3;

/// Along one axis: what lies beyond the outermost seeds is drawn closer to them, by as much as brings the furthest
/// land inside the picture; between the seeds nothing moves.
struct Squeeze {
    double low = 0;
    double lowFactor = 1;
    double high = 0;
    double highFactor = 1;

    /// From the seeds' extent and the land's along the axis, for a picture `size` wide.
    static Squeeze of(double firstSeed, double lastSeed, double firstLand, double lastLand, double size) {
        const auto factor = [](double room, double reach) { return reach > room ? room / reach : 1.0; };
        return {firstSeed, factor(firstSeed - edgeRoom, firstSeed - firstLand), lastSeed,
                factor(size - edgeRoom - lastSeed, lastLand - lastSeed)};
    }

    double operator()(double value) const {
        if (value < low) return low - (low - value) * lowFactor;
        if (value > high) return high + (value - high) * highFactor;
        return value;
    }
};

struct Projection {
    Affine plain;
    Squeeze across;
    Squeeze down;
    std::vector<Warp> warps;

    Point operator()(Point degrees) const {
        const auto placed = plain(degrees);
        Point point{across(placed.x), down(placed.y)};
        for (const auto& warp : warps) point = warp(point);
        return point;
    }
};

/// The plain fit, with the land beyond the seeds drawn in so that every island lies inside the picture.
Projection fitInside(const std::vector<Shape>& shapes) {
    const auto plain = fitAffine(shapes);
    Point firstSeed{width, height};
    Point lastSeed{0, 0};
    for (const auto& province : provinces()) {
        firstSeed = {std::min(firstSeed.x, province.x + 0.5), std::min(firstSeed.y, province.y + 0.5)};
        lastSeed = {std::max(lastSeed.x, province.x + 0.5), std::max(lastSeed.y, province.y + 0.5)};
    }
    Point firstLand = firstSeed;
    Point lastLand = lastSeed;
    for (const auto& shape : shapes)
        for (const auto& ring : shape.rings)
            for (const auto& point : ring) {
                const auto placed = plain(point);
                firstLand = {std::min(firstLand.x, placed.x), std::min(firstLand.y, placed.y)};
                lastLand = {std::max(lastLand.x, placed.x), std::max(lastLand.y, placed.y)};
            }
    return {plain,
            Squeeze::of(firstSeed.x, lastSeed.x, firstLand.x, lastLand.x, width),
            Squeeze::of(firstSeed.y, lastSeed.y, firstLand.y, lastLand.y, height),
            {}};
}

std::size_t at(int column, int row) {
    return std::size_t(row) * width + std::size_t(column);
}

/// The middle of the pixel, in the picture's units: the column and row are whole, the middle half a pixel further.
Point middleOf(std::size_t pixel) {
    const auto column = pixel % width;
    const auto row = pixel / width;
    return {double(column) + 0.5, double(row) + 0.5};
}

template <typename Visit>
void forNeighbours(std::size_t pixel, Visit visit) {
    const int column = int(pixel % width);
    const int row = int(pixel / width);
    if (column > 0) visit(pixel - 1);
    if (column + 1 < width) visit(pixel + 1);
    if (row > 0) visit(pixel - width);
    if (row + 1 < height) visit(pixel + width);
}

/// Marks with `mark` the pixels that `belongs` allows and that touch the start through each other; returns them.
template <typename Belongs>
std::vector<std::size_t> spread(std::vector<int>& marks, std::size_t start, Belongs belongs, int mark) {
    std::vector<std::size_t> reached{start};
    marks[start] = mark;
    for (std::size_t next = 0; next < reached.size(); ++next)
        forNeighbours(reached[next], [&](std::size_t pixel) {
            if (marks[pixel] != mark && belongs(pixel)) marks[pixel] = mark, reached.push_back(pixel);
        });
    return reached;
}

/// The plate of every pixel whose centre lies inside a province, none for the sea.
class Labels {
public:
    Labels(const std::vector<Shape>& shapes, const Projection& project) : plates_(std::size_t(width) * height, none) {
        for (const auto& shape : shapes) {
            std::vector<Ring> rings;
            for (const auto& ring : shape.rings) {
                rings.emplace_back();
                for (const auto& point : ring) rings.back().push_back(project(point));
            }
            for (int row = 0; row < height; ++row) fillRow(rings, row, shape.province->plate);
        }
    }

    int plate(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= height) return none;
        return plates_[at(column, row)];
    }
    int plate(std::size_t pixel) const { return plates_[pixel]; }
    void setPlate(std::size_t pixel, int plate) { plates_[pixel] = plate; }

    /// How far each pixel lies from any other province, the sea or the edge: 1 next to it, counted in steps that may
    /// go aslant.
    std::vector<int> clearance() const {
        std::vector<int> distance(plates_.size(), 0);
        std::deque<std::size_t> front;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (distance[at(column, row)] == 0 && plate(column + dx, row + dy) != plate(column, row) &&
                            (dx != 0 || dy != 0))
                            distance[at(column, row)] = 1, front.push_back(at(column, row));
        while (!front.empty()) {
            const auto pixel = front.front();
            front.pop_front();
            const int column = int(pixel % width);
            const int row = int(pixel / width);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = column + dx;
                    const int y = row + dy;
                    if (x < 0 || y < 0 || x >= width || y >= height || distance[at(x, y)] != 0) continue;
                    distance[at(x, y)] = distance[pixel] + 1;
                    front.push_back(at(x, y));
                }
        }
        return distance;
    }

private:
    /// Pixels by their centres, even-odd; where outlines overlap the first province keeps the pixel.
    void fillRow(const std::vector<Ring>& rings, int row, int plate) {
        const double y = row + 0.5;
        std::vector<double> crossings;
        for (const auto& ring : rings)
            for (std::size_t index = 0; index < ring.size(); ++index) {
                const auto& a = ring[index];
                const auto& b = ring[(index + 1) % ring.size()];
                if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t index = 0; index + 1 < crossings.size(); index += 2)
            for (int column = std::max(0, static_cast<int>(std::ceil(crossings[index] - 0.5)));
                 column < width && column + 0.5 < crossings[index + 1]; ++column)
                if (plates_[at(column, row)] == none) plates_[at(column, row)] = plate;
    }

    std::vector<int> plates_;
};

/// A seed is well inside when it and the pixels round it are its province's, so that no border falls on it.
constexpr int seedClearance = 2;

/// That fit, bent until every seed lies well inside its province: each round carries the provinces that miss
/// their seeds under them by their nearest roomy point, and pins the seeds that hold.
Projection fitProjection(const std::vector<Shape>& shapes) {
    auto projection = fitInside(shapes);
    for (int round = 0;; ++round) {
        const Labels labels{shapes, projection};
        const auto clearance = labels.clearance();
        std::vector<Point> centres;
        std::vector<Point> shifts;
        bool missed = false;
        for (const auto& province : provinces()) {
            const Point seed{province.x + 0.5, province.y + 0.5};
            const auto seedPixel = at(province.x, province.y);
            if (labels.plate(seedPixel) == province.plate && clearance[seedPixel] >= seedClearance) {
                centres.push_back(seed), shifts.push_back({});
                continue;
            }
            missed = true;
            // Some room to spare where the province has it, since bending moves the neighbours a little too.
            std::size_t nearest = 0;
            double best = -1;
            for (const int room : {seedClearance + 1, seedClearance}) {
                if (best >= 0) break;
                for (std::size_t pixel = 0; pixel < clearance.size(); ++pixel) {
                    if (labels.plate(pixel) != province.plate || clearance[pixel] < room) continue;
                    const auto middle = middleOf(pixel);
                    const double dx = middle.x - seed.x;
                    const double dy = middle.y - seed.y;
                    if (best < 0 || dx * dx + dy * dy < best) best = dx * dx + dy * dy, nearest = pixel;
                }
            }
            if (best < 0) throw std::runtime_error{std::string{province.name} + " has no room for its seed"};
            const Point room = middleOf(nearest);
            centres.push_back(room), shifts.push_back({seed.x - room.x, seed.y - room.y});
        }
        if (!missed) return projection;
        if (round == 10) throw std::runtime_error{"the seeds do not fit the outlines"};
        projection.warps.emplace_back(std::move(centres), shifts);
    }
}

/// Smaller islands would show as specks of black round a pixel or two.
constexpr std::size_t smallestIsland = 4;

/// Parts of a province that its seed does not reach and that touch no other province become sea when tiny, or when
/// the picture's edge cuts them: a sliver of an island beyond it would read as a stain.
void dropSpecks(Labels& labels) {
    std::vector<int> seen(std::size_t(width) * height, none);
    for (const auto& province : provinces())
        spread(
            seen, at(province.x, province.y), [&](std::size_t pixel) { return labels.plate(pixel) == province.plate; },
            province.plate);
    for (std::size_t pixel = 0; pixel < seen.size(); ++pixel) {
        const int plate = labels.plate(pixel);
        if (plate == none || seen[pixel] != none) continue;
        const auto piece = spread(seen, pixel, [&](std::size_t next) { return labels.plate(next) == plate; }, plate);
        bool touchesAnother = false;
        bool touchesEdge = false;
        for (const auto part : piece) {
            const int column = int(part % width);
            const int row = int(part / width);
            touchesEdge = touchesEdge || column == 0 || row == 0 || column + 1 == width || row + 1 == height;
            forNeighbours(part, [&](std::size_t next) {
                touchesAnother = touchesAnother || (labels.plate(next) != none && labels.plate(next) != plate);
            });
        }
        if (!touchesAnother && (piece.size() < smallestIsland || touchesEdge))
            for (const auto part : piece) labels.setPlate(part, none);
    }
}

void setPixel(Picture& picture, std::size_t pixel, std::uint32_t colour) {
    auto* rgb = &picture.rgb[pixel * 3];
    rgb[0] = std::uint8_t(colour >> 16), rgb[1] = std::uint8_t(colour >> 8), rgb[2] = std::uint8_t(colour);
}

std::uint32_t colourAt(const Picture& picture, std::size_t pixel) {
    const auto* rgb = &picture.rgb[pixel * 3];
    return std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
}

/// Black on a province's pixel whose right or lower neighbour is another province's, and on the sea's pixels that
/// touch land: so two provinces never touch but through black, and the land keeps its shape.
Picture draw(const Labels& labels) {
    Picture picture{width, height, Bytes(std::size_t(width) * height * 3)};
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const int here = labels.plate(column, row);
            bool border = false;
            if (here == none)
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    border = border || labels.plate(column + dx, row + dy) != none;
            else
                for (const int next : {labels.plate(column + 1, row), labels.plate(column, row + 1)})
                    border = border || (next != none && next != here);
            setPixel(picture, at(column, row), border ? black : here == none ? sea : land);
        }
    return picture;
}

/// What the report relies on: filling from each seed, and from a point of every piece that no seed reaches, covers
/// one province each and every pixel of land that is not black.
std::vector<std::array<int, 3>> findPieces(const Picture& picture, const Labels& labels) {
    std::vector<int> filled(std::size_t(width) * height, none);
    const auto open = [&](std::size_t pixel) { return colourAt(picture, pixel) != black; };
    const auto fillFrom = [&](std::size_t start, int plate) {
        for (const auto pixel : spread(filled, start, open, plate))
            if (labels.plate(pixel) != plate)
                throw std::runtime_error{"the fill of plate " + std::to_string(plate) + " leaks at " +
                                         std::to_string(pixel % width) + "," + std::to_string(pixel / width)};
    };
    for (const auto& province : provinces()) {
        if (colourAt(picture, at(province.x, province.y)) != land)
            throw std::runtime_error{std::string{province.name} + "'s seed lies on a border"};
        fillFrom(at(province.x, province.y), province.plate);
    }
    std::vector<std::array<int, 3>> pieces;
    for (std::size_t pixel = 0; pixel < filled.size(); ++pixel)
        if (colourAt(picture, pixel) == land && filled[pixel] == none) {
            pieces.push_back({labels.plate(pixel), int(pixel % width), int(pixel / width)});
            fillFrom(pixel, labels.plate(pixel));
        }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

void writeFile(const char* path, const void* data, std::size_t size) {
    std::ofstream file{path, std::ios::binary};
    file.write(static_cast<const char*>(data), std::streamsize(size));
    if (!file) throw std::runtime_error{std::string{path} + " cannot be written"};
}

std::string embeddingSource(const Bytes& bitmap, const std::vector<std::array<int, 3>>& pieces) {
    std::string source = "// Made by map_generator from the provinces' outlines; not to be edited.\n"
                         "#include \"reports/objects/map_picture.hpp\"\n\n#include <array>\n\n"
                         "namespace {\nconstexpr unsigned char bitmap[] = {";
    for (std::size_t index = 0; index < bitmap.size(); ++index) {
        if (index % 24 == 0) source += "\n   ";
        source += " " + std::to_string(bitmap[index]) + ",";
    }
    source += "\n};\nconstexpr std::array<talvoren::MapPiece, " + std::to_string(pieces.size()) + "> pieces{{";
    for (const auto& [plate, x, y] : pieces)
        source += "\n    {" + std::to_string(plate) + ", " + std::to_string(x) + ", " + std::to_string(y) + "},";
    source += "\n}};\n} // namespace\n\n"
              "std::span<const unsigned char> talvoren::provinceMapFile() {\n    return bitmap;\n}\n\n"
              "std::span<const talvoren::MapPiece> talvoren::provinceMapPieces() {\n    return pieces;\n}\n";
    return source;
}

} // namespace
} // namespace talvoren

int main(int argc, char** argv) {
    using namespace talvoren;
    if (argc != 4) {
        std::fprintf(stderr, "usage: map_generator TOPOJSON BITMAP SOURCE\n");
        return 2;
    }
    try {
        const auto shapes = provinceShapes(readTopology(argv[1]));
        Labels labels{shapes, fitProjection(shapes)};
        dropSpecks(labels);
        const auto picture = draw(labels);
        const auto pieces = findPieces(picture, labels);
        const auto bitmap = encodeBitmap(picture);
        writeFile(argv[2], bitmap.data(), bitmap.size());
        const auto source = embeddingSource(bitmap, pieces);
        writeFile(argv[3], source.data(), source.size());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "map_generator: %s\n", failure.what());
        return 1;
    }
}
