#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The pre-query form as plain data: the server keeps the restriction rows, the sort levels, the scales and the output
// options with their rules; the window shows them, hands back every click and what is typed, and shows the state that
// the server gives back.

namespace talvoren {

class ConfigurationCodeDesk;

/// The row codes of the restriction list.
enum class PreQueryRowCode : int {
    condition = 249,
    close = 250,
    openNot = 251,
    openOr = 252,
    openAnd = 253,
    open = 254
};

struct PreQueryRow {
    std::string caption;
    PreQueryRowCode code = PreQueryRowCode::condition;
    bool operator==(const PreQueryRow&) const = default;
};

/// How the first value editor takes what is typed.
enum class PreQueryValueKind { text, integer, floating };

/// The condition panel: what it shows of a row, and what the person leaves in it.
struct PreQueryPanel {
    int kind = -1; ///< 0..8 of the kind list; -1 chooses none.
    std::string value1;
    std::string value2;
    bool andOrEnabled = false;
    int andOr = 0;    ///< 0 AND, 1 OR.
    int negation = 0; ///< 0 as written, 1 negated.
    bool dateEditors = false;
    bool firstEditor = true;   ///< A kind without a value hides it.
    bool secondEditor = false; ///< Only "between" has one.
    PreQueryValueKind valueKind = PreQueryValueKind::text;
};

/// One sort level's settings.
struct PreQueryLevel {
    bool ascending = true;
    bool totalsAtChange = false;
};

/// What the buttons and menus of the form may do now.
struct PreQueryButtons {
    bool start = false;
    bool readDraft = false;
    bool saveDraft = false;
    bool storedDraftShown = false;
    bool closeParenthesis = false;
    bool open = false;
    bool openAnd = false;
    bool openOr = false;
    bool openNot = false;
    bool cumulative = false; ///< Only with sort levels; unchecked otherwise.
};

/// The sort page's switches and the printer page: what the report form takes when the report starts.
struct PreQueryOptions {
    bool cumulative = false;
    bool countAtBreaks = false;
    int headerField = -1; ///< The chosen item of the header field list; -1 none.
    int output = 0;       ///< 0 screen, 1 printer, 2 page count.
    int orientation = 0;  ///< 0 portrait, 1 landscape.
    bool companyName = false;
    bool dateTime = false;
    bool title = true;
    bool pageNumber = false;
    std::string titleText;
    std::string excelFile;
    std::string textFile;
    std::string htmlFile;
    bool draft = false;
    std::string linesPerPage;
    bool storedDraft = false;
    std::string copies;
    bool printerSetup = false;
    bool suppressZeros = false;
    bool signFiles = false;
    bool signFilesEnabled = true;
};

/// The general fields of a stock report: codes as typed, or the list a multiple-choice lookup gave.
struct StockGeneralFields {
    std::string stockCode;
    std::string groupCode;
    std::array<std::string, 5> codes; ///< Codes 1 to 5.
    bool flexibleOnly = false;
};

/// A lookup button beside a general field: its table, the key it returns and the name beside it.
struct PreQueryLookup {
    std::string table;
    std::string keyField;
    std::string nameField;
    std::string keyCaption;
    std::string nameCaption;
    std::string caption;
};

/// The page of general restrictions that a family of reports adds before the others.
enum class PreQueryGeneralPage { none, stock, accounting };

/// A `combo` is a drop-down list of its items; a `projectRange` holds the desk's project-code range.
enum class PreQueryControlKind { edit, check, radio, lookup, group, combo, projectRange };

/// A control of a page that a report's own form describes. Edits with a caption begin a row under their label, those
/// without join the row before, as lookups do; the rest take a row of their own.
struct PreQueryControl {
    std::string name;
    PreQueryControlKind kind = PreQueryControlKind::edit;
    std::string caption;            ///< An edit's label, a check box's text, a radio group's or a group's title.
    std::vector<std::string> items; ///< A radio group's or a drop-down list's.
    int columns = 1;
    std::string mask; ///< An edit's, in the class library's form.
    int maxLength = 0;
    int side = 0;          ///< 0 the page's left column, 1 its right.
    std::string group;     ///< The group it stands in; empty for the page itself.
    bool notifies = false; ///< Leaving the edit, or a click, goes to the desk.
    /// A lookup that fills `target` by itself from a table, asking nothing of the desk.
    std::optional<PreQueryLookup> table;
    std::string target;
};

struct PreQueryPage {
    std::string name;
    std::string caption;
    std::vector<PreQueryControl> controls;
};

/// What a control of such a page shows. An edit's label follows its edit.
struct PreQueryValue {
    std::string name;
    std::string text;
    bool checked = false;
    int index = -1;
    bool enabled = true;
    bool visible = true;
};

struct PreQueryPageState {
    std::vector<PreQueryValue> values;
    std::string focus; ///< The control that takes the focus, its page made active; empty leaves it.
};

/// What the window opens with.
struct PreQuerySheet {
    std::string caption;
    std::vector<std::string> fields;      ///< `SahaLB`
    std::vector<std::string> orderFields; ///< `OrderSahaLB`
    std::vector<std::string> kinds;       ///< The nine condition kinds.
    std::array<std::string, 2> andOr;
    std::array<std::string, 2> negation;
    std::array<std::string, 2> direction;
    std::array<std::string, 3> output;
    std::array<std::string, 2> orientation;
    std::array<std::string, 8> scaleLabels;
    /// Captions by the name of their control, as "KisitTabSheet=Kısıtlar"; a control without one keeps its name.
    std::vector<std::string> labels;

    PreQueryGeneralPage general = PreQueryGeneralPage::none;
    /// The stock page: the lookups of the group code and codes 1 to 5 (several values may be chosen) and whether the
    /// flexible items switch is offered.
    std::array<PreQueryLookup, 6> codeLookups;
    bool flexibleShown = false;
    /// The accounting page: whether "include branches" is offered.
    bool branchesShown = false;

    /// A report's own pages, before all others, and the pages of this form that it hides.
    std::vector<PreQueryPage> pages;
    std::vector<std::string> hiddenPages;
};

class ProjectRangeDesk;

/// The rules behind the pre-query window. Rows, levels and fields count from 0, scale rows from 1.
class PreQueryDesk {
public:
    virtual ~PreQueryDesk() = default;

    virtual PreQuerySheet sheet() const = 0;
    virtual std::vector<PreQueryRow> rows() const = 0;
    virtual std::vector<std::string> levels() const = 0;

    virtual void addCondition(int field) = 0;
    virtual void removeRow(int row) = 0;
    virtual void addParenthesis(PreQueryRowCode code) = 0;
    /// The panel opened on a condition row, and the panel showing a selected row.
    virtual PreQueryPanel editCondition(int row) const = 0;
    virtual PreQueryPanel showCondition(int row) const = 0;
    /// The kind chosen: which editors the panel shows and how the first takes what is typed.
    virtual void chooseKind(int row, PreQueryPanel& panel) const = 0;
    /// False when a date does not read or the value does not fit: nothing is stored.
    virtual bool acceptCondition(int row, const PreQueryPanel& panel) = 0;

    /// Appends the fields not yet sorted by, up to three levels, ascending unless `direction` is 1.
    virtual void addLevels(const std::vector<int>& fields, int direction) = 0;
    virtual void removeLevel(int level) = 0;
    virtual PreQueryLevel level(int level) const = 0;
    virtual void setLevel(int level, const PreQueryLevel& settings) = 0;

    virtual std::string scale(int row) const = 0;
    /// As the scale grid's editor leaves it: 0 or no number keeps "1".
    virtual void setScale(int row, const std::string& text) = 0;

    virtual PreQueryOptions options() const = 0;
    virtual void setOptions(const PreQueryOptions& options) = 0;
    /// The state of the buttons, with the command panel enabled or not (a panel being edited disables it).
    virtual PreQueryButtons state(bool commandsEnabled) = 0;

    /// The form became the active window.
    virtual void activated() = 0;
    /// The start button: the report form takes the settings and the report runs; the form is then reset.
    virtual void start() = 0;
    virtual void saveDraft() = 0;
    /// True when a draft was read; the lists are then drawn again.
    virtual bool readDraft() = 0;

    // The general pages.
    virtual StockGeneralFields generalFields() const { return {}; }
    virtual void setGeneralFields(const StockGeneralFields& /*fields*/) {}
    /// The stock code lookup; nothing when cancelled.
    virtual std::optional<std::string> lookUpStockCode() { return std::nullopt; }
    /// The configuration-code frame of the stock page, where the report offers it.
    virtual ConfigurationCodeDesk* configurationCodes() { return nullptr; }
    virtual bool branchesIncluded() const { return false; }
    virtual void setBranchesIncluded(bool /*included*/) {}

    // A report's own pages.
    /// The project-code range that a `projectRange` control of those pages shows; null without one.
    virtual ProjectRangeDesk* projectRange() { return nullptr; }
    virtual PreQueryPageState pageState() const { return {}; }
    virtual void setPageValues(const std::vector<PreQueryValue>& /*values*/) {}
    /// An edit of those pages was left or a control clicked, with the values that the pages show: its rule runs.
    virtual PreQueryPageState pageEvent(const std::string& /*control*/, const std::vector<PreQueryValue>& values) {
        setPageValues(values);
        return pageState();
    }
};

/// The project-code range of stock summaries: a lower and an upper code and a break by project.
class ProjectRangeDesk {
public:
    virtual ~ProjectRangeDesk() = default;

    virtual bool rangeShown() const = 0;
    virtual bool breakShown() const = 0;
    virtual bool breakByProject() const = 0;
    virtual void setBreakByProject(bool on) = 0;
    virtual std::string lower() const = 0;
    virtual std::string upper() const = 0;
    /// Leaving the lower code: a project that exists is copied to the upper code (true); an unknown one is refused.
    enum class LowerAnswer { refused, copied, left };
    virtual LowerAnswer lowerLeft(const std::string& code) = 0;
    /// Leaving the upper code: false for a code that names no project.
    virtual bool upperLeft(const std::string& code) = 0;
    /// The project lookup; nothing when cancelled.
    virtual std::optional<std::string> lookUpProject() = 0;
    /// The captions of the break switch and of the codes.
    virtual std::string breakCaption() const = 0;
    virtual std::string codeCaption() const = 0;
};

} // namespace talvoren
