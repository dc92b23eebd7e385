#pragma once

#include "platform/windows/account_card_windows.hpp"
#include "platform/windows/collection_windows.hpp"
#include "platform/windows/draft_layout_windows.hpp"
#include "platform/windows/lookup_windows.hpp"
#include "platform/windows/mail_windows.hpp"
#include "platform/windows/message_windows.hpp"
#include "platform/windows/portlet_windows.hpp"
#include "platform/windows/pre_query_windows.hpp"
#include "platform/windows/print_windows.hpp"
#include "platform/windows/province_map_windows.hpp"
#include "platform/windows/relational_windows.hpp"
#include "platform/windows/report_main_windows.hpp"
#include "platform/windows/report_windows.hpp"
#include "platform/windows/report_wizard_windows.hpp"
#include "platform/windows/serial_balance_windows.hpp"
#include "platform/windows/serial_windows.hpp"
#include "platform/windows/sheet_setup_windows.hpp"
#include "platform/windows/stock_card_windows.hpp"
#include "platform/windows/window_host.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

enum class DialogButtons { ok, okCancel, abortRetryIgnore, yesNoCancel, yesNo, retryCancel };
enum class DialogIcon { none, critical, question, warning, information };
/// Numbered as scripts know the buttons.
enum class DialogAnswer { ok = 1, cancel, abort, retry, ignore, yes, no };

struct MessageDialog {
    std::string text;
    std::string title;
    DialogButtons buttons = DialogButtons::ok;
    DialogIcon icon = DialogIcon::none;
    /// Which of the buttons, counted from 0, Enter presses.
    int defaultButton = 0;
};

struct InputDialog {
    std::string prompt;
    std::string title;
    std::string initial;
};

/// A window message as a script of the server addresses it: to a window of the forms' message bus, by its handle.
struct AddressedMessage {
    std::uint32_t window = 0;
    std::uint32_t message = 0;
    std::int32_t wParam = 0;
    std::int32_t lParam = 0;
};

/// The windows that calls open. They live in a shared library of their own, loaded on first use, so that the server
/// itself needs neither the toolkit nor a display.
class WindowLibrary {
public:
    virtual ~WindowLibrary() = default;

    /// Waits for the person's answer; closing the window answers as the button that cancels it.
    virtual DialogAnswer show(const MessageDialog& dialog) = 0;
    /// What was typed, or nothing for Cancel.
    virtual std::optional<std::string> ask(const InputDialog& dialog) = 0;
    // The forms behind the server's ports. `host` is the session's, as the server gives it to every form.

    /// The collections entered for a cash invoice; nothing when the form was cancelled.
    virtual std::optional<QuickCollectionAnswer> collect(WindowHost& host, const QuickCollectionSheet& sheet,
                                                         CollectionDesk& desk) = 0;
    /// The currency and rate chosen; currency 0 and rate 0 when the dialog was cancelled.
    virtual CurrencyRateAnswer chooseRate(WindowHost& host, const CurrencyRateSheet& sheet, CurrencyRateDesk& desk) = 0;
    /// Shows the messages one at a time from `first`: true when the person pressed OK, false when the window was
    /// closed.
    virtual bool showMessages(WindowHost& host, const std::vector<CollectedMessage>& messages, std::size_t first) = 0;

    // What the server's scripts reach of the desktop: the message bus of the forms, and speech.

    /// Runs the window's handler at once and gives its answer; nothing when no living window has the handle.
    virtual std::optional<std::int32_t> sendMessage(const AddressedMessage& message) = 0;
    /// Queues the message for the event loop; false when no living window has the handle.
    virtual bool postMessage(const AddressedMessage& message) = 0;
    /// Lets the windows handle what waits for them.
    virtual void processMessages() = 0;
    /// Reads the text aloud; raises, saying why, where no speech engine can be had.
    virtual void speak(const std::string& text) = 0;
    /// Opens a file or an address with the desktop's program for it; raises when none takes it.
    virtual void openDocument(const std::string& path) = 0;

    /// The value of the sheet's answer column in the row the person chose; nothing when the window was cancelled.
    virtual std::optional<std::string> lookUp(WindowHost& host, const TableLookupSheet& sheet,
                                              TableLookupDesk& desk) = 0;
    /// The portlet form with the gauge, drawn off screen, as the bytes of a Windows bitmap file. Waits for nobody.
    virtual std::vector<std::uint8_t> drawPortlet(WindowHost& host, const PortletGauge& gauge) = 0;
    /// Shows what comes through the serial port until the person closes the window: the lines of its data box, joined
    /// by line breaks.
    virtual std::string testSerialPort(WindowHost& host, const SerialTestSheet& sheet, SerialTestDesk& desk) = 0;
    /// The number of the e-mail design chosen; -1 when the form was cancelled.
    virtual int chooseEmailDesign(WindowHost& host, const EmailDesignSheet& sheet, EmailDesignDesk& desk) = 0;
    /// The window of a bulk SMS send, shown at once; it closes when it is destroyed.
    virtual std::unique_ptr<ProgressWindow> showSmsProgress(WindowHost& host) = 0;
    /// Shows the recorded pages until the person closes the preview.
    virtual void previewPages(WindowHost& host, const PrintPreviewSheet& sheet) = 0;
    /// The window of a print, shown at once; only its destruction closes it.
    virtual std::unique_ptr<PrintProgressWindow> showPrintProgress(WindowHost& host) = 0;
    /// The file that a Word output is saved under, preset with `fileName`; nothing when the person cancelled.
    virtual std::optional<std::string> askWordFile(WindowHost& host, const std::string& fileName) = 0;
    /// The values that a print asks for, an entry's each, in its order; nothing when the person cancelled.
    virtual std::optional<std::vector<std::string>> askDescriptions(WindowHost& host,
                                                                    const std::vector<DescriptionEntry>& entries) = 0;
    /// Edits a report template until it is saved or given up: the text saved, nothing when given up. `check` says why
    /// a text cannot be saved, empty when it can; the editor then shows why and stays open.
    virtual std::optional<std::string> editTemplate(WindowHost& host, const TemplateEditSheet& sheet,
                                                    const std::function<std::string(const std::string&)>& check) = 0;
    /// Shows the chart-of-accounts card without waiting; it keeps the desks until it closes.
    virtual void openAccountCard(WindowHost& host, const AccountCardSheet& sheet, std::shared_ptr<AccountCardDesk> desk,
                                 std::shared_ptr<ChartCopyDesk> copyDesk) = 0;
    /// Shows the stock card without waiting; it keeps the desk until it closes.
    virtual void openStockCard(WindowHost& host, const StockCardSheet& sheet, std::shared_ptr<StockCardDesk> desk) = 0;
    /// The report e-mail form, until it has sent its mail or the person closes it.
    virtual void mailReport(WindowHost& host, const ReportMailSheet& sheet, ReportMailDesk& desk) = 0;
    /// The page set-up of a report's sheet: true when the person applied it.
    virtual bool setUpSheetPage(WindowHost& host, SheetPageSetupDesk& desk) = 0;
    /// The zoom dialog: the new scale as text, or nothing when it was cancelled.
    virtual std::optional<std::string> zoom(WindowHost& host, const ZoomSheet& sheet) = 0;
    /// The serial balance list of an item, until the person closes it.
    virtual void showSerialBalances(WindowHost& host, const SerialBalanceSheet& sheet) = 0;
    /// A report form's window, shown without waiting: it runs the worker's calls on the event loop and keeps the desk
    /// until the person closes it.
    virtual void openReport(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk) = 0;
    /// The general report main form, shown without waiting; it keeps the desk until the person closes it.
    virtual void openReportMain(WindowHost& host, std::shared_ptr<ReportMainDesk> desk) = 0;
    /// The open or save dialog of the report forms; nothing when the person cancelled. A save never asks before it
    /// replaces a file: the caller does.
    virtual std::optional<ReportFileAnswer> chooseReportFile(WindowHost& host, const ReportFileSheet& sheet) = 0;
    /// "Format Cells": the format as the person left it, nothing when the dialog was cancelled.
    virtual std::optional<CellFormatSheet> formatCells(WindowHost& host, const CellFormatSheet& format) = 0;
    /// The find or the replace dialog over a report's sheet, until the person closes it.
    virtual void searchSheet(WindowHost& host, const SheetSearchSheet& sheet, SheetSearchDesk& desk) = 0;
    /// The general report wizard, until it has started its report or the person closes it: true when it started one.
    virtual bool showReportWizard(WindowHost& host, const ReportWizardSheet& sheet, ReportWizardDesk& desk) = 0;
    /// Shows a pre-query form without waiting; it keeps the desk until it closes.
    virtual void openPreQuery(WindowHost& host, std::shared_ptr<PreQueryDesk> desk) = 0;
    /// The draft settings of a report: the layout as the person left it, nothing when the dialog was cancelled.
    virtual std::optional<DraftLayoutSheet> editDraftLayout(WindowHost& host, const DraftLayoutSheet& layout) = 0;
    /// The printer set-up over the print queues by their index, `current` chosen (-1 the default): the queue the
    /// person chose, nothing when they gave up.
    virtual std::optional<int> choosePrinter(WindowHost& host, const std::vector<std::string>& printers,
                                             int current) = 0;
    /// The province map's dialog, until the person closes it.
    virtual void showProvinceMap(WindowHost& host, ProvinceMapDesk& desk) = 0;

    /// Whether the library carries the relational report control of that class.
    virtual bool hasRelationalControl(std::string_view className) = 0;
    /// The relational report wizard, until the desk or the person closes it.
    virtual void showRelationalWizard(WindowHost& host, RelationalWizardDesk& desk) = 0;
    /// A relational report grid as a window of its own, until the person closes it.
    virtual void showRelationalGrid(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk) = 0;
    /// The same without waiting; it keeps the desk until it closes.
    virtual void openRelationalGrid(WindowHost& host, std::shared_ptr<RelationalGridDesk> desk) = 0;
};

/// The window library, or why no window can be opened here (no display, or no library beside this one).
struct WindowLibraryLoad {
    WindowLibrary* library = nullptr;
    std::string whyNot;
};

/// The window library's file, as its failures are named.
inline constexpr std::string_view windowLibraryFile = "libtalvoren-ui.so";

/// Loads the library once, on the first call that may open a window.
const WindowLibraryLoad& windowLibrary();

} // namespace talvoren

/// What the window library exports: its windows, which live as long as the process, or nothing and why not.
/// Starts the toolkit in the home's regional settings (`Locale::name`).
extern "C" talvoren::WindowLibrary* talvorenWindowLibrary(std::string& whyNot, const std::string& localeName);
