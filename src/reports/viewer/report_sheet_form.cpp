/*
 * Fills a report's sheet cell by cell as a worker asks, then closes it with break totals and
 * carries out the window's menu commands. A worker writes through `HucreYaz` and moves on through
 * `SonrakiSatir`; a full sheet makes `SatirIlerlet` begin another and set the worker's row back to
 * 1. When the worker is done, `RaporBitti` adds the break rows below the last row and then hands
 * over to the base form. Settings, level totals and record counts live in `ReportData_`, while
 * slot sums gather in `Toplamlar`.
 */
#include "reports/viewer/report_sheet_form.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/reporting/filter_text.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/windows/print_windows.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/page/sheet_pages.hpp"
#include "reports/viewer/sheet_page_setup.hpp"

#include <fmt/format.h>

#include <cmath>

namespace talvoren {

namespace {

constexpr int oemCharSet = 255;
// Equal to `oemCharSet` but unrelated: this one is compared with a sheet choice, the other with
// the book's default character set.
constexpr int keepSheet = 255;
constexpr int sheetRows = sheets::MaxSheetRows;
// Indexed by level - 1, so it needs an entry for every level up to `BreakLevels`.
constexpr std::uint32_t levelColours[] = {0x000000, 0x800000, 0x800080};
constexpr int reportMessages = 10;
constexpr int nothingToPrint = 1132;

std::string text(int number) {
    return ModuleMessageText(-number, currentModule);
}

} // namespace

// Each listed letter becomes its code page 857 byte, read again as Windows-1254: "Ğ" is byte A6
// there and comes out as "¦". Plain "I" and "i" have the same byte in both pages and stay as they
// are.
std::string OemMetni(const std::string& text) {
    static constexpr std::string_view turkish[] = {"Ğ", "Ü", "Ş", "İ", "Ö", "Ç", "I",
                                                   "ğ", "ü", "ş", "i", "ö", "ç", "ı"};
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto letter : turkish) {
            if (text.compare(at, letter.size(), letter) != 0) continue;
            // The letter's code page 857 byte, read back as the sheet's own character.
            result += fromCodePage(toCodePage(letter, CodePage::dos857), CodePage::windows1254);
            at += letter.size();
            replaced = true;
            break;
        }
        // Anything else is copied byte by byte, in order, so a longer character outside the list
        // arrives whole.
        if (!replaced) result += text[at++];
    }
    return result;
}

TRaporForm::TRaporForm() : TBasisRaporForm{ReportData::forReportForm()} {}

TRaporForm::~TRaporForm() {
    // The worker's calls reach this form's members: it ends before they go.
    Kapat();
}

void TRaporForm::KirilimAyarAta(int level, int value) {
    ReportData_.write<ReportCode::sortField>(level, value);
}

// The index counts from 0 here: the break rows read the option of level 1 at index 0. Totals and
// record counts go by the level itself, from 1.
void TRaporForm::KirilimSecenekAta(int level, bool value) {
    ReportData_.write<ReportCode::totalAtChange>(level, value);
}

void TRaporForm::KolonAyarAta(int column, int value) {
    ReportData_.write<ReportCode::conditionField>(column, value);
}

void TRaporForm::KolonMetinAta(int column, const std::string& text) {
    ReportData_.write<ReportCode::conditionValue>(column, text);
}

int TRaporForm::KolonBilgisi(int column) {
    return ReportData_.read<ReportCode::columnNdsKind>(column);
}

// Reads the scale divisor of the kind, which `HucreYaz` divides by; no total is involved.
double TRaporForm::ToplamOku(int ndsKind) {
    return ReportData_.read<ReportCode::scaleDivisor>(ndsKind);
}

bool TRaporForm::KolonOzellikOku(int column, int attribute) {
    if (attribute != FitToCommonLength) return false;
    return ReportData_.read<ReportCode::fitToCommonLength>(column);
}

double TRaporForm::KirilimToplami(int level, int column) {
    return ReportData_.runningValue(level, column);
}

void TRaporForm::KirilimToplamiAta(int level, int column, double value) {
    ReportData_.setRunningValue(level, column, value);
}

int TRaporForm::KirilimKayitSayisi(int level) {
    return ReportData_.read<ReportCode::levelRecordCount>(level);
}

void TRaporForm::KirilimKayitSayisiAta(int level, int count) {
    ReportData_.write<ReportCode::levelRecordCount>(level, count);
}

void TRaporForm::HucreYaz(int sheetChoice, const std::string& value, int kind, int row, int column, int slot,
                          int scaleKind) {
    auto cell = value;
    if (session().CalismaKulturu == 2 && kind == 0 && LocalizationConvert::IsFarsiDateStr(cell))
        cell = LocalizationConvert::DateStrToFarsi(cell);
    // The person may have turned to an earlier sheet while the report runs; new cells still belong
    // on the last one.
    if (sheetChoice != keepSheet && RaporBook.Sheet() != RaporBook.NumSheets())
        RaporBook.SetSheet(RaporBook.NumSheets());
    if (kind == 1 && cell.empty()) cell = "0";
    // Parsed for text cells too, because a slot adds up the number whatever the kind.
    const double number = SafeStrToFloat(cell);
    if (kind == 0) {
        RaporBook.SetTextRC(row, column, oemText(cell));
    } else {
        // With a divisor of 1000, "1500" is written as 1.5 while its slot still gains 1500. A
        // divisor of 0 writes 0 instead of dividing, and a value kind of 0 leaves the number
        // unscaled.
        const int valueKind = scaleKind != 0 ? scaleKind : KolonBilgisi(column);
        double scaled = number;
        if (valueKind != 0) {
            const double divisor = ToplamOku(valueKind);
            scaled = divisor == 0 ? 0 : number / divisor;
        }
        RaporBook.SetNumberRC(row, column, scaled);
    }
    // The range check keeps the index inside the table and lets slot 0 mean that nothing is added.
    if (slot >= 1 && slot <= TotalSlots) Toplamlar[3][slot][0] += number;
    KolonFormatla(column, scaleKind, row);
}

std::string TRaporForm::oemText(const std::string& text) const {
    return RaporBook.DefaultFontCharSet() == oemCharSet ? OemMetni(text) : text;
}

// In a cumulative listing the row stays put, so the worker's next record lands on the same cells.
void TRaporForm::SonrakiSatir(int& row) {
    if (!KumulatifListe) SatirIlerlet(row);
}

// The last row of a sheet is still used; only the step beyond it adds a sheet. The new sheet has
// to be current before its header, footer and formats are set, and the whole of it is selected so
// that the number format reaches every cell. The caller's row is already 1 when `OnYeniSayfa`
// runs.
void TRaporForm::SatirIlerlet(int& row) {
    if (++row <= sheetRows) return;
    RaporBook.SetNumSheets(RaporBook.NumSheets() + 1);
    RaporBook.SetSheet(RaporBook.NumSheets());
    RaporBook.SetPrintHeader(PrintHeader);
    RaporBook.SetPrintFooter(PrintFooter);
    RaporBook.SetPrintGridLines(false);
    RaporBook.SetSelection(1, 1, sheetRows, sheets::MaxSheetCols);
    RaporBook.SetNumberFormat("#,##0");
    RaporBook.SetSelection(1, 1, 1, 1);
    KarakterSetiAyarla();
    row = 1;
    KilitUygula(false);
    if (OnYeniSayfa) OnYeniSayfa(*this);
}

// The level is not checked here: `SonKirilimSatirlari` lets only 1 to 3 through. A last column of
// 0 formats nothing.
void TRaporForm::KirilimBicimle(int row, int firstColumn, int lastColumn, int level) {
    if (row == 0 || firstColumn == 0 || lastColumn == 0 || row > sheetRows || firstColumn > lastColumn) return;
    RaporBook.SetSelection(row, firstColumn, row, lastColumn);
    RaporBook.SetFontColor(levelColours[level - 1]);
    RaporBook.SetFontBold(true);
    RaporBook.SetFontItalic(true);
    RaporBook.SetFontUnderline(true);
}

// A total of 0 leaves its cell as it was. Other totals are written as stored, without the scale
// divisor.
void TRaporForm::KirilimSatiri(int row, int level) {
    const int last = RaporBook.LastCol();
    for (int column = 1; column <= last; ++column) {
        const double total = KirilimToplami(level, column);
        if (total == 0) continue;
        RaporBook.SetNumberRC(row, column, total);
        KolonFormatla(column, KolonBilgisi(column), row);
    }
    KirilimBicimle(row, 1, last, level);
}

void TRaporForm::KayitSayisiSatiri(int row, int level) {
    RaporBook.SetTextRC(row, 1, oemText(fmt::format("{} {}", text(1260), KirilimKayitSayisi(level))));
    KirilimBicimle(row, 1, 1, level);
}

// With three levels, all options on and 100 rows, level 3 goes to row 101, level 2 to 102 and
// level 1 to 103; record counts follow on 104 to 106. In a cumulative listing level 3 shares row
// 100 and the rest move up by one.
void TRaporForm::SonKirilimSatirlari() {
    const auto option = [&](int level) { return ReportData_.read<ReportCode::totalAtChange>(level); };
    const int levels = KirilimSayisi;
    if (levels < 1 || levels > BreakLevels) return;
    int row = RaporBook.LastRow();
    // The innermost level comes first, after the last record unless the listing is cumulative; the others always
    // take a row of their own.
    for (int level = levels; level >= 1; --level) {
        if (!option(level - 1)) continue;
        if (level == levels)
            SonrakiSatir(row);
        else
            SatirIlerlet(row);
        KirilimSatiri(row, level);
    }
    // Counts are written for every level, including those whose total option is off.
    if (!RecordCountOnSubTotal) return;
    for (int level = levels; level >= 1; --level) {
        SatirIlerlet(row);
        KayitSayisiSatiri(row, level);
    }
}

void TRaporForm::SonAdim() {
    if (runningReportThreads().ClosingAll() || Closing()) return;
    if (RaporFormKendiKapanir()) {
        if (OnCloseRequest) OnCloseRequest();
    } else if (!session().UzakOturum && OnFlash) {
        OnFlash();
    }
}

void TRaporForm::RaporBitti() {
    if (runningReportThreads().ClosingAll() || Closing()) return;
    try {
        SonKirilimSatirlari();
    } catch (...) {
        // The base completion step is skipped on a failure, so the form closes itself or flashes
        // from here before the error goes on.
        SonAdim();
        throw;
    }
    TBasisRaporForm::RaporBitti();
}

void TRaporForm::FormCreate(bool printerInstalled) {
    // The order must match the file types in `mnKaydetClick`, which picks by the entry's position.
    SaveFilter = text(1306) + "|*.txt|" + text(1307) + "|*.xls|" + text(1308) + "|*.vts|" + "HTML|*.html|";
    if (!printerInstalled) sheetMenus_.pageSetupEnabled = false;
    sheetMenus_.previewEnabled = sheetMenus_.printEnabled = sheetMenus_.pageSetupEnabled;
}

void TRaporForm::FormShow() {
    TBasisRaporForm::FormShow();
    if (RaporFormYetkiKontrol()) return;
    sheetMenus_.pageSetupVisible = sheetMenus_.cellFormatVisible = sheetMenus_.replaceVisible = false;
}

void TRaporForm::RaporFiltresiniSorguyaEkle(SqlText& query) {
    BuildFilterWhere(query, ReportData_.array());
}

void TRaporForm::RaporSiralamasiniSorguyaEkle(SqlText& query) {
    BuildFilterOrderBy(query, ReportData_.array());
}

TRaporThread* TRaporForm::FindReportThread() const {
    return runningReportThreads().Find(*this);
}

// `Kapat` sets the closing flag, so a second call returns at once.
void TRaporForm::FormClose() {
    if (Closing()) return;
    try {
        Kapat();
        if (auto* worker = FindReportThread()) worker->Stop();
    } catch (...) {
        // Swallowed: the form closes all the same.
    }
}

// While the report is being written, a click brings the last sheet back; once finished, the person
// may stay on any sheet.
void TRaporForm::RaporBookMouseDown() {
    if (!Finished && RaporBook.Sheet() != RaporBook.NumSheets()) RaporBook.SetSheet(RaporBook.NumSheets());
}

void TRaporForm::mnKaydetClick(const std::filesystem::path& file, int filterIndex) {
    static constexpr sheets::SheetFile types[] = {sheets::SheetFile::TabText, sheets::SheetFile::Excel,
                                                  sheets::SheetFile::Own, sheets::SheetFile::Html};
    if (filterIndex < 1 || filterIndex > 4) return;
    RaporBook.Write(file, types[filterIndex - 1]);
}

void TRaporForm::mnYakinClick() {
    if (const auto scale = YakinlastirGoster(RaporBook.ViewScale())) RaporBook.SetViewScale(*scale);
}

void TRaporForm::mnDondurClick() {
    // The panes end just before the current cell: at row 5, column 3, four rows and two columns
    // are frozen.
    if (!sheetMenus_.freezeChecked)
        RaporBook.SetFrozenPanes(RaporBook.Row() - 1, RaporBook.Col() - 1);
    else
        RaporBook.SetFrozenPanes(0, 0);
    sheetMenus_.freezeChecked = !sheetMenus_.freezeChecked;
}

void TRaporForm::mnOnIzleClick() {
    RaporOnIzle(*this);
}

void RaporOnIzle(TBasisRaporForm& form) {
    auto& RaporBook = form.RaporBook;
    page::Document pages{.title = form.Caption};
    for (int sheet = 1; sheet <= RaporBook.NumSheets(); ++sheet) {
        auto laidOut = SheetPages(RaporBook, sheet);
        // The first sheet that yields pages sets the metrics for the whole preview; the
        // orientation below comes from sheet 1.
        if (pages.pages.empty()) pages.metrics = laidOut.metrics;
        for (auto& each : laidOut.pages) pages.pages.push_back(std::move(each));
    }
    if (pages.pages.empty()) {
        ShowMessageBox(ModuleMessageText(nothingToPrint, reportMessages), MessageKind::information);
        return;
    }
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (!windows) throw EKavrinWarning{"Baskı önizleme penceresi açılamıyor: " + whyNot};
    windows->previewPages(sessionWindowHost(),
                          {.pages = pages, .landscape = RaporBook.sheetAt(1).print.landscape, .fitToWidth = true});
}

void TRaporForm::mnSayfaDuzeniClick() {
    SayfaDuzeniGoster(*this);
}

void TRaporForm::mnHucreBicClick() {
    HucreBicimiGoster();
}

void TRaporForm::mnBulClick() {
    port<ReportSheetWindowPort>().Bul(*this);
}

void TRaporForm::mnDegistirClick() {
    port<ReportSheetWindowPort>().Degistir(*this);
}

} // namespace talvoren
