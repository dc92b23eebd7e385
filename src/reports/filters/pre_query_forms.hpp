#pragma once

#include "reports/filters/configuration_restriction.hpp"
#include "reports/viewer/pre_query.hpp"

#include <optional>
#include <string>

// The pre-query forms that families of reports derive from, without their windows: the stock reports' with its
// general restrictions, the accounting reports' with its branch switch, and the project-code range of stock summaries.

namespace talvoren {

class TStokRap_OnSorguForm : public TOnSorguForm {
public:
    /// The stock code fits 35 characters, the group code and code 1 8, code 2 15. A report that offers the
    /// configuration-code restriction passes `configurationCodes`; one over configured items `flexibleView`.
    TStokRap_OnSorguForm(int ModulNo, int ProgramNo, std::string ReportId, bool flexibleView = false,
                         bool configurationCodes = false);

    /// Points the form at the stock view and takes its columns, as their names, for both field lists; shows the
    /// flexible-items box and the configuration-code frame where the company configures its items.
    void FormCreate();
    /// Appends a row for each general field filled, ANDed after the `firstRow` rows before it, which it first encloses
    /// in brackets: "A OR B" would otherwise read A OR (B AND the general row). The row after the last.
    int AddGeneralRestrictions(ReportData& data, int firstRow);
    /// The stock code lookup: a code of the stock cards, or nothing when cancelled.
    std::optional<std::string> srok_kodu_rehClick();

    PreQuerySheet sheet() const override;
    StockGeneralFields generalFields() const override;
    void setGeneralFields(const StockGeneralFields& fields) override;
    std::optional<std::string> lookUpStockCode() override { return srok_kodu_rehClick(); }

    std::string Stok_kodu_edit;
    std::string Grup_Kodu;
    std::string Kod1;
    std::string kod2;
    std::string kod3;
    std::string kod4;
    std::string kod5;
    /// "Only configured items": shown where the company configures items, it restricts only with the frame.
    bool cbSadeceEsnekStok = false;
    bool cbSadeceEsnekStokVisible = false;
    /// The configuration-code restriction; the report reads its condition.
    TFrYapKodSorgula FrYapKod;
    bool FrYapKodVisible = false;

    ConfigurationCodeDesk* configurationCodes() override { return FrYapKodVisible ? &FrYapKod : nullptr; }

private:
    int fieldOf(std::string_view column) const;
    int addRow(ReportData& data, int row, std::string_view column, int kind, const SqlText& value);
    /// Shifts rows 0..count-1 down by one between an opening and a closing bracket; the row after the bracket.
    static int bracketRows(ReportData& data, int count);

    bool flexibleView_;
    bool configurationCodes_;
    std::vector<std::string> columns_;
};

class TMuhOnSorguFrm : public TOnSorguForm {
public:
    using TOnSorguForm::TOnSorguForm;

    /// Shows "include branches" only where it can matter; hidden, it is checked.
    void FormCreate();

    PreQuerySheet sheet() const override;
    bool branchesIncluded() const override { return SubeDahil; }
    void setBranchesIncluded(bool included) override { SubeDahil = included; }

    bool SubeDahilVisible = false;
    bool SubeDahil = false;
    std::string SubeDahilCaption = "Şubeler Dahil Edilsin";
};

/// A lower and an upper project code, and whether the report breaks by project.
class TProjeRehber : public ProjectRangeDesk {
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
    /// Leaving the lower code: a project that exists is copied into the upper code; an unknown one keeps the focus.
    LowerAnswer edtProjealtExit();
    /// Leaving the upper code: false when it names no project, and the focus stays.
    bool edtProjeustExit() const;

    // What the frame's window shows and hands back.
    bool rangeShown() const override { return Visible; }
    bool breakShown() const override { return chkprojeVisible; }
    bool breakByProject() const override { return chkproje; }
    void setBreakByProject(bool on) override { chkproje = on; }
    std::string lower() const override { return edtProjealt; }
    std::string upper() const override { return edtProjeust; }
    LowerAnswer lowerLeft(const std::string& code) override;
    bool upperLeft(const std::string& code) override;
    std::optional<std::string> lookUpProject() override;
    std::string breakCaption() const override { return "Proje Kodu Kırılımı"; }
    std::string codeCaption() const override { return "Proje Kodu"; }

    bool Visible = true;
    bool chkprojeVisible = true;
    bool chkproje = false;
    std::string edtProjealt;
    std::string edtProjeust;
};

} // namespace talvoren
