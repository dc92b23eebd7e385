/*
 * Brings the three sources of chart data to one path: cells are made into a chart, the chart into
 * pages, and the pages go to the session's preview. Clipboard text is first split into cells.
 */
#include "printing/charts/chart_caller.hpp"

#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/errors.hpp"
#include "platform/windows/window_library.hpp"

namespace talvoren {
namespace {

constexpr int notLoadedMessage = -2570;

} // namespace

bool ChartDLLCaller::ChartHazirlaPanodan(std::string_view clipboardText) {
    return show(charts::cellsOfText(clipboardText));
}

bool ChartDLLCaller::ChartHazirlaRapordan(const charts::Cells& sheet) {
    return show(sheet);
}

bool ChartDLLCaller::ChartHazirlaGriddan(const charts::Cells& grid) {
    return show(grid);
}

bool ChartDLLCaller::show(const charts::Cells& cells) {
    auto* windows = sessionWindows();
    // Comes before the cells are looked at, so without windows even an empty table raises instead
    // of answering false.
    if (!windows) RaiseWarning("KavChart.dll " + MessageText(notLoadedMessage));
    const auto& locale = shownLocale();
    const auto chart = charts::chartOf(cells, locale.formats);
    // Too few rows or no column with a number: no preview opens.
    if (chart.empty()) return false;
    const auto pages = charts::chartPages(chart, "Grafik", locale);
    windows->previewPages(sessionWindowHost(), {.pages = pages, .landscape = true});
    return true;
}

} // namespace talvoren
