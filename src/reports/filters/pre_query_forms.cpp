#include "reports/filters/pre_query_forms.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

TStokRap_OnSorguForm::TStokRap_OnSorguForm(int ModulNo, int ProgramNo, std::string ReportId, bool flexibleView)
    : TOnSorguForm{ModulNo, ProgramNo, std::move(ReportId)}, flexibleView_{flexibleView} {}

void TStokRap_OnSorguForm::FormCreate() {
    stquery =
        flexibleView_ ? SqlText{"SELECT * FROM STOKANAESNEK WHERE 1=2"} : SqlText{"select * from stokana where 1=2"};
    TXQuery query;
    query.OpenSQL(stquery);
    columns_.clear();
    for (int field = 0; field < std::min(query.FieldCount(), maxRows); ++field)
        columns_.push_back(query.Fields(field).FieldName());
    SahaLB = OrderSahaLB = columns_;
}

int TStokRap_OnSorguForm::fieldOf(std::string_view column) const {
    const auto found = std::ranges::find_if(columns_, [&](const auto& name) { return sameText(name, column); });
    return found == columns_.end() ? noReportValue : static_cast<int>(found - columns_.begin());
}

int TStokRap_OnSorguForm::addRow(ReportData& data, int row, std::string_view column, int kind, const SqlText& value) {
    if (row >= maxRows) return row;
    data.write<ReportCode::conditionField>(row, fieldOf(column));
    data.write<ReportCode::conditionKind>(row, kind);
    data.write<ReportCode::conditionValue>(row, value.str());
    data.write<ReportCode::conditionAsWritten>(row, true);
    data.write<ReportCode::conditionAnd>(row, true);
    return row + 1;
}

int TStokRap_OnSorguForm::AddGeneralRestrictions(ReportData& data, int firstRow) {
    struct General {
        std::string_view column;
        int kind;
        SqlText value;
    };
    std::vector<General> generals;
    if (!Stok_kodu_edit.empty()) {
        const auto code = leftText(Stok_kodu_edit, 35);
        generals.push_back(IsSwitchOn("STOK", "STOKRAPORLIKE")
                               ? General{"STOK_KODU", static_cast<int>(FilterOperator::like), SqlQuote(code + "%")}
                               : General{"STOK_KODU", static_cast<int>(FilterOperator::equal), SqlQuote(code)});
    }
    const std::pair<std::string_view, const std::string*> codes[] = {
        {"GRUP_KODU", &Grup_Kodu}, {"KOD_1", &Kod1}, {"KOD_2", &kod2},
        {"KOD_3", &kod3},          {"KOD_4", &kod4}, {"KOD_5", &kod5},
    };
    for (const auto& [column, text] : codes)
        if (!text->empty()) generals.push_back({column, SqlExprKind(*text), SqlValueOrExpr(*text)});

    int row = generals.empty() || firstRow == 0 ? firstRow : bracketRows(data, firstRow);
    for (const auto& general : generals) row = addRow(data, row, general.column, general.kind, general.value);
    return row;
}

int TStokRap_OnSorguForm::bracketRows(ReportData& data, int count) {
    if (count + 2 > maxRows) return count;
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
        data.write<ReportCode::rowCode>(row, static_cast<std::uint8_t>(static_cast<std::int8_t>(kind)));
    };
    bracket(0, FilterRow::open);
    bracket(count + 1, FilterRow::close);
    return count + 2;
}

void TMuhOnSorguFrm::FormCreate() {
    const auto& values = company();
    SubeDahilVisible = (values.MerkezSubeMi || values.VarsayilanIsletmeMi()) && values.MuhYedek4;
    SubeDahil = !SubeDahilVisible;
    if (values.VarsayilanIsletmeMi()) SubeDahilCaption = ModuleMessageText(1399, session().GetModulNo());
}

void TProjeRehber::HideIfNoProject() {
    if (!session().Proje) Visible = false;
}

void TProjeRehber::SetBreakVisible(bool visible) {
    chkprojeVisible = visible;
    chkproje = false;
}

bool TProjeRehber::HasRange() const {
    return !trim(edtProjealt).empty() || !trim(edtProjeust).empty();
}

std::string TProjeRehber::GetCondition() const {
    const auto lower = trim(edtProjealt);
    const auto upper = trim(edtProjeust);
    if (!lower.empty() && !upper.empty())
        return "( PROJE_KODU >= " + SqlQuote(lower).str() + " AND PROJE_KODU <= " + SqlQuote(upper).str() + ")";
    if (!lower.empty()) return "( PROJE_KODU >= " + SqlQuote(lower).str() + ")";
    if (!upper.empty()) return "( PROJE_KODU <= " + SqlQuote(upper).str() + ")";
    return {};
}

std::string TProjeRehber::GetStateText() const {
    return "CHKPROJE=" + std::string{chkproje ? "E" : "H"} + "\r\nEDTPROJEALT=" + EncodeWithCodingTable(edtProjealt) +
           "\r\nEDTPROJEUST=" + EncodeWithCodingTable(edtProjeust) + "\r\n";
}

void TProjeRehber::SetStateText(std::string_view text) {
    for (const auto& line : split(replaceAll(text, "\r\n", "\n"), "\n")) {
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
