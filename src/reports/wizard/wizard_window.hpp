#pragma once

#include "platform/windows/report_wizard_windows.hpp"
#include "reports/wizard/main_form.hpp"
#include "reports/wizard/wizard_model.hpp"

#include <optional>
#include <string>
#include <vector>

// The wizard in its window: the desk that answers the window from a TSihirbaz, the transfer of what the window shows
// into a sheet, and the report command. The window only shows; every rule is the wizard's.

namespace talvoren {

/// The folder that the output files start in, and that means none when they still name it.
std::string VarsayilanKlasor();

/// What the window shows of the definition's options, with the folder in the file names that were never set.
WizardOptions SihirbazSecenekleri(const TSihirbaz& wizard);

/// SayfayaAktar (Sayfa, true): the definition, its catalogue and the window's options go into the sheet.
void SayfayaAktar(TSihirbaz& wizard, const WizardOptions& options, TGenelRaporSheet& Sayfa);

/// The report command of every page: into the sheet the wizard edits, else a new sheet of the main form; the worker
/// runs the statement of the definition. Nothing, and no sheet, without fields.
TGenelRaporSheet* RaporuCalistir(TSihirbaz& wizard, const WizardOptions& options, TGRapMForm& main,
                                 TGenelRaporSheet* current);

/// The free report's first page: the views and tables that a report may read, by name.
std::vector<std::string> SerbestRaporKaynaklari();

/// The desk of one open wizard.
class SihirbazMasasi final : public ReportWizardDesk {
public:
    /// Reports go into `current` when the wizard edits a sheet's report, else into new sheets of `main`.
    SihirbazMasasi(TSihirbaz& wizard, TGRapMForm& main, TGenelRaporSheet* current);

    /// The sheet that the last report went into; null before one ran.
    TGenelRaporSheet* Sayfa() const { return sheet_; }

    WizardLists lists() override;
    WizardOptions options() override;
    void storeOptions(const WizardOptions& options) override;
    void chooseSource(const std::string& view) override;

    void addFields(const std::vector<std::string>& captions) override;
    void removeField(std::size_t index) override;
    void moveField(std::size_t from, std::size_t to) override;
    WizardFieldHeading fieldHeading(std::size_t index) override;
    void storeFieldHeading(std::size_t index, const WizardFieldHeading& heading) override;

    std::vector<std::string> summableFields() override;
    void addTotals(const std::vector<std::string>& captions) override;
    void removeTotal(std::size_t index) override;
    WizardTotal total(std::size_t index) override;
    WizardTotalGap storeTotal(std::size_t index, const WizardTotal& total) override;
    void leaveTotalPlace(std::size_t index, WizardTotal& total, bool averagePlace) override;

    bool addSorts(const std::vector<std::string>& captions) override;
    void removeSort(std::size_t index) override;
    WizardSort sort(std::size_t index) override;
    void storeSort(std::size_t index, const WizardSort& sort) override;

    void addRestrictions(const std::vector<std::string>& captions) override;
    void removeRestriction(std::size_t index) override;
    WizardRestriction restriction(std::size_t index) override;
    void storeRestriction(std::size_t index, const WizardRestriction& restriction) override;
    std::string lookUpValue(std::size_t index) override;

    void open(const std::string& file) override;
    std::optional<std::string> save(const std::string& file, const WizardOptions& options) override;
    void run(const WizardOptions& options) override;

private:
    TSihirbaz& wizard_;
    TGRapMForm& main_;
    TGenelRaporSheet* current_;
    TGenelRaporSheet* sheet_ = nullptr;
};

/// Shows the wizard over its definition until it has started its report or is closed: true when it started one.
/// False, showing nothing, where the session opens no window.
bool SihirbaziGoster(SihirbazMasasi& desk, const ReportWizardSheet& sheet);

/// The main form's wizards in windows: a file's definition, and the active sheet's report, each in a modal wizard.
void SihirbazPencereleriniBagla(TGRapMForm& main);

/// "Serbest Rapor": the free report wizard over a view or table that the person picks. True when it ran a report.
bool SerbestRaporAc(TGRapMForm& main);

} // namespace talvoren
