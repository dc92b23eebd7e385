/*
 * Turns a scorecard model into an HTML page, kept as a list of lines that grows with each build.
 * RaporHazirla walks one query of measures and, for each row, has matchRanges run a second query
 * for that measure's ranges. It then compares the row's codes with those of the last row it kept
 * to decide which perspective, goal and measure blocks to open. The add methods read the measure
 * query's current row, so they must run before MoveNext, and addMeasure also needs the colours and
 * picture that matchRanges left in the members.
 */
#include "reports/objects/scorecard_table.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/objects/scorecard_page.hpp"
#include "reports/objects/scorecard_pictures.hpp"

#include <optional>

namespace talvoren {
namespace {

using scorecard::module;
using scorecard::text;

// The measure query's columns.
constexpr int perspectiveKey = 0, perspectiveCode = 1, perspectiveName = 2, goalCode = 3, goalName = 4, measureCode = 5,
              measureName = 6, previousValue = 7, currentValue = 8, lastRun = 10, periodType = 11, modelName = 12;
// The range query's.
constexpr int rangePerspective = 0, rangeGoal = 2, rangeMeasure = 4, lower = 6, upper = 7, colour = 8, picture = 9;

/// Inclusive, whichever bound is stored first.
bool inside(double value, double low, double high) {
    // With bounds stored as 10 and 0, a value of 5 fails the first test and passes the second, 0
    // <= 5 <= 10. Both ends belong to the range, so a value on a border shared by two ranges lies
    // in both.
    return (low <= value && value <= high) || (high <= value && value <= low);
}

// A type outside 0 to 4 gives an empty text, so its row keeps the cell but shows nothing in it.
std::string periodName(int type) {
    switch (type) {
    case 0: return text(37, 661);
    case 1: return text(42, 238);
    case 2: return text(5, 1455);
    case 3: return text(module, 25);
    case 4: return text(42, 241);
    default: return {};
    }
}

// Puts the content in as it stands, so a caller must pass text that is fit for markup.
std::string cell(std::string_view content) {
    return "<td style=\"width : 10%\"><Center>" + std::string{content} + "</td>";
}

} // namespace

/// What one build remembers from row to row.
struct TRaporObj::Build {
    // Number of the next block. Only a goal advances it, so a perspective carries the number of
    // its first goal: DivPers1 goes with DivAmac1, a second goal gets DivAmac2, and the next
    // perspective starts at DivPers3 with DivAmac3.
    int blockCounter = 1;
    // The number addGoal has just used. addMeasure needs it for the DivOlcum id, because
    // blockCounter has moved on by then.
    int goalNumber = 1;
    // Unset until a row is kept. An unset optional differs from any string, even an empty one, so
    // the first row opens a block at each level.
    std::optional<std::string> perspective, goal, measure;
    // Set by a new goal and cleared once its first measure row has opened the table that the later
    // rows share.
    bool newGoal = false;
};

/// How the measure's two values fell into its ranges.
struct TRaporObj::Ranges {
    std::string perspective, goal, measure;
    // The bounds as "low--high", shown as the tooltip of the value's cell.
    std::string previousRange, currentRange;
    bool bothMatched = false;
};

TRaporObj::TRaporObj(std::string ModelKodu, bool IsForWin) : modelKodu_{std::move(ModelKodu)}, isForWin_{IsForWin} {}

std::string TRaporObj::HTML() const {
    return scorecard::joined(lines_);
}

void TRaporObj::RaporHazirla() {
    // Done before a line is added, so that the URLs in the page have files behind them and a
    // failure here leaves the earlier pages untouched.
    installScorecardPictures(session().OrtakDizini());
    addHead();
    if (olcumlar_.OpenSQL(sql(
            "SELECT PERS.INCKEYNO PINC, PERS.PERSPEKTIFKOD,PERS.ACIKLAMA, AMAC.AMACKOD,AMAC.ACIKLAMA, "
            "OLCUM.OLCUMKOD,OLCUM.ACIKLAMA, OLCUM.ONCEKIDEGER,OLCUM.SIMDIKIDEGER, OLCUM.SIMDIKIDEGER - "
            "OLCUM.ONCEKIDEGER TREND, OLCUM.SONCALISMATARIHI,OLCUM.PERIYODTIPI,MODEL.ACIKLAMA FROM BSCOLCUMMAS OLCUM "
            "INNER JOIN BSCAMACMAS AMAC ON ( OLCUM.AMACINCKEYNO = AMAC.INCKEYNO ) INNER JOIN BSCPERSPEKTIFMAS PERS ON "
            "( AMAC.PERSPEKTIFMASINCKEYNO = PERS.INCKEYNO ) INNER JOIN BSCMODELMAS MODEL ON ( PERS.MODELINCKEYNO = "
            "MODEL.INCKEYNO ) WHERE MODEL.MODELKOD = {} ORDER BY PERS.PERSPEKTIFKOD",
            modelKodu_))) {
        // The model's name comes from the first measure row, so the heading is written only when
        // the query has one.
        addModelHeader(htmlEscaped(modelKodu_ + ": " + olcumlar_.Fields(modelName).AsString()));
        Build build;
        for (; !olcumlar_.Eof(); olcumlar_.MoveNext()) {
            const auto matched = matchRanges();
            // Skipped before a block is opened: a goal or perspective whose measures all lack
            // ranges gets no heading, and the remembered codes stay those of the last row kept.
            if (!matched) continue;
            const auto& ranges = *matched;
            // The query is ordered by perspective code, which brings the rows of a perspective
            // together, so a change of code marks a new block.
            const bool newPerspective = ranges.perspective != build.perspective;
            if (newPerspective) {
                if (build.perspective)
                    for (const auto* line : {"</table>", "</div>", "</div>", "</div>"}) add(line);
                addPerspective(build.blockCounter);
            }
            // The perspective is tested too, because the same goal code may occur in two
            // perspectives and must open a block in each.
            if (ranges.goal != build.goal || newPerspective) {
                if (build.goal) {
                    add("</table>");
                    add("</div>");
                }
                addGoal(build.blockCounter);
                // Post-increment: the goal keeps the number its DivAmac was given, and the next
                // block gets the following one.
                build.goalNumber = build.blockCounter++;
                build.newGoal = true;
            }
            // A row that repeats the previous measure code within the same perspective adds no
            // second line.
            if (ranges.measure != build.measure || newPerspective) {
                addMeasure(build, ranges);
                build.newGoal = false;
            }
            build.perspective = ranges.perspective;
            build.goal = ranges.goal;
            build.measure = ranges.measure;
        }
    }
    for (const auto* line : {"</table>", "</div>", "</div>", "</div>", "</body></Html>"}) add(line);
}

// Sorts the current row's two values into the measure's ranges. The result is nullopt when the
// query finds no range; ranges whose bounds are both 0 are filtered out in the query and count as
// absent. The codes come back from the range rows, while the colours and the picture go straight
// into members for addMeasure.
std::optional<TRaporObj::Ranges> TRaporObj::matchRanges() {
    const auto key = olcumlar_.Fields(perspectiveKey).AsString();
    if (!araliklar_.OpenSQL(sql(
            "SELECT PMAS.PERSPEKTIFKOD,PMAS.ACIKLAMA,AMAC.AMACKOD,AMAC.ACIKLAMA, OMAS.OLCUMKOD,OMAS.ACIKLAMA,OTRA.ALT, "
            "OTRA.UST , PTRA.HEDEFRENK , {} FROM BSCOLCUMTRA OTRA INNER JOIN BSCPERSPEKTIFTRA PTRA ON ( "
            "PTRA.INCKEYNO = OTRA.PERSPEKTIFTRAINCKEYNO ) INNER JOIN BSCPERSPEKTIFMAS PMAS ON ( PMAS.INCKEYNO = "
            "PTRA.PERSPEKTIFINCKEYNO ) INNER JOIN BSCOLCUMMAS OMAS ON ( OMAS.INCKEYNO = OTRA.OLCUMINCKEYNO ) "
            "INNER JOIN BSCAMACMAS AMAC ON ( AMAC.INCKEYNO = OMAS.AMACINCKEYNO ) WHERE PMAS.INCKEYNO ={} AND  "
            "OMAS.OLCUMKOD = {} AND ( ALT <> 0 OR UST <> 0 )",
            scorecard::pictureColumn(isForWin_), key, olcumlar_.Fields(measureCode).AsString())))
        return std::nullopt;

    const double previous = olcumlar_.Fields(previousValue).AsFloat();
    const double current = olcumlar_.Fields(currentValue).AsFloat();
    Ranges ranges;
    // The two values are matched independently, perhaps by different rows, so each needs its own
    // flag.
    bool previousMatched = false;
    bool currentMatched = false;
    for (; !araliklar_.Eof(); araliklar_.MoveNext()) {
        const double low = araliklar_.Fields(lower).AsFloat();
        const double high = araliklar_.Fields(upper).AsFloat();
        const auto range = FloatToSqlStr(low).str() + "--" + FloatToSqlStr(high).str();
        // There is no break, so of several matching ranges the one read last wins. With ranges 0
        // to 50 and 50 to 100, a value of 50 matches both and takes the title and colour of the
        // later row.
        if (inside(previous, low, high)) {
            ranges.previousRange = range;
            oncekiRenk_ = htmlEscaped(araliklar_.Fields(colour).AsString());
            previousMatched = true;
        }
        if (inside(current, low, high)) {
            ranges.currentRange = range;
            simdikiRenk_ = htmlEscaped(araliklar_.Fields(colour).AsString());
            // Only the current value chooses the picture; the previous one contributes just its
            // colour and title.
            resimYolu_ = htmlEscaped(araliklar_.Fields(picture).AsString());
            currentMatched = true;
        }
        ranges.perspective = araliklar_.Fields(rangePerspective).AsString();
        ranges.goal = araliklar_.Fields(rangeGoal).AsString();
        ranges.measure = araliklar_.Fields(rangeMeasure).AsString();
    }
    // One value outside the ranges is enough to make addMeasure show the warning text instead of
    // the figures.
    ranges.bothMatched = previousMatched && currentMatched;
    return ranges;
}

/// A column of the measure query as the page shows it: the company's text, never markup.
std::string TRaporObj::shown(int column) {
    return htmlEscaped(olcumlar_.Fields(column).AsString());
}

/// A measured value as the home's locale writes a number.
std::string TRaporObj::shownValue(int column) {
    const auto& field = olcumlar_.Fields(column);
    // A null value leaves the cell empty, which keeps it apart from a measured 0.
    return field.IsNull() ? std::string{} : floatToText(field.AsFloat(), shownFormats());
}

// Writes the styles and the script that folds blocks. AcKapat flips the display of the element it
// is given and swaps the clicked picture to match: minus while the block is open, plus while it is
// closed. VBScript ignores case, so the pages' calls to ackapat and the mixed spellings of obj and
// resim reach the same names.
void TRaporObj::addHead() {
    const auto minus = scorecardPictureUrl("minus");
    const auto plus = scorecardPictureUrl("plus");
    const std::vector<std::string> head{
        "<html>",
        R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1" />)",
        "<head>",
        R"(<style type="text/css">)",
        "<!--",
        "body {",
        "\tmargin-left: 0px;",
        "\tmargin-top: 0px;",
        "\tmargin-right: 0px;",
        "\tmargin-bottom: 0px;",
        "}",
        ".head1",
        "{",
        "height:40px;",
        "background-color:#03036A;",
        "font-family:Verdana;",
        "font size:12px;",
        "color:white;",
        "}",
        ".head2",
        "{",
        " filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr='#5670AC', endColorStr='#445E9A', gradientType='0');",
        " height:26px;",
        " border-bottom:1px solid #8181B5;",
        " border-top:1px solid #8181B5;",
        " font-family:Arial;",
        " font-size:13px;",
        " color:#FCC70D;",
        "}",
        ".head3",
        "{",
        "filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr='#E8E8E8', endColorStr='#E3E3E3', gradientType='0');",
        "height:30px;",
        "border-bottom:1px solid #797979;",
        "font-family:Arial;",
        "font-size:12px;",
        "color:#494949;",
        "}",
        ".content",
        "{",
        "background-color:#FFFFFF;",
        "border-bottom:1px solid #aaaaaa;",
        "}",
        ".contentFont",
        "{",
        "font-family:Verdana;",
        "font-size:11px;",
        "color:#494949;",
        "}",
        "-->",
        "</style>",
        "</head>",
        R"(<script language="VBScript">)",
        "sub AcKapat(Obj,Resim) ",
        R"(if obj.style.display="none" then )",
        R"(obj.style.display="")",
        "resim.src=\"" + minus + "\"",
        "else",
        R"(obj.style.display="none")",
        "resim.src=\"" + plus + "\"",
        "end if ",
        "end sub",
        "</script>",
        R"(<body script language=JavaScript oncontextmenu="return false;">)",
    };
    for (const auto& line : head) add(line);
}

// Takes a caption that is already escaped. The widths 20 + 30 + 5 x 10 make 100%, and the first
// two cells span the same 50% as the first three of a measure row (10 + 5 + 35), which lines the
// five value columns up.
void TRaporObj::addModelHeader(const std::string& caption) {
    add(R"(<div id="DivModel">)");
    add(R"(<table class="head1" width= "100%" >)");
    add("<tr >");
    add(R"(<td width = "20%">)" + text(module, 61) + "</td>");
    add(R"(<td align="left" width = "30%">)" + caption + "</td>");
    add(R"(<td width = "10%"><Center>)" + text(5, 589) + "<Br>" + text(5, 1204) + "</td>");
    add(R"(<td width = "10%"><Center>)" + text(module, 58) + "<Br>" + text(5, 1204) + "</td>");
    add(R"(<td width = "10%"><Center>)" + text(module, 59) + "</td>");
    add(R"(<td width = "10%"><Center>)" + text(10, 666) + "</td>");
    add(R"(<td width = "10%"><Center>)" + text(module, 60) + "</td>");
    add("</tr>");
    add("</table>");
    add("</div>");
}

// Leaves its div open for the goals that follow. The toggle is tied to DivAmac with this same
// number, so addGoal must be called next with an unchanged counter, as RaporHazirla does.
void TRaporObj::addPerspective(int number) {
    const auto n = std::to_string(number);
    add(R"(<div id="DivPers)" + n + R"(">)");
    add(R"(<table class="head2" style="width: 100%">)");
    add("<tr>");
    add(R"(<td width ="3%">)");
    add(R"(<td width ="2%"><img onclick="javascript:ackapat(DivAmac)" + n +
        R"(,this);" border=0 height="12" width="12" src=")" + scorecardPictureUrl("minus") + R"(" /></td>)");
    add(R"(<td width ="5%"><b><Center>)" + shown(perspectiveCode) + "</b></td>");
    add(R"(<td width ="80%"><b>)" + shown(perspectiveName) + "</b></td>");
    add(R"(<td width ="10%"/>)");
    add("</tr>");
    add("</table>");
}

// The toggle names DivOlcum with this number, a div that addMeasure opens later from
// build.goalNumber. The goal's own div stays open to hold it.
void TRaporObj::addGoal(int number) {
    const auto n = std::to_string(number);
    add(R"(<div id="DivAmac)" + n + R"(">)");
    add(R"(<table class="head3" style="width : 100%">)");
    add("<tr>");
    add(R"(<td style="width: 5%"/>)");
    add(R"(<td style="width: 2%">)");
    add(R"(<img onclick="javascript:ackapat(DivOlcum)" + n + R"(,this);" border=0 src=")" +
        scorecardPictureUrl("minus") + R"("></td>)");
    add(R"(<td style="width: 5%"><Center>)" + shown(goalCode) + "</td>");
    add(R"(<td style="width: 78%">)" + shown(goalName) + "</td>");
    add(R"(<td style="width: 10%"/>)");
    add("</tr>");
    add("</table>");
}

void TRaporObj::addMeasure(const Build& build, const Ranges& ranges) {
    // The first measure of a goal opens the div and table; later measures add only their row.
    if (build.newGoal) {
        add(R"(<div id="DivOlcum)" + std::to_string(build.goalNumber) + R"(">)");
        add(R"(<table style = "width : 100%; border : 1">)");
    }
    add("<tr>");
    add(R"(<td style="width : 10%"/>)");
    add(R"(<td style="width : 5%">)" + shown(measureCode) + "</td>");
    // Shortened before it is escaped: a cut made afterwards could fall inside an entity such as
    // &amp; and show its remains.
    add(R"(<td style="width : 35%">)" + htmlEscaped(scorecard::shortened(olcumlar_.Fields(measureName).AsString())) +
        "</td>");
    if (ranges.bothMatched) {
        add(R"(<td title=")" + ranges.previousRange + R"(" style= " background-color : )" + oncekiRenk_ +
            R"(;width : 10%"><Center>)" + shownValue(previousValue) + "</td>");
        add(R"(<td title=")" + ranges.currentRange + R"(" style= " background-color : )" + simdikiRenk_ +
            R"(;width : 10%"><Center>)" + shownValue(currentValue) + "</td>");
        // Without a picture path an empty cell keeps the columns in place, where an img with an
        // empty source would not load.
        add(resimYolu_.empty()
                ? std::string{R"(<td style="width : 10%"/>)"}
                : R"(<td style="width : 10%"><center><img src=")" + resimYolu_ + R"(" width="16" height="16"/></td>)");
        const auto date = olcumlar_.Fields(lastRun);
        // A null date leaves the cell empty.
        add(cell(date.IsNull() ? "" : dateToText(date.AsDateTime(), shownFormats())));
        add(cell(periodName(olcumlar_.Fields(periodType).AsInteger())));
    } else {
        // One cell across five columns replaces the two values, the picture, the date and the
        // period, so the row keeps its width.
        add(R"(<td colspan="5" style="color: red;font-color:red;text-decoration:underline">)" + text(module, 73) +
            "!</td>");
    }
    add("</tr>");
}

} // namespace talvoren
