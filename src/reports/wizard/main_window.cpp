/*
 * Puts the report main form behind real windows. The window calls the desk with a command and the
 * handle of the active sheet's window; the desk finds the sheet for that handle and passes both on
 * to the form. Opening a file only adds a sheet or grid to a list, and newSheets and newGrids
 * later hand over what still needs a window. The desk passes itself on as a shared pointer, so it
 * has to be owned by one, as GenelRaporAc arranges.
 */
#include "reports/wizard/main_window.hpp"

#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/channel/draft_print.hpp"
#include "reports/viewer/designer_calls.hpp"
#include "reports/viewer/ports.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"
#include "reports/viewer/sheet_page_setup.hpp"
#include "reports/wizard/wizard_window.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// Gives nothing both when the session has no windows and when the user cancels, so callers need a
// single test.
std::optional<KayitSecimi> chooseFile(bool save, int filterIndex) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return std::nullopt;
    const auto answer = windows->chooseReportFile(sessionWindowHost(), {.caption = save ? "Sakla" : "Aç",
                                                                        .filter = TGenelRaporSheet::SaveFilter,
                                                                        .filterIndex = filterIndex,
                                                                        .save = save,
                                                                        .folder = session().ProgramDizini});
    if (!answer) return std::nullopt;
    // Tur is the filter position the dialog answered with, not the one it was opened at; Ac picks
    // the way to open the file by it.
    return KayitSecimi{.DosyaAdi = answer->file, .Tur = answer->filterIndex};
}

std::vector<std::string> printers() {
    // Without a spooler the list is empty, and choosePrinter then accepts -1 alone.
    const auto* spooler = currentPorts().find<SpoolerPort>();
    return spooler != nullptr ? spooler->printers() : std::vector<std::string>{};
}

} // namespace

void DosyaDiyaloglariniBagla(TGRapMForm& main) {
    // The dialog starts at position 1, which Ac opens as a definition in the wizard.
    main.AcDiyalogu = [] { return chooseFile(false, 1); };
    main.KaydetDiyalogu = [](int filter) { return chooseFile(true, filter); };
}

bool SayfaPenceresiAc(TGRapMForm& main, TGenelRaporSheet& sheet) {
    const auto& sheets = main.Sayfalar();
    // The window needs the form's shared pointer and not just a reference, so the sheet is looked
    // up by address. One that the form does not hold gives false too.
    const auto own = std::ranges::find_if(sheets, [&](const auto& held) { return held.get() == &sheet; });
    if (own == sheets.end()) return false;
    return RaporPenceresiAc(*own);
}

TGRapMFormMasasi::TGRapMFormMasasi() {
    DosyaDiyaloglariniBagla(Form);
    SihirbazPencereleriniBagla(Form);
    // Message 1099 opens a relational report as a child grid, where the grid can be had.
    Form.IliskiselRaporAc = [this](const std::string& file) {
        // The shared pointer is made at the call: shared_from_this cannot work in the constructor,
        // and a captured one would keep the desk alive through its own member.
        if (QLRGridKayitli()) IliskiselRaporGridAc(shared_from_this(), file, true, {}, {}, {}, false);
    };
}

ReportMainState TGRapMFormMasasi::state(std::uint32_t window) {
    const auto* sheet = Form.PenceredekiSayfa(window);
    // Without a sheet the two sheet flags are false and the rest still holds. The freeze mark uses
    // the same test as PanelleriDondur, so a marked entry means that the next freeze command
    // thaws.
    return {.caption = "Kavrin Rapor (Generic)",
            .freezeChecked =
                sheet != nullptr && (sheet->RaporBook.FrozenRows() > 0 || sheet->RaporBook.FrozenCols() > 0),
            .wizardReport = sheet != nullptr && sheet->Belge == BelgeTuru::rapor,
            .relationalWizard = QLRSihirbaziKayitli(),
            .relationalGrid = QLRGridKayitli(),
            .designer = currentPorts().find<ReportDesignerLibraryPort>() != nullptr,
            .printers = printers(),
            .printer = Form.YaziciNo()};
}

void TGRapMFormMasasi::command(ReportMainCommand command, std::uint32_t window) {
    auto* sheet = Form.PenceredekiSayfa(window);
    using enum ReportMainCommand;
    // These commands run with a null sheet too: the form's save, wizard and freeze methods then do
    // nothing.
    switch (command) {
    case open: return Form.Ac();
    case save: Form.Sakla(sheet); return;
    case saveAs: Form.BaskaIsimleSakla(sheet); return;
    case wizard: return Form.Sihirbaz(sheet);
    case freeReport: SerbestRaporAc(Form); return;
    case freeze: Form.PanelleriDondur(sheet); return;
    case relationalOpen: return IliskiselRaporGridAc(shared_from_this(), {}, true, {}, {}, {}, false);
    case relationalWizard: return IliskiselRaporSihirbaziGoster(shared_from_this(), false);
    case designer: return ZDERCaller::TasarimciAc();
    case executor: return ZDERCaller::CalistiriciAc();
    default: break;
    }
    // Every other command needs a sheet.
    if (sheet != nullptr) sheetCommand(command, *sheet);
}

void TGRapMFormMasasi::sheetCommand(ReportMainCommand command, TGenelRaporSheet& sheet) {
    using enum ReportMainCommand;
    switch (command) {
    case zoom:
        // The dialog starts from the present scale; without an answer the scale stays.
        if (const auto scale = YakinlastirGoster(sheet.RaporBook.ViewScale())) Form.Yakinlastir(&sheet, *scale);
        return;
    case print: return sheet.Yazdir();
    case preview: return RaporOnIzle(sheet);
    case pageSetup: return SayfaDuzeniGoster(sheet);
    case cellFormat:
    case font: return sheet.HucreBicimiGoster();
    case find: return port<ReportSheetWindowPort>().Bul(sheet);
    case replace: return port<ReportSheetWindowPort>().Degistir(sheet);
    default: break;
    }
    // The cast below needs both lists in the same order without gaps: the command two after cut
    // becomes yapistir. This check compares the distance from first to last alone, so two entries
    // swapped in between would pass it. Add or move an entry in both lists together.
    static_assert(static_cast<int>(alignBottom) - static_cast<int>(cut) ==
                  static_cast<int>(TGRapMForm::Komut::altaYasla) - static_cast<int>(TGRapMForm::Komut::kes));
    // A command below cut that has no case above is ignored.
    if (command >= cut)
        Form.Calistir(&sheet, static_cast<TGRapMForm::Komut>(static_cast<int>(command) - static_cast<int>(cut)));
}

void TGRapMFormMasasi::colour(std::int64_t chosen, std::uint32_t window) {
    Form.Renk(Form.PenceredekiSayfa(window), chosen);
}

void TGRapMFormMasasi::choosePrinter(int index) {
    // The printers are listed anew at each choice. With three of them -1 to 2 is allowed, -1 being
    // the default queue. The signed size matters: against an unsigned one, -1 would count as a
    // huge number.
    if (index < -1 || index >= std::ssize(printers())) throw std::out_of_range{"No printer " + std::to_string(index)};
    Form.YaziciSec(index);
}

void TGRapMFormMasasi::openFile(const std::string& file) {
    Form.DosyaMesaji(file);
}

std::vector<std::shared_ptr<ReportWindowDesk>> TGRapMFormMasasi::newSheets() {
    // Sheets gone from the form are forgotten first. The entries are bare addresses, and a new
    // sheet placed where a freed one lay would otherwise pass for shown and get no window.
    std::erase_if(shown_, [&](const auto* sheet) {
        return std::ranges::none_of(Form.Sayfalar(), [&](const auto& held) { return held.get() == sheet; });
    });
    std::vector<std::shared_ptr<ReportWindowDesk>> made;
    for (const auto& sheet : Form.Sayfalar()) {
        // Each sheet is handed out once, so a second call with nothing opened in between returns
        // an empty list.
        if (std::ranges::count(shown_, sheet.get()) != 0) continue;
        shown_.push_back(sheet.get());
        made.push_back(RaporPenceresiMasasi(sheet));
    }
    return made;
}

std::vector<std::shared_ptr<RelationalGridDesk>> TGRapMFormMasasi::newGrids() {
    std::vector<std::shared_ptr<RelationalGridDesk>> made{grids_.begin(), grids_.end()};
    // The caller now holds the grids; keeping them here would hand them out again at the next
    // call.
    grids_.clear();
    return made;
}

void TGRapMFormMasasi::addRelationalGrid(std::shared_ptr<TQLRGridFRM> grid) {
    grids_.push_back(std::move(grid));
}

void TGRapMFormMasasi::closed() {
    // Empties the hand-over lists and drops grids still waiting. The sheets themselves stay with
    // the form.
    shown_.clear();
    grids_.clear();
}

std::shared_ptr<TGRapMFormMasasi> GenelRaporAc() {
    auto* windows = sessionWindows();
    if (windows == nullptr) return nullptr;
    // Owned by a shared pointer before the window sees it, since commands call shared_from_this,
    // which throws on a desk without such an owner.
    auto desk = std::make_shared<TGRapMFormMasasi>();
    windows->openReportMain(sessionWindowHost(), desk);
    return desk;
}

} // namespace talvoren
