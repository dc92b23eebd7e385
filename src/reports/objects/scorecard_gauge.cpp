/*
 * Draws balanced scorecard gauges as HTML, either a page of a whole model or a single measure.
 * Both ways install the pictures, have gauge() build each panel and append to lines_, which HTML()
 * joins. The query gauge_ is shared state: the helpers that read it use the row it stands on, so
 * the header and the measured values must be taken before the ranges are walked. What the walk
 * gathers goes into a Scale, and the drawing itself needs nothing else.
 */
#include "reports/objects/scorecard_gauge.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/objects/scorecard_page.hpp"
#include "reports/objects/scorecard_pictures.hpp"

#include <cmath>
#include <ranges>
#include <utility>

namespace talvoren {
namespace {

using scorecard::module;
using scorecard::text;

// The gauge query's columns.
constexpr int currentValue = 0, previousValue = 1, lower = 2, upper = 3, difference = 4, colour = 5, picture = 6,
              measureName = 7, perspectiveName = 8, goalName = 9;

// Opens the column of one perspective; ModelCiz closes it when the perspective code changes or the
// page ends.
constexpr std::string_view borderedTable =
    R"(<table style="border-width:1px;border-style: solid;border-color=gray" width ="100%">)";

/// Digits grouped and no decimals; below one half, nothing.
std::string percent(double value) {
    return formatFloat("#,##", value, shownFormats());
}

double number(const TXQuery& query, int column) {
    return SafeStrToFloat(query.Fields(column).AsString());
}

} // namespace

/// What one gauge reads from its ranges, lowest upper bound first.
struct TGrafikObj::Scale {
    // Set when a range's ALT lies above its UST. The axis then runs from the high value on the
    // left to the low one on the right.
    bool descending = false;
    // The lowest and highest bound, in both directions. Ranges 50 to 0 and 100 to 50 (ALT to UST)
    // give start 0 and end 100; being descending, their origin() is 100 and their farEnd() 0.
    double start = 0, end = 0;
    double previous = 0, current = 0;
    std::string previousText, currentText;
    /// Each range's width and colour, and its bounds as a title.
    std::vector<std::pair<std::string, std::string>> bands;
    // Runs parallel to `bands`: one index serves both when the band is drawn, so each range must
    // add to both.
    std::vector<std::string> titles;
    // Already escaped, and empty while no range ending above the current value has been found.
    std::string picture;

    double width() const { return std::abs(end - start); }
    // The left edge of the drawing, from which the markers are measured; farEnd() is the right
    // edge.
    double origin() const { return descending ? end : start; }
    double farEnd() const { return descending ? start : end; }
    // Both ends count as inside, so a value that lies exactly on the outer bound is still drawn.
    bool holds(double value) const { return start <= value && value <= end; }
    /// A distance on the band, as a percentage of its width.
    std::string share(double distance) const { return percent(divide(distance * 100, width())); }
};

TGrafikObj::TGrafikObj(std::string ModelKodu, bool IsForWin) : modelKodu_{std::move(ModelKodu)}, isForWin_{IsForWin} {}

// The draw methods only append, so two draws on one object give both results one after the other.
std::string TGrafikObj::HTML() const {
    return scorecard::joined(lines_);
}

// The inner joins leave out perspectives without a measure, as the query in ModelCiz does, so the
// number equals the columns that the page gets.
int TGrafikObj::perspectiveCount() {
    TXQuery count;
    count.OpenSQL(sql(" SELECT COUNT  ( DISTINCT (BSCPERSPEKTIFMAS.INCKEYNO )) FROM BSCOLCUMMAS  INNER JOIN BSCAMACMAS "
                      "ON ( BSCOLCUMMAS.AMACINCKEYNO = BSCAMACMAS.INCKEYNO)  INNER JOIN BSCPERSPEKTIFMAS ON ( "
                      "BSCPERSPEKTIFMAS.INCKEYNO = BSCAMACMAS.PERSPEKTIFMASINCKEYNO )  INNER JOIN BSCMODELMAS MODEL ON "
                      "( MODEL.INCKEYNO = BSCPERSPEKTIFMAS.MODELINCKEYNO )  WHERE MODEL.MODELKOD = {}",
                      modelKodu_));
    return std::max(0, count.Fields(0).AsInteger());
}

void TGrafikObj::ModelCiz() {
    installScorecardPictures(session().OrtakDizini());
    const int count = perspectiveCount();
    TXQuery measures;
    // A model without measures leaves one empty line instead of a page.
    if (!measures.OpenSQL(sql("SELECT OLCUM.OLCUMKOD,PERS.PERSPEKTIFKOD,AMAC.AMACKOD,MODEL.ACIKLAMA FROM BSCOLCUMMAS "
                              "OLCUM INNER JOIN BSCAMACMAS AMAC ON ( OLCUM.AMACINCKEYNO = AMAC.INCKEYNO ) INNER JOIN "
                              "BSCPERSPEKTIFMAS PERS ON ( AMAC.PERSPEKTIFMASINCKEYNO = PERS.INCKEYNO ) INNER JOIN "
                              "BSCMODELMAS MODEL ON ( PERS.MODELINCKEYNO = MODEL.INCKEYNO ) WHERE MODEL.MODELKOD = {} "
                              "ORDER BY PERS.PERSPEKTIFKOD",
                              modelKodu_))) {
        lines_.emplace_back();
        return;
    }
    // The table gets 300 for each perspective, the width of the gauge cells below: three
    // perspectives make 900. The last two lines already open the cell and table of the first
    // perspective.
    std::vector<std::string> page{
        R"(<html><body oncontextmenu="return false;" bgcolor =#F3F3F3>)",
        R"(<table align ="center" width=")" + std::to_string(count * 300) + R"(">)",
        "<caption><b>" + htmlEscaped(modelKodu_ + " / " + measures.Fields(3).AsString()) + "</b></caption>",
        "<tr>",
        R"(<td valign="top">)",
        std::string{borderedTable},
    };
    // Starts as the first row's code, so the first pass sees no change and does not open a second
    // column.
    auto perspective = measures.Fields(1).AsString();
    bool header = true;
    for (; !measures.Eof(); measures.MoveNext()) {
        const auto code = measures.Fields(1).AsString();
        // Relies on the query's ORDER BY: rows of one perspective stand together, so each code
        // change closes one column and opens the next.
        if (code != perspective) {
            for (const auto* line : {"</table>", "</td>", R"(<td valign="top">)"}) page.emplace_back(line);
            page.emplace_back(borderedTable);
            header = true;
        }
        page.emplace_back("<tr>");
        page.emplace_back(R"(<td width="300" valign="top">)");
        // gauge() works on its own query, so `measures` keeps its place. The header goes only to
        // the first measure of a column, which puts the perspective's name once at the top.
        page.push_back(gauge(code, measures.Fields(2).AsString(), measures.Fields(0).AsString(), header));
        page.emplace_back("</td>");
        page.emplace_back("</tr>");
        perspective = code;
        header = false;
    }
    for (const auto* line : {"</table>", "</td>", "</tr>", "</table></body></html>"}) page.emplace_back(line);
    lines_.push_back(scorecard::joined(page));
}

/// The measure's goal is looked up, for a client names only the perspective and the measure.
void TGrafikObj::OlcumCiz(const std::string& PerspektifKodu, const std::string& OlcumKodu) {
    installScorecardPictures(session().OrtakDizini());
    // The header is always asked for, as this gauge stands alone. When nothing is found the panel
    // is empty, but the surrounding page is still written.
    const auto panel = gauge(PerspektifKodu, goalOf(PerspektifKodu, OlcumKodu), OlcumKodu, true);
    for (const auto& line : {std::string{"<html>"}, std::string{"<body bgcolor=#FFFFFF>"}, panel,
                             std::string{"</body>"}, std::string{"</html>"}})
        lines_.push_back(line);
}

/// The first by code, should the measure's code stand under several goals.
std::string TGrafikObj::goalOf(const std::string& perspective, const std::string& measure) {
    TXQuery goal;
    goal.OpenSQL(
        sql("SELECT AMAC.AMACKOD FROM BSCOLCUMMAS OLCUM INNER JOIN BSCAMACMAS AMAC ON ( OLCUM.AMACINCKEYNO = "
            "AMAC.INCKEYNO ) INNER JOIN BSCPERSPEKTIFMAS PERS ON ( AMAC.PERSPEKTIFMASINCKEYNO = PERS.INCKEYNO ) "
            "INNER JOIN BSCMODELMAS MODEL ON ( PERS.MODELINCKEYNO = MODEL.INCKEYNO ) WHERE MODEL.MODELKOD = {} "
            "AND PERS.PERSPEKTIFKOD = {} AND OLCUM.OLCUMKOD = {} ORDER BY AMAC.AMACKOD",
            modelKodu_, perspective, measure));
    return goal.Eof() ? std::string{} : goal.Fields(0).AsString();
}

std::string TGrafikObj::gauge(const std::string& perspective, const std::string& goal, const std::string& measure,
                              bool header) {
    // The column constants above count on the order of this SELECT list; the piece from
    // pictureColumn stands at index 6. Each row is one range, and ranges with both bounds zero are
    // left out. A measure with no other range gives an empty text.
    if (!gauge_.OpenSQL(
            sql("SELECT OMAS.SIMDIKIDEGER,OMAS.ONCEKIDEGER,OTRA.ALT,OTRA.UST,ABS( OTRA.UST - OTRA.ALT) "
                "FARK, PTRA.HEDEFRENK,{} , OMAS.ACIKLAMA,PMAS.ACIKLAMA,AMCMAS.ACIKLAMA FROM BSCOLCUMMAS OMAS "
                "  INNER JOIN BSCOLCUMTRA OTRA ON (OTRA.OLCUMINCKEYNO = OMAS.INCKEYNO )  "
                " INNER JOIN BSCAMACMAS AMCMAS ON( OMAS.AMACINCKEYNO = AMCMAS.INCKEYNO )  "
                " INNER JOIN BSCPERSPEKTIFMAS PMAS ON ( AMCMAS.PERSPEKTIFMASINCKEYNO = PMAS.INCKEYNO )  "
                " INNER JOIN BSCPERSPEKTIFTRA PTRA ON ( PTRA.INCKEYNO = OTRA.PERSPEKTIFTRAINCKEYNO )  "
                " INNER JOIN BSCMODELMAS MODEL ON ( MODEL.INCKEYNO = PMAS.MODELINCKEYNO )  "
                " WHERE OMAS.OLCUMKOD = {} AND MODEL.MODELKOD = {} AND PMAS.PERSPEKTIFKOD = {} "
                "AND AMCMAS.AMACKOD = {} AND ( ALT <> 0 OR UST <> 0 )  ORDER BY OTRA.UST ASC",
                scorecard::pictureColumn(isForWin_), measure, modelKodu_, perspective, goal)))
        return {};

    std::vector<std::string> panel;
    Scale scale;
    // The first row decides the direction for all ranges. Sorted by UST, it also holds the lowest
    // bound: UST when descending, otherwise ALT.
    scale.descending = number(gauge_, lower) > number(gauge_, upper);
    scale.start = number(gauge_, scale.descending ? upper : lower);
    // The measured values belong to the measure and repeat in every row, so the first row is
    // enough.
    scale.previous = number(gauge_, previousValue);
    scale.current = number(gauge_, currentValue);
    scale.previousText = shownValue(previousValue);
    scale.currentText = shownValue(currentValue);
    // Must come before the loop, which moves the query past the row that the header is read from.
    addHeaderPanel(panel, measure, header);

    for (; !gauge_.Eof(); gauge_.MoveNext()) {
        scale.bands.emplace_back(gauge_.Fields(difference).AsString(), shown(colour));
        scale.titles.push_back(shown(lower) + "--" + shown(upper));
        // Overwritten in each pass, so the last row's outer bound remains. It must be set before
        // the picture test, which compares this range's end.
        scale.end = number(gauge_, scale.descending ? lower : upper);
        // Picks the first range that ends strictly above the current value. With ranges 0 to 50
        // and 50 to 100, a value of 50 takes the second range's picture; a value of 100 finds
        // none.
        if (scale.picture.empty() && scale.end > scale.current) scale.picture = shown(picture);
    }

    // One value outside the ranges is enough to put the message in place of the whole gauge; the
    // header panel stays.
    if (!scale.holds(scale.previous) || !scale.holds(scale.current)) {
        panel.emplace_back(R"(<table BGCOLOR=#FFFFFF width="100%" height="117">)");
        panel.push_back(R"(<tr><td align="center" style="COLOR:red;text-decoration: underline">)" + text(module, 73) +
                        "!</td></tr>");
        panel.emplace_back("</table>");
    } else {
        addGauge(panel, scale);
    }
    return scorecard::joined(panel);
}

/// A column of the gauge query as the page shows it: the company's text, never markup.
std::string TGrafikObj::shown(int column) {
    return htmlEscaped(gauge_.Fields(column).AsString());
}

/// A measured value as the home's locale writes a number.
std::string TGrafikObj::shownValue(int column) {
    // A null gives an empty text, so the legend shows its label with no number.
    const auto& field = gauge_.Fields(column);
    return field.IsNull() ? std::string{} : floatToText(field.AsFloat(), shownFormats());
}

/// Read from the gauge query's first row.
void TGrafikObj::addHeaderPanel(std::vector<std::string>& panel, const std::string& measure, bool header) {
    panel.emplace_back(R"(<table BGCOLOR=#FFFFFF width="100%">)");
    panel.emplace_back(R"(<tr height="33%">)");
    // Without the header the row stays but gets no cell; the goal and measure rows follow in
    // either case.
    if (header) {
        panel.emplace_back(R"(<td style="Font-Family: ARIAL;COLOR : #800040" align="center"; bgcolor=#DEDCDC>)");
        // Shortened first and escaped afterwards; the other way round, the cut could fall inside
        // an entity such as &amp;.
        panel.push_back(htmlEscaped(scorecard::shortened(gauge_.Fields(perspectiveName).AsString())) + "</td>");
    }
    panel.emplace_back("</tr>");
    panel.emplace_back(R"(<tr height="33%">)");
    panel.emplace_back(R"(<td align="center">)");
    panel.push_back(R"(<font face="Times New Roman"; COLOR="blue"/>)" +
                    htmlEscaped(scorecard::shortened(gauge_.Fields(goalName).AsString())) + "</td>");
    panel.emplace_back("</tr>");
    panel.emplace_back(R"(<tr height="34%">)");
    panel.push_back(R"(<td align="center">)" +
                    htmlEscaped(scorecard::shortened(measure + "/" + gauge_.Fields(measureName).AsString())) + "</td>");
    panel.emplace_back("</tr>");
    panel.emplace_back("</table>");
}

// Stacks four tables: a strip with the previous value's marker, one with the current value's, the
// coloured band and the legend. The strips and the band share one percentage scale, which keeps a
// marker over its place on the band.
void TGrafikObj::addGauge(std::vector<std::string>& panel, const Scale& scale) {
    // An empty cell reaches from the left edge to the value, and the picture stands at the left of
    // the cell after it. On a scale of 0 to 200 a value of 50 gives cells of 25 and 75 percent; on
    // a descending one of 100 to 0 a value of 80 gives 20 and 80.
    const auto marker = [&](double value, const std::string& valueText, std::string_view picture) {
        panel.emplace_back(R"(<table cellspacing="0" cellpading="0" BGCOLOR=#FFFFFF width="100%" height="20">)");
        panel.emplace_back("<tr>");
        panel.push_back(R"(<td width =")" + scale.share(std::abs(value - scale.origin())) + R"(%"/>)");
        panel.push_back(R"(<td align="left" width =")" + scale.share(std::abs(scale.farEnd() - value)) + R"(%">)");
        panel.push_back(R"(<img src=")" + scorecardPictureUrl(picture) + R"(" alt=")" + valueText +
                        R"(" width="6" height="6" align="left"/></td>)");
        panel.emplace_back("</tr>");
        panel.emplace_back("</table>");
    };
    // The legend below explains the markers with the same two pictures, so "alt" must stay with
    // the previous value and "ust" with the current one in both places.
    marker(scale.previous, scale.previousText, "alt");
    marker(scale.current, scale.currentText, "ust");

    panel.emplace_back(R"(<table BGCOLOR=#FFFFFF width="100%" height="30">)");
    panel.emplace_back("<tr>");
    // The range's width is ABS(UST - ALT) from the query: a range of 50 on a scale 200 wide takes
    // 25 percent.
    const auto band = [&](std::size_t index) {
        const auto& [width, bandColour] = scale.bands[index];
        panel.push_back(R"(<td title=")" + scale.titles[index] + R"(" align ="center"  style="width : )" +
                        scale.share(SafeStrToFloat(width)) + "%;background-color : " + bandColour + R"(" ></td>)");
    };
    // The ranges were gathered by rising UST, so a descending scale is drawn from the last to the
    // first, with three ranges 2, 1, 0, to match markers measured from the high end.
    for (std::size_t i = 0; i < scale.bands.size(); ++i) band(scale.descending ? scale.bands.size() - 1 - i : i);
    panel.emplace_back("</tr>");
    panel.emplace_back("</table>");

    panel.emplace_back(R"(<table BGCOLOR=#FFFFFF width="100%" height="35">)");
    panel.emplace_back("<tr>");
    panel.emplace_back("<td>");
    panel.push_back(R"(<img style = "background-color : transparent;" src=")" + scorecardPictureUrl("alt") + R"("/>)");
    panel.emplace_back("</td>");
    panel.emplace_back("<td>");
    panel.emplace_back(R"(<font face="ARIEL"; color=#424141>)");
    panel.push_back("<b>" + text(module, 27) + " :" + scale.previousText + "</b></td>");
    panel.emplace_back("</tr>");
    panel.emplace_back("<tr>");
    panel.emplace_back("<td>");
    panel.push_back(R"(<img src=")" + scorecardPictureUrl("ust") + R"("/>)");
    panel.emplace_back("</td>");
    panel.emplace_back("<td>");
    panel.emplace_back(R"(<font face="ARIEL"; color=#424141/>)");
    panel.push_back("<b>" + text(module, 67) + " :" + scale.currentText + "</b></td>");
    // Without a matching range the cell is left out. The address was escaped when gauge() read it,
    // so it goes in unchanged.
    if (!scale.picture.empty())
        panel.push_back(R"(<td><img style="background-color:transparent;" src=")" + scale.picture +
                        R"(" align="left" width="16" height="16"/></td>)");
    panel.emplace_back("</tr>");
    panel.emplace_back("</table>");
}

} // namespace talvoren
