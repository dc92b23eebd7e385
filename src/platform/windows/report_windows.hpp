#pragma once

#include "platform/windows/sheet_windows.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A report form's window, as plain data: the server keeps the form, its workbook and its worker; the window shows the
// book and the form's menus as the form sets them, and hands every key and command back to the form.

namespace talvoren {

/// What a window shows of the viewer's menus and tool bar.
struct ReportMenuState {
    bool ownLayouts = false;  ///< private save, private read, draft settings
    bool mailVisible = false; ///< "E-Posta"
    bool chartVisible = false;
    bool optionsEnabled = false; ///< the menu "Rapor Seçenekleri"
    bool toolBarVisible = false;
    bool lockHidesMenus = false; ///< the locked sheet hides the own-layout commands and shows the lock icon
};

/// What a window shows of the report sheet form's own commands.
struct ReportSheetMenuState {
    /// The tool buttons; without a printer only the menu items stay.
    bool printEnabled = true;
    bool previewEnabled = true;
    bool pageSetupEnabled = true;
    // Hidden for a user without the report's right.
    bool pageSetupVisible = true;
    bool cellFormatVisible = true;
    bool replaceVisible = true;
    bool freezeChecked = false;
};

/// The commands of a report window's menus and tool bar.
enum class ReportCommand : std::uint8_t {
    // The viewer's.
    chart,
    mail,
    ownSave,
    ownRead,
    draftSettings,
    // The report sheet form's.
    print,
    preview,
    pageSetup,
    cellFormat,
    zoom,
    freeze,
    find,
    replace,
};

/// What a report window shows beside the sheet.
struct ReportWindowState {
    std::string caption;
    std::string status;
    bool finished = false;
    /// A remote session keeps the window minimised while the report fills, and one that closes by itself throughout.
    bool minimised = false;
    /// The tool bar reads from the right.
    bool rightToLeft = false;
    ReportMenuState menus;
    /// The report sheet form's own commands; nothing for a plain viewer.
    std::optional<ReportSheetMenuState> sheetMenus;
    /// The save dialog's filter as the form gives it: "name|pattern|" for each kind, in the order of the kinds.
    std::string saveFilter;
};

/// The server's report form while its window is open. Every member runs on the window's thread.
class ReportWindowDesk {
public:
    virtual ~ReportWindowDesk() = default;

    /// The window is made; whether any printer is installed decides some of its tool buttons.
    virtual void created(bool printerInstalled) = 0;
    virtual ReportWindowState state() = 0;
    /// The form's workbook for the view, which keeps it; the desk outlives it.
    virtual std::unique_ptr<SheetBook> book() = 0;
    /// Called once, after `created`: the window's handle, for the messages that the form posts to it; `wake`,
    /// called on the worker's thread whenever a call waits for the window; `closeRequest` and `flash`, called when the
    /// form asks its window to close and to draw the person's attention.
    virtual void attach(std::uint32_t window, std::function<void()> wake, std::function<void()> closeRequest,
                        std::function<void()> flash) = 0;
    /// Runs the calls that the worker waits on.
    virtual void drain() = 0;
    virtual void shown() = 0;
    virtual void activated() = 0;
    /// Whether the report lets its clipboard keys act: a locked report does not.
    virtual bool clipboardAllowed() = 0;
    /// Ctrl with C, V or X, in the book's own clipboard; false when the report refused the key.
    virtual bool keyDown(char key, bool control) = 0;
    /// The wheel over the sheet: the delta of its turn, 120 a notch.
    virtual void wheel(int delta) = 0;
    virtual void mouseDown() = 0;
    virtual void command(ReportCommand command) = 0;
    /// The pages of the current sheet as printing lays it out.
    virtual int pageCount() = 0;
    /// Saves the sheet to the file under the kind of the filter's entry, counted from 1.
    virtual void save(const std::string& file, int filterIndex) = 0;
    /// The person closes the window: whether it may close. A refused close leaves the window and its report as they
    /// were, and the next report still fills it.
    virtual bool closeQuery() = 0;
    /// The window closes: a worker still running is stopped and waited for. Called once; nothing else follows.
    virtual void closed() = 0;
};

/// What a file dialog of the report forms opens with. The filter is "name|pattern|" for each kind; positions count
/// from 1.
struct ReportFileSheet {
    std::string caption;
    std::string filter;
    int filterIndex = 1;
    bool save = false;
    /// The folder that the dialog starts in; empty for the current one.
    std::string folder;
};

/// The file that the person chose and the filter position it was chosen under.
struct ReportFileAnswer {
    std::string file;
    int filterIndex = 1;
};

/// A cell format as the cell-format dialog shows and edits it.
struct CellFormatSheet {
    std::string numberFormat = "General";
    SheetFontLook font;
    /// 0x00BBGGRR, as the book keeps it.
    std::uint32_t fontColor = 0;
    /// General aligns numbers right and texts left.
    enum class Align : std::uint8_t { general, left, center, right } align = Align::general;
    SheetVAlign vAlign = SheetVAlign::bottom;
    bool wrap = false;
    /// 0xRRGGBB; none for no fill.
    std::optional<std::uint32_t> fill;
    bool operator==(const CellFormatSheet&) const = default;
};

struct SheetSearchOptions {
    bool matchCase = false;
    bool wholeCell = false;
};

/// What the find or replace dialog of a report sheet opens with.
struct SheetSearchSheet {
    /// The report's window, whose sheet shows what was found; 0 for none.
    std::uint32_t window = 0;
    bool replace = false;
};

/// The server's sheet while its find or replace dialog is open.
class SheetSearchDesk {
public:
    virtual ~SheetSearchDesk() = default;
    /// Makes the next cell that holds the text active; false when none does.
    virtual bool find(const std::string& what, const SheetSearchOptions& options) = 0;
    /// In text cells, the next one or all of them: the number of cells changed.
    virtual int replace(const std::string& what, const std::string& with, bool all,
                        const SheetSearchOptions& options) = 0;
};

} // namespace talvoren
