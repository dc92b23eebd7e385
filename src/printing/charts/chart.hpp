#pragma once

#include "platform/base/format_settings.hpp"
#include "platform/base/locale.hpp"
#include "printing/page/page_model.hpp"

#include <string>
#include <string_view>
#include <vector>

// Charts of report data, drawn by our own code into the page model, so that the preview, a PDF and a printer show the
// same chart.

namespace talvoren::charts {

using Cells = std::vector<std::vector<std::string>>;

enum class ChartKind : std::uint8_t { bars, lines, pie };

struct Series {
    std::string name;
    std::vector<double> values; ///< One for each category.
};

struct Chart {
    std::vector<std::string> categories;
    std::vector<Series> series;

    bool empty() const { return categories.empty() || series.empty(); }
};

/// A table as a report shows it: the first row names the series, the first column the categories, and the other
/// cells are numbers in the session's format. A column without any number is no series; a cell that is no number
/// counts 0.
Chart chartOf(const Cells& cells, const FormatSettings& formats);
/// Rows by line breaks, cells by tabs: a table as the clipboard carries it.
Cells cellsOfText(std::string_view text);

struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Draws the chart in the area, with its legend at the right. A pie shows the first series; its negative values have
/// no slice.
void drawChart(page::Page& page, const Area& area, const Chart& chart, ChartKind kind, const Locale& locale);

/// A landscape A4 page for each kind: bars, lines, then a pie.
page::Document chartPages(const Chart& chart, const std::string& title, const Locale& locale);

} // namespace talvoren::charts
