/*
 * Prepares the pre-query forms of stock and accounting reports and turns their entries into
 * conditions. The stock form reads its column names in FormCreate, and AddGeneralRestrictions
 * writes condition rows that refer to those names by index, so FormCreate has to run first. The
 * accounting form settles in its FormCreate whether the branch choice is shown. TProjeRehber works
 * apart from both: it keeps a range of project codes, checks each end against PROJE, and gives the
 * range as SQL text or as lines of saved state.
 */
#include "reports/filters/pre_query_forms.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr int generalModule = 255;

/// The lookup of several codes of a stock code table.
PreQueryLookup codeLookup(std::string table, std::string caption) {
    return {.table = std::move(table),
            .keyField = "Grup_kod",
            .nameField = "grup_isim",
            .keyCaption = "Kod",
            .nameCaption = "İsim",
            .caption = std::move(caption)};
}

} // namespace

TStokRap_OnSorguForm::TStokRap_OnSorguForm(int ModulNo, int ProgramNo, std::string ReportId, bool flexibleView,
                                           bool configurationCodes)
    : TOnSorguForm{ModulNo, ProgramNo, std::move(ReportId)},
      flexibleView_{flexibleView},
      configurationCodes_{configurationCodes} {}

void TStokRap_OnSorguForm::FormCreate() {
    // Either query matches no row; it is opened for its column names alone.
    stquery =
        flexibleView_ ? SqlText{"SELECT * FROM STOKANAESNEK WHERE 1=2"} : SqlText{"select * from stokana where 1=2"};
    TXQuery query;
    query.OpenSQL(stquery);
    columns_.clear();
    for (int field = 0; field < std::min(query.FieldCount(), maxRows); ++field)
        columns_.push_back(query.Fields(field).FieldName());
    SahaLB = OrderSahaLB = columns_;
    const bool configured = company().EsnekYapi;
    // Both controls need EsnekYapi of the company; the one for configuration codes also needs the
    // flag given to the constructor.
    cbSadeceEsnekStokVisible = configured;
    FrYapKodVisible = configurationCodes_ && configured;
}

// The index counts from 0 in the order of the query's columns. A name that is not found gives
// noReportValue, as does every name while FormCreate has not filled the list.
int TStokRap_OnSorguForm::fieldOf(std::string_view column) const {
    const auto found = std::ranges::find_if(columns_, [&](const auto& name) { return sameText(name, column); });
    return found == columns_.end() ? noReportValue : static_cast<int>(found - columns_.begin());
}

// Writes one condition row and returns the next free one. When the rows are used up it returns the
// same number, so further calls write nothing either.
int TStokRap_OnSorguForm::addRow(ReportData& data, int row, std::string_view column, int kind, const SqlText& value) {
    if (row >= maxRows) return row;
    data.write<ReportCode::conditionField>(row, fieldOf(column));
    data.write<ReportCode::conditionKind>(row, kind);
    data.write<ReportCode::conditionValue>(row, value.str());
    // The value is already SQL text, a quoted literal or an expression, and is marked to be taken
    // as it is.
    data.write<ReportCode::conditionAsWritten>(row, true);
    data.write<ReportCode::conditionAnd>(row, true);
    return row + 1;
}

// Gathers the filled fields before writing any, because the rows already there are bracketed only
// if something follows them. Returns the number of the next free row.
int TStokRap_OnSorguForm::AddGeneralRestrictions(ReportData& data, int firstRow) {
    struct General {
        std::string_view column;
        int kind;
        SqlText value;
    };
    std::vector<General> generals;
    if (!Stok_kodu_edit.empty()) {
        const auto code = leftText(Stok_kodu_edit, 35);
        // With STOKRAPORLIKE on, the code 150 becomes a LIKE on '150%' and finds all codes that
        // start with it; with it off, only 150 itself matches.
        generals.push_back(IsSwitchOn("STOK", "STOKRAPORLIKE")
                               ? General{"STOK_KODU", static_cast<int>(FilterOperator::like), SqlQuote(code + "%")}
                               : General{"STOK_KODU", static_cast<int>(FilterOperator::equal), SqlQuote(code)});
    }
    const std::pair<std::string_view, const std::string*> codes[] = {
        {"GRUP_KODU", &Grup_Kodu}, {"KOD_1", &Kod1}, {"KOD_2", &kod2},
        {"KOD_3", &kod3},          {"KOD_4", &kod4}, {"KOD_5", &kod5},
    };
    // A field may hold a plain code or an expression. Operator and value are both worked out from
    // the same text and must stay a pair. Empty fields add no row.
    for (const auto& [column, text] : codes)
        if (!text->empty()) generals.push_back({column, SqlExprKind(*text), SqlValueOrExpr(*text)});
    if (configurationCodes_ && company().EsnekYapi && cbSadeceEsnekStok)
        generals.push_back({"YAPILANDIR", static_cast<int>(FilterOperator::equal), SqlQuote("E")});

    // The brackets keep an OR among the earlier rows apart from the general ones, for in SQL a OR
    // b AND c means a OR (b AND c). With no earlier row, or nothing to add, none are needed.
    int row = generals.empty() || firstRow == 0 ? firstRow : bracketRows(data, firstRow);
    for (const auto& general : generals) row = addRow(data, row, general.column, general.kind, general.value);
    return row;
}

// Moves the rows down by one and sets a bracket at each end: 3 rows at 0 to 2 go to 1 to 3, the
// opening bracket takes 0, the closing one 4, and the new count is 5.
int TStokRap_OnSorguForm::bracketRows(ReportData& data, int count) {
    if (count + 2 > maxRows) return count;
    // Starts at the last row, so that each row is copied before it is written over; from the top,
    // row 0 would be repeated all the way down.
    for (int row = count; row > 0; --row) {
        data.write<ReportCode::conditionField>(row, data.read<ReportCode::conditionField>(row - 1));
        data.write<ReportCode::conditionKind>(row, data.read<ReportCode::conditionKind>(row - 1));
        data.write<ReportCode::conditionValue>(row, data.read<ReportCode::conditionValue>(row - 1));
        data.write<ReportCode::conditionAsWritten>(row, data.read<ReportCode::conditionAsWritten>(row - 1));
        data.write<ReportCode::conditionAnd>(row, data.read<ReportCode::conditionAnd>(row - 1));
        data.write<ReportCode::rowCode>(row, data.read<ReportCode::rowCode>(row - 1));
    }
    const auto bracket = [&](int row, FilterRow kind) {
        data.write<ReportCode::conditionField>(row, noReportValue);
        data.write<ReportCode::conditionKind>(row, noReportValue);
        data.write<ReportCode::conditionValue>(row, "");
        // The kind is stored in one unsigned byte. The step through int8_t makes the wrap of a
        // negative kind plain: -1 would be kept as 255.
        data.write<ReportCode::rowCode>(row, static_cast<std::uint8_t>(static_cast<std::int8_t>(kind)));
    };
    bracket(0, FilterRow::open);
    bracket(count + 1, FilterRow::close);
    return count + 2;
}

std::optional<std::string> TStokRap_OnSorguForm::srok_kodu_rehClick() {
    TableLookupSheet lookup{.table = "STSABIT", .caption = ModuleMessageText(498, stockModule)};
    setLookupColumns(lookup,
                     {TableLookupColumn{"STOK_KODU", ModuleMessageText(506, stockModule)},
                      TableLookupColumn{"STOK_ADI", ModuleMessageText(507, stockModule)}},
                     0);
    auto code = ShowRehber(lookup);
    // An empty answer leaves the code in the field as it was.
    if (code.empty()) return std::nullopt;
    Stok_kodu_edit = leftText(code, 35);
    return Stok_kodu_edit;
}

PreQuerySheet TStokRap_OnSorguForm::sheet() const {
    auto sheet = TOnSorguForm::sheet();
    sheet.general = PreQueryGeneralPage::stock;
    sheet.flexibleShown = cbSadeceEsnekStokVisible;
    // In the order of the fields they serve: the group code, then codes 1 to 5.
    sheet.codeLookups = {codeLookup("stgrup", "Grup Kodları"), codeLookup("stokkod1", "Kod 1"),
                         codeLookup("stokkod2", "Kod 2"),      codeLookup("stokkod3", "Kod 3"),
                         codeLookup("stokkod4", "Kod 4"),      codeLookup("stokkod5", "Kod 5")};
    sheet.labels.push_back("Stok_kodu_edit=" + ModuleMessageText(506, stockModule));
    return sheet;
}

StockGeneralFields TStokRap_OnSorguForm::generalFields() const {
    // codes[0] is Kod1 and codes[4] is kod5; setGeneralFields reads them back by the same
    // positions.
    return {.stockCode = Stok_kodu_edit,
            .groupCode = Grup_Kodu,
            .codes = {Kod1, kod2, kod3, kod4, kod5},
            .flexibleOnly = cbSadeceEsnekStok};
}

void TStokRap_OnSorguForm::setGeneralFields(const StockGeneralFields& fields) {
    // The edits' limits: 35 for the stock code, 8 for the group code and code 1, 15 for code 2.
    Stok_kodu_edit = leftText(fields.stockCode, 35);
    // An expression keeps its full length, since a cut could leave it incomplete; only a plain
    // code is held to the limit.
    Grup_Kodu = IsSqlExprText(fields.groupCode) ? fields.groupCode : leftText(fields.groupCode, 8);
    Kod1 = IsSqlExprText(fields.codes[0]) ? fields.codes[0] : leftText(fields.codes[0], 8);
    kod2 = IsSqlExprText(fields.codes[1]) ? fields.codes[1] : leftText(fields.codes[1], 15);
    kod3 = fields.codes[2];
    kod4 = fields.codes[3];
    kod5 = fields.codes[4];
    // The choice counts only while its control is shown, so FormCreate must have set the
    // visibility before the fields are taken over.
    cbSadeceEsnekStok = cbSadeceEsnekStokVisible && fields.flexibleOnly;
}

PreQuerySheet TMuhOnSorguFrm::sheet() const {
    auto sheet = TOnSorguForm::sheet();
    sheet.general = PreQueryGeneralPage::accounting;
    sheet.branchesShown = SubeDahilVisible;
    sheet.labels.push_back("SubeDahil=" + SubeDahilCaption);
    return sheet;
}

void TMuhOnSorguFrm::FormCreate() {
    const auto& values = company();
    // Two things must hold: the company counts as a head office with branches or as the default
    // enterprise by these settings, and vouchersByBranch is on.
    SubeDahilVisible = (values.MerkezSubeMi || values.VarsayilanIsletmeMi()) && values.vouchersByBranch;
    // Where the choice is shown it starts unticked; where it is hidden it stands at true.
    SubeDahil = !SubeDahilVisible;
    if (values.VarsayilanIsletmeMi()) SubeDahilCaption = ModuleMessageText(1399, session().GetModulNo());
}

void TProjeRehber::HideIfNoProject() {
    // This only ever hides: with projects in use, a Visible that is already false stays so.
    if (!session().Proje) Visible = false;
}

// Every call clears the tick, also one that shows the box, so a saved choice has to be restored
// after this call and not before.
void TProjeRehber::SetBreakVisible(bool visible) {
    chkprojeVisible = visible;
    chkproje = false;
}

// Trims as GetCondition does, so it is true exactly when GetCondition gives a text; spaces alone
// are no range.
bool TProjeRehber::HasRange() const {
    return !trim(edtProjealt).empty() || !trim(edtProjeust).empty();
}

// Both ends belong to the range: 100 and 200 give PROJE_KODU >= '100' AND PROJE_KODU <= '200'.
// With one end empty the range stays open on that side, and with both empty there is no condition.
std::string TProjeRehber::GetCondition() const {
    const auto lower = trim(edtProjealt);
    const auto upper = trim(edtProjeust);
    if (!lower.empty() && !upper.empty())
        return "( PROJE_KODU >= " + SqlQuote(lower).str() + " AND PROJE_KODU <= " + SqlQuote(upper).str() + ")";
    if (!lower.empty()) return "( PROJE_KODU >= " + SqlQuote(lower).str() + ")";
    if (!upper.empty()) return "( PROJE_KODU <= " + SqlQuote(upper).str() + ")";
    return {};
}

// The codes are saved as typed, without trimming, in coded form. The tick is saved as E or H, and
// SetStateText takes anything but E as unticked.
std::string TProjeRehber::GetStateText() const {
    return "CHKPROJE=" + std::string{chkproje ? "E" : "H"} + "\r\nEDTPROJEALT=" + EncodeWithCodingTable(edtProjealt) +
           "\r\nEDTPROJEUST=" + EncodeWithCodingTable(edtProjeust) + "\r\n";
}

namespace {

bool projectExists(const std::string& code) {
    return TXQuery{}.OpenSQL(sql("SELECT PROJE_KODU FROM PROJE WHERE PROJE_KODU ={}", code));
}

} // namespace

// An accepted lower code is copied over the upper one, so a single project needs one entry. A
// wider range needs its upper end entered afterwards, as leaving the lower field again replaces
// it. A refused or empty code leaves the upper end alone.
TProjeRehber::LowerAnswer TProjeRehber::edtProjealtExit() {
    const auto code = trim(edtProjealt);
    if (code.empty()) return LowerAnswer::left;
    if (!projectExists(code)) return LowerAnswer::refused;
    edtProjeust = edtProjealt;
    return LowerAnswer::copied;
}

// An empty upper end is accepted, for it leaves the range open; unlike the lower end, this check
// changes no field.
bool TProjeRehber::edtProjeustExit() const {
    const auto code = trim(edtProjeust);
    return code.empty() || projectExists(code);
}

// The code is kept before it is checked, so a refused one remains in edtProjealt.
TProjeRehber::LowerAnswer TProjeRehber::lowerLeft(const std::string& code) {
    edtProjealt = code;
    return edtProjealtExit();
}

bool TProjeRehber::upperLeft(const std::string& code) {
    edtProjeust = code;
    return edtProjeustExit();
}

// Neither end of the range is set here; the caller gets the code and passes it on.
std::optional<std::string> TProjeRehber::lookUpProject() {
    TableLookupSheet lookup{.table = "PROJE", .caption = ModuleMessageText(2144, generalModule)};
    setLookupColumns(lookup,
                     {TableLookupColumn{"PROJE_KODU", ModuleMessageText(1851, generalModule)},
                      TableLookupColumn{"PROJE_ACIKLAMA", ModuleMessageText(201, generalModule)}},
                     0);
    auto code = ShowRehber(lookup);
    if (code.empty()) return std::nullopt;
    return code;
}

// Takes lines that end in \r\n or \n. A name that does not occur leaves its member as it was, so a
// partial text changes only what it names.
void TProjeRehber::SetStateText(std::string_view text) {
    for (const auto& line : split(replaceAll(text, "\r\n", "\n"), "\n")) {
        // The line is cut at its first equals sign, so any further ones stay in the value.
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const auto name = line.substr(0, equals);
        const auto value = line.substr(equals + 1);
        if (sameText(name, "CHKPROJE")) chkproje = value == "E";
        if (sameText(name, "EDTPROJEALT")) edtProjealt = DecodeWithCodingTable(value);
        if (sameText(name, "EDTPROJEUST")) edtProjeust = DecodeWithCodingTable(value);
    }
}

} // namespace talvoren
