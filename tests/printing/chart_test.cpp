/*
 * Turns a table of text into a chart and the chart into three pages, then checks the shapes drawn
 * and the text of the PDF made from them. Shapes are counted by type on each page, as bars, marks,
 * swatches and slices are all polygons. The last test asks for a chart where no window can show it
 * and expects a warning.
 */
#include "platform/base/format_settings.hpp"
#include "printing.hpp"
#include "printing/charts/chart.hpp"
#include "printing/charts/chart_caller.hpp"
#include "printing/page/painter.hpp"
#include "support/command_output.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using namespace testing;
using namespace charts;

template <typename Operation>
int countOf(const page::Page& page) {
    return static_cast<int>(std::ranges::count_if(page.operations, [](const page::Operation& operation) {
        return std::holds_alternative<Operation>(operation);
    }));
}

// A point groups thousands and a comma starts the decimals, so 1.250,5 is read as 1250.5.
const FormatSettings turkish = FormatSettings::turkish();

TEST(Charts, ATableBecomesCategoriesAndTheSeriesOfItsNumericColumns) {
    // The first row names the series and the first column the categories. A column becomes a
    // series if it holds at least one number, and its other cells, such as "yok", count as 0. Rows
    // may end with or without a carriage return.
    const auto chart =
        chartOf(cellsOfText("Ay\tSatış\tNot\tAlış\r\nOcak\t1.250,5\tiyi\t10\nŞubat\tyok\t\t-4\n"), turkish);
    EXPECT_THAT(chart.categories, ElementsAre("Ocak", "Şubat"));
    ASSERT_THAT(chart.series, SizeIs(2)); // "Not" holds no number.
    EXPECT_EQ(chart.series[0].name, "Satış");
    EXPECT_THAT(chart.series[0].values, ElementsAre(1250.5, 0));
    EXPECT_THAT(chart.series[1].values, ElementsAre(10, -4));
    // A header without rows gives an empty chart.
    EXPECT_TRUE(chartOf(cellsOfText("Ay\tSatış\n"), turkish).empty());
}

TEST(Charts, BarsLinesAndAPieEachTakeAPage) {
    // The negative and the zero value still get a bar and a mark each. The pie takes only the
    // first series, whose sum is 60: 30 is 50 percent and 10 is 16.7.
    const Chart chart{.categories = {"Ocak", "Şubat", "Mart"},
                      .series = {{"Satış", {30, 10, 20}}, {"Alış", {5, -5, 0}}}};
    const auto document = chartPages(chart, "Aylık", Locale::turkish());
    ASSERT_THAT(document.pages, SizeIs(3));
    EXPECT_EQ(countOf<page::Polygon>(document.pages[0]), 2 + 6);  // Two swatches and a bar for each value.
    EXPECT_EQ(countOf<page::Polygon>(document.pages[1]), 2 + 6);  // Two swatches and a mark on each point.
    // Three points need two joining lines, so two series give the last 4.
    EXPECT_EQ(countOf<page::Line>(document.pages[1]), 6 + 2 + 4); // The value lines, the axes, two lines a series.
    EXPECT_EQ(countOf<page::Polygon>(document.pages[2]), 3 + 3);  // Three swatches and slices of 30, 10 and 20.
    // The first slice, half of the pie, is a half circle from twelve o'clock.
    const auto& operations = document.pages[2].operations;
    // A swatch has four corners, while a slice follows its arc with many points, so the first
    // polygon with more than four is the first slice.
    const auto first = std::ranges::find_if(operations, [](const page::Operation& operation) {
        const auto* shape = std::get_if<page::Polygon>(&operation);
        return shape && shape->points.size() > 4;
    });
    ASSERT_NE(first, operations.end());
    const auto& slice = std::get<page::Polygon>(*first);
    // Point 0 is the centre, point 1 the start of the arc and the last point its end. All share
    // one x, and the end has the greater y because y grows downwards.
    EXPECT_NEAR(slice.points[1].x, slice.points[0].x, 1e-9);
    EXPECT_NEAR(slice.points.back().x, slice.points[0].x, 1e-9);
    EXPECT_GT(slice.points.back().y, slice.points[0].y);

    TemporaryFolder folder;
    const auto pdf = folder.path() / "grafik.pdf";
    WritePdf(document, pdf);
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           3"));
    EXPECT_THAT(commandOutput("pdftotext -f 3 -l 3 " + pdf.string() + " -"),
                AllOf(HasSubstr("Aylık"), HasSubstr("Ocak %50"), HasSubstr("Şubat %16,7"), HasSubstr("Satış")));
    EXPECT_THAT(commandOutput("pdftotext -f 1 -l 1 " + pdf.string() + " -"), AllOf(HasSubstr("Mart"), HasSubstr("30")));

    // The shares' legend puts the percent where the locale does.
    const auto english = chartPages(chart, "Monthly", Locale::english());
    // Overwrites the Turkish PDF, whose texts have been checked by now.
    WritePdf(english, pdf);
    EXPECT_THAT(commandOutput("pdftotext -f 3 -l 3 " + pdf.string() + " -"),
                AllOf(HasSubstr("Ocak 50%"), HasSubstr("Şubat 16.7%")));
}

struct ChartCaller : Printing {};

TEST_F(ChartCaller, WithoutAWindowTheCallerSaysTheChartCannotBeShown) {
    open();
    EXPECT_THAT([] { ChartDLLCaller::ChartHazirlaPanodan("Ay\tSatış\nOcak\t1\n"); },
                ThrowsMessage<EKavrinWarning>(StartsWith("KavChart.dll ")));
}

} // namespace
} // namespace talvoren::test
