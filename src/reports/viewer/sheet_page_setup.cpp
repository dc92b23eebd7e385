/*
 * Carries a sheet's page set-up between the sheet, the dialog's controls and the settings.
 * SayfaDuzeniGoster builds the rules, fills them with FormShow and hands them to the window
 * library, which works on them through the desk's methods. The header and footer grids hold option
 * names or plain texts, and HeaderFooterText turns them into sheet codes when OKBtnClick applies
 * the values. HeaderFooter, Row and Col in the shared state decide which cell a method edits, so
 * they must be set before it is called.
 */
#include "reports/viewer/sheet_page_setup.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/viewer/report_sheet_form.hpp"

#include <fmt/format.h>

#include <limits>

namespace talvoren {

namespace {

// Message numbers, kept positive here and negated by text(). The option and style names are runs
// of six that the constructor walks by adding 0 to 5: 137 to 142, then 143 to 148. A number put
// inside a run would shift the names after it.
enum Message {
    headerItem = 111,
    footerItem = 113,
    newFooter = 115,
    downThenAcross = 128,
    acrossThenDown = 129,
    newHeader = 136,
    firstOptionName = 137,
    firstStyleName = 143,
    noOption = 149,
    unknownTag = 157,
    unknownTagNo = 158,
    unknownTagYes = 159,
    customZoom = 50,
};

// Paired by position with the names from firstOptionName on: the fourth code, "&T", belongs to
// message 140.
constexpr const char* sheetCodes[] = {"&P", "&N", "&D", "&T", "&F", "&A"};
// Bold, italic, underline, strike-out; then the prefixes of a font size and of a font name.
constexpr const char* styleCodes[] = {"&B", "&I", "&U", "&S", "&", "&"};
// Indexed by grid column: the left, centre and right section of the page.
constexpr const char* sections[] = {" &L ", " &C ", " &R "};
// Indexed by the value of PageTag, so the order must follow that enum. Each text starts with a
// blank, which keeps a tag apart from what stands before it.
constexpr const char* tagTexts[] = {" {SayfaNo}", " {ToplamSayfa}", " {Tarih}", " {Saat}", " {WorkBookAdı}"};
constexpr int styleNameLength = 15;
constexpr int lowestScale = 10;
constexpr int highestScale = 400;
constexpr double widestMargin = 10;

std::string text(int number) {
    return ModuleMessageText(-number, currentModule);
}

// Blanks around the number are allowed and both ends of the range count: "0" and "10" pass, "11"
// raises EConvertError.
double margin(const std::string& value) {
    const double inches = parseFloat(trim(value));
    if (inches < 0 || inches > widestMargin) throw EConvertError{"\"" + value + "\" bir kenar boşluğu değil."};
    return inches;
}

std::string marginText(double inches) {
    return fmt::format("{}", inches);
}

// One key for each report under the session's own form key. SayfaDuzeniOku and SayfaDuzeniSakla
// both build it here, so that one finds what the other kept.
std::string settingsKey(const std::string& reportId) {
    return session().GetFormBilgiAnahtari() + "\\SayfaDuzeni\\" + reportId;
}

// Row 2, column 1 of the part "Ust" gives "Ust2_1". Saved settings use these names, so another
// pattern would no longer find them.
std::string cellName(const char* part, int row, int column) {
    return fmt::format("{}{}_{}", part, row, column);
}

} // namespace

// The sheet is held by reference and must outlive the rules. The "no option" text goes into the
// list first and has no entry in options_, so item n of the list is entry n - 1 there.
PageSetupRules::PageSetupRules(sheets::Workbook& sheet, std::string reportId)
    : sheet_{sheet}, reportId_{std::move(reportId)} {
    state_.HeaderFooterItems = {text(headerItem), text(footerItem)};
    state_.PageOrderItems = {text(downThenAcross), text(acrossThenDown)};
    state_.Options = {text(noOption)};
    state_.NewButtonCaption = text(newHeader);
    for (int option = 0; option < 6; ++option) addOption({text(firstOptionName + option), sheetCodes[option]});
    for (int style = 0; style < 6; ++style)
        styleNames_[style] = leftText(text(firstStyleName + style), styleNameLength);
}

// The search starts at 1 because item 0 is the "no option" text. A name already listed is ignored,
// so the first code given to a name stays.
void PageSetupRules::addOption(Option option) {
    for (std::size_t item = 1; item < state_.Options.size(); ++item)
        if (state_.Options[item] == option.name) return;
    state_.Options.push_back(option.name);
    options_.push_back(std::move(option));
}

// The pointer goes into options_ and holds only until addOption pushes another entry.
const PageSetupRules::Option* PageSetupRules::optionNamed(const std::string& name) const {
    for (const auto& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

// HeaderFooter 0 means the header, other values the footer. editedFonts makes the same choice, so
// a text and its font land on the same side.
PageTextGrid& PageSetupRules::editedGrid() {
    return state_.HeaderFooter == 0 ? state_.Header_List : state_.Footer_List;
}

std::array<PageFont, 3>& PageSetupRules::editedFonts() {
    return state_.HeaderFooter == 0 ? state_.HeaderFonts : state_.FooterFonts;
}

void PageSetupRules::FormShow() {
    state_.TopM = marginText(sheet_.PrintTopMargin());
    state_.BottomM = marginText(sheet_.PrintBottomMargin());
    state_.RightM = marginText(sheet_.PrintRightMargin());
    state_.LeftM = marginText(sheet_.PrintLeftMargin());
    state_.YatayOrt = sheet_.PrintHCenter();
    state_.DuseyOrt = sheet_.PrintVCenter();
    state_.PrintScale = std::to_string(sheet_.print().scale);
    state_.GridLines = sheet_.PrintGridLines();
    state_.BlackWhite = sheet_.PrintNoColor();
    state_.SatNo = sheet_.PrintRowHeading();
    state_.SutNo = sheet_.PrintColHeading();
    state_.SayfaSiraGB = sheet_.PrintLeftToRight() ? 1 : 0;
    // An empty id skips the settings. Without stored texts the grids stay as the caller filled
    // them, which is how the caption placed by SayfaDuzeniGoster survives; stored texts replace
    // both grids whole.
    if (reportId_.empty() || !SayfaDuzeniOku(*this)) return;
    state_.Header_List = StoredHeader;
    state_.Footer_List = StoredFooter;
}

void PageSetupRules::HeaderFooterClick() {
    state_.NewButtonCaption = text(state_.HeaderFooter == 0 ? newHeader : newFooter);
}

// The composition starts from the cell's present text. The grid is not touched before
// ButtonTamamClick, so ButtonIptClick can drop the text without restoring a cell.
void PageSetupRules::ButtonYeniClick() {
    state_.Composing = true;
    state_.NewHeaderFooter = editedGrid()[state_.Row][state_.Col];
    state_.ComposeCaption = text(state_.HeaderFooter == 0 ? newHeader : newFooter);
}

void PageSetupRules::AddTag(PageTag tag) {
    state_.NewHeaderFooter += tagTexts[static_cast<int>(tag)];
}

// A font belongs to a column, not to a cell: it counts for all four rows of column Col.
void PageSetupRules::SetFont(const PageFont& font) {
    editedFonts()[state_.Col] = font;
}

void PageSetupRules::ButtonTamamClick() {
    const auto composed = state_.NewHeaderFooter;
    // A new text becomes an option whose name is the text as composed and whose code is its
    // expansion. The cell keeps the name, and HeaderFooterText looks the code up later. An empty
    // text adds no option and empties the cell.
    if (!composed.empty() && optionNamed(composed) == nullptr && composed != state_.Options.front())
        addOption({composed, ExpandTags(composed)});
    editedGrid()[state_.Row][state_.Col] = composed;
    endComposition();
}

void PageSetupRules::ButtonIptClick() {
    endComposition();
}

void PageSetupRules::endComposition() {
    state_.Composing = false;
    state_.NewHeaderFooter.clear();
}

void PageSetupRules::OptionsChange(int item) {
    // An index outside the list, such as -1 for no choice, changes nothing. Item 0 is stored as an
    // empty cell, which HeaderFooterText skips.
    if (item < 0 || item >= static_cast<int>(state_.Options.size())) return;
    editedGrid()[state_.Row][state_.Col] = item == 0 ? std::string{} : state_.Options[item];
}

std::string PageSetupRules::ExpandTags(std::string value) const {
    // One pass from left to right: what a tag is replaced by is not searched again, so no text makes it loop.
    std::size_t from = 0;
    for (;;) {
        const auto open = value.find('{', from);
        if (open == std::string::npos) break;
        const auto close = value.find('}', open);
        if (close == std::string::npos) break;
        // The tag keeps both braces, so an option or style name must carry them to match.
        const auto tag = value.substr(open, close - open + 1);
        std::optional<std::string> code;
        if (const auto* option = optionNamed(tag)) code = option->code;
        for (int style = 0; style < 4 && !code; ++style)
            if (tag == styleNames_[style]) code = styleCodes[style];
        // These two names are prefixes with a value after them. Were the name "{Boy", the tag
        // "{Boy12}" would give 7 - 4 - 1 = 2 characters and the code "&12". An empty name is
        // passed over because it would match every tag.
        for (int style = 4; style < 6 && !code; ++style) {
            const auto& name = styleNames_[style];
            if (!name.empty() && tag.starts_with(name))
                code = styleCodes[style] + tag.substr(name.size(), tag.size() - name.size() - 1);
        }
        if (code) {
            value.replace(open, tag.size(), *code);
            from = open + code->size();
            continue;
        }
        const auto question = text(unknownTag) + tag + text(unknownTagNo) + tag + text(unknownTagYes);
        if (ShowMessageBox(question, MessageKind::question) == MessageAnswer::no) {
            value.erase(open, tag.size());
        } else {
            // The closing brace goes first, so that open still points at the other one. The words
            // between them stay in the text.
            value.erase(close, 1);
            value.erase(open, 1);
        }
        from = open;
    }
    // Kept for WorkingText, which is why working_ is mutable in a const method.
    working_ = value;
    return value;
}

std::string PageSetupRules::HeaderFooterText(const PageTextGrid& grid, const std::array<PageFont, 3>& fonts) const {
    std::string result;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const auto& cell = grid[row][column];
            if (cell.empty()) continue;
            // A centre cell with the code "&P" in a bold font F of size 10 becomes " &C
            // &P&"F"&10&B" and a line break. A cell that names no option is written as it stands.
            result += sections[column];
            const auto* option = optionNamed(cell);
            result += option ? option->code : cell;
            const auto& font = fonts[column];
            result += fmt::format("&\"{}\"&{}", font.name, font.size);
            if (font.bold) result += "&B";
            if (font.italic) result += "&I";
            if (font.underline) result += "&U";
            if (font.strikeOut) result += "&S";
            result += crlf;
        }
    }
    return leftText(trimRight(result), static_cast<int>(SheetTextLength));
}

void PageSetupRules::OKBtnClick() {
    sheet_.SetPrintGridLines(state_.GridLines);
    sheet_.SetPrintNoColor(state_.BlackWhite);
    sheet_.SetPrintRowHeading(state_.SatNo);
    sheet_.SetPrintColHeading(state_.SutNo);
    sheet_.SetPrintLeftToRight(state_.SayfaSiraGB >= 1);
    // All four texts are parsed before any margin is set, so one bad text leaves the sheet's
    // margins as they were.
    const double left = margin(state_.LeftM);
    const double right = margin(state_.RightM);
    const double top = margin(state_.TopM);
    const double bottom = margin(state_.BottomM);
    sheet_.SetPrintLeftMargin(left);
    sheet_.SetPrintRightMargin(right);
    sheet_.SetPrintTopMargin(top);
    sheet_.SetPrintBottomMargin(bottom);
    sheet_.SetPrintHCenter(state_.YatayOrt);
    sheet_.SetPrintVCenter(state_.DuseyOrt);
    sheet_.SetPrintHeader(HeaderFooterText(state_.Header_List, state_.HeaderFonts));
    sheet_.SetPrintFooter(HeaderFooterText(state_.Footer_List, state_.FooterFonts));
    // The sheet repeats rows only: the first column cannot stand as a title.
    sheet_.SetPrintTitles(state_.Sat1Bas ? "$A$1:$IV$1" : "");
    auto scaleText = state_.PrintScale;
    // Blanks and underscores are dropped before parsing: "_85" gives 85.
    std::erase_if(scaleText, [](char c) { return c == ' ' || c == '_'; });
    const int scale = parseInteger(scaleText);
    // 10 and 400 themselves pass. A refused scale raises here, before the scale is set and the
    // texts are stored.
    if (scale < lowestScale || scale > highestScale)
        throw EConvertError{fmt::format("Ölçek {} ile {} arasında olmalı.", lowestScale, highestScale)};
    sheet_.print().scale = scale;
    sheet_.SetPrintScaleFitToPage(false);
    store();
}

void PageSetupRules::YazBtnClick() {
    try {
        if (Print) Print();
    } catch (const Exception& failure) {
        // A cancelled print is known by this exact text and still stores the header and footer.
        // Other failures go on to the caller and skip store().
        if (std::string_view{failure.what()} != "Operation canceled") throw;
    }
    store();
}

void PageSetupRules::store() {
    // Reports without an id would all share one key, so nothing is kept for them.
    if (!reportId_.empty()) SayfaDuzeniSakla(*this);
}

bool SayfaDuzeniOku(PageSetupRules& form) {
    const auto settings = Settings::load();
    const auto key = settingsKey(form.ReportId());
    // On false the exchange area is left untouched, and FormShow does not copy it.
    if (!settings.hasKey(key)) return false;
    for (int row = 0; row < PageSetupRules::Rows; ++row) {
        for (int column = 0; column < PageSetupRules::Columns; ++column) {
            form.StoredHeader[row][column] = settings.text(key, cellName("Ust", row, column));
            form.StoredFooter[row][column] = settings.text(key, cellName("Alt", row, column));
        }
    }
    return true;
}

void SayfaDuzeniSakla(const PageSetupRules& form) {
    auto settings = Settings::load();
    const auto key = settingsKey(form.ReportId());
    const auto& state = form.values();
    const auto stored = [](const std::string& cell) {
        return leftText(cell, static_cast<int>(PageSetupRules::StoredCellLength));
    };
    // 4 rows, 3 columns and 2 parts make 24 values. Empty cells are written too, so a text cleared
    // in the dialog does not return from an earlier save.
    for (int row = 0; row < PageSetupRules::Rows; ++row) {
        for (int column = 0; column < PageSetupRules::Columns; ++column) {
            settings.set(key, cellName("Ust", row, column), stored(state.Header_List[row][column]));
            settings.set(key, cellName("Alt", row, column), stored(state.Footer_List[row][column]));
        }
    }
    settings.save();
}

namespace {

// Raises with the reason when there is no library, so callers use the reference without a test of
// their own.
WindowLibrary& windows(const char* what) {
    std::string whyNot;
    auto* library = sessionWindows(&whyNot);
    if (!library) throw EKavrinWarning{std::string{what} + " penceresi açılamıyor: " + whyNot};
    return *library;
}

} // namespace

void SayfaDuzeniGoster(TBasisRaporForm& form) {
    auto& library = windows("Sayfa Düzeni");
    PageSetupRules rules{form.RaporBook, form.ReportUniqueID};
    auto& state = rules.state();
    // The caption goes to the right of the current cell; from column 2 there is no next one and it
    // is left out. This must come before FormShow, which lets a stored header replace it.
    if (state.Col + 1 < PageSetupRules::Columns) state.Header_List[state.Row][state.Col + 1] = form.Caption;
    rules.Print = [&form] { form.Yazdir(); };
    rules.FormShow();
    library.setUpSheetPage(sessionWindowHost(), rules);
}

std::optional<int> YakinlastirGoster(int scale) {
    auto& library = windows("Yakınlaştır");
    const auto chosen =
        library.zoom(sessionWindowHost(), {.zoom = std::to_string(scale), .customCaption = text(customZoom)});
    // A cancelled dialog carries no text, so it is answered before parsing.
    if (!chosen) return std::nullopt;
    return parseInteger(*chosen);
}

} // namespace talvoren
