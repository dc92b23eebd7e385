#pragma once

#include "core/session/session_values.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/windows/relational_windows.hpp"
#include "reports/objects/relational_controls.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The host forms of the relational report controls, without their windows: the wizard form, the pre-query form that
// reopens a report with fixed filter fields, and the grid form; the answers they give the controls' events, and the
// entry routines of the general report main form and of the session's members.

namespace talvoren {

inline constexpr std::string_view qlrWizardClass = "ZEZU40.QLRWizardAX";
inline constexpr std::string_view qlrGridClass = "ZEZU40.QLRGridAX";
inline constexpr std::string_view qlrFileFilter = "Kavrin İlişkisel Rapor|*.qlr|Bütün Dosyalar|*.*";

/// The answer to OnReqSrcFldNames: "FIELD=caption" for every line of `FldList`, from the field-language list's lines
/// "SOURCE=FIELD,caption". With `Cevir` a caption that reads as an integer is that message of the module, and any
/// other becomes empty; an empty or missing caption gives the field's name. Empty when the list is empty.
std::string fieldCaptions(std::string_view SrcName, std::string_view FldList,
                          const std::vector<std::string>& SahaDilleri, bool Cevir, int ModulNo);

/// The statement that lists the database's views, for a database type; empty for the reserved type. The column read
/// is "name".
SqlText viewListStatement(TDataBaseType type, std::string_view user, std::string_view database);
/// The session's views as one comma text.
std::string viewList();

class TQLRGridFRM;

/// The form whose child windows the grids become: the general report main form.
class RelationalOwner {
public:
    virtual ~RelationalOwner() = default;
    virtual void addRelationalGrid(std::shared_ptr<TQLRGridFRM> grid) = 0;
};
/// Null for no owner: the grid is a window of its own.
using RelationalOwnerRef = std::shared_ptr<RelationalOwner>;

/// The wizard form. Its window shows it modally.
class TQLRWizardFrm : public RelationalWizardDesk {
public:
    explicit TQLRWizardFrm(RelationalOwnerRef Sahip, bool Bagimsiz = false);
    ~TQLRWizardFrm() override;

    std::string Caption = "İlişkisel Serbest Rapor Sihirbazı";
    TQLRWizardAX Wizard;
    /// The field-language list.
    std::vector<std::string> SahaDilleri;
    int ModulNo;
    bool Bagimsiz;
    bool Cevir = true;
    /// The caption that a grid run from here takes in place of the report's title.
    std::string Baslik;

    /// Shows the form until it closes. Raises when the wizard control cannot be had here.
    void ShowModal();
    void Close(bool cancelled = false);

    RelationalWizardState state() override;
    RestrictionFrameDesk& frame() override;
    void chooseView(const std::string& view) override { Wizard.selectView(view); }
    void addField(const std::string& name) override { Wizard.appendField(name); }
    void removeField(std::size_t index) override { Wizard.dropField(index); }
    void moveField(std::size_t index, int step) override { Wizard.shiftField(index, step); }
    void setTitle(const std::string& title) override { Wizard.Baslik = title; }
    void setLandscape(bool landscape) override { Wizard.Yatay = landscape; }
    void setCompanyName(bool shown) override { Wizard.SirketAdiBas = shown; }
    void pageButton(int next, bool cancelled) override { Wizard.turnPage(next, cancelled); }
    void finish() override { Wizard.Bitir(); }
    void run() override { Wizard.Calistir(); }
    void closed() override;

private:
    RelationalOwnerRef owner_;
    bool closing_ = false;
    bool cancelled_ = false;
    /// The frame shown before a view is chosen.
    TViewKisit empty_;
};

/// The pre-query form: the wizard in standard-report mode with fixed filter fields.
class TFRM_QLROnsorgu final : public TQLRWizardFrm {
public:
    explicit TFRM_QLROnsorgu(RelationalOwnerRef Sahip) : TQLRWizardFrm{std::move(Sahip)} { Caption.clear(); }
};

/// What a grid form starts with.
struct QLRGridBaslangici {
    std::string RaporDosyasi;
    std::string RaporIcerigi;
    std::string BaslikDegisimi;
    bool Bagimsiz = false;
    bool StandartRapor = false;
    std::string SabitFiltreler;
    std::string reopenedCaption;
    std::string SahaDilleri;
    bool Cevir = true;
};

/// The grid form.
class TQLRGridFRM final : public RelationalGridDesk, public std::enable_shared_from_this<TQLRGridFRM> {
public:
    TQLRGridFRM(RelationalOwnerRef Sahip, QLRGridBaslangici Baslangic);
    ~TQLRGridFRM() override;

    TQLRGridAX Grid;
    std::vector<std::string> SahaDilleri;
    int ModulNo;
    const QLRGridBaslangici& Baslangic() const { return start_; }
    /// The file dialog of a report that does not exist: the name chosen, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& preset)> AcDiyalogu;

    // The main form's commands over the active grid.
    void BaskiOnIzleme() { Grid.PrintPreview(); }
    void Yazdir() { Grid.Print(); }
    void Sihirbaz() { Grid.OpenWizard(); }

    /// The first show: the report is loaded, or there is none and the form closes. It runs once; a failure is passed
    /// on to the caller, and the form stays whole until its owner lets it go.
    bool show() override;
    const RelationalGridState& state() const override { return state_; }
    void preview() override { BaskiOnIzleme(); }
    void print() override { Yazdir(); }
    void wizard() override { Sihirbaz(); }
    bool closeQuery() override;
    void closed() override {}

private:
    RelationalOwnerRef owner_;
    QLRGridBaslangici start_;
    std::string title_;
    std::optional<bool> shown_;
    RelationalGridState state_;
};

// The entry routines.

void IliskiselRaporGridGoster(const std::string& RaporDosyasi, bool Cevir, const std::string& reopenedCaption,
                              const std::string& SahaDilleri, const std::string& SabitFiltreler, bool StandartRapor);
void IliskiselRaporGridAc(const RelationalOwnerRef& Sahip, const std::string& RaporDosyasi, bool Cevir,
                          const std::string& reopenedCaption, const std::string& SahaDilleri,
                          const std::string& SabitFiltreler, bool StandartRapor);
void IliskiselRaporIcerikGoster(const RelationalOwnerRef& Sahip, const std::string& RaporIcerigi,
                                const std::string& BaslikDegisimi, bool Cevir, bool Bagimsiz,
                                const std::string& reopenedCaption, const std::string& SahaDilleri,
                                const std::string& SabitFiltreler, bool StandartRapor);
void IliskiselRaporSihirbaziGoster(RelationalOwnerRef Sahip, bool Bagimsiz);
void IliskiselRaporSihirbazinaDon(RelationalOwnerRef Sahip, const std::string& RaporIcerigi, bool Bagimsiz);
void IliskiselRaporCalistir(RelationalOwnerRef Sahip, int ModulNo, bool Bagimsiz, bool Cevir,
                            const std::string& FormBasligi, const std::string& SabitFiltreler,
                            const std::string& SahaDilleri, const std::string& RaporIcerigi,
                            const std::string& FiltreDegerleri);
void IliskiselOnSorguAc(RelationalOwnerRef Sahip, const std::string& RaporIcerigi, const std::string& SahaDilleri,
                        const std::string& SabitFiltreler, const std::string& FormBasligi);

/// The controls can be had: the window library is there and carries them.
bool QLRSihirbaziKayitli();
bool QLRGridKayitli();

} // namespace talvoren
