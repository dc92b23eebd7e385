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

void showError(ViewerMessage number, const std::string& detail = {}) {
    ShowMessageBox(ModuleMessageText(number, reportMessages) + detail, MessageKind::information);
}

/// A day as the person reading the sheet writes it. The Persian calendar keeps the session's own layout, which its
/// conversion reads.
std::string shownDay(DateTime day) {
    constexpr int persianCulture = 2;
    if (sessionOrNull() && session().CalismaKulturu == persianCulture) return LocalizationConvert::DateToStr(day);
    return dateToText(day, shownFormats());
}

} // namespace

TBasisRaporForm::TBasisRaporForm(ReportData data) : RaporBook{shownFormats()}, ReportData_{std::move(data)} {
    ReportData_.reset(ReportCode::fitToCommonLength);
    MenuDurumAyarla(false, false);
    KarakterSetiAyarla();
}

TBasisRaporForm::~TBasisRaporForm() {
    Kapat();
}

void TBasisRaporForm::RaporuBaslat(std::unique_ptr<TRaporThread> worker) {
    if (worker_) worker_->Stop();
    worker_ = std::move(worker);
    worker_->Resume();
}

std::exception_ptr TBasisRaporForm::RaporBitene() {
    if (!worker_) return nullptr;
    worker_->RunUntilFinished();
    return worker_->Failure();
}

void TBasisRaporForm::Kapat() {
    closing_ = true;
    calls_.Close();
    if (worker_) worker_->Stop();
}

void TBasisRaporForm::SetProgramKodu(int module, int program) {
    moduleNo_ = module;
    programNo_ = program;
}

void TBasisRaporForm::FormShow() {
    KilitUygula(true);
    if (OnKavScrSys_RaporAcilis) OnKavScrSys_RaporAcilis(*this);
}

void TBasisRaporForm::FormActivate() {
    session().SetProgramNo(ProgramNumber);
}

bool TBasisRaporForm::RaporBookKeyDown(char key, bool control) {
    if (!control || !RaporFormYetkiKontrol()) return false;
    switch (key) {
    case 'C': RaporBook.EditCopy(); return true;
    case 'V': RaporBook.EditPaste(); return true;
    case 'X': RaporBook.EditCut(); return true;
    default: return false;
    }
}

void TBasisRaporForm::FormMouseWheel(int wheelDelta) {
    RaporBook.SetTopRow(RaporBook.TopRow() - wheelDelta / 10);
}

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

bool TBasisRaporForm::RaporFormYetkiKontrol() const {
    if (ProgramNumber == NoProgram) return true;
    return KullaniciTarihKontrol(moduleNo_, ProgramNumber, RightOperation::insert, DateTime{}, ShowMessage::yes);
}

void TBasisRaporForm::KilitUygula(bool hideMenus) {
    if (RaporFormYetkiKontrol()) return;
    RaporBook.AllowDesigner = false;
    RaporBook.AllowInCellEditing = false;
    RaporBook.AllowDelete = false;
    RaporBook.AllowEditHeaders = false;
    RaporBook.AllowFormulas = false;
    if (hideMenus) menus_.lockHidesMenus = true;
}

bool TBasisRaporForm::NdsYukle() {
    if (NDSState == -1) {
        const auto values = GetNdsValues(session().KullaniciNo, moduleNo_, programNo_);
        NDSState = values ? 1 : 0;
        if (values) {
            Decimals = values->decimals;
            NDSOndalikTipi = GetNdsDecimalType(session().KullaniciNo, moduleNo_, programNo_) ==
                                     TQVNDSOndalikTipi::notSifirlariGosterme
                                 ? TNDSOndalikTipi::notSifirGosterme
                                 : TNDSOndalikTipi::notTamGoster;
        }
    }
    return NDSState != 0;
}

void TBasisRaporForm::KolonFormatla(int column, int ndsKind, int row) {
    if (ndsKind <= 0 || ndsKind >= static_cast<int>(Decimals.size()) || !ProgramKoduVar() || !NdsYukle()) return;
    if (row == -1 || ReportData_.read<ReportCode::columnNdsKind>(column) == 0)
        ReportData_.write<ReportCode::columnNdsKind>(column, ndsKind);
    const int decimals = Decimals[ndsKind];
    if (decimals <= 0) return;
    if (row == -1)
        RaporBook.SetSelection(1, column, lastSheetRow, column);
    else
        RaporBook.SetSelection(row, column, row, column);
    const char digit = NDSOndalikTipi == TNDSOndalikTipi::notSifirGosterme ? '#' : '0';
    auto format = "#,##0." + std::string(static_cast<std::size_t>(decimals), digit);
    if (RaporBook.NumberFormat() != format) RaporBook.SetNumberFormat(std::move(format));
}

int TBasisRaporForm::ChosenTextLength(int column) const {
    const int rows = std::min(RaporBook.LastRow(), 255);
    std::vector<int> length(rows + 1, 0);
    std::vector<int> count(rows + 1, 0);
    for (int row = 1; row <= rows; ++row) length[row] = textLength(RaporBook.TextRC(row, column));
    // Each length is counted at the first row that has it.
    for (int row = 1; row <= rows; ++row) {
        if (count[row] < 0) continue;
        count[row] = 1;
        for (int later = row + 1; later <= rows; ++later)
            if (count[later] == 0 && length[later] == length[row]) ++count[row], count[later] = -1;
    }
    auto winner = [&] {
        int best = 1;
        for (int row = 2; row <= rows; ++row)
            if (count[row] > count[best]) best = row;
        return best;
    };
    int chosen = winner();
    if (rows > 0 && length[chosen] == 0) {
        count[chosen] = 1;
        chosen = winner();
    }
    return rows > 0 ? length[chosen] : 0;
}

void TBasisRaporForm::KolonGenislikAyarla(int column, bool wide) {
    int characters = ChosenTextLength(column);
    int unit = 292;
    if (wide) unit = CharacterWidth, ++characters;
    if (characters == 0)
        KolonOtomatikGenislik(-1, column, false, column, 0);
    else
        RaporBook.SetColWidth(column, column, (characters + 1) * unit);
}

void TBasisRaporForm::KolonOtomatikGenislik(int row1, int column1, bool setDefaults, int column2, int row2) {
    RaporBook.SetColWidthAuto(row1, column1, row2, column2, setDefaults);
    for (int column = column1; column <= column2; ++column)
        if (std::abs(RaporBook.ColWidth(column)) > MaxColumnWidth)
            RaporBook.SetColWidth(column, column, MaxColumnWidth);
}

void TBasisRaporForm::KolonlariSigdir(int row1, int column1, int column2, int row2) {
    for (int column = column1; column <= column2; ++column) {
        if (ReportData_.read<ReportCode::fitToCommonLength>(column))
            KolonGenislikAyarla(column, true);
        else
            KolonOtomatikGenislik(row1, column, false, column, row2);
    }
}

void TBasisRaporForm::KolonlariTersCevir() {
    const int current = RaporBook.Sheet();
    for (int sheet = 1; sheet <= RaporBook.NumSheets(); ++sheet) {
        RaporBook.SetSheet(sheet);
        const int last = RaporBook.LastCol();
        if (last < 2) continue;
        std::vector<int> widths(last + 1);
        for (int column = 1; column <= last; ++column) widths[column] = RaporBook.ColWidth(column);
        // Each column leaps over those behind it, then the mirrored block moves back to column 1.
        for (int column = 1; column < last; ++column)
            RaporBook.MoveRange(1, column, lastSheetRow, column, 0, 2 * (last - column));
        RaporBook.MoveRange(1, last, lastSheetRow, RaporBook.LastCol(), 0, -(last - 1));
        for (int i = 0; i < last; ++i)
            RaporBook.SetColWidth(RaporBook.LastCol() - i, RaporBook.LastCol() - i, widths[i + 1]);
    }
    RaporBook.SetSheet(current);
}

void TBasisRaporForm::KarakterSetiAyarla() {
    const bool switchOn = IsSwitchOn("RAPOR", "CHARSET");
    const int culture = session().CalismaKulturu;
    const int language = session().DilNumarasi;
    const bool arabicScript = culture == 2 || culture == 6;
    if (!switchOn && !arabicScript && language != 3 && language != 4) return;
    RaporBook.SetSelection(1, 1, RaporBook.MaxRow(), RaporBook.MaxCol());
    auto charSet = [&](int number) {
        RaporBook.SetDefaultFontCharSet(number);
        RaporBook.SetFontCharSet(number);
    };
    if (switchOn)
        charSet(session().CustomPrm.ReadInteger("RAPOR", "CHARSET"));
    else if (arabicScript)
        charSet(178);
    else if (language == 3)
        charSet(204);
    else {
        RaporBook.SetDefaultFontName("Kavrin Tahoma - AZ");
        RaporBook.SetFontName("Kavrin Tahoma - AZ");
    }
    RaporBook.SetSelection(1, 1, 1, 1);
}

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
    const auto file = std::filesystem::temp_directory_path() /
                      fmt::format("talvoren-report-{}-{}.pdf", ::getpid(), static_cast<const void*>(this));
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
    if (!job->write(readFile(file))) {
        job->cancel();
        throw Exception{"Rapor yazıcıya gönderilemedi."};
    }
    job->finish();
}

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

void TBasisRaporForm::YaziciAyariniAktar() {
    auto record = port<SpoolerPort>().deviceRecord(ReportPrinterIndex);
    if (record.empty()) return;
    record.resize(PrinterDevice::recordSize);
    RaporBook.PrintDevMode = std::move(record);
}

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
    const auto time = now();
    const auto clock = time.timeOfDay();
    return fmt::format("{} {:02}:{:02}", shownDay(time), clock.hour, clock.minute);
}

bool TBasisRaporForm::IslemIptalMi(const std::exception& failure) {
    return std::string_view{failure.what()} == "Operation aborted";
}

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

void TBasisRaporForm::SonrakiSatir(int& row) {
    if (closing_) return;
    if (++row <= lastSheetRow) return;
    const auto header = RaporBook.PrintHeader();
    const auto footer = RaporBook.PrintFooter();
    RaporBook.SetNumSheets(RaporBook.NumSheets() + 1);
    RaporBook.SetSheet(RaporBook.NumSheets());
    RaporBook.SetPrintHeader(header);
    RaporBook.SetPrintFooter(footer);
    row = 1;
}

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

void TBasisRaporForm::RaporBitti() {
    MenuDurumAyarla(true, false);
    if (Draft) {
        auto draft = draftForm();
        TaslakBicimle(draft, -1, 1, RaporBook.LastCol(), 0);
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

void TBasisRaporForm::EPosta() {
    askLibrary(&ReportExtensionPort::RaporPostala, *this);
}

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

void TBasisRaporForm::HucreBicimiGoster() {
    const auto before = RaporBook.SelectionFormat();
    // The dialog comes up in front of the report, however the desktop stacks it.
    if (auto* windows = Pencere != 0 ? sessionWindows() : nullptr)
        windows->postMessage({.window = Pencere, .message = FormatCellsToFront});
    const auto after = port<ReportSheetWindowPort>().HucreBicimi(before);
    if (!after || *after == before) return;
    RaporBook.ApplyFormat(changes(before, *after));
}

void TBasisRaporForm::DosyayaYaz(const std::filesystem::path& file, DosyaTipi kind) {
    RaporBook.Write(file, static_cast<sheets::SheetFile>(kind));
}

} // namespace talvoren
