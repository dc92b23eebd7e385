/*
 * Runs a report form from start to output. RaporuBaslat hands the form a worker, cells go into
 * RaporBook through HucreYaz and SonrakiSatir, and RaporBitti then finishes the sheet, writes the
 * files asked for and, for a form that closes itself, prints. Rights decide whether the sheet can
 * be edited. The flag closing_ is shared by these steps: once it is set, further cells and rows
 * are ignored.
 */
#include "reports/viewer/report_form.hpp"

#include "core/data/internal_log.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/files.hpp"
#include "platform/base/text.hpp"
#include "printing/channel/device_record.hpp"
#include "printing/channel/draft_print.hpp"
#include "printing/charts/chart_caller.hpp"
#include "printing/mail/e_signature.hpp"
#include "printing/page/sheet_pages.hpp"
#include "reports/viewer/ports.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace talvoren {

namespace {

constexpr int reportMessages = 10;
constexpr int lastSheetRow = sheets::MaxSheetRows;

enum ViewerMessage {
    pageInformationMissing = 1131,
    nothingToPrint = 1132,
    printFailed = 1133,
    fileNotWritten = 1134,
};

// The detail is appended as it comes, so callers put their own line break in front.
void showError(ViewerMessage number, const std::string& detail = {}) {
    ShowMessageBox(ModuleMessageText(number, reportMessages) + detail, MessageKind::information);
}

/// A day as the person reading the sheet writes it. The Persian calendar keeps the session's own layout, which its
/// conversion reads.
std::string shownDay(DateTime day) {
    constexpr int persianCulture = 2;
    // The test for a session comes first, so that a day can also be shown when there is none.
    if (sessionOrNull() && session().CalismaKulturu == persianCulture) return LocalizationConvert::DateToStr(day);
    return dateToText(day, shownFormats());
}

} // namespace

// The data has to contain at least the viewer's codes, as fitToCommonLength is reset here. A
// session must exist already, because both the menu state and the character set are read from it.
TBasisRaporForm::TBasisRaporForm(ReportData data) : RaporBook{shownFormats()}, ReportData_{std::move(data)} {
    ReportData_.reset(ReportCode::fitToCommonLength);
    MenuDurumAyarla(false, false);
    KarakterSetiAyarla();
}

// Stops the worker while the book and the settings still exist; members are destroyed only after
// this body.
TBasisRaporForm::~TBasisRaporForm() {
    Kapat();
}

// The previous worker is stopped before it is replaced, so two never fill the same book. The new
// one must not be null. A form that has been closed keeps closing_ set and takes no cells from a
// new worker.
void TBasisRaporForm::RaporuBaslat(std::unique_ptr<TRaporThread> worker) {
    if (worker_) worker_->Stop();
    worker_ = std::move(worker);
    worker_->Resume();
}

// Hands a worker's failure back instead of throwing it, so the caller has to look at the result.
// Without a worker the result is null.
std::exception_ptr TBasisRaporForm::RaporBitene() {
    if (!worker_) return nullptr;
    worker_->RunUntilFinished();
    return worker_->Failure();
}

// closing_ is set before the worker is stopped, so cells that arrive while Stop is running are
// dropped.
void TBasisRaporForm::Kapat() {
    closing_ = true;
    calls_.Close();
    if (worker_) worker_->Stop();
}

// These numbers select the NDS settings. The rights check combines this module with ProgramNumber,
// which is not set here.
void TBasisRaporForm::SetProgramKodu(int module, int program) {
    moduleNo_ = module;
    programNo_ = program;
}

// The lock comes first, so the hook already meets a locked sheet when the user lacks the right.
void TBasisRaporForm::FormShow() {
    KilitUygula(true);
    if (OnKavScrSys_RaporAcilis) OnKavScrSys_RaporAcilis(*this);
}

void TBasisRaporForm::FormActivate() {
    session().SetProgramNo(ProgramNumber);
}

// Returns true only for a key it has handled. Copying needs the insert right as well, and the
// check runs for any Ctrl combination, before the key is looked at.
bool TBasisRaporForm::RaporBookKeyDown(char key, bool control) {
    if (!control || !RaporFormYetkiKontrol()) return false;
    switch (key) {
    case 'C': RaporBook.EditCopy(); return true;
    case 'V': RaporBook.EditPaste(); return true;
    case 'X': RaporBook.EditCut(); return true;
    default: return false;
    }
}

// A delta of 120 scrolls 12 rows up and -120 scrolls 12 down; the integer division drops anything
// smaller than 10.
void TBasisRaporForm::FormMouseWheel(int wheelDelta) {
    RaporBook.SetTopRow(RaporBook.TopRow() - wheelDelta / 10);
}

// With finished false only the menu flags are set. With true the run is also logged, the columns
// are mirrored for a right-to-left session and the closing hook is called, in that order, so the
// hook sees the final column order. Call it with true once per report: a second call would mirror
// the columns back.
void TBasisRaporForm::MenuDurumAyarla(bool finished, bool forceOwn) {
    Finished = finished;
    menus_.ownLayouts = !ReportUniqueID.empty() || forceOwn;
    menus_.mailVisible = session().EPostaVar;
    menus_.chartVisible = true;
    menus_.optionsEnabled = finished;
    menus_.toolBarVisible = finished;
    if (!finished) return;
    LogRun("RAPOR");
    if (session().RightToLeft && RaporBook.LastCol() > 1 && !ReportNoSwapColumnPosition) KolonlariTersCevir();
    if (OnKavScrSys_RaporKapanis) OnKavScrSys_RaporKapanis(*this);
}

void TBasisRaporForm::LogRun(std::string_view name) const {
    if (session().LogTutulsun && session().RapLogaYazilsin) WriteInternalLog(name, Caption);
}

// A form without a program number is not checked at all and counts as permitted.
bool TBasisRaporForm::RaporFormYetkiKontrol() const {
    if (ProgramNumber == NoProgram) return true;
    return KullaniciTarihKontrol(moduleNo_, ProgramNumber, RightOperation::insert, DateTime{}, ShowMessage::yes);
}

// Works in one direction: with the right present it returns without switching anything back on, so
// an earlier lock stays in force.
void TBasisRaporForm::KilitUygula(bool hideMenus) {
    if (RaporFormYetkiKontrol()) return;
    RaporBook.AllowDesigner = false;
    RaporBook.AllowInCellEditing = false;
    RaporBook.AllowDelete = false;
    RaporBook.AllowEditHeaders = false;
    RaporBook.AllowFormulas = false;
    if (hideMenus) menus_.lockHidesMenus = true;
}

// Writes each output that has a file name. Every file has its own try block, so one that fails is
// reported and the next is still written. A failed signature ends in the same message.
void TBasisRaporForm::RaporDosyalariniKaydet() {
    std::unique_ptr<TKavImza> signer;
    if (ReportSignFiles) EImzaNesnesiOlustur(false, signer);
    const struct {
        const std::string& name;
        sheets::SheetFile type;
        const char* extension;
    } outputs[] = {
        {ReportExcelFileName, sheets::SheetFile::Excel, ".XLS"},
        {ReportTextFileName, sheets::SheetFile::TabText, ".TXT"},
        {ReportHTMLFileName, sheets::SheetFile::Html, ".HTM"},
    };
    for (const auto& output : outputs) {
        auto file = trim(output.name);
        if (file.empty()) continue;
        // "rapor" becomes "rapor.XLS", but "rapor.v2" already counts as having an extension and
        // stays as it is.
        if (!std::filesystem::path{file}.has_extension()) file += output.extension;
        try {
            RaporBook.Write(file, output.type);
            if (signer) EImzaDosyaImzala(signer.get(), "Rapor dosyası", file, {}, {});
        } catch (const std::exception& error) {
            showError(fileNotWritten, "\n" + file + "\n" + error.what());
        }
    }
}

void TBasisRaporForm::PrintSheets() {
    // The process id and the form's address keep apart the files of forms that print at the same
    // time.
    const auto file = std::filesystem::temp_directory_path() /
                      fmt::format("talvoren-report-{}-{}.pdf", ::getpid(), static_cast<const void*>(this));
    // Declared before the PDF is written, so the file also goes when writing or printing throws.
    // The error_code overload keeps the destructor from throwing.
    struct Remove {
        const std::filesystem::path& file;
        ~Remove() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } remove{file};
    WriteSheetsPdf(RaporBook, file);
    // The printer chosen for the form, else the one whose record the sheet keeps, else the default.
    auto& spooler = port<SpoolerPort>();
    const int printer = ReportPrinterIndex >= 0          ? ReportPrinterIndex
                        : RaporBook.PrintDevMode.empty() ? -1
                                                         : spooler.printerOf(RaporBook.PrintDevMode);
    const auto job = spooler.open(printer);
    job->start(Caption);
    // The job is cancelled before the throw, so it is not left open; Yazdir turns the exception
    // into a message.
    if (!job->write(readFile(file))) {
        job->cancel();
        throw Exception{"Rapor yazıcıya gönderilemedi."};
    }
    job->finish();
}

// Gathers what the draft functions need for one call. Results are not carried back by themselves:
// Yazdir fetches Perforated afterwards and RaporBitti fetches ReportCharCount. The lambda holds
// this, so the result must not outlive the form.
DraftForm TBasisRaporForm::draftForm() {
    // No main window stands behind a server's report, so the print job is named by the report alone.
    return {.RaporBook = RaporBook,
            .Data = ReportData_,
            .KolonlariSigdir = [this](int row1, int column1, int column2,
                                      int row2) { KolonlariSigdir(row1, column1, column2, row2); },
            .Draft = Draft,
            .Perforated = Perforated,
            .ResetBottomLine = ResetBottomLine,
            .StoredDraft = StoredDraft,
            .SayfaSayisiGosterilecek = SayfaSayisiGosterilecek(),
            .ReportPrinterIndex = ReportPrinterIndex,
            .ReportCharCount = ReportCharCount,
            .Caption = Caption,
            .TarihSaatMetni = TarihSaatMetni(),
            .Form = this};
}

// An empty record leaves the book's own printer settings untouched; any other is cut or padded to
// the fixed record size. PrintSheets uses the stored record when no printer index is set.
void TBasisRaporForm::YaziciAyariniAktar() {
    auto record = port<SpoolerPort>().deviceRecord(ReportPrinterIndex);
    if (record.empty()) return;
    record.resize(PrinterDevice::recordSize);
    RaporBook.PrintDevMode = std::move(record);
}

// Handles each copy in one of three ways: as a draft, by only counting the sheets' pages, or
// through PrintSheets. Pages add up over the copies, so two copies of three pages give 6.
// PrintSheets adds none, so no page information follows it. The first failure ends the remaining
// copies and skips the log entry.
void TBasisRaporForm::Yazdir() {
    int pages = 0;
    try {
        for (int copy = 0; copy < CopyCount; ++copy) {
            if (Draft) {
                auto draft = draftForm();
                pages += TaslakYazdir(draft);
                Perforated = draft.Perforated;
            } else if (SayfaSayisiGosterilecek()) {
                for (int sheet = 1; sheet <= RaporBook.NumSheets(); ++sheet) {
                    try {
                        pages += SheetPageCount(RaporBook, sheet);
                    } catch (const std::exception&) {
                        // Swallowed: a sheet that cannot be laid out counts no pages.
                    }
                }
            } else {
                PrintSheets();
            }
        }
        if (pages > 0 && !askLibrary(&ReportExtensionPort::ShowInformation, *this, pages))
            showError(pageInformationMissing);
        LogRun("RAPOR-YAZICI");
    } catch (const std::exception& error) {
        // The exception is recognised by its exact text; a change to that text where it is thrown
        // would lead to the general message instead.
        if (std::string_view{error.what()} == "Nothing to print")
            showError(nothingToPrint);
        else
            showError(printFailed, std::string{"\n"} + error.what());
    }
}

void TBasisRaporForm::HucreBicimiIsaretle(int row, int column) {
    RaporBook.SetActiveCell(row, column);
    RaporBook.SetFontBold(true);
}

std::string TBasisRaporForm::TarihSaatMetni() const {
    // Date and time come from a single reading, so they cannot fall on different sides of
    // midnight.
    const auto time = now();
    const auto clock = time.timeOfDay();
    return fmt::format("{} {:02}:{:02}", shownDay(time), clock.hour, clock.minute);
}

bool TBasisRaporForm::IslemIptalMi(const std::exception& failure) {
    return std::string_view{failure.what()} == "Operation aborted";
}

// Kind 0 writes text, any other kind a number, with an empty or null value as 0. A number whose
// slot lies in 1 to TotalSlots is also added to both running totals: 12.5 in slot 2 raises
// carried_[2] and group_[2]; slot 0 adds to neither. Formatting comes last and may move the
// selection.
void TBasisRaporForm::HucreYaz(const Variant& value, int kind, int row, int column, int slot, int ndsKind) {
    if (closing_) return;
    if (kind == 0 && value.type() == VarType::Date) {
        RaporBook.SetTextRC(row, column, shownDay(value.toDate()));
    } else if (kind == 0) {
        RaporBook.SetTextRC(row, column, LocalizationConvert::ToLocalDateStr(value.toText(currentFormats())));
    } else {
        const double number = value.isEmpty() || value.isNull() ? 0.0 : value.toDouble(currentFormats());
        RaporBook.SetNumberRC(row, column, number);
        if (slot >= 1 && slot <= TotalSlots) carried_[slot] += number, group_[slot] += number;
    }
    KolonFormatla(column, ndsKind, row);
}

// Moves row on by one. Past the last row of a sheet it appends a new sheet, makes it current and
// sets row to 1, so callers have to go on with the changed value. While the form is closing, row
// does not move.
void TBasisRaporForm::SonrakiSatir(int& row) {
    if (closing_) return;
    if (++row <= lastSheetRow) return;
    // Read while the full sheet is still current, to be carried over to the new one.
    const auto header = RaporBook.PrintHeader();
    const auto footer = RaporBook.PrintFooter();
    RaporBook.SetNumSheets(RaporBook.NumSheets() + 1);
    RaporBook.SetSheet(RaporBook.NumSheets());
    RaporBook.SetPrintHeader(header);
    RaporBook.SetPrintFooter(footer);
    row = 1;
}

// Selects each sheet in turn to fit its columns, then returns to the one that was current.
void TBasisRaporForm::FitColumnsOfEverySheet() {
    if (RaporBook.LastCol() > 0) RaporBook.SetColWidth(1, RaporBook.LastCol(), 2);
    const int current = RaporBook.Sheet();
    for (int sheet = 1; sheet <= RaporBook.NumSheets(); ++sheet) {
        RaporBook.SetSheet(sheet);
        for (int column = 1; column <= RaporBook.LastCol(); ++column) {
            if (ReportData_.read<ReportCode::fitToCommonLength>(column))
                KolonGenislikAyarla(column, false);
            else
                KolonOtomatikGenislik(-1, column, false, column, 0);
        }
    }
    RaporBook.SetSheet(current);
}

// The order matters: columns are mirrored first, then fitted in their final places, and only then
// are the files written and the report printed.
void TBasisRaporForm::RaporBitti() {
    MenuDurumAyarla(true, false);
    if (Draft) {
        auto draft = draftForm();
        TaslakBicimle(draft, -1, 1, RaporBook.LastCol(), 0);
        // Copied back because the draft functions work on the DraftForm, not on the form's own
        // member.
        ReportCharCount = draft.ReportCharCount;
    } else
        FitColumnsOfEverySheet();
    RaporDosyalariniKaydet();
    if (RaporFormKendiKapanir()) {
        Yazdir();
        // Workers stop writing now; the window's close, or the owner, ends the run.
        closing_ = true;
        if (OnCloseRequest) OnCloseRequest();
    } else if (!session().UzakOturum && OnFlash) {
        OnFlash();
    }
}

void TBasisRaporForm::OzelSakla() {
    if (!ReportUniqueID.empty()) askLibrary(&ReportExtensionPort::RaporSakla, *this);
}

void TBasisRaporForm::OzelOku() {
    if (!ReportUniqueID.empty()) askLibrary(&ReportExtensionPort::RaporOku, *this);
}

void TBasisRaporForm::TaslakAyar() {
    if (!ReportUniqueID.empty()) askLibrary(&ReportExtensionPort::TaslakGoster, *this);
}

// Unlike the three calls above, this one also works without a ReportUniqueID.
void TBasisRaporForm::EPosta() {
    askLibrary(&ReportExtensionPort::RaporPostala, *this);
}

// A single selected cell stands for the whole used sheet. A larger selection is cut to the used
// rows and columns, so a full column over 40 used rows gives 40 lines. The chart gets the texts as
// displayed.
void TBasisRaporForm::GrafikHazirla() {
    const auto selected = RaporBook.Selection();
    const bool oneCell = selected.row1 == selected.row2 && selected.col1 == selected.col2;
    const sheets::CellRange area =
        oneCell ? sheets::CellRange{1, 1, RaporBook.LastRow(), RaporBook.LastCol()} : selected;
    charts::Cells cells;
    for (int row = area.row1; row <= std::min(area.row2, RaporBook.LastRow()); ++row) {
        auto& line = cells.emplace_back();
        for (int column = area.col1; column <= std::min(area.col2, RaporBook.LastCol()); ++column)
            line.push_back(RaporBook.DisplayTextRC(row, column));
    }
    ChartDLLCaller::ChartHazirlaRapordan(cells);
}

namespace {

/// What the person changed: only that goes over the selection, whose cells keep the rest of their own formats.
sheets::FormatPatch changes(const sheets::CellFormat& before, const sheets::CellFormat& after) {
    sheets::FormatPatch patch;
    // A field left unset in the patch means no change. If bold goes from off to on and the size
    // stays 10, only bold is set, and cells of other sizes keep theirs.
    auto take = [](auto& into, const auto& old, const auto& now) {
        if (old != now) into = now;
    };
    take(patch.numberFormat, before.numberFormat, after.numberFormat);
    take(patch.fontName, before.font.name, after.font.name);
    take(patch.fontSize, before.font.size, after.font.size);
    take(patch.bold, before.font.bold, after.font.bold);
    take(patch.italic, before.font.italic, after.font.italic);
    take(patch.underline, before.font.underline, after.font.underline);
    take(patch.fontColor, before.font.color, after.font.color);
    take(patch.hAlign, before.hAlign, after.hAlign);
    take(patch.vAlign, before.vAlign, after.vAlign);
    take(patch.wrapText, before.wrapText, after.wrapText);
    if (before.fill != after.fill) patch.fill = after.fill;
    return patch;
}

} // namespace

// Nothing is applied when the dialog gives no result or an unchanged format. The message is posted
// before the dialog is opened, because that call returns only with the answer.
void TBasisRaporForm::HucreBicimiGoster() {
    const auto before = RaporBook.SelectionFormat();
    // The dialog comes up in front of the report, however the desktop stacks it.
    if (auto* windows = Pencere != 0 ? sessionWindows() : nullptr)
        windows->postMessage({.window = Pencere, .message = FormatCellsToFront});
    const auto after = port<ReportSheetWindowPort>().HucreBicimi(before);
    if (!after || *after == before) return;
    RaporBook.ApplyFormat(changes(before, *after));
}

// The cast needs DosyaTipi and SheetFile to keep the same numbers for the same formats. Errors go
// to the caller, unlike in RaporDosyalariniKaydet.
void TBasisRaporForm::DosyayaYaz(const std::filesystem::path& file, DosyaTipi kind) {
    RaporBook.Write(file, static_cast<sheets::SheetFile>(kind));
}

} // namespace talvoren
