#pragma once

#include "platform/windows/relational_windows.hpp"
#include "platform/windows/report_windows.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The general report main form's window, as plain data: the server keeps the form and its sheets; the window shows
// the sheets as child windows and hands every menu command back with the active sheet's window handle.

namespace talvoren {

/// The main form's commands over the active sheet. The edit and format commands come in one block, in this order.
enum class ReportMainCommand : std::uint8_t {
    open,
    save,
    saveAs,
    wizard,
    freeReport,
    freeze,
    zoom,
    print,
    preview,
    pageSetup,
    cellFormat,
    find,
    replace,
    relationalOpen,
    relationalWizard,
    designer, ///< The lookup library's report designer
    executor, ///< and its executor.
    font,     ///< The sheet's font dialog, which is its "Format Cells".
    // The edit and format commands.
    cut,
    copy,
    paste,
    clearAll,
    clearFormats,
    clearContents,
    clearClipboard,
    addRowBreak,
    addColBreak,
    removeRowBreak,
    removeColBreak,
    insertRows,
    insertCols,
    deleteRows,
    deleteCols,
    showRows,
    hideRows,
    showCols,
    hideCols,
    fitRows,
    fitCols,
    alignLeft,
    alignCenter,
    alignRight,
    alignTop,
    alignMiddle,
    alignBottom,
};

/// What the main window shows beside its sheets.
struct ReportMainState {
    std::string caption;
    /// "Freeze Panes" is checked for the active sheet.
    bool freezeChecked = false;
    /// The active sheet shows a wizard report, which "Sihirbaz" edits.
    bool wizardReport = false;
    /// The relational report controls can be had: their commands show.
    bool relationalWizard = false;
    bool relationalGrid = false;
    /// The report designer and its executor are there to open.
    bool designer = false;
    /// The print queues that "Yazıcı Ayarları" offers, by their index; none where no printer is installed.
    std::vector<std::string> printers;
    /// The one chosen there for the form's sheets; -1 the default one.
    int printer = -1;
};

/// The server's main form while its window is open. Every member runs on the window's thread; `sheet` is the active
/// child's window handle, 0 for none.
class ReportMainDesk {
public:
    virtual ~ReportMainDesk() = default;

    virtual ReportMainState state(std::uint32_t sheet) = 0;
    virtual void command(ReportMainCommand command, std::uint32_t sheet) = 0;
    /// The colour dialog's choice (red in the low byte) for the selection's fill.
    virtual void colour(std::int64_t chosen, std::uint32_t sheet) = 0;
    /// A file handed over by another module's main form: a relational report as its grid, any other as a definition.
    virtual void openFile(const std::string& file) = 0;
    /// "Yazıcı Ayarları": the print queue of the form's sheets, by its index in the state's list; -1 the default one.
    virtual void choosePrinter(int index) = 0;
    /// The desks of the sheets made since the last call, each to be shown as a child window.
    virtual std::vector<std::shared_ptr<ReportWindowDesk>> newSheets() = 0;
    /// The desks of the relational report grids made since the last call, each to be shown as a child window.
    virtual std::vector<std::shared_ptr<RelationalGridDesk>> newGrids() { return {}; }
    /// The window closes; its child windows have closed before.
    virtual void closed() = 0;
};

} // namespace talvoren
