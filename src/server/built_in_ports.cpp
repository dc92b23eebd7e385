#include "server/built_in_ports.hpp"

#include "finance/collections/posting.hpp"
#include "integration/services/form_link.hpp"
#include "invoice/conditions/port.hpp"
#include "printing/bands/report_designer_window.hpp"
#include "printing/cash/cash_printer.hpp"
#include "printing/channel/draft_print.hpp"
#include "printing/charts/chart_caller.hpp"
#include "printing/documents/bulk_print.hpp"
#include "printing/documents/invoice_print.hpp"
#include "printing/engine/description_window.hpp"
#include "printing/word/word_file_window.hpp"
#include "production/receipts/library.hpp"
#include "production/run/production_library.hpp"
#include "reports/extension/extension_library.hpp"
#include "reports/viewer/designer_library.hpp"
#include "reports/viewer/report_window.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "services/messaging/message_windows.hpp"
#include "services/messaging/messenger.hpp"
#include "services/scale/weighbridge_window.hpp"
#include "suite/built_in_libraries.hpp"

namespace talvoren {

std::shared_ptr<const Ports> builtInPorts() {
    auto ports = builtInLibraries();
    ports.plug<ConditionsPort>(std::make_shared<ConditionsLibrary>());
    ports.plug<CollectionPort>(std::make_shared<Collections>());
    ports.plug<ProducerReceiptPort>(std::make_shared<ProducerReceipts>());
    ports.plug<ProductionLibraryPort>(std::make_shared<ProductionLibrary>());
    ports.plug<WindowScriptsPort>(std::make_shared<FormScripts>());
    ports.plug<FormLedgerPort>(std::make_shared<FormLedger>());
    ports.plug<SpoolerPort>(cupsSpooler());
    plugMessaging(ports);
    ports.plug<WeighbridgeWindowPort>(std::make_shared<WeighbridgeWindow>());
    ports.plug<EmailDesignFormPort>(std::make_shared<EmailDesignWindow>());
    ports.plug<SmsProgressPort>(std::make_shared<SmsProgressWindow>());
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinter>());
    ports.plug<CashPrintPort>(std::make_shared<CashReceiptPrinter>());
    ports.plug<WordFileFormPort>(std::make_shared<WordFileWindow>());
    ports.plug<ChartPort>(std::make_shared<ChartLibrary>());
    ports.plug<ReportDesignerPort>(std::make_shared<ReportDesignerWindow>());
    ports.plug<ReportDesignerLibraryPort>(std::make_shared<BandTemplateDesigner>());
    ports.plug<SavedReportsPort>(std::make_shared<SavedReports>());
    ports.plug<ReportSheetWindowPort>(std::make_shared<ReportSheetWindows>());
    ports.plug<DescriptionFormPort>(std::make_shared<DescriptionWindow>());
    ports.plug<BulkPrintingPort>(std::make_shared<BulkInvoicePrinter>());
    const auto reportExtensions = std::make_shared<ReportExtensions>();
    ports.plug<ReportExtensionPort>(reportExtensions);
    ports.plug<StoredDraftPort>(reportExtensions);
    return std::make_shared<const Ports>(std::move(ports));
}

} // namespace talvoren
