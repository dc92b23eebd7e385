/*
 * Connects report forms to the session's windows and dialogs. A window talks to its form through
 * `ReportFormDesk`, which passes events and commands in and hands back a snapshot of captions,
 * status and menus. `RaporuCalistir` opens the window and starts the worker, whose calls run when
 * the window drains them; without windows the calling thread runs them until the worker ends. The
 * remaining functions turn cell formats and the form's book into what the dialogs take, and bring
 * the answers back.
 */
#include "reports/viewer/report_window.hpp"

#include "core/services/sheet_book.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/channel/draft_print.hpp"
#include "printing/page/sheet_pages.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/sheet_page_setup.hpp"

namespace talvoren {
namespace {

/// The form behind its window. The sheet form adds its own commands to the viewer's.
class ReportFormDesk final : public ReportWindowDesk {
public:
    explicit ReportFormDesk(std::shared_ptr<TBasisRaporForm> form)
        : form_{std::move(form)}, sheetForm_{dynamic_cast<TRaporForm*>(form_.get())} {}

    // The form is shared and may outlive the desk, so its callbacks into the window are cleared
    // here.
    ~ReportFormDesk() override { detach(); }

    void created(bool printerInstalled) override {
        if (sheetForm_ != nullptr) sheetForm_->FormCreate(printerInstalled);
    }

    // In a remote session the window is minimised while the report runs, and stays so afterwards
    // if the form closes itself. A finished report that was only to be shown is not minimised. A
    // plain viewer form leaves the sheet menus and save filter at their defaults.
    ReportWindowState state() override {
        ReportWindowState state{.caption = form_->Caption,
                                .status = form_->RaporStatus,
                                .finished = form_->Finished,
                                .minimised =
                                    session().UzakOturum && (!form_->Finished || form_->RaporFormKendiKapanir()),
                                .rightToLeft = session().RightToLeft,
                                .menus = form_->MenuDurumu()};
        if (sheetForm_ != nullptr) {
            state.sheetMenus = sheetForm_->SayfaMenuDurumu();
            state.saveFilter = sheetForm_->SaveFilter;
        }
        return state;
    }

    std::unique_ptr<SheetBook> book() override { return sheetBook(form_->RaporBook); }

    void attach(std::uint32_t window, std::function<void()> wake, std::function<void()> closeRequest,
                std::function<void()> flash) override {
        form_->Pencere = window;
        form_->OnCloseRequest = std::move(closeRequest);
        form_->OnFlash = std::move(flash);
        // The wake goes in last, when the handle and both callbacks are in place for the calls
        // that a drain then runs.
        form_->FormThread().SetWake(std::move(wake));
    }

    // The worker's waiting calls run on the thread that calls this, which has to be the form's
    // own.
    void drain() override { form_->FormThread().Drain(); }

    // `FormShow` is not virtual: through the base pointer the sheet form would not hide the
    // commands that a person without permission must not see.
    void shown() override {
        if (sheetForm_ != nullptr)
            sheetForm_->FormShow();
        else
            form_->FormShow();
    }

    void activated() override { form_->FormActivate(); }
    bool clipboardAllowed() override { return form_->RaporFormYetkiKontrol(); }
    bool keyDown(char key, bool control) override { return form_->RaporBookKeyDown(key, control); }
    void wheel(int delta) override { form_->FormMouseWheel(delta); }

    void mouseDown() override {
        if (sheetForm_ != nullptr) sheetForm_->RaporBookMouseDown();
    }

    // The first switch serves every form, the second only sheet forms. A command that a plain
    // viewer should also obey belongs in the first, since the second is never reached without a
    // sheet form.
    void command(ReportCommand command) override {
        switch (command) {
        case ReportCommand::chart: return form_->GrafikHazirla();
        case ReportCommand::mail: return form_->EPosta();
        case ReportCommand::ownSave: return form_->OzelSakla();
        case ReportCommand::ownRead: return form_->OzelOku();
        case ReportCommand::draftSettings: return form_->TaslakAyar();
        default: break;
        }
        if (sheetForm_ == nullptr) return;
        switch (command) {
        case ReportCommand::print: return sheetForm_->mnYazClick();
        case ReportCommand::preview: return sheetForm_->mnOnIzleClick();
        case ReportCommand::pageSetup: return sheetForm_->mnSayfaDuzeniClick();
        case ReportCommand::cellFormat: return sheetForm_->mnHucreBicClick();
        case ReportCommand::zoom: return sheetForm_->mnYakinClick();
        case ReportCommand::freeze: return sheetForm_->mnDondurClick();
        case ReportCommand::find: return sheetForm_->mnBulClick();
        case ReportCommand::replace: return sheetForm_->mnDegistirClick();
        default: return;
        }
    }

    // Counts the pages of the current sheet alone, whereas the preview gathers those of all
    // sheets.
    int pageCount() override { return SheetPageCount(form_->RaporBook, form_->RaporBook.Sheet()); }

    void save(const std::string& file, int filterIndex) override {
        if (sheetForm_ != nullptr) sheetForm_->mnKaydetClick(file, filterIndex);
    }

    bool closeQuery() override { return form_->FormCloseQuery(); }

    // The worker is ended while the form is still attached; only then are the window's callbacks
    // cleared, and the owner hears of it last.
    void closed() override {
        if (sheetForm_ != nullptr)
            sheetForm_->FormClose();
        else
            form_->Kapat();
        detach();
        // The handler runs from a local, so it may assign `OnPencereKapandi` anew without
        // destroying the function being run.
        if (auto owner = std::move(form_->OnPencereKapandi)) owner();
    }

private:
    // Both `closed` and the destructor come here, so every step just assigns an empty value and
    // can be repeated.
    void detach() {
        form_->FormThread().SetWake({});
        form_->OnCloseRequest = nullptr;
        form_->OnFlash = nullptr;
        form_->Pencere = 0;
    }

    // Must stay declared before `sheetForm_`, whose initialiser casts this pointer.
    std::shared_ptr<TBasisRaporForm> form_;
    // Null for a plain viewer form; otherwise the same object as `form_`, which keeps it alive.
    TRaporForm* sheetForm_;
};

/// The book as the find and replace dialogs search it.
class BookSearch final : public SheetSearchDesk {
public:
    explicit BookSearch(sheets::Workbook& book) : book_{book} {}

    bool find(const std::string& what, const SheetSearchOptions& options) override {
        return book_.Find(what, {.matchCase = options.matchCase, .wholeCell = options.wholeCell});
    }

    int replace(const std::string& what, const std::string& with, bool all,
                const SheetSearchOptions& options) override {
        return book_.Replace(what, with, all, {.matchCase = options.matchCase, .wholeCell = options.wholeCell});
    }

private:
    sheets::Workbook& book_;
};

// For dialogs that cannot do without a window: a missing library raises a warning with the reason,
// so callers can use the result at once.
WindowLibrary& windowsOr(std::string_view what) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) throw EKavrinWarning{std::string{what} + " açılamıyor: " + whyNot};
    return *windows;
}

// An alignment other than these three is shown as general. The vertical mapping below likewise
// takes whatever is neither top nor center as bottom.
CellFormatSheet::Align alignOf(sheets::HAlign align) {
    switch (align) {
    case sheets::HAlign::Left: return CellFormatSheet::Align::left;
    case sheets::HAlign::Center: return CellFormatSheet::Align::center;
    case sheets::HAlign::Right: return CellFormatSheet::Align::right;
    default: return CellFormatSheet::Align::general;
    }
}

sheets::HAlign alignOf(CellFormatSheet::Align align) {
    switch (align) {
    case CellFormatSheet::Align::left: return sheets::HAlign::Left;
    case CellFormatSheet::Align::center: return sheets::HAlign::Center;
    case CellFormatSheet::Align::right: return sheets::HAlign::Right;
    default: return sheets::HAlign::General;
    }
}

SheetVAlign vAlignOf(sheets::VAlign align) {
    return align == sheets::VAlign::Top      ? SheetVAlign::top
           : align == sheets::VAlign::Center ? SheetVAlign::center
                                             : SheetVAlign::bottom;
}

sheets::VAlign vAlignOf(SheetVAlign align) {
    return align == SheetVAlign::top      ? sheets::VAlign::Top
           : align == SheetVAlign::center ? sheets::VAlign::Center
                                          : sheets::VAlign::Bottom;
}

} // namespace

std::shared_ptr<ReportWindowDesk> RaporPenceresiMasasi(std::shared_ptr<TBasisRaporForm> form) {
    return std::make_shared<ReportFormDesk>(std::move(form));
}

// Having no windows is an ordinary case here, answered with false before the form is handed to a
// desk.
bool RaporPenceresiAc(std::shared_ptr<TBasisRaporForm> form) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return false;
    windows->openReport(sessionWindowHost(), std::make_shared<ReportFormDesk>(std::move(form)));
    return true;
}

// With a window this returns null straight after the start, perhaps while the worker still runs,
// so null does not mean that the report succeeded. Without one it returns when the worker has
// ended, with its first failure if there was one.
std::exception_ptr RaporuCalistir(const std::shared_ptr<TBasisRaporForm>& form, std::unique_ptr<TRaporThread> worker) {
    const bool shown = RaporPenceresiAc(form);
    form->RaporuBaslat(std::move(worker));
    return shown ? nullptr : form->RaporBitene();
}

void YaziciAyariGoster(TBasisRaporForm& form, bool draft) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return;
    if (!draft) return SayfaDuzeniGoster(form);
    const auto* spooler = currentPorts().find<SpoolerPort>();
    // Without a spooler the choice still opens, with an empty list.
    const auto printers = spooler != nullptr ? spooler->printers() : std::vector<std::string>{};
    // No answer keeps the present printer index.
    if (const auto chosen = windows->choosePrinter(sessionWindowHost(), printers, form.ReportPrinterIndex))
        form.ReportPrinterIndex = *chosen;
}

std::optional<sheets::CellFormat> ReportSheetWindows::HucreBicimi(const sheets::CellFormat& format) {
    const CellFormatSheet shown{.numberFormat = format.numberFormat,
                                .font = {.name = format.font.name,
                                         .points = format.font.size,
                                         .bold = format.font.bold,
                                         .italic = format.font.italic,
                                         .underline = format.font.underline},
                                .fontColor = format.font.color,
                                .align = alignOf(format.hAlign),
                                .vAlign = vAlignOf(format.vAlign),
                                .wrap = format.wrapText,
                                .fill = format.fill};
    const auto answer = windowsOr("Hücre biçimi penceresi").formatCells(sessionWindowHost(), shown);
    // No answer means no format at all, which is different from returning the old one unchanged.
    if (!answer) return std::nullopt;
    // What the dialog does not show, such as the character set, stays as it was.
    auto changed = format;
    changed.numberFormat = answer->numberFormat;
    changed.font.name = answer->font.name;
    changed.font.size = answer->font.points;
    changed.font.bold = answer->font.bold;
    changed.font.italic = answer->font.italic;
    changed.font.underline = answer->font.underline;
    changed.font.color = answer->fontColor;
    changed.hAlign = alignOf(answer->align);
    changed.vAlign = vAlignOf(answer->vAlign);
    changed.wrapText = answer->wrap;
    changed.fill = answer->fill;
    return changed;
}

void ReportSheetWindows::Bul(TBasisRaporForm& form) {
    // The search borrows the form's book and lives on this stack frame, so `searchSheet` must be
    // done with it when it returns.
    BookSearch search{form.RaporBook};
    windowsOr("Bul penceresi").searchSheet(sessionWindowHost(), {.window = form.Pencere, .replace = false}, search);
}

void ReportSheetWindows::Degistir(TBasisRaporForm& form) {
    BookSearch search{form.RaporBook};
    windowsOr("Değiştir penceresi").searchSheet(sessionWindowHost(), {.window = form.Pencere, .replace = true}, search);
}

} // namespace talvoren
