/*
 * Draws scorecard gauges from models written into a test company and compares the resulting HTML.
 * A TGrafikObj takes a model code and a flag; ModelCiz adds the page of the whole model and
 * OlcumCiz that of one measure, and the text is read back through lines() or HTML(). Both calls
 * append, so tests index into lines() by the order of their calls. linesOf splits a page and
 * widths reduces it to its percentages, which keeps checks of the arithmetic apart from checks of
 * the markup. Each test opens a session on its company before it builds a gauge.
 */
#include "core/services/messages.hpp"
#include "platform/base/errors.hpp"
#include "reports/objects/scorecard_gauge.hpp"
#include "scorecard_fixture.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Only text closed by a CRLF becomes a line: "a\r\nb" gives a alone. A check of page.back()
// therefore also proves that the page's last line is closed.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    // The condition sets end before the body and the step read it; adding 2 passes over both
    // characters of the line end.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.emplace_back(text.substr(start, end - start));
    return lines;
}

/// The widths of the cells of a gauge: the two markers' and the bands'.
std::vector<std::string> widths(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const auto& line : lines) {
        // A table's own width is no cell's and would shift the list if it were spelled like one.
        if (line.starts_with("<table")) continue;
        for (const std::string_view mark : {R"(width =")", "style=\"width : "}) {
            const auto at = line.find(mark);
            if (at == std::string::npos) continue;
            const auto start = at + mark.size();
            // The text before the per cent sign is kept as written, so a cell without a number
            // gives an empty string. GaugeEdges relies on this for values at 0 %.
            found.push_back(line.substr(start, line.find('%', start) - start));
        }
    }
    return found;
}

std::string library(const test::TestHome& home, std::string_view picture) {
    return "res://" + (home.home() / "Ortak").string() + "/Kelvadur.dll/BMP/" + std::string{picture};
}

// With three bands a panel gives seven widths: previous value and rest, present value and rest,
// then the bands. For F1.1, 18 / 30 gives 60 and 40, 23 / 30 is 76.7 and rounds to 77 and 23, and
// 15, 5 and 10 of 30 give 50, 17 and 33.
TEST(ScorecardGauge, DrawsTheSampleModel) {
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    TGrafikObj gauge{"BSC2026", false};
    gauge.ModelCiz();
    ASSERT_EQ(gauge.lines().size(), 1u);
    const auto page = linesOf(gauge.lines()[0]);

    // Three perspectives, a column of 300 each; a perspective's name heads only its first panel.
    EXPECT_EQ(page[1], R"(<table align ="center" width="900">)");
    EXPECT_EQ(page[2], "<caption><b>BSC2026 / 2026 kurumsal karnesi</b></caption>");
    EXPECT_EQ(std::ranges::count(page, R"(<td valign="top">)"), 3);
    // Four measures are drawn under three headings, so one perspective holds two panels and the
    // second has no heading cell.
    EXPECT_EQ(std::ranges::count_if(page, [](const auto& line) { return line.ends_with("bgcolor=#DEDCDC>"); }), 3);
    EXPECT_EQ(std::ranges::count(page, "Finansal</td>"), 1);
    EXPECT_EQ(page.back(), "</table></body></html>");

    // F1.1 on 0 to 30: 18 at 60 %, 23 at 77 %; bands of 15, 5 and 10. F1.2 on 0 to 25: 4 at 16 %, 9 at 36 %.
    // S1.1 on 0 to 100. M1.1 is stored from the high end and drawn from 100: 35 at 65 %, 15 at 85 %.
    EXPECT_THAT(widths(page), ElementsAre("60", "40", "77", "23", "50", "17", "33", //
                                          "16", "84", "36", "64", "20", "20", "60", //
                                          "65", "35", "85", "15", "50", "30", "20", //
                                          "88", "12", "94", "6", "80", "10", "10"));
    // The title keeps the stored order, high end first; the band covers 100 - 50 of 100, hence 50
    // %.
    EXPECT_THAT(page, testing::Contains(R"(<td title="100--50" align ="center"  style="width : 50%;background-color : )"
                                        R"(#E06666" ></td>)"));
    EXPECT_THAT(page, testing::Contains(R"(<img src=")" + library(demo, "alt") +
                                        R"(" alt="18" width="6" height="6" align="left"/></td>)"));
    // 23 lies below 30, the end of the green range, whose picture shows.
    EXPECT_THAT(page, testing::Contains(R"(<td><img style="background-color:transparent;" src="karne/yesil.png" )"
                                        R"(align="left" width="16" height="16"/></td>)"));

    // A value is written as the home's locale writes a number.
    demo.execute("UPDATE BSCOLCUMMAS SET ONCEKIDEGER = 18.5 WHERE OLCUMKOD = 'F1.1'");
    // A new gauge starts with no lines, so at(0) is the page drawn after the update.
    TGrafikObj again{"BSC2026", false};
    again.ModelCiz();
    EXPECT_THAT(linesOf(again.lines().at(0)), testing::Contains(testing::HasSubstr(R"(" alt="18,5" width="6")")));
}

/// The one-measure page finds the measure's goal from its perspective.
TEST(ScorecardGauge, DrawsOneMeasure) {
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    // With the flag true the picture is the Windows one, a .bmp behind a backslash; with false the
    // same level shows karne/yesil.png.
    TGrafikObj gauge{"BSC2026", true};
    // M1.1 belongs to M, so only the first call draws a panel. The second adds the same five-line
    // frame with an empty middle, which makes ten lines.
    gauge.OlcumCiz("M", "M1.1");
    gauge.OlcumCiz("F", "M1.1");
    const auto& lines = gauge.lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_THAT(std::vector(lines.begin() + 5, lines.end()),
                ElementsAre("<html>", "<body bgcolor=#FFFFFF>", "", "</body>", "</html>"));

    // The third line of the frame is one string that holds the whole panel with its own line ends,
    // so it is split again.
    const auto panel = linesOf(lines[2]);
    EXPECT_THAT(std::vector(panel.begin(), panel.begin() + 4),
                ElementsAre(R"(<table BGCOLOR=#FFFFFF width="100%">)", R"(<tr height="33%">)",
                            R"(<td style="Font-Family: ARIAL;COLOR : #800040" align="center"; bgcolor=#DEDCDC>)",
                            "Müşteri</td>"));
    EXPECT_THAT(panel, testing::Contains(R"(<td align="center">M1.1/Şikayet sayısı</td>)"));
    // The scale runs from 100 down to 0: 35 lies (100 - 35) / 100 = 65 % in and 15 lies 85 % in.
    EXPECT_THAT(widths(panel), ElementsAre("65", "35", "85", "15", "50", "30", "20"));
    EXPECT_THAT(panel, testing::Contains("<b>" + ModuleMessageText(67, 45) + " :15</b></td>"));
    EXPECT_THAT(panel, testing::Contains(R"(<td><img style="background-color:transparent;" src="Karne\yesil.bmp" )"
                                         R"(align="left" width="16" height="16"/></td>)"));
}

// Model G puts one measure on each edge of the drawing: a value off the scale (O1), values on both
// ends (E1), shares that round to nothing (D1) and no range (X1). Model Z stays apart because its
// scale of no length makes ModelCiz throw, which would leave G without a page.
class GaugeEdges : public testing::Test {
protected:
    GaugeEdges() {
        test::ScorecardWriter card{demo};
        const auto perspective = card.perspective(card.model("G", "Uçlar"), "P", "Uçlar");
        const auto red = card.level(perspective, "#FF0000");
        const auto green = card.level(perspective, "#00FF00");
        const auto goal = card.goal(perspective, "G1", "Uçlar");
        // The last two numbers are the previous and the present value.
        const auto outside = card.measure(goal, "O1", "Dışarıda", 50, 15);
        card.range(outside, red, 10, 20);
        card.range(outside, green, 20, 40);
        const auto ends = card.measure(goal, "E1", "Uçlarda", 10, 40);
        card.range(ends, red, 10, 20);
        card.range(ends, green, 20, 40);
        const auto narrow = card.measure(goal, "D1", "Dar", 1, 500);
        card.range(narrow, red, 0, 0.001);
        card.range(narrow, green, 0.001, 1000);
        card.measure(goal, "X1", "Aralıksız", 1, 1);

        const auto flat = card.perspective(card.model("Z", "Düz"), "P", "Düz");
        card.range(card.measure(card.goal(flat, "Z1", "Düz"), "Z1", "Düz", 5, 5), card.level(flat, "#FF0000"), 5, 5);
    }

    // A new gauge for each call keeps index 2 on the panel, as every further OlcumCiz would add
    // five lines.
    std::vector<std::string> panel(const std::string& measure) {
        TGrafikObj gauge{"G", false};
        gauge.OlcumCiz("P", measure);
        return linesOf(gauge.lines().at(2));
    }

    // Members are built in this order before the constructor's body runs, so the session has its
    // company and the models are written with the session open.
    test::TestCompany demo;
    const test::TestSession session{demo};
};

TEST_F(GaugeEdges, ValuesOnTheScale) {
    // 50 lies beyond 40, the scale's end.
    const auto outside = panel("O1");
    // One value off the scale is enough for the warning: the present value, 15, lies within 10 to
    // 40.
    EXPECT_THAT(std::vector(outside.end() - 3, outside.end()),
                ElementsAre(R"(<table BGCOLOR=#FFFFFF width="100%" height="117">)",
                            R"(<tr><td align="center" style="COLOR:red;text-decoration: underline">)" +
                                ModuleMessageText(73, 45) + "!</td></tr>",
                            "</table>"));

    // At the start and at the end: inside, at 0 % (no width) and 100 %. Nothing ends above 40, so no picture.
    const auto ends = panel("E1");
    // On 10 to 40, the bands of 10 and 20 take 33 % and 67 % of the length of 30.
    EXPECT_THAT(widths(ends), ElementsAre("", "100", "100", "", "33", "67"));
    EXPECT_THAT(std::vector(ends.end() - 4, ends.end()),
                ElementsAre(R"(<font face="ARIEL"; color=#424141/>)",
                            "<b>" + ModuleMessageText(67, 45) + " :40</b></td>", "</tr>", "</table>"));

    // 1 lies 0.1 % into the scale, and the band of 0.001 is less than half a per cent of it too.
    EXPECT_THAT(widths(panel("D1")), ElementsAre("", "100", "50", "50", "", "100"));
    // The frame is still written, so at(2) exists and is empty.
    EXPECT_THAT(panel("X1"), testing::IsEmpty());
}

// A company's text that holds markup is shown as it reads, and runs nothing.
TEST(ScorecardGauge, ShowsTheCompanysTextsAsText) {
    test::TestCompany demo;
    const test::TestSession session{demo};
    test::ScorecardWriter{demo}.hostileModel();
    TGrafikObj gauge{"H", false};
    gauge.ModelCiz();
    // The codes are passed raw, as they are stored; their escaped form belongs to the page alone.
    gauge.OlcumCiz("<P>", "<M>");

    for (const auto& page : gauge.lines()) {
        EXPECT_THAT(page, Not(HasSubstr("<script>")));
        EXPECT_THAT(page, Not(HasSubstr(R"(" onclick=")")));
    }
    EXPECT_THAT(gauge.lines().at(0), HasSubstr("<caption><b>H / &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"));
    const auto panel = gauge.HTML();
    EXPECT_THAT(panel, HasSubstr(R"(bgcolor=#DEDCDC>)"
                                 "\r\n&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</td>"));
    // Code, slash and description come to 30 characters before escaping: 4 + 8 + 10 + 8, which
    // drops the last bracket. Cutting after escaping would count the entities' letters and could
    // split one.
    EXPECT_THAT(panel, HasSubstr("<td align=\"center\">&lt;M&gt;/&lt;script&gt;alert(&quot;x&quot;)&lt;/script</td>"));
    EXPECT_THAT(panel, HasSubstr(R"(background-color : #FF0000&quot; onclick=&quot;x" >)"));
    EXPECT_THAT(panel, HasSubstr(R"(src="web/FF0000&quot; onclick=&quot;x.png" align="left")"));
}

TEST_F(GaugeEdges, ModelPageKeepsEmptyPanels) {
    TGrafikObj gauge{"G", false};
    gauge.ModelCiz();
    // X1 has no range, but its cell stays in the column with an empty line inside.
    EXPECT_THAT(gauge.lines().at(0), HasSubstr("<td width=\"300\" valign=\"top\">\r\n\r\n</td>"));
    EXPECT_THAT(gauge.lines().at(0), HasSubstr(R"(<table align ="center" width="300">)"));

    // A second call appends a second page, hence the size of 2 below; an unknown model still adds
    // one empty string.
    gauge.ModelCiz();
    TGrafikObj none{"YOK", false};
    none.ModelCiz();
    EXPECT_THAT(none.lines(), ElementsAre(""));
    EXPECT_EQ(gauge.lines().size(), 2u);
}

TEST_F(GaugeEdges, AScaleWithoutWidthFails) {
    TGrafikObj gauge{"Z", false};
    gauge.OlcumCiz("P", "YOK");
    // Z1 runs from 5 to 5, so a value's share would be divided by a length of 0.
    EXPECT_THROW(gauge.OlcumCiz("P", "Z1"), EZeroDivide);
    EXPECT_THROW(gauge.ModelCiz(), EZeroDivide);
    // The five lines are the frame of the unknown measure; the two calls that threw added nothing.
    EXPECT_EQ(gauge.lines().size(), 5u);
}

} // namespace
} // namespace talvoren
