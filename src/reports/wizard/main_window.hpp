#pragma once

#include "platform/windows/report_main_windows.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "reports/wizard/main_form.hpp"

#include <cstdint>

// The general report main form in windows: its file dialogs, its sheets in report windows, and its own window with
// the menus and the tool bar over the active sheet.

namespace talvoren {

/// The open and save dialogs of the main form and its sheets, in the program folder. Where the session opens no
/// window they answer nothing, as a cancelled dialog.
void DosyaDiyaloglariniBagla(TGRapMForm& main);

/// Shows a sheet of the main form in a report window: its close asks the sheet's save question, and a closed window
/// takes the sheet out of the form. False, showing nothing, where the session opens no window.
bool SayfaPenceresiAc(TGRapMForm& main, TGenelRaporSheet& sheet);

/// The main form behind its window: the window's commands over the sheet whose window is active.
class TGRapMFormMasasi final : public ReportMainDesk,
                               public RelationalOwner,
                               public std::enable_shared_from_this<TGRapMFormMasasi> {
public:
    /// The form with its file dialogs and wizards in windows.
    TGRapMFormMasasi();

    TGRapMForm Form;

    ReportMainState state(std::uint32_t sheet) override;
    void command(ReportMainCommand command, std::uint32_t sheet) override;
    void colour(std::int64_t chosen, std::uint32_t sheet) override;
    void openFile(const std::string& file) override;
    void choosePrinter(int index) override;
    std::vector<std::shared_ptr<ReportWindowDesk>> newSheets() override;
    std::vector<std::shared_ptr<RelationalGridDesk>> newGrids() override;
    void closed() override;
    void addRelationalGrid(std::shared_ptr<TQLRGridFRM> grid) override;

private:
    void sheetCommand(ReportMainCommand command, TGenelRaporSheet& sheet);

    /// The sheets that have been given a window.
    std::vector<const TGenelRaporSheet*> shown_;
    /// The grids that wait for their child window.
    std::vector<std::shared_ptr<TQLRGridFRM>> grids_;
};

/// Opens the general report main form in its window; null, opening nothing, where the session opens no window.
std::shared_ptr<TGRapMFormMasasi> GenelRaporAc();

} // namespace talvoren
