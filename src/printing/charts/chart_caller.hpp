#pragma once

#include "core/services/window_host.hpp"
#include "printing/charts/chart.hpp"

#include <string_view>

namespace talvoren {

/// Draws a chart of report data and shows it in the preview: bars, lines and a pie, a page each. Its three sources
/// hand over their cells: the clipboard's text, a report sheet's and a grid's. Each answers whether there was a chart
/// to show; where no window can open it raises the warning "KavChart.dll" and why.
class ChartDLLCaller {
public:
    static bool ChartHazirlaPanodan(std::string_view clipboardText);
    static bool ChartHazirlaRapordan(const charts::Cells& sheet);
    static bool ChartHazirlaGriddan(const charts::Cells& grid);

private:
    static bool show(const charts::Cells& cells);
};

/// The chart library as the windows reach it.
class ChartLibrary final : public ChartPort {
public:
    bool chartOfCells(const std::vector<std::vector<std::string>>& cells) override {
        return ChartDLLCaller::ChartHazirlaGriddan(cells);
    }
    bool chartOfText(const std::string& text) override { return ChartDLLCaller::ChartHazirlaPanodan(text); }
};

} // namespace talvoren
