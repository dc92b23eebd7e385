/*
 * Builds the collapsible scorecard table from models in a test company and checks its HTML.
 * RaporHazirla appends a page to lines(), and HTML() joins the lines with line ends. Below the
 * fixed head the tests look rows up by content: from() takes the lines after a known one, mostly a
 * measure's code cell, and starting() lists the lines with a given beginning. ScorecardEdges
 * supplies a model whose values sit on, between and outside the ranges. Each table is built while
 * a session on its company is open.
 */
#include "core/services/messages.hpp"
#include "core/session/installation.hpp"
#include "reports/objects/scorecard_table.hpp"
#include "scorecard_fixture.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::Not;

// The head ends with the body tag, lines[63]; what depends on the model comes after it.
constexpr std::size_t headLines = 64;

/// The `count` lines that follow the first line that is `line`, that one included.
std::vector<std::string> from(const std::vector<std::string>& lines, std::string_view line, std::size_t count) {
    const auto at = std::ranges::find(lines, line);
    // The text names the line that was not found, so a failed match tells what was sought, and
    // back() on the result stays valid.
    if (at == lines.end()) return {"missing: " + std::string{line}};
    // The count is capped at the lines that are left, so a row near the end gives a shorter list
    // and never reads past it.
    return {at, at + std::min<std::ptrdiff_t>(count, lines.end() - at)};
}

// The page's order is kept, so comparing the div lines also checks the sequence of the blocks.
std::vector<std::string> starting(const std::vector<std::string>& lines, std::string_view start) {
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found), [&](const auto& line) { return line.starts_with(start); });
    return found;
}

// The code goes in as given; for one that holds markup the caller passes the escaped form.
std::string measureCell(std::string_view code) {
    return R"(<td style="width : 5%">)" + std::string{code} + "</td>";
}

// A measure's row has seven cells: code, description, previous value, present value, picture, day
// of the last run and period. The tests take seven lines from the code cell and index into them.
TEST(ScorecardTable, ShowsTheSampleModel) {
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    TRaporObj table{"BSC2026", false};
    table.RaporHazirla();
    const auto& lines = table.lines();
    const auto library = "res://" + (demo.home() / "Ortak").string() + "/Kelvadur.dll/BMP/";

    ASSERT_GT(lines.size(), headLines);
    EXPECT_EQ(lines[0], "<html>");
    EXPECT_EQ(lines[21], " filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr='#5670AC', "
                         "endColorStr='#445E9A', gradientType='0');");
    EXPECT_EQ(lines[56], "resim.src=\"" + library + "minus\"");
    EXPECT_EQ(lines[59], "resim.src=\"" + library + "plus\"");
    EXPECT_EQ(lines[63], R"(<body script language=JavaScript oncontextmenu="return false;">)");
    EXPECT_EQ(lines[68], R"(<td align="left" width = "30%">BSC2026: 2026 kurumsal karnesi</td>)");

    // 18 lies in 15 to 20 (yellow), 23 in 20 to 30 (green), whose picture shows.
    EXPECT_THAT(
        from(lines, measureCell("F1.1"), 7),
        ElementsAre(measureCell("F1.1"), R"(<td style="width : 35%">Brüt kâr marjı (%)</td>)",
                    R"(<td title="15.0--20.0" style= " background-color : #FFD966;width : 10%"><Center>18</td>)",
                    R"(<td title="20.0--30.0" style= " background-color : #93C47D;width : 10%"><Center>23</td>)",
                    R"(<td style="width : 10%"><center><img src="karne/yesil.png" width="16" height="16"/></td>)",
                    R"(<td style="width : 10%"><Center>31.05.2026</td>)",
                    R"(<td style="width : 10%"><Center>Aylık</td>)"));
    // Ranges stored from the high end: 35 lies in 50 to 20, 15 in 20 to 0.
    EXPECT_THAT(
        from(lines, measureCell("M1.1"), 4),
        ElementsAre(measureCell("M1.1"), R"(<td style="width : 35%">Şikayet sayısı</td>)",
                    R"(<td title="50.0--20.0" style= " background-color : #FFD966;width : 10%"><Center>35</td>)",
                    R"(<td title="20.0--0.0" style= " background-color : #93C47D;width : 10%"><Center>15</td>)"));
    // The seventh cell holds the name of the measure's period type.
    EXPECT_THAT(from(lines, measureCell("F1.2"), 7).back(), R"(<td style="width : 10%"><Center>Üç aylık</td>)");
    EXPECT_THAT(from(lines, measureCell("S1.1"), 7).back(), R"(<td style="width : 10%"><Center>Haftalık</td>)");

    // A perspective and its first goal share a number; each toggle opens the block below it.
    EXPECT_THAT(starting(lines, "<div id="),
                ElementsAre(R"(<div id="DivModel">)", R"(<div id="DivPers1">)", R"(<div id="DivAmac1">)",
                            R"(<div id="DivOlcum1">)", R"(<div id="DivPers2">)", R"(<div id="DivAmac2">)",
                            R"(<div id="DivOlcum2">)", R"(<div id="DivPers3">)", R"(<div id="DivAmac3">)",
                            R"(<div id="DivOlcum3">)"));
    // The fifth line of the block is the perspective's toggle. The number in DivAmac2 ties it to
    // its own goals; another number would fold another perspective's block.
    EXPECT_EQ(from(lines, R"(<div id="DivPers2">)", 5).back(),
              R"(<td width ="2%"><img onclick="javascript:ackapat(DivAmac2,this);" border=0 height="12" width="12" )"
              R"(src=")" +
                  library + R"(minus" /></td>)");
    EXPECT_THAT(std::vector(lines.end() - 5, lines.end()),
                ElementsAre("</table>", "</div>", "</div>", "</div>", "</body></Html>"));
    // HTML() closes each line with a CRLF, the last one too.
    EXPECT_TRUE(table.HTML().starts_with("<html>\r\n<meta "));
    EXPECT_TRUE(table.HTML().ends_with("</div>\r\n</body></Html>\r\n"));

    // The values and the day of the last run are written as the home's locale writes them.
    demo.execute("UPDATE BSCOLCUMMAS SET SIMDIKIDEGER = 23.5 WHERE OLCUMKOD = 'F1.1'");
    // The locales differ in the decimal sign, in the order of day and month and in leading zeros,
    // so a value or date written without the locale fails at least one pass.
    for (const auto& [locale, value, day] :
         {std::tuple{"tr-TR", "23,5", "31.05.2026"}, std::tuple{"en-US", "23.5", "5/31/2026"}}) {
        // The setting is written before the session opens, and the table is made after it. The
        // session of this pass ends with the pass, while the outer one stays open.
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const test::TestSession again{demo};
        TRaporObj shownAgain{"BSC2026", false};
        shownAgain.RaporHazirla();
        const auto cells = from(shownAgain.lines(), measureCell("F1.1"), 7);
        // Ends the test before cells[3] and cells[5] are read, because from() returns a single
        // text when the row is missing.
        ASSERT_EQ(cells.size(), 7U) << locale;
        EXPECT_THAT(cells[3], EndsWith(std::string{"<Center>"} + value + "</td>")) << locale;
        EXPECT_EQ(cells[5], std::string{R"(<td style="width : 10%"><Center>)"} + day + "</td>") << locale;
    }
}

// A company's text that holds markup is shown as it reads, and runs nothing.
TEST(ScorecardTable, ShowsTheCompanysTextsAsText) {
    test::TestCompany demo;
    const test::TestSession session{demo};
    test::ScorecardWriter{demo}.hostileModel();
    TRaporObj table{"H", false};
    table.RaporHazirla();

    const auto html = table.HTML();
    EXPECT_THAT(html, Not(testing::HasSubstr("<script>")));
    EXPECT_THAT(html, Not(testing::HasSubstr(R"(" onclick=")")));
    EXPECT_THAT(html, testing::HasSubstr(R"(">H: &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</td>)"));
    EXPECT_THAT(html, testing::HasSubstr(R"(<td width ="5%"><b><Center>&lt;P&gt;</b></td>)"));
    EXPECT_THAT(html, testing::HasSubstr(R"(<td style="width: 5%"><Center>&lt;G&gt;</td>)"));
    EXPECT_THAT(html, testing::HasSubstr(measureCell("&lt;M&gt;")));
    // The colour reaches the page in the style and in the picture's address. In both its quote
    // must come out as an entity, or it would close the attribute and start a new one.
    EXPECT_THAT(html, testing::HasSubstr(R"(background-color : #FF0000&quot; onclick=&quot;x;width : 10%")"));
    EXPECT_THAT(html, testing::HasSubstr(R"(<img src="web/FF0000&quot; onclick=&quot;x.png" )"));
}

// Model T has a perspective A with nothing to show and a perspective B with one measure for each
// limit: values on bounds, a value outside, a long description with an unknown period, and a code
// used twice.
class ScorecardEdges : public testing::Test {
protected:
    ScorecardEdges() {
        test::ScorecardWriter card{demo};
        const auto model = card.model("T", "Deneme");
        // Sorted first, and with no range that counts.
        const auto empty = card.perspective(model, "A", "Boş");
        const auto emptyGoal = card.goal(empty, "A1", "Aralıksız");
        // Two ways to have no range that counts: N0 has none stored, and N1 has one from 0 to 0,
        // which is passed over although its values equal both ends.
        card.measure(emptyGoal, "N0", "Aralığı yok", 1, 2);
        card.range(card.measure(emptyGoal, "N1", "Sıfır aralık", 0, 0), card.level(empty, "#FF0000"), 0, 0);

        const auto all = card.perspective(model, "B", "Bütün durumlar");
        const auto red = card.level(all, "#FF0000");
        const auto green = card.level(all, "#00FF00");
        const auto goal = card.goal(all, "B1", "Sınırlar");
        // 10 fits red's 0 to 10 and green's 50 to 10 and takes green, the later one; 50 fits green
        // alone.
        const auto bounds = card.measure(goal, "B1.1", "Sınırda", 10, 50);
        card.range(bounds, red, 0, 10);
        card.range(bounds, green, 50, 10);
        // 3 lies in 0 to 5, while 99 lies beyond 20. The one value outside replaces the rest of
        // the row with the warning.
        const auto outside = card.measure(goal, "B1.2", "Dışarıda", 3, 99, 4);
        card.range(outside, red, 0, 5);
        card.range(outside, green, 5, 20);
        // The last argument is the period type. The cut goes by characters: the 30 that remain
        // take 33 bytes in UTF-8, as ç and ı need two each, so a cut by bytes would end earlier.
        card.range(card.measure(goal, "B1.3", "Açıklaması otuz karakterden uzun olan ölçüm", 1, 1, 7), red, 0, 5);
        card.range(card.measure(goal, "B1.4", "İlk", 1, 1), red, 0, 5);
        // The same code again under the same goal, with another description; the page must show
        // one row for it.
        card.range(card.measure(goal, "B1.4", "İkinci", 1, 1), red, 0, 5);
    }

    // The company is built before the session and outlives it, and both exist when the
    // constructor's body writes the model.
    test::TestCompany demo;
    const test::TestSession session{demo};
};

TEST_F(ScorecardEdges, RowsFollowTheRanges) {
    TRaporObj table{"T", true};
    table.RaporHazirla();
    const auto& lines = table.lines();

    // Nothing of the perspective whose measures have no range.
    EXPECT_THAT(starting(lines, "<div id="), ElementsAre(R"(<div id="DivModel">)", R"(<div id="DivPers1">)",
                                                         R"(<div id="DivAmac1">)", R"(<div id="DivOlcum1">)"));
    // B gets number 1 although A sorts before it: a perspective that is left out uses up no
    // number.
    EXPECT_EQ(from(lines, R"(<div id="DivPers1">)", 6).back(), R"(<td width ="5%"><b><Center>B</b></td>)");
    EXPECT_THAT(lines, Not(testing::Contains(testing::HasSubstr("Boş"))));

    // A bound lies inside its range, one stored high end first too; the last range that matches wins. A Windows
    // client gets the Windows picture.
    EXPECT_THAT(
        from(lines, measureCell("B1.1"), 7),
        ElementsAre(measureCell("B1.1"), R"(<td style="width : 35%">Sınırda</td>)",
                    R"(<td title="50.0--10.0" style= " background-color : #00FF00;width : 10%"><Center>10</td>)",
                    R"(<td title="50.0--10.0" style= " background-color : #00FF00;width : 10%"><Center>50</td>)",
                    R"(<td style="width : 10%"><center><img src="win\00FF00.bmp" width="16" height="16"/></td>)",
                    R"(<td style="width : 10%"><Center>01.06.2026</td>)",
                    R"(<td style="width : 10%"><Center>Aylık</td>)"));
    // Only the previous value lies in a range.
    EXPECT_THAT(from(lines, measureCell("B1.2"), 4),
                ElementsAre(measureCell("B1.2"), R"(<td style="width : 35%">Dışarıda</td>)",
                            R"(<td colspan="5" style="color: red;font-color:red;text-decoration:underline">)" +
                                ModuleMessageText(73, 45) + "!</td>",
                            "</tr>"));
    // Cut to 30 characters; a period type beyond 4 has no name.
    EXPECT_THAT(from(lines, measureCell("B1.3"), 7),
                ElementsAre(measureCell("B1.3"), R"(<td style="width : 35%">Açıklaması otuz karakterden uz</td>)",
                            testing::_, testing::_, testing::_, testing::_,
                            R"(<td style="width : 10%"><Center></td>)"));
    // Counted, since from() stops at the first match and would not notice a second row.
    EXPECT_EQ(std::ranges::count(lines, measureCell("B1.4")), 1);
}

TEST_F(ScorecardEdges, PagesAddUp) {
    TRaporObj none{"YOK", false};
    none.RaporHazirla();
    // An unknown model is no error: the page has its head of 64 lines and five more, 69 in all.
    EXPECT_EQ(none.lines().size(), headLines + 5);

    TRaporObj table{"T", false};
    table.RaporHazirla();
    const auto page = table.HTML();
    // With the flag false the green level's picture is web/00FF00.png, where a Windows client gets
    // win\00FF00.bmp; the name is the colour without its #.
    EXPECT_THAT(table.lines(), testing::Contains(R"(<td style="width : 10%"><center><img src="web/00FF00.png" )"
                                                 R"(width="16" height="16"/></td>)"));
    table.RaporHazirla();
    // A second run appends the whole page again, head included, so a single page takes a new
    // TRaporObj.
    EXPECT_EQ(table.HTML(), page + page);
}

} // namespace
} // namespace talvoren
