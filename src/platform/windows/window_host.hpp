#pragma once

#include "platform/windows/lookup_windows.hpp"
#include "platform/windows/record_documents.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What the windows take from the server. The window library is loaded beside the server and shares none of its code,
// so it reaches the session, the message catalogue and the records only through these interfaces, which the server
// implements (core/services/window_host.hpp).

namespace talvoren {

class GridDataset;

/// A colour as 0x00BBGGRR, or a system colour with the top byte 0xFF.
using WindowColour = std::uint32_t;
inline constexpr WindowColour activeCaptionColour = 0xFF000002;

/// The guided process that the host program runs over the module main forms.
struct ProcessSession {
    bool management = false; ///< The process-control object is to be made.
    bool running = false;
    int module = 0;                ///< The module of the main form that runs it.
    std::uint32_t ownerWindow = 0; ///< That main form's window.
    int stepModule = 0;
    int stepProgram = 0;
};

/// The session's values that a form reads when it is made.
struct FormSession {
    bool present = false; ///< False when no session is current: then every other value is its default.
    int moduleNo = -1;
    int programNo = -1;
    int package = 0; ///< The ordinal of the session's TKavrinProgram.
    WindowColour captionColour = activeCaptionColour;
    bool enterMoves = false;
    bool rightToLeft = false;
    bool interactive = true; ///< False where no modal window may wait for a person.
    bool administrator = false;
    bool scriptSystem = false; ///< Forms attach the run-time script engine.
    int language = 0;
    int culture = 0;
    /// The host program's window that records and plays macros; 0 when there is none.
    std::uint32_t macroWindow = 0;
    char decimalSeparator = '.';
    char thousandSeparator = ',';
    char dateSeparator = '.';
    std::string shortDateFormat = "dd.MM.yyyy";
    bool percentBeforeNumber = false; ///< %12,5 rather than 12.5%.

    // What the module main form shows and offers.
    std::string companyName;
    WindowColour formColour = 0xFF00000F; ///< clBtnFace: the toolkit's own
    bool oracle = false;
    std::string databaseName;
    std::string databaseUser;
    std::string userName;
    std::string branchText;
    bool remote = false; ///< A terminal session: toolbars are not flat.
    bool speech = false;
    bool sms = false;
    ProcessSession process;
    int packageProgramNo = 0; ///< The module number of the package's own programs.
    std::string commonFolder; ///< Where the sibling libraries are, ending in "/".

    // What the base form's system menu offers.
    bool formSecurity = false; ///< The company keeps designs of its forms for each user.
    /// Integrated accounting is on and the user may reach its vouchers on the working date.
    bool ledgerVouchers = false;
    /// The program was started to give every control of a form the menu font ("SetMenuFont").
    bool menuFont = false;
    /// The program was started with the switch "SES", which forms need to read aloud.
    bool speechSwitch = false;
};

/// A ZRB program that the module main form offers.
struct ZrbProgram {
    int program = 0;
    std::string group;
    std::string caption;
    std::string object; ///< What the lookup library runs.
};

/// An entry of the session's saved-report list, as the module main form's user-reports menu offers it.
struct SavedReport {
    int module = -1; ///< -1: every module's
    std::string group;
    std::string caption;
};

/// The kinds of value a bound field holds, as far as a control treats them differently.
enum class BoundFieldKind { string, smallInt, integer, floating, date, dateTime, boolean, other };

/// One field of the current record of a dataset, as a control shows and edits it. It must not outlive the dataset.
class BoundField {
public:
    virtual ~BoundField() = default;

    virtual std::string name() const = 0;
    virtual BoundFieldKind kind() const = 0;
    /// Characters; 0 for a field without a size.
    virtual int size() const = 0;
    /// As the session shows it; empty for NULL.
    virtual std::string text() const = 0;
    /// Read by the field's kind in the session's formats; a text of another kind raises and leaves the field as it was.
    virtual void setText(const std::string& text) = 0;
    /// The text as a value of the field's kind in the session's SQL: a string with its quotes doubled and without
    /// enclosing quotes, a number as a numeric literal, a date in the database's format. Raises for a text that is not
    /// of the field's kind, so that no typed text reaches SQL as it stands.
    virtual std::string sqlValue(const std::string& text) const = 0;
    /// The values the column holds, each once and in order, as a combo's list offers them: read from `table` (empty:
    /// the dataset's own table) where `filter`, an SQL condition of the program's, holds; at most `most` when above 0.
    /// Nothing for a dataset without a table. Raises for a table or column that is not a name.
    virtual std::vector<std::string> distinctValues(const std::string& /*table*/, const std::string& /*filter*/,
                                                    int /*most*/) const {
        return {};
    }
};

class WindowScripts;

/// A file of the program: its name without folder, upper-cased, and its version ("1.4.0.0"; empty without one).
struct ProgramFile {
    std::string name;
    std::string version;
};

/// The session of the thread that opens a window. Every member reads the session current at the time of the call.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual FormSession session() const = 0;
    /// Message `number` of `module` (-1: the session's current module); a negative number is one of the general
    /// module. Never empty: without a text, the number itself.
    virtual std::string messageText(int number, int module) const = 0;
    /// Entry `index` (0..255) of the fixed table of module numbers; raises outside it.
    virtual int moduleAt(int index) const = 0;
    /// The nine decimal counts of the user's numeric display settings for the program; nothing when none are kept.
    virtual std::optional<std::array<std::int16_t, 9>> ndsDecimals(int module, int program) const = 0;
    /// 0 shows every decimal, 1 hides idle zeros.
    virtual int ndsDecimalType(int module, int program) const = 0;
    /// Numbers in the session's formats: with thousand separators, and read back with them; unreadable text is 0.
    virtual std::string formatNumber(int decimals, bool trim, double number) const = 0;
    virtual double readNumber(const std::string& text) const = 0;
    /// Records the caption of the active window as the name of the calling application.
    virtual void setApplicationName(const std::string& name) = 0;
    /// Whether the session's program switch of that group and key is on; false without a session.
    virtual bool switchOn(const std::string& group, const std::string& key) const = 0;
    /// A query of the grid's own in the current session, closed and without SQL, named `name`.
    virtual std::unique_ptr<GridDataset> newDataset(const std::string& name) const = 0;
    /// A value kept for a form below the session's form settings key; empty when none was written.
    virtual std::string formSetting(const std::string& form, const std::string& name) const = 0;
    virtual void setFormSetting(const std::string& form, const std::string& name, const std::string& value) = 0;
    /// The module that the session works in, as the active main form makes it.
    virtual void setCurrentModule(int module) = 0;
    /// The module and program of the process's current step.
    virtual void setProcessStep(int module, int program) = 0;
    /// The program that the session works in, as a dialog that is one makes it; a host without a session keeps none.
    virtual void setCurrentProgram(int /*program*/) {}
    /// The ZRB programs of the module (or of every module) that the user may run on the working date; nothing while
    /// the session's ZRB programs are off.
    virtual std::vector<ZrbProgram> zrbPrograms(int module) const = 0;
    /// The session's saved reports, in the list's order; nothing when the session keeps none.
    virtual std::vector<SavedReport> savedReports() const { return {}; }
    /// Runs the saved report at that position of the list; nothing for a position outside it.
    virtual void runSavedReport(int /*index*/) {}

    /// The server's own file, which errors are reported from.
    virtual ProgramFile ownFile() const { return {}; }
    /// The version of a sibling library, named as its errors name it; empty when it has none.
    virtual std::string libraryVersion(const std::string& /*library*/) const { return {}; }
    /// The message of an operation that was stopped on purpose, which is shown to nobody.
    virtual std::string abortText() const { return "Operation aborted"; }
    /// The scripts that forms run; raises where the server serves none.
    virtual WindowScripts& scripts() { throw std::runtime_error{"The scripts of forms are not available"}; }

    // What the base form's keys and system menu reach in the server.
    /// A line for the debugger, written only while the program debugs.
    virtual void debugOutput(const std::string& /*tag*/, const std::string& /*text*/) const {}
    /// Opens the card of a master-data code; false when none has it.
    virtual bool openCard(const std::string& /*code*/) {
        throw std::runtime_error{"Opening a card from its code is not available"};
    }
    /// The integration reference code chosen as the session's module operation kind.
    virtual void setModuleOperationKind(const std::string& /*code*/) {
        throw std::runtime_error{"Choosing the module operation kind is not available"};
    }
    /// Whether a ledger voucher carries the integration key, and opening it.
    virtual bool voucherExists(const std::string& /*key*/) const {
        throw std::runtime_error{"The ledger vouchers of forms are not available"};
    }
    virtual void openVoucher(const std::string& /*key*/) {
        throw std::runtime_error{"The ledger vouchers of forms are not available"};
    }
    /// The voucher of the key may no longer be changed by this user; a form then does not delete its record.
    virtual bool voucherLocked(const std::string& /*key*/) const { return false; }

    /// The searches of a lookup window over the sheet's table; raises for a table or field that is not a name, and
    /// where the server serves no lookups.
    virtual std::unique_ptr<TableLookupDesk> tableLookup(const TableLookupSheet& /*sheet*/) {
        throw std::runtime_error{"The lookup window is not available"};
    }

    // What the date controls ask.

    /// Today in the session's short date format, by the session's clock; empty where the window's own clock serves.
    virtual std::string todayText() const { return {}; }
    /// A Gregorian date text in the Persian calendar; a text that is no date, or no calendar, leaves it as it is.
    virtual std::string dateToPersian(const std::string& gregorianText) const { return gregorianText; }
    /// A Persian date text as a Gregorian one in the short date format, empty for no date; raises for a text that is
    /// no date.
    virtual std::string dateFromPersian(const std::string& /*persianText*/) const {
        throw std::runtime_error{"The Persian calendar is not available"};
    }
    /// Day, month and year at their places of the short date format make a Persian date.
    virtual bool isPersianDate(const std::string& /*text*/) const { return false; }

    /// The stored documents of records, for a picture panel of its own.
    virtual std::unique_ptr<RecordDocuments> recordDocuments() const {
        throw std::runtime_error{"The stored documents are not available"};
    }

    /// A chart of a table shown in the preview: bars, lines and a pie. False where the table holds no chart.
    virtual bool chartOfCells(const std::vector<std::vector<std::string>>& /*cells*/) {
        throw std::runtime_error{"The charts are not available"};
    }
    /// The same of the clipboard's text: rows by line breaks, cells by tabs.
    virtual bool chartOfText(const std::string& /*text*/) { throw std::runtime_error{"The charts are not available"}; }
};

/// The dataset whose records the module main form's record buttons move: the query of the active card.
class ToolbarDataset {
public:
    enum class State { closed, browse, edit, insert };
    enum class Command { first, prior, next, last, insert, remove, post, cancel };

    virtual ~ToolbarDataset() = default;
    virtual State state() const = 0;
    virtual void run(Command command) = 0;
    /// The text of a field found by its name, else by the table's name and a dot, else by the supplementary table's;
    /// nothing when the dataset has no such field.
    virtual std::optional<std::string> fieldText(const std::string& name) const = 0;
};

} // namespace talvoren
