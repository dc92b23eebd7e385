#pragma once

#include <optional>
#include <string>
#include <vector>

// The general report wizard's window, as plain data: the server keeps the report definition and its rules, the
// window shows its lists and panels, calls the desk for every button, drag and panel, and shows what it answers.

namespace talvoren {

/// The lists of the wizard's pages: every caption of the source, and what the report has picked of them.
struct WizardLists {
    std::vector<std::string> captions;
    std::vector<std::string> fields;
    std::vector<std::string> totals;
    std::vector<std::string> sorts;
    std::vector<std::string> restrictions;
};

/// The heading panel of a field.
struct WizardFieldHeading {
    std::string heading;
    int decimals = 0;
    bool showZeros = true;
};

/// The panel of a total. The dividend and the divisor are places in the report's fields; nothing for none.
struct WizardTotal {
    bool average = false;
    bool averageNewRow = true;
    bool division = false;
    bool divisionNewRow = true;
    std::optional<std::size_t> dividend;
    std::optional<std::size_t> divisor;
    int scale = 1;
    bool showTotal = true;
};

/// What a total's panel lacks for its division: the combo that takes the focus.
enum class WizardTotalGap { none, dividend, divisor };

/// What a restriction's value editors take.
enum class WizardValueKind { text, integer, number, date };

/// The panel of a restriction. Dates are in the session's short format.
struct WizardRestriction {
    int op = 0; ///< 0 equal ... 5 between, 6 like, 7 is null, 8 not equal.
    std::string value1;
    std::string value2;
    bool andJoin = true;
    bool negated = false;
    WizardValueKind kind = WizardValueKind::text;
};

/// The sort page's panel of a level.
struct WizardSort {
    bool ascending = true;
    bool subTotals = false;
};

/// The printer page and the switches of the sort page.
struct WizardOptions {
    bool screen = true;
    bool landscape = false;
    bool companyName = false;
    bool titleOnPage = true;
    bool dateTime = false;
    bool pageNumber = false;
    bool hideZeros = false;
    bool printCriteria = false;
    bool newPageOnFirstLevel = false;
    bool recordCount = false;
    bool recordCountOnBreaks = false;
    bool draft = false;
    bool storedDraft = false;
    bool printerSetup = false;
    bool signFiles = false;
    bool cumulative = false;
    std::string headingField;
    std::string excelFile;
    std::string textFile;
    std::string htmlFile;
    std::string title;
    std::string perforated = "66";
    std::string copies = "1";
};

/// What the wizard opens with.
struct ReportWizardSheet {
    /// "Kavrin Rapor Sihirbazı", or the free report's "Serbest Rapor".
    std::string caption;
    /// The free report's first page lists these views and tables; the plain wizard has no such page.
    bool freeReport = false;
    std::vector<std::string> views;
    /// Why the views could not be listed; empty when they were.
    std::string viewsFailure;
    /// The stored draft's switch shows only for a report read from a file.
    bool storedDraftVisible = false;
};

/// The server's answers to the wizard while it is open. A failure raises, with a text to show.
class ReportWizardDesk {
public:
    virtual ~ReportWizardDesk() = default;

    virtual WizardLists lists() = 0;
    virtual WizardOptions options() = 0;
    virtual void storeOptions(const WizardOptions& options) = 0;

    /// The free report's view: the fields page then lists its columns.
    virtual void chooseSource(const std::string& view) = 0;

    virtual void addFields(const std::vector<std::string>& captions) = 0;
    virtual void removeField(std::size_t index) = 0;
    virtual void moveField(std::size_t from, std::size_t to) = 0;
    virtual WizardFieldHeading fieldHeading(std::size_t index) = 0;
    virtual void storeFieldHeading(std::size_t index, const WizardFieldHeading& heading) = 0;

    /// The report's fields that can be totalled.
    virtual std::vector<std::string> summableFields() = 0;
    virtual void addTotals(const std::vector<std::string>& captions) = 0;
    virtual void removeTotal(std::size_t index) = 0;
    virtual WizardTotal total(std::size_t index) = 0;
    virtual WizardTotalGap storeTotal(std::size_t index, const WizardTotal& total) = 0;
    /// Leaving the place of the average (or of the division): both cannot stand in the total's place.
    virtual void leaveTotalPlace(std::size_t index, WizardTotal& total, bool averagePlace) = 0;

    /// False, adding none, with three levels already.
    virtual bool addSorts(const std::vector<std::string>& captions) = 0;
    virtual void removeSort(std::size_t index) = 0;
    virtual WizardSort sort(std::size_t index) = 0;
    virtual void storeSort(std::size_t index, const WizardSort& sort) = 0;

    virtual void addRestrictions(const std::vector<std::string>& captions) = 0;
    virtual void removeRestriction(std::size_t index) = 0;
    virtual WizardRestriction restriction(std::size_t index) = 0;
    virtual void storeRestriction(std::size_t index, const WizardRestriction& restriction) = 0;
    /// A value of the restricted column that the person picks; empty when cancelled.
    virtual std::string lookUpValue(std::size_t index) = 0;

    /// Reads a definition file into the wizard, which then lists its source's columns.
    virtual void open(const std::string& file) = 0;
    /// Writes the definition to the file: false when the person would not replace it. Gives the name written.
    virtual std::optional<std::string> save(const std::string& file, const WizardOptions& options) = 0;
    /// "Rapor": runs the report into a sheet with the options shown.
    virtual void run(const WizardOptions& options) = 0;
};

} // namespace talvoren
