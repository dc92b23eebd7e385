#pragma once

#include "core/reporting/report_thread.hpp"
#include "platform/sheets/workbook.hpp"
#include "platform/windows/report_windows.hpp"
#include "printing/mail/report_mail.hpp"
#include "reports/viewer/cell_styles.hpp"
#include "reports/viewer/draft_print.hpp"
#include "reports/viewer/report_data.hpp"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

// The report viewer without its window: the sheet a report is written into, its settings, and what happens when the
// report is complete. Every member runs on the form's thread; workers reach it through `FormThread`.

namespace talvoren {

/// What a report form does when its report is complete.
enum class TYaziciIslemi : std::uint8_t { yiYazMa, yiYaz, yiSayfaGoster };

/// Decimals of number formats written with "0" or with "#".
enum class TNDSOndalikTipi : std::uint8_t { notTamGoster, notSifirGosterme };

/// The decimals of each kind of number, by NDS kind 0..8.
using TNdsDecimals = std::array<std::int16_t, 9>;

class TBasisRaporForm : public ReportFormLink, public RaporSayfasi {
public:
    static constexpr int MaxColumnWidth = 17500;
    static constexpr int CharacterWidth = 256;
    static constexpr std::uint16_t NoProgram = 0xFFFF;
    /// Slots 1..20 of `HucreYaz`.
    static constexpr int TotalSlots = 20;
    /// Posted to the form's window before the cell-format dialog opens: it brings "Format Cells" to the front.
    static constexpr std::uint32_t FormatCellsToFront = 1174;

    /// The viewer's report settings unless a descendant brings its own.
    explicit TBasisRaporForm(ReportData data = ReportData::forViewer());
    ~TBasisRaporForm() override;
    TBasisRaporForm(const TBasisRaporForm&) = delete;
    TBasisRaporForm& operator=(const TBasisRaporForm&) = delete;

    // The worker.
    ReportFormThread& FormThread() override { return calls_; }
    /// Takes the worker and starts it.
    void RaporuBaslat(std::unique_ptr<TRaporThread> worker);
    /// Runs the worker's calls on this thread until it has ended: the form's thread when no window serves it. The
    /// worker's first failure, which has already been shown, or null.
    std::exception_ptr RaporBitene();
    /// Sets `Closing`, refuses the worker's further calls and waits until it has ended. Destroying the form does it;
    /// a descendant whose members the worker uses calls it in its own destructor.
    void Kapat();
    bool Closing() const { return closing_; }
    /// Whether the form's window may close; a form that asks the person first stays open, and writable, on a no.
    virtual bool FormCloseQuery() { return true; }
    /// What the owner of a shown form does once its window has closed.
    std::function<void()> OnPencereKapandi;

    // The window's side.
    void FormShow();
    void FormActivate();
    /// Ctrl+C, Ctrl+V and Ctrl+X copy, paste and cut in the sheet, unless the report is locked: whether it did.
    bool RaporBookKeyDown(char key, bool control);
    /// A notch of 120 scrolls 12 rows, up for a positive delta.
    void FormMouseWheel(int wheelDelta);
    const ReportMenuState& MenuDurumu() const { return menus_; }
    /// What a window does when the form asks to be closed and when it asks to flash the main window.
    std::function<void()> OnCloseRequest;
    std::function<void()> OnFlash;
    std::function<void(TBasisRaporForm&)> OnKavScrSys_RaporAcilis;
    std::function<void(TBasisRaporForm&)> OnKavScrSys_RaporKapanis;
    // The menu commands of the report extension library.
    void OzelSakla();
    void OzelOku();
    void TaslakAyar();
    void EPosta();
    /// "Grafik hazırla": a chart of the selection, or of the sheet when one cell is selected.
    void GrafikHazirla();
    /// The cell-format dialog over the selection; what the person changed is applied to every cell of it.
    void HucreBicimiGoster();
    /// The handle of the form's window, which the form's messages go to; 0 without one.
    std::uint32_t Pencere = 0;
    /// The sheet as the e-mail form writes it.
    void DosyayaYaz(const std::filesystem::path& file, DosyaTipi kind) override;

    // Operations of the viewer.
    void MenuDurumAyarla(bool finished, bool forceOwn);
    bool RaporFormYetkiKontrol() const;
    void KilitUygula(bool hideMenus);
    bool RaporFormKendiKapanir() const { return PrinterOperations != TYaziciIslemi::yiYazMa; }
    bool SayfaSayisiGosterilecek() const { return PrinterOperations == TYaziciIslemi::yiSayfaGoster; }
    /// NDS kind 0 does nothing; row -1 formats the whole column.
    void KolonFormatla(int column, int ndsKind, int row = -1);
    void KolonGenislikAyarla(int column, bool wide);
    void KolonOtomatikGenislik(int row1, int column1, bool setDefaults, int column2, int row2);
    void KolonlariSigdir(int row1, int column1, int column2, int row2);
    void KolonlariTersCevir();
    void KarakterSetiAyarla();
    void RaporDosyalariniKaydet();
    /// The sheet keeps the device record of the printer it will print on (`ReportPrinterIndex`, -1 the default);
    /// nothing changes where that printer does not stand.
    void YaziciAyariniAktar();
    void Yazdir();
    /// Selects the cell and makes it bold: group headings and counts stand out.
    void HucreBicimiIsaretle(int row, int column);
    std::string TarihSaatMetni() const;
    static bool IslemIptalMi(const std::exception& failure);

    // What workers call through the form's thread.
    /// Kind 0 writes the value as text, 1 as a number; a number with slot 1..20 adds to that slot's totals.
    void HucreYaz(const Variant& value, int kind, int row, int column, int slot = 0, int ndsKind = 0);
    /// Advances the row unless the form is closing; past the last row a new sheet begins at row 1.
    virtual void SonrakiSatir(int& row);
    void RaporBitti() override;
    void ShowStatus(std::string text) override { RaporStatus = std::move(text); }

    /// The running totals of `HucreYaz`, slots 1..20.
    double TasinanToplam(int slot) const { return carried_.at(slot); }
    double GrupToplami(int slot) const { return group_.at(slot); }
    void GrupToplamiSifirla(int slot) { group_.at(slot) = 0; }

    /// The form's module and program codes, for its number formats; -1 and -1 for none.
    void SetProgramKodu(int module, int program);
    bool ProgramKoduVar() const { return moduleNo_ != -1 && programNo_ != -1; }
    int ModulNo() const { return moduleNo_; }

    sheets::Workbook RaporBook;
    ReportData ReportData_;
    std::string Caption = "Rapor";
    std::string RaporStatus;

    std::int16_t NDSState = -1;
    TNdsDecimals Decimals{};
    TNDSOndalikTipi NDSOndalikTipi = TNDSOndalikTipi::notTamGoster;
    bool Finished = false;
    std::int32_t ReportCharCount = 0;
    std::string ReportExcelFileName;
    std::string ReportTextFileName;
    std::string ReportHTMLFileName;
    std::uint16_t ProgramNumber = NoProgram;
    bool Draft = false;
    std::int16_t Perforated = 0;
    std::uint8_t CopyCount = 1;
    std::string PrintHeader;
    std::string PrintFooter;
    bool RecordCountOnSubTotal = false;
    TYaziciIslemi PrinterOperations = TYaziciIslemi::yiYazMa;
    bool ResetBottomLine = false;
    std::string ReportUniqueID;
    /// The print queue of the report's prints, draft or not; -1 the default one.
    std::int32_t ReportPrinterIndex = -1;
    bool StoredDraft = false;
    bool ReportSignFiles = false;
    bool ReportNoSwapColumnPosition = false;
    std::string SelectedField;
    /// The styles that workers lay over their rows.
    TRaporHucreStilleri HucreStilleri = InitReportGridStyles();
    /// Loads the decimals of the form's program into `Decimals`, once; false when it has none.
    bool NdsYukle();

protected:
    /// A close that is asked and then refused clears the flag again, so that the form takes a new report.
    void SetClosing(bool closing) { closing_ = closing; }
    DraftForm draftForm();

private:
    int ChosenTextLength(int column) const;
    void FitColumnsOfEverySheet();
    void PrintSheets();
    void LogRun(std::string_view name) const;

    int moduleNo_ = -1;
    int programNo_ = -1;
    bool closing_ = false;
    ReportMenuState menus_;
    std::array<double, TotalSlots + 1> carried_{};
    std::array<double, TotalSlots + 1> group_{};
    ReportFormThread calls_;
    std::unique_ptr<TRaporThread> worker_;
};

} // namespace talvoren
