#pragma once

#include "core/session/context.hpp"
#include "core/sql/field_type.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "reports/objects/relational_report.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The two relational report controls without their windows: the wizard, in which a person makes a report over a
// database view, and the grid, which runs a report and shows, previews and prints its rows. A host form carries each
// control and answers its events; the controls know no form.

namespace talvoren {

class TBasisRaporForm;

/// Lines of a list's text, parted by CR LF or LF; the last line break ends nothing.
std::vector<std::string> listLines(std::string_view text);
/// The lines joined, each followed by CR LF.
std::string linesText(const std::vector<std::string>& lines);

/// A column of the wizard's view: its name, type and the caption the host gave it.
struct ViewColumn {
    std::string name;
    TFieldType type = TFieldType::ftString;
    std::string caption;
};

/// The report wizard control.
class TQLRWizardAX {
public:
    TQLRWizardAX();
    ~TQLRWizardAX();
    TQLRWizardAX(const TQLRWizardAX&) = delete;
    TQLRWizardAX& operator=(const TQLRWizardAX&) = delete;

    // Properties.
    /// The report is reopened only to run it with its filters: the filter page alone.
    bool StdReportMode = false;
    /// The filter fields whose rows keep their field and operator, parted by commas.
    std::string FixFilterFlds;
    /// The caption that a pre-query opened again from a grid takes.
    std::string reopenedCaption;
    bool PageSelect_StoreInReg = false;
    bool PageSelect_AutoLoad = false;

    // Events. Each is answered by the host; an unanswered one leaves its values as they come.
    std::function<void(std::string& FillListStr)> OnFillMainList;
    std::function<void(int CurPageIndex, int NextPageIndex, int PageCount, bool CancelClicked, bool& AllowChange)>
        OnPageBtnClick;
    std::function<void(bool& SaveSQL)> OnFinishSQL;
    std::function<void(TBasisDataGlobal& DataGlobal)> OnGetGlobalParams;
    std::function<void()> OnAfterFinish;
    std::function<void(const std::string& FileName)> OnFileExecute;
    std::function<void(const std::string& ReportContent)> OnReportContentExecute;
    std::function<void(const std::string& SrcName, const std::string& FldList, std::string& FldLangList)>
        OnReqSrcFldNames;
    /// The save dialog of a report file, preset with a name; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& preset)> saveDialog;

    // Methods.
    /// Loads a report's content: 1 when loaded. Content that is no report, or a view or field the company lacks,
    /// raises and leaves the wizard as it was.
    int LoadReportContent(const std::string& content);
    /// Lines "FIELD=value": the first value of every filter row of that field, now and in every content loaded
    /// after.
    void SetFilterValues(const std::string& values);

    // What the window shows and does.
    const std::vector<std::string>& viewNames();
    const std::string& Gorunum() const { return view_; }
    const std::vector<ViewColumn>& Kolonlar() const { return columns_; }
    const std::vector<std::string>& Alanlar() const { return fields_; }
    std::string Baslik;
    bool Yatay = false;
    bool SirketAdiBas = true;
    int Sayfa() const { return page_; }
    TViewKisit& Filtre() { return *frame_; }
    /// The caption of a column, its name when it has none.
    std::string columnCaption(const std::string& name) const;

    void selectView(const std::string& view);
    void appendField(const std::string& name);
    void dropField(std::size_t index);
    void shiftField(std::size_t index, int step);
    bool backAllowed() const;
    bool forwardAllowed() const;
    bool finishAllowed() const;
    void turnPage(int next, bool cancelled);
    /// "Bitir": asks for the file, then lets the host save and run it, or run its content.
    void Bitir();
    /// "Çalıştır": the content to the host as it stands.
    void Calistir();

    IliskiselRaporTanimi Tanim() const;
    std::string Icerik() const { return relationalContent(Tanim()); }

private:
    void fillViews();
    void setView(const std::string& view, bool keepFields);
    void applyFixedFields();
    void requireReport() const;
    void applyFilterValues();

    std::optional<std::vector<std::string>> views_;
    std::string view_;
    std::vector<ViewColumn> columns_;
    std::vector<std::string> fields_;
    std::unique_ptr<TViewKisit> frame_;
    int page_ = 0;
    std::string filterValues_;
};

/// The report grid control.
class TQLRGridAX {
public:
    TQLRGridAX();
    ~TQLRGridAX();
    TQLRGridAX(const TQLRGridAX&) = delete;
    TQLRGridAX& operator=(const TQLRGridAX&) = delete;

    bool WizardBtnVisible = true;
    /// The content of the report shown; empty before one is loaded.
    std::string RaporTanimi() const { return loaded_ ? relationalContent(*loaded_) : std::string{}; }

    std::function<void(TBasisDataGlobal& BasisDecPtr)> OnGetGlobalParams;
    std::function<void(const std::string& ReportName)> OnReadReportName;
    std::function<void()> OnWizardBtnClick;
    std::function<void(std::string& CompanyName)> OnNeedCompanyName;
    std::function<void(const std::string& SrcName, const std::string& FldList, std::string& FldLangList)>
        OnReqSrcFldNames;

    /// Reads and runs the report of a file or of a content. A report that cannot be read or run raises.
    bool LoadFromFile(const std::string& DosyaAdi);
    bool LoadFromContent(const std::string& content);
    /// The window closes: the rows and the printed form go.
    void BeforeClose(bool StdReport);
    void PrintPreview();
    void Print();
    void OpenWizard();

    const std::vector<std::string>& Basliklar() const { return headings_; }
    const std::vector<std::vector<std::string>>& Satirlar() const { return result_.Satirlar; }
    const std::vector<bool>& Sayisal() const { return result_.Sayisal; }

private:
    void load(IliskiselRaporTanimi tanim);
    TBasisRaporForm& printed();

    std::optional<IliskiselRaporTanimi> loaded_;
    RelationalRows result_;
    std::vector<std::string> headings_;
    std::unique_ptr<TBasisRaporForm> printed_;
};

} // namespace talvoren
