/*
 * Declares the one object through which the server's code reaches its windows, as overrides of the
 * interface that MessageDialogs brings along. Methods taking a desk by reference use it only
 * during the call, because they wait for the window to close; those taking a shared pointer mostly
 * return at once and leave the window open with its share of the desk. An empty optional generally
 * stands for a window left without an answer. Since the methods are overrides, a changed signature
 * has to change in the base as well.
 */
#pragma once

#include "ui/dialogs/message_dialogs.hpp"

namespace talvoren::ui {

/// Every window that the server opens behind its ports.
class ServerWindows final : public MessageDialogs {
public:
    // Empty unless the form was accepted. The desk is borrowed and has to live until the call
    // returns.
    std::optional<QuickCollectionAnswer> collect(WindowHost& host, const QuickCollectionSheet& sheet,
                                                 CollectionDesk& desk) override;
    CurrencyRateAnswer chooseRate(WindowHost& host, const CurrencyRateSheet& sheet, CurrencyRateDesk& desk) override;
    bool showMessages(WindowHost& host, const std::vector<CollectedMessage>& messages, std::size_t first) override;
    std::optional<std::string> lookUp(WindowHost& host, const TableLookupSheet& sheet, TableLookupDesk& desk) override;
    std::vector<std::uint8_t> drawPortlet(WindowHost& host, const PortletGauge& gauge) override;
    std::string testSerialPort(WindowHost& host, const SerialTestSheet& sheet, SerialTestDesk& desk) override;
    int chooseEmailDesign(WindowHost& host, const EmailDesignSheet& sheet, EmailDesignDesk& desk) override;
    // The window is already visible when the pointer arrives; destroying the pointer takes it off
    // the screen.
    std::unique_ptr<ProgressWindow> showSmsProgress(WindowHost& host) override;
    void previewPages(WindowHost& host, const PrintPreviewSheet& sheet) override;
    std::unique_ptr<PrintProgressWindow> showPrintProgress(WindowHost& host) override;
    std::optional<std::string> askWordFile(WindowHost& host, const std::string& fileName) override;
    std::optional<std::vector<std::string>> askDescriptions(WindowHost& host,
                                                            const std::vector<DescriptionEntry>& entries) override;
    std::optional<std::string> editTemplate(WindowHost& host, const TemplateEditSheet& sheet,
                                            const std::function<std::string(const std::string&)>& check) override;
    // Returns while the card is still open. The desks are shared so that they live as long as the
    // card needs them, even if the caller drops its own pointers.
    void openAccountCard(WindowHost& host, const AccountCardSheet& sheet, std::shared_ptr<AccountCardDesk> desk,
                         std::shared_ptr<ChartCopyDesk> copyDesk) override;
    void openStockCard(WindowHost& host, const StockCardSheet& sheet, std::shared_ptr<StockCardDesk> desk) override;
    void mailReport(WindowHost& host, const ReportMailSheet& sheet, ReportMailDesk& desk) override;
    bool setUpSheetPage(WindowHost& host, SheetPageSetupDesk& desk) override;
    std::optional<std::string> zoom(WindowHost& host, const ZoomSheet& sheet) override;
    void showSerialBalances(WindowHost& host, const SerialBalanceSheet& sheet) override;
    void openReport(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk) override;
    void openReportMain(WindowHost& host, std::shared_ptr<ReportMainDesk> desk) override;
    std::optional<ReportFileAnswer> chooseReportFile(WindowHost& host, const ReportFileSheet& sheet) override;
    std::optional<CellFormatSheet> formatCells(WindowHost& host, const CellFormatSheet& format) override;
    void searchSheet(WindowHost& host, const SheetSearchSheet& sheet, SheetSearchDesk& desk) override;
    bool showReportWizard(WindowHost& host, const ReportWizardSheet& sheet, ReportWizardDesk& desk) override;
    void openPreQuery(WindowHost& host, std::shared_ptr<PreQueryDesk> desk) override;
    std::optional<DraftLayoutSheet> editDraftLayout(WindowHost& host, const DraftLayoutSheet& layout) override;
    // Empty when no printer was chosen; current is passed on to the dialog beside the list.
    std::optional<int> choosePrinter(WindowHost& host, const std::vector<std::string>& printers, int current) override;
    void showProvinceMap(WindowHost& host, ProvinceMapDesk& desk) override;
    // Opens nothing: it only answers whether the class name is one of two known names, spelled
    // exactly so.
    bool hasRelationalControl(std::string_view className) override;
    void showRelationalWizard(WindowHost& host, RelationalWizardDesk& desk) override;
    // Waits until the grid is closed, although it takes a shared desk like openRelationalGrid,
    // because both build the same form class.
    void showRelationalGrid(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk) override;
    // Returns at once and leaves the grid to free itself.
    void openRelationalGrid(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk) override;

    // The desktop of the server's scripts (ui/desktop/).
    std::optional<std::int32_t> sendMessage(const AddressedMessage& message) override;
    bool postMessage(const AddressedMessage& message) override;
    void processMessages() override;
    void speak(const std::string& text) override;
    void openDocument(const std::string& path) override;
};

} // namespace talvoren::ui
