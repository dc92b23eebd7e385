/*
 * Builds the HTML form of a survey and, alongside it, the list of controls that answers are later
 * reported against. AnketHazirla keeps its two switches and starts AnketHtmlOlustur, which resets
 * the state, loads earlier answers, and adds one block of HTML per survey item. Questions pass
 * through IcerikHtml to either MetinHtml or SecenekHtml, and these append to Kontroller in the
 * order in which they write the page. A control's index is therefore its place in the form last
 * built, and a rebuild makes earlier indexes and controls obsolete.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/session/context.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "services/crm/survey_engine.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// Opens the page for Windows clients only. The head stays open here, because the styles go inside
// it before AnketHtmlOlustur closes it.
constexpr const char* windowsHead[] = {
    " <html xmlns=\"http://www.w3.org/1999/xhtml\">",
    " <head>",
    " <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1254\" />",
};

// Sent with both forms; in a web fragment the style block stands directly before the table.
constexpr const char* styles[] = {
    " <style type=\"text/css\">",
    " <!--",
    " body {",
    " margin-left: 0px;",
    " margin-top: 0px;",
    " margin-right: 0px;",
    " margin-bottom: 0px;",
    " font-family:Verdana;",
    " font-size:11px;",
    " background-color: whitesmoke;",
    " color:#777777;",
    " }",
    "table",
    " {font-family:Verdana;",
    "  font-size:11px;",
    "  color:#777777; ",
    " }",
    " .Baslik",
    " {",
    " font-family:Verdana;",
    " font-size:12px;",
    " font-weight: bold;",
    " text-alignment: center;",
    " color:white;",
    " background-color:#808080;",
    " height:18px;",
    "}",
    " .UstBaslik",
    " {",
    " font-family:Verdana;",
    " font-size:13px;",
    " font-weight: bold;",
    " text-alignment: center;",
    " color:#d32222;",
    " height:20px;",
    "}",
    "-->",
    "</style>",
};

/// Every occurrence of `from`, in any case of a to z.
std::string replacedIgnoringCase(const std::string& text, std::string_view from, std::string_view to) {
    // Positions found in the folded copy are used to cut the original text, so folding must keep
    // the length of the text unchanged.
    const auto folded = upperAscii(text);
    const auto pattern = upperAscii(from);
    std::string result;
    std::size_t start = 0;
    // The search goes on behind each match in the original, so inserted text is not searched
    // again. The pattern must not be empty, since the start would then never move forward.
    for (auto at = folded.find(pattern); at != std::string::npos; at = folded.find(pattern, start)) {
        result.append(text, start, at - start).append(to);
        start = at + pattern.size();
    }
    return result.append(text, start);
}

/// A stored page made a part of the web's page: its head goes, and its body becomes a table.
std::string asFragment(std::string header) {
    // The 7 is the length of "</HEAD>", so the closing tag goes along with everything before it.
    if (const auto end = header.find("</HEAD>"); end != std::string::npos) header.erase(0, end + 7);
    header = replacedIgnoringCase(header, "</HTML>", "");
    // The pattern leaves the bracket open so that attributes survive: "<body id=x>" becomes
    // "<TABLE id=x>". The closing tag has a slash after its bracket, does not match here, and
    // needs the replacement below.
    header = replacedIgnoringCase(header, "<BODY", "<TABLE");
    return replacedIgnoringCase(header, "</BODY>", "</TABLE>");
}

/// KATEGORITIPI and CEVAPTIPI lie in 1 to 3.
int kindOf(std::int32_t kind) {
    // A kind outside the range throws, which ends the building of the whole form and not just of
    // this item.
    if (kind < 1 || kind > 3) throw ERangeError{};
    return kind;
}

/// A line of CRMANKICERIK: 2 and 3 are headings, the answer kind 3 a free text.
struct SurveyItem {
    // Starts at 0, which kindOf rejects, so an item left without a kind is not taken for a
    // question.
    std::int32_t category = 0;
    std::int32_t answerKind = 0;
    std::string caption;
    double weight = 0;
};

// Works on the row the query stands on; the names in the table must be among the columns
// IcerikHtml selects.
SurveyItem readItem(const TXKavSet& row) {
    using R = SurveyItem;
    static const RecordTable<R> table{
        {"KATEGORITIPI", &R::category},
        {"CEVAPTIPI", &R::answerKind},
        {"KATEGORIALAN", &R::caption},
        {"AGIRLIK", &R::weight},
    };
    SurveyItem item;
    table.load(row, item);
    return item;
}

/// A line of CRMANKSECENEK; its weight is a percentage of its item's.
struct SurveyOption {
    // Unique only together with its question: the earlier answers are compared by both codes.
    std::string code;
    std::string caption;
    double weight = 0;
};

SurveyOption readOption(const TXKavSet& row) {
    using R = SurveyOption;
    static const RecordTable<R> table{{"SECENEKKODU", &R::code}, {"SECENEK", &R::caption}, {"AGIRLIK", &R::weight}};
    SurveyOption option;
    table.load(row, option);
    return option;
}

// Puts a line break between the lines but none after the last, so callers add their own before the
// next part.
std::string joined(std::initializer_list<std::string> lines) {
    return join(std::vector<std::string>{lines}, "\r\n");
}

// The input's id is the question's code with "_a" behind it, which sets it apart from the
// textarea, whose id is the code alone.
std::string weightInput(const std::string& code, const std::string& value) {
    return joined({"<td width=\"153\" align=\"left\"> <div align=\"right\">Cevap Ağırlığı:</div></td>",
                   "<td width=\"52\" align=\"left\"><div align=\"right\">",
                   "<input name=\"text\" type=\"text\" id=\"" + code + "_a\" style=\"\"width:50  value=\"" + value +
                       "\" maxlength=\"3\">",
                   "</div></td>"});
}

} // namespace

// The switches take effect only through the rebuild that follows, which also discards the answers
// reported so far.
void TAnketObj::AnketHazirla(bool sifirla, bool girisSifirla) {
    Sifirla = sifirla;
    GirisSifirla = girisSifirla;
    AnketHtmlOlustur();
}

// Empty until a form has been built.
std::string TAnketObj::HtmlMetni() const {
    return join(Html, "\r\n");
}

void TAnketObj::AnketHtmlOlustur() {
    // Cevaplar points into Kontroller, so both go in the same step. Dropping the controls is also
    // what makes weak pointers to them expire.
    Html.clear();
    Cevaplar.clear();
    Kontroller.clear();
    OncekiCevaplar.clear();
    // This flag asks whether the participant has any participation, while for Windows the lines
    // come from IncKeyNo. It can thus be true with no lines loaded, which the functions below have
    // to allow for.
    OncekiCevapVar = CevapVarMi();
    if (OncekiCevapVar) OncekiCevaplariYukle();
    // Comes after the loading on purpose of order: the form then shows no earlier answers, yet
    // OncekiCevaplar keeps the lines, and a Windows save still merges against them.
    if (Sifirla) OncekiCevapVar = false;

    if (IsForWin) Html.insert(Html.end(), std::begin(windowsHead), std::end(windowsHead));
    Html.insert(Html.end(), std::begin(styles), std::end(styles));
    if (IsForWin) {
        // Closes the head opened by windowsHead, now that the styles are in it.
        Html.emplace_back("</head>");
        Html.emplace_back("<body script language=JavaScript oncontextmenu=\"return false;\">");
    }
    Html.emplace_back("<table>");
    if (auto header = anketBasligi(); !header.empty()) Html.push_back(std::move(header));

    struct Entry {
        std::string code;
        std::int32_t order = 0;
    };
    static const RecordTable<Entry> columns{{"ICERIKKODU", &Entry::code}, {"SIRANO", &Entry::order}};
    TXQuery items;
    for (auto& item :
         items.rows(sql("SELECT ICERIKKODU,SIRANO FROM CRMANK WHERE ANKETKODU={} ORDER BY SIRANO", AnketKodu))) {
        Entry entry;
        columns.load(item, entry);
        // An item without a row in CRMANKICERIK gives an empty text, which adds a blank line and
        // no control.
        Html.push_back(IcerikHtml(entry.code, entry.order));
    }
    Html.emplace_back("</table>");
    if (IsForWin) Html.emplace_back("</body></html>");
}

/// As the company wrote it: it is the company's own page.
std::string TAnketObj::anketBasligi() const {
    TXQuery header;
    // A survey without a stored header gives the empty text, and the caller then adds nothing.
    if (!header.OpenSQL(AddNoLockHint(sql("SELECT ANKETHTMLBASLIK FROM TBLCRMANKSABIT WHERE ANKETKODU={}", AnketKodu))))
        return {};
    const auto text = header.Fields(0).AsString();
    return IsForWin ? text : asFragment(text);
}

std::string TAnketObj::IcerikHtml(const std::string& code, int order) {
    TXQuery item;
    if (!item.OpenSQL(AddNoLockHint(sql("SELECT KATEGORITIPI,CEVAPTIPI,KATEGORIALAN,AGIRLIK FROM CRMANKICERIK WHERE "
                                        "ICERIKKODU={}",
                                        code))))
        return {};
    const auto read = readItem(item);
    // Both kinds are checked before either is used, so a heading too must have an answer kind from
    // 1 to 3.
    const auto category = kindOf(read.category);
    const auto answerKind = kindOf(read.answerKind);
    const auto& caption = read.caption;
    const auto weight = read.weight;
    // Headings return here without adding a control, so they take up no index.
    if (category == 2) return joined({"<tr class=\"ustbaslik\">", "<td colspan=\"3\">", caption + "</td></tr>"});
    if (category == 3) return joined({"<tr class=\"baslik\">", "<td colspan=\"3\">", caption + "</td></tr>"});

    // With order 3 and caption "Service" the heading of the question reads "3-Service".
    const auto question =
        joined({"<tr class=\"baslik\">", "<td colspan=\"3\">", std::to_string(order) + "-" + caption + "</td></tr>"});
    // Of the answer kinds, 3 is free text, 1 a choice of one option, and 2 a choice of several.
    return question + "\r\n" + (answerKind == 3 ? MetinHtml(code, weight) : SecenekHtml(code, answerKind, weight));
}

/// The earlier text is the participant's, so it is escaped.
std::string TAnketObj::MetinHtml(const std::string& code, double itemWeight) {
    std::string html = "<tr>\r\n<td width=\"164\" align=\"left\" valign=\"middle\">\r\n";
    const auto open = "<textarea id=\"" + code + "\"" + "name=\"" + code + "\">";
    // With earlier answers shown, the weight input is always offered, filled from the stored line.
    // Otherwise it appears, empty, only when GirisSifirla asks for it.
    if (OncekiCevapVar) {
        // Null when this question was not answered before; text and weight are then left empty.
        const auto* earlier = oncekiCevap(code);
        html += open + (earlier ? htmlEscaped(earlier->Cevap) : "") + "</textarea></td>\r\n" +
                weightInput(code, earlier ? floatToText(earlier->Agirlik, currentFormats()) : "");
    } else {
        html += open + "</textarea></td>";
        if (GirisSifirla) html += "\r\n" + weightInput(code, "");
    }
    html += "\r\n</tr>";
    // SecenekKodu stays empty, which marks the line as free text, and Agirlik stays 0 until
    // CevapEkle or a client sets it.
    Kontroller.push_back(std::make_shared<TAnketSonuc>(TAnketSonuc{
        .IcerikKodu = code, .IcerikAgirlik = itemWeight, .CtrlID = code, .CtrlType = TQVCRMAnketControlType::actMemo}));
    return html;
}

std::string TAnketObj::SecenekHtml(const std::string& code, int answerKind, double itemWeight) {
    // Decides three things that must agree: the kind of input, its name in the page, and the
    // control's type.
    const bool single = answerKind == 1;
    std::string html = "<tr> <td colspan=\"3\">";
    TXQuery options;
    for (auto& option :
         options.rows(sql("SELECT SECENEKKODU,SECENEK,AGIRLIK FROM CRMANKSECENEK WHERE ICERIKKODU={}", code))) {
        const auto read = readOption(option);
        const auto& optionCode = read.code;
        const auto& caption = read.caption;
        const auto checked = oncedenSecildi(code, optionCode) ? " checked=\"checked\"" : "";
        // Radio buttons share the question's code as their name, so that the browser allows one
        // choice. For question "S1" and option "A" a radio button has the name S1 and the value A,
        // and a check box has the name S1A.
        const auto input =
            single ? "<INPUT TYPE=RADIO" + std::string{checked} + " NAME=\"" + code + "\" VALUE=\"" + optionCode + "\">"
                   : "<INPUT TYPE=CHECKBOX" + std::string{checked} + " NAME=\"" + code + optionCode + "\">";
        html += "\r\n" + input + optionCode + "-" + caption + "<BR>";
        // The option's percentage is applied to the item's weight: an item of 20 with an option of
        // 50 gives 10. CtrlID repeats the name written into the input, so all radio controls of a
        // question carry the same one.
        Kontroller.push_back(std::make_shared<TAnketSonuc>(TAnketSonuc{
            .IcerikKodu = code,
            .SecenekKodu = optionCode,
            .Agirlik = itemWeight * read.weight / 100,
            .IcerikAgirlik = itemWeight,
            .CtrlID = single ? code : code + optionCode,
            .CtrlType = single ? TQVCRMAnketControlType::actRadio : TQVCRMAnketControlType::actChBox,
            .Baslik = caption,
        }));
    }
    return html + "\r\n</td></tr>";
}

// Takes the first line of the question whatever its option, which suits free text. The pointer is
// good only until OncekiCevaplar is loaded again.
const TAnketSonuc* TAnketObj::oncekiCevap(std::string_view code) const {
    const auto found = std::ranges::find(OncekiCevaplar, code, &TAnketSonuc::IcerikKodu);
    return found == OncekiCevaplar.end() ? nullptr : &*found;
}

bool TAnketObj::oncedenSecildi(std::string_view code, std::string_view option) const {
    // The flag is tested first because the lines may be loaded although the form is to be shown
    // without them.
    return OncekiCevapVar && std::ranges::any_of(OncekiCevaplar, [&](const TAnketSonuc& line) {
               return line.IcerikKodu == code && line.SecenekKodu == option;
           });
}

} // namespace talvoren
