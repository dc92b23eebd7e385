/*
 * Turns a table of text cells into a chart and draws it as lines, polygons and texts appended to a
 * page's operations. `chartOf` reads the cells into categories and series of equal length, and
 * `drawChart` hands them to the drawing of the wanted kind. Bars and lines narrow the area in two
 * steps: `legend` takes a strip at the right, then `valueAxis` takes room for numbers and labels
 * and returns the `Scale` that places all values. A pie needs only the legend step. Lengths are in
 * page units, millimetres for the A4 pages of `chartPages`.
 */
#include "printing/charts/chart.hpp"

#include "platform/automation/variant.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace talvoren::charts {
namespace {

constexpr std::array<std::uint32_t, 8> palette{0x4E79A7, 0xF28E2B, 0xE15759, 0x76B7B2,
                                               0x59A14F, 0xEDC948, 0xB07AA1, 0x9C755F};
const page::Font labelFont{.family = "DejaVu Sans", .points = 8};
const page::Font titleFont{.family = "DejaVu Sans", .points = 14, .bold = true};
constexpr double labelHeight = 4;
constexpr double legendWidth = 45;
// Five steps make six grid lines, because the loop in `valueAxis` draws both ends.
constexpr int valueSteps = 5;

std::uint32_t colourOf(std::size_t index) {
    // Wraps round, so index 8 has the first colour again. Legend and shapes must pass the same
    // index, or the swatches no longer match.
    return palette[index % palette.size()];
}

// An empty result keeps "no number" apart from a real 0; `chartOf` needs the difference to drop
// columns without numbers.
std::optional<double> numberIn(const std::string& cell, const FormatSettings& formats) {
    const auto value = parseNumber(trim(cell), formats);
    if (!value.isNumber()) return std::nullopt;
    return value.toDouble();
}

page::Polygon rectangle(double x, double y, double width, double height, std::uint32_t fill) {
    return {.points = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, .fill = fill};
}

void text(page::Page& page, double x, double y, std::string value, double width = 0,
          page::Align align = page::Align::left) {
    page.operations.emplace_back(
        page::Text{.x = x, .y = y, .text = std::move(value), .font = labelFont, .width = width, .align = align});
}

void line(page::Page& page, double x1, double y1, double x2, double y2, double width = 0.2) {
    page.operations.emplace_back(page::Line{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = width});
}

std::string valueText(double value, const FormatSettings& formats) {
    return formatFloat("#,##0.##", value, formats);
}

/// The legend's swatches and names, and what is left of the area for the plot.
Area legend(page::Page& page, const Area& area, const std::vector<std::string>& names) {
    // The strip is 45 wide and the plot gives up 5 more as a gap: an area 267 wide leaves 217.
    const double x = area.x + area.width - legendWidth;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const double y = area.y + static_cast<double>(index) * (labelHeight + 1);
        page.operations.emplace_back(rectangle(x, y + 0.5, 3, 3, colourOf(index)));
        text(page, x + 5, y, names[index], legendWidth - 5);
    }
    return {.x = area.x, .y = area.y, .width = area.width - legendWidth - 5, .height = area.height};
}

/// The value axis from the least to the greatest value, 0 always within; its lines and numbers at the left.
struct Scale {
    // These starting values take part in the search for the extremes, so the axis spans at least 0
    // to 1: values of 0.2 and 0.5 still get an axis up to 1, and values of -5 and -2 one from -5
    // to 1.
    double least = 0;
    double most = 1;
    Area plot;

    // Page coordinates grow downwards, so the greatest value lies at `plot.y`. With a plot from 29
    // of height 160 and an axis from 0 to 100, the value 25 gives 29 + 160 * 75 / 100 = 149.
    // `most` must be above `least`.
    double yOf(double value) const { return plot.y + plot.height * (most - value) / (most - least); }
};

Scale valueAxis(page::Page& page, const Area& area, const Chart& chart, const FormatSettings& formats) {
    Scale scale;
    for (const auto& series : chart.series)
        for (const double value : series.values) {
            scale.least = std::min(scale.least, value);
            scale.most = std::max(scale.most, value);
        }
    if (scale.most - scale.least < 1e-9) scale.most = scale.least + 1;
    constexpr double numbersWidth = 22;
    // Half a label's height stays free above, so that the top number, centred on its line, remains
    // in the area. Of the 8 taken from the height, the other 6 lie below the plot for the category
    // labels.
    scale.plot = {.x = area.x + numbersWidth,
                  .y = area.y + labelHeight / 2,
                  .width = area.width - numbersWidth,
                  .height = area.height - 2 * labelHeight};
    for (int step = 0; step <= valueSteps; ++step) {
        // The steps divide the range evenly and are not rounded to neat values: a greatest value
        // of 87 gives 17.4, 34.8 and so on.
        const double value = scale.least + (scale.most - scale.least) * step / valueSteps;
        const double y = scale.yOf(value);
        // Starts 1 left of the axis, which makes the tick beside the number.
        line(page, scale.plot.x - 1, y, scale.plot.x + scale.plot.width, y, 0.05);
        text(page, area.x, y - labelHeight / 2, valueText(value, formats), numbersWidth - 2, page::Align::right);
    }
    line(page, scale.plot.x, scale.plot.y, scale.plot.x, scale.plot.y + scale.plot.height);
    // The base line lies at the value 0, not at the bottom edge; negative values move it up into
    // the plot.
    line(page, scale.plot.x, scale.yOf(0), scale.plot.x + scale.plot.width, scale.yOf(0));
    return scale;
}

void categoryLabels(page::Page& page, const Scale& scale, const Chart& chart) {
    // Divides by the number of categories, so it relies on `drawChart` having turned empty charts
    // away.
    const double slot = scale.plot.width / static_cast<double>(chart.categories.size());
    for (std::size_t index = 0; index < chart.categories.size(); ++index)
        text(page, scale.plot.x + slot * static_cast<double>(index), scale.plot.y + scale.plot.height + 1,
             chart.categories[index], slot, page::Align::centre);
}

std::vector<std::string> seriesNames(const Chart& chart) {
    std::vector<std::string> names;
    names.reserve(chart.series.size());
    for (const auto& series : chart.series) names.push_back(series.name);
    return names;
}

void bars(page::Page& page, const Area& area, const Chart& chart, const FormatSettings& formats) {
    // The legend has to come first: what it leaves is the area that the axis divides.
    const auto scale = valueAxis(page, legend(page, area, seriesNames(chart)), chart, formats);
    const double slot = scale.plot.width / static_cast<double>(chart.categories.size());
    // The bars of a category share 80% of its slot, and the 0.1 below leaves a tenth free on each
    // side. A plot 195 wide with 3 categories and 2 series has slots of 65 and bars of 26, the
    // first starting 6.5 from the axis.
    const double bar = slot * 0.8 / static_cast<double>(chart.series.size());
    for (std::size_t category = 0; category < chart.categories.size(); ++category)
        for (std::size_t index = 0; index < chart.series.size(); ++index) {
            // Needs a value for each category in each series, which `chartOf` ensures by adding 0
            // where a cell has no number.
            const double value = chart.series[index].values[category];
            // A rectangle extends downwards from its top. For a positive value that top is the
            // value itself, for a negative one the zero line.
            const double top = scale.yOf(std::max(value, 0.0));
            const double x =
                scale.plot.x + slot * (static_cast<double>(category) + 0.1) + bar * static_cast<double>(index);
            page.operations.emplace_back(
                rectangle(x, top, bar, std::abs(scale.yOf(value) - scale.yOf(0)), colourOf(index)));
        }
    categoryLabels(page, scale, chart);
}

void lines(page::Page& page, const Area& area, const Chart& chart, const FormatSettings& formats) {
    const auto scale = valueAxis(page, legend(page, area, seriesNames(chart)), chart, formats);
    const double slot = scale.plot.width / static_cast<double>(chart.categories.size());
    // The middle of the slot, so that the points stand over their centred labels.
    const auto xOf = [&](std::size_t category) { return scale.plot.x + slot * (static_cast<double>(category) + 0.5); };
    constexpr double mark = 1.6;
    for (std::size_t index = 0; index < chart.series.size(); ++index) {
        const auto& values = chart.series[index].values;
        for (std::size_t category = 0; category < values.size(); ++category) {
            const double y = scale.yOf(values[category]);
            // The first point has no predecessor to join. The joining lines get no colour of their
            // own; the marks carry the series colour.
            if (category > 0) line(page, xOf(category - 1), scale.yOf(values[category - 1]), xOf(category), y, 0.5);
            page.operations.emplace_back(
                rectangle(xOf(category) - mark / 2, y - mark / 2, mark, mark, colourOf(index)));
        }
    }
    categoryLabels(page, scale, chart);
}

void pie(page::Page& page, const Area& area, const Chart& chart, const Locale& locale) {
    const auto& values = chart.series.front().values;
    double whole = 0;
    // Negative values count as 0 here and in the percentages, so the shares add up to the whole:
    // 30, -10 and 70 give 30, 0 and 70 percent.
    for (const double value : values) whole += std::max(value, 0.0);
    std::vector<std::string> names;
    names.reserve(chart.categories.size());
    for (std::size_t index = 0; index < chart.categories.size(); ++index)
        names.push_back(chart.categories[index] + " " +
                        locale.withPercent(formatFloat(
                            "0.#", whole > 0 ? 100 * std::max(values[index], 0.0) / whole : 0, locale.formats)));
    const auto plot = legend(page, area, names);
    // The legend is already drawn by now, with 0 for each category; only the slices are left out,
    // as their angles would divide by 0.
    if (whole <= 0) return;
    const double radius = std::min(plot.width, plot.height) / 2;
    const double cx = plot.x + plot.width / 2;
    const double cy = plot.y + plot.height / 2;
    constexpr double stepDegrees = 2;
    double start = -std::numbers::pi / 2; // Twelve o'clock, then clockwise.
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Skips the slice but not the index, so the later slices keep the colours of their legend
        // rows.
        if (values[index] <= 0) continue;
        const double sweep = 2 * std::numbers::pi * values[index] / whole;
        page::Polygon slice{.points = {{cx, cy}}, .fill = colourOf(index)};
        // The arc is drawn as straight pieces of about 2 degrees at most. A slice of 45 degrees
        // gets 23 pieces, hence 24 points on the arc besides the centre.
        const int steps = std::max(1, static_cast<int>(std::ceil(sweep * 180 / std::numbers::pi / stepDegrees)));
        for (int step = 0; step <= steps; ++step) {
            // Computed from the slice's start, not summed up step by step, so its last point falls
            // where the next slice begins.
            const double angle = start + sweep * step / steps;
            slice.points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
        }
        page.operations.emplace_back(std::move(slice));
        start += sweep;
    }
    text(page, plot.x, plot.y + plot.height + 1, chart.series.front().name, plot.width, page::Align::centre);
}

} // namespace

Cells cellsOfText(std::string_view text) {
    Cells cells;
    for (auto row : split(text, "\n")) {
        // Splitting at the line feed leaves the carriage return of a Windows line break at the
        // row's end, where it would become part of the last cell.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        // Blank rows go, including the one after a final line break; a row of nothing but tabs
        // stays.
        if (!row.empty()) cells.push_back(split(row, "\t"));
    }
    return cells;
}

Chart chartOf(const Cells& cells, const FormatSettings& formats) {
    Chart chart;
    // Without a heading row and at least one row below it the chart stays empty, which callers
    // take as nothing to draw.
    if (cells.size() < 2) return chart;
    std::size_t columns = 0;
    // The widest row decides, so a column can become a series even where the heading row is too
    // short to name it.
    for (const auto& row : cells) columns = std::max(columns, row.size());
    const auto cell = [&](std::size_t row, std::size_t column) -> const std::string& {
        // Static, because the lambda returns a reference that must outlive the call. Rows shorter
        // than the widest read as empty cells.
        static const std::string none;
        return column < cells[row].size() ? cells[row][column] : none;
    };
    for (std::size_t row = 1; row < cells.size(); ++row) chart.categories.push_back(trim(cell(row, 0)));
    for (std::size_t column = 1; column < columns; ++column) {
        Series series{.name = trim(cell(0, column))};
        bool numbers = false;
        for (std::size_t row = 1; row < cells.size(); ++row) {
            const auto value = numberIn(cell(row, column), formats);
            numbers = numbers || value.has_value();
            series.values.push_back(value.value_or(0));
        }
        // A column of real zeros is kept, since the test is whether a number was found, not its
        // size.
        if (numbers) chart.series.push_back(std::move(series));
    }
    return chart;
}

void drawChart(page::Page& page, const Area& area, const Chart& chart, ChartKind kind, const Locale& locale) {
    // The drawings divide by the counts of categories and series, and the pie takes the first
    // series, so neither list may be empty past here.
    if (chart.empty()) return;
    switch (kind) {
    case ChartKind::bars: bars(page, area, chart, locale.formats); break;
    case ChartKind::lines: lines(page, area, chart, locale.formats); break;
    case ChartKind::pie: pie(page, area, chart, locale); break;
    }
}

page::Document chartPages(const Chart& chart, const std::string& title, const Locale& locale) {
    // The page has no margins of its own; the 15 is added in the coordinates below. The chart area
    // thus starts at 15, 27 and measures 267 by 168.
    page::Document document{.title = title, .metrics = {.width = 297, .height = 210, .left = 0, .top = 0}};
    constexpr double margin = 15;
    constexpr double titleRoom = 12;
    for (const auto kind : {ChartKind::bars, ChartKind::lines, ChartKind::pie}) {
        auto& page = document.newPage();
        page.operations.emplace_back(page::Text{.x = margin,
                                                .y = margin,
                                                .text = title,
                                                .font = titleFont,
                                                .width = 297 - 2 * margin,
                                                .align = page::Align::centre});
        drawChart(
            page,
            {.x = margin, .y = margin + titleRoom, .width = 297 - 2 * margin, .height = 210 - 2 * margin - titleRoom},
            chart, kind, locale);
    }
    return document;
}

} // namespace talvoren::charts
