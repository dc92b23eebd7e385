/*
 * Builds the window that a call asks for and hands its outcome back as a plain value, keeping no
 * state between calls. Modal windows are locals: ShowModal returns once the window has closed, the
 * outcome is read while the object still exists, and leaving the method destroys it. Modeless
 * windows are created with new, free themselves on closing and take their desks as shared
 * pointers, since they outlive the call. The two progress windows stand between these: the caller
 * receives them and ends them by letting the pointer go.
 */
#include "ui/windows/server_windows.hpp"

#include "ui/printing/description_form.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/printing/print_progress_form.hpp"
#include "ui/printing/printer_dialog.hpp"
#include "ui/printing/report_mail_form.hpp"
#include "ui/printing/sheet_setup_forms.hpp"
#include "ui/printing/template_editor_form.hpp"
#include "ui/printing/word_file_form.hpp"
#include "ui/reports/account_card_form.hpp"
#include "ui/reports/draft_layout_form.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/reports/province_map_form.hpp"
#include "ui/reports/relational_grid_form.hpp"
#include "ui/reports/relational_wizard_form.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/reports/report_main_form.hpp"
#include "ui/reports/report_wizard_form.hpp"
#include "ui/reports/serial_balance_form.hpp"
#include "ui/reports/stock_card_form.hpp"
#include "ui/sheets/cell_dialogs.hpp"
#include "ui/windows/chart_portlet_form.hpp"
#include "ui/windows/currency_rate_dialog.hpp"
#include "ui/windows/email_design_form.hpp"
#include "ui/windows/lookup_form.hpp"
#include "ui/windows/message_collector_form.hpp"
#include "ui/windows/quick_collection_form.hpp"
#include "ui/windows/serial_test_form.hpp"
#include "ui/windows/sms_sending_form.hpp"

#include <QApplication>

namespace talvoren::ui {

// The answer is read only after the form was accepted; every other way of closing gives an empty
// result, so a caller can tell a cancelled collection from one with zero amounts.
std::optional<QuickCollectionAnswer> ServerWindows::collect(WindowHost& host, const QuickCollectionSheet& sheet,
                                                            CollectionDesk& desk) {
    TfrmHizliTahsilat form{host, sheet, desk};
    form.ShowModal();
    if (!form.accepted()) return std::nullopt;
    return form.answer();
}

// Unlike collect, this has no empty result: answer() is returned however the dialog was closed, so
// whatever the caller must know about the closing has to be in the answer itself.
CurrencyRateAnswer ServerWindows::chooseRate(WindowHost& host, const CurrencyRateSheet& sheet, CurrencyRateDesk& desk) {
    TDoviz_oku_b dialog{host, sheet, desk};
    dialog.ShowModal();
    return dialog.answer();
}

// True only when the form ends with mrOk; any other modal result counts as false.
bool ServerWindows::showMessages(WindowHost& host, const std::vector<CollectedMessage>& messages, std::size_t first) {
    THataForm form{host, messages, first};
    return form.ShowModal() == THataForm::mrOk;
}

std::optional<std::string> ServerWindows::lookUp(WindowHost& host, const TableLookupSheet& sheet,
                                                 TableLookupDesk& desk) {
    TfrmRehber window{host, sheet, desk};
    window.ShowModal();
    return window.answer();
}

// The form is built only to draw: ShowModal is never called, and the form is gone once its bitmap
// has been returned.
std::vector<std::uint8_t> ServerWindows::drawPortlet(WindowHost& host, const PortletGauge& gauge) {
    TfrmGrafikPortlet form{host, gauge};
    return form.bitmap();
}

std::string ServerWindows::testSerialPort(WindowHost& host, const SerialTestSheet& sheet, SerialTestDesk& desk) {
    TfrmCOMTest window{host, sheet, desk};
    window.ShowModal();
    // The data box belongs to the window, so its lines are gathered after the modal loop but
    // before the window is destroyed. They are returned whichever button ended the test.
    return window.reading();
}

int ServerWindows::chooseEmailDesign(WindowHost& host, const EmailDesignSheet& sheet, EmailDesignDesk& desk) {
    TfrmEPostaForm form{host, sheet, desk};
    form.ShowModal();
    return form.chosen();
}

// No call to show is needed here, because the constructor already puts the window on the screen.
// The window lasts as long as the caller keeps the pointer.
std::unique_ptr<ProgressWindow> ServerWindows::showSmsProgress(WindowHost& host) {
    return std::make_unique<TfrmSMSSending>(host);
}

void ServerWindows::previewPages(WindowHost& host, const PrintPreviewSheet& sheet) {
    TfrmPrintPreview form{host, sheet};
    form.ShowModal();
}

std::unique_ptr<PrintProgressWindow> ServerWindows::showPrintProgress(WindowHost& host) {
    return std::make_unique<TfrmShow>(host);
}

// The name passes through QString and back as UTF-8 on both sides, so Turkish letters in a path
// survive the round trip.
std::optional<std::string> ServerWindows::askWordFile(WindowHost& host, const std::string& fileName) {
    TfrmMsWordForm form{host, QString::fromStdString(fileName)};
    form.ShowModal();
    if (!form.accepted()) return std::nullopt;
    return form.fileName().toStdString();
}

std::optional<std::vector<std::string>> ServerWindows::askDescriptions(WindowHost& host,
                                                                       const std::vector<DescriptionEntry>& entries) {
    TKavBasimForm form{host, entries};
    form.ShowModal();
    if (!form.accepted()) return std::nullopt;
    return form.values();
}

// The form receives the caller's check together with the sheet, so it can be run while the window
// is open. What saved() holds at closing is returned without a look at the modal result.
std::optional<std::string> ServerWindows::editTemplate(WindowHost& host, const TemplateEditSheet& sheet,
                                                       const std::function<std::string(const std::string&)>& check) {
    TfrmTemplateEditor form{host, sheet, check};
    form.ShowModal();
    return form.saved();
}

// The sheet is only borrowed for this call, whereas both desks are moved into the card, which goes
// on using them after the return. The parameters desk and copyDesk must not be used below that
// line.
void ServerWindows::openAccountCard(WindowHost& host, const AccountCardSheet& sheet,
                                    std::shared_ptr<AccountCardDesk> desk, std::shared_ptr<ChartCopyDesk> copyDesk) {
    auto* card = new TMuhHesapForm{host, sheet, std::move(desk), std::move(copyDesk)}; // frees itself when closed
    card->show();
    // The card is shown first and then sent to its opening record; the code comes from the
    // caller's sheet, which is still valid because the call has not returned.
    card->KartaGit(sheet.code);
}

// Follows the same order as openAccountCard: create, show, then go to the code of the sheet.
void ServerWindows::openStockCard(WindowHost& host, const StockCardSheet& sheet, std::shared_ptr<StockCardDesk> desk) {
    auto* card = new TStokPageForm{host, sheet, std::move(desk)}; // frees itself when closed
    card->show();
    card->StokKoduGit(sheet.code);
}

void ServerWindows::mailReport(WindowHost& host, const ReportMailSheet& sheet, ReportMailDesk& desk) {
    TfrmEPosta form{host, sheet, desk};
    form.ShowModal();
}

// The caller's layout is a const reference and stays as it was; changes come back as a new sheet,
// and a cancelled form gives none.
std::optional<DraftLayoutSheet> ServerWindows::editDraftLayout(WindowHost& host, const DraftLayoutSheet& layout) {
    TTaslakAyarForm form{host, layout};
    form.ShowModal();
    if (!form.accepted()) return std::nullopt;
    return form.layout();
}

std::optional<int> ServerWindows::choosePrinter(WindowHost& /*host*/, const std::vector<std::string>& printers,
                                                int current) {
    // The dialog hangs on the application's active window instead of the host. Qt gives a null
    // pointer there when none of the application's windows has the focus.
    return YaziciSec(QApplication::activeWindow(), printers, current);
}

bool ServerWindows::setUpSheetPage(WindowHost& host, SheetPageSetupDesk& desk) {
    TPrinterForm form{host, desk};
    return form.ShowModal() == TPrinterForm::mrOk;
}

std::optional<std::string> ServerWindows::zoom(WindowHost& host, const ZoomSheet& sheet) {
    TKavFormZoom form{host, sheet};
    // The modal result is tested before the value is read, so text typed into a cancelled zoom
    // window never reaches the caller.
    if (form.ShowModal() != TKavFormZoom::mrOk) return std::nullopt;
    return form.zoomValue();
}

void ServerWindows::showSerialBalances(WindowHost& host, const SerialBalanceSheet& sheet) {
    TSeriBakForm form{host, nullptr, sheet};
    form.ShowModal();
}

void ServerWindows::openReport(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk) {
    openReportWindow(host, std::move(desk));
}

void ServerWindows::openReportMain(WindowHost& host, std::shared_ptr<ReportMainDesk> desk) {
    auto* form = new TGRapMForm{host, std::move(desk)}; // frees itself when closed
    form->show();
}

std::optional<ReportFileAnswer> ServerWindows::chooseReportFile(WindowHost& host, const ReportFileSheet& sheet) {
    return chooseReportFileIn(host, sheet);
}

std::optional<CellFormatSheet> ServerWindows::formatCells(WindowHost& host, const CellFormatSheet& format) {
    TFormatCells dialog{host, format};
    if (dialog.ShowModal() != TFormatCells::mrOk) return std::nullopt;
    return dialog.format();
}

void ServerWindows::searchSheet(WindowHost& host, const SheetSearchSheet& sheet, SheetSearchDesk& desk) {
    TSheetSearch dialog{host, sheet, desk};
    dialog.ShowModal();
}

bool ServerWindows::showReportWizard(WindowHost& host, const ReportWizardSheet& sheet, ReportWizardDesk& desk) {
    TSihirbaz_Form form{host, nullptr, sheet, desk};
    form.ShowModal();
    // The result tells whether a report was started from the wizard, not by which button the
    // wizard was closed.
    return form.reportStarted();
}

void ServerWindows::openPreQuery(WindowHost& host, std::shared_ptr<PreQueryDesk> desk) {
    auto* form = new TOnSorguForm{host, std::move(desk)}; // frees itself when closed
    form->show();
}

void ServerWindows::showProvinceMap(WindowHost& host, ProvinceMapDesk& desk) {
    TfrmTRHaritaKavX form{host, desk};
    form.ShowModal();
}

// The comparison is exact and case-sensitive: "ZEZU40.QLRGridAX" gives true, "zezu40.qlrgridax"
// gives false.
bool ServerWindows::hasRelationalControl(std::string_view className) {
    // The library carries both controls of the relational reports.
    return className == "ZEZU40.QLRWizardAX" || className == "ZEZU40.QLRGridAX";
}

void ServerWindows::showRelationalWizard(WindowHost& host, RelationalWizardDesk& desk) {
    TQLRWizardFrm form{host, desk};
    form.ShowModal();
}

void ServerWindows::showRelationalGrid(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk) {
    TQLRGridFRM form{host, std::move(desk)};
    // This form class deletes itself on closing, which suits the heap object in
    // openRelationalGrid. Here the form is a local, so the attribute must be off before ShowModal;
    // otherwise Qt would delete an object on the stack and the end of the method would destroy it
    // again.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.ShowModal();
}

// The modeless twin of showRelationalGrid: the attribute stays as the form set it, and the pointer
// must not be kept, since closing the window makes it dangle.
void ServerWindows::openRelationalGrid(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk) {
    auto* form = new TQLRGridFRM{host, std::move(desk)}; // frees itself when closed
    form->show();
}

} // namespace talvoren::ui
