#pragma once

#include "reports/viewer/pre_query.hpp"

#include <string>

// The pre-query forms that families of reports derive from, without their windows: the stock reports' with its
// general restrictions, the accounting reports' with its branch switch, and the project-code range of stock summaries.

namespace talvoren {

class TStokRap_OnSorguForm : public TOnSorguForm {
public:
    /// The stock code fits 35 characters, the group code and code 1 8, code 2 15.
    TStokRap_OnSorguForm(int ModulNo, int ProgramNo, std::string ReportId, bool flexibleView = false);

    /// Points the form at the stock view and takes its columns, as their names, for both field lists.
    void FormCreate();
    /// Appends a row for each general field filled, ANDed after the `firstRow` rows before it, which it first encloses
    /// in brackets: "A OR B" would otherwise read A OR (B AND the general row). The row after the last.
    int AddGeneralRestrictions(ReportData& data, int firstRow);

    std::string Stok_kodu_edit;
    std::string Grup_Kodu;
    std::string Kod1;
    std::string kod2;
    std::string kod3;
    std::string kod4;
    std::string kod5;

private:
    int fieldOf(std::string_view column) const;
    int addRow(ReportData& data, int row, std::string_view column, int kind, const SqlText& value);
    /// Shifts rows 0..count-1 down by one between an opening and a closing bracket; the row after the bracket.
    static int bracketRows(ReportData& data, int count);

    bool flexibleView_;
    std::vector<std::string> columns_;
};

class TMuhOnSorguFrm : public TOnSorguForm {
public:
    using TOnSorguForm::TOnSorguForm;

    /// Shows "include branches" only where it can matter; hidden, it is checked.
    void FormCreate();

    bool SubeDahilVisible = false;
    bool SubeDahil = false;
    std::string SubeDahilCaption = "Şubeler Dahil Edilsin";
};

/// A lower and an upper project code, and whether the report breaks by project.
class TProjeRehber {
public:
    /// Hidden where the company keeps no projects.
    void HideIfNoProject();
    /// Shows or hides the break by project, unchecked.
    void SetBreakVisible(bool visible);
    bool IsBreakByProject() const { return chkproje; }
    bool HasRange() const;
    /// The condition on PROJE_KODU; empty without a code.
    std::string GetCondition() const;
    std::string GetStateText() const;
    void SetStateText(std::string_view text);

    bool Visible = true;
    bool chkprojeVisible = true;
    bool chkproje = false;
    std::string edtProjealt;
    std::string edtProjeust;
};

} // namespace talvoren
