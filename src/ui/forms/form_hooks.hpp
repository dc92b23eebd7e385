#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QObject;
class QWidget;

namespace talvoren::ui {

class TBasisKavForm;

/// What a lookup button asks of the lookup window: the table, the key field returned, and up to five columns shown.
struct LookupRequest {
    struct Column {
        QString caption;
        int fieldType = 0; ///< The class library's field type.
        QString fieldName;
    };
    QString identity; ///< Tells the buttons apart.
    QString table;
    QString keyField;
    QString masterFields;
    int returnField = 0;
    QString restriction;
    QString caption;
    std::array<Column, 5> columns;
};

/// What the quick view shows, and the database it connects to (empty: the session's).
struct QuickViewRequest {
    QString fields;
    QString tables;
    int databaseType = 0; ///< The ordinal of TDataBaseType.
    QString password;
    QString userName;
    QString databaseName;
    QString filter;
};

/// What a form's keys and services reach beyond the form. Each hook has one name, and the code that builds the thing
/// fills it in `standard()`; until then the hook says plainly that the thing is not available. A sibling library
/// that is missing does nothing, as the suite's forms behave without it.
struct FormHooks {
    using Action = std::function<void(TBasisKavForm&)>;

    Action barcodeReader; ///< Ctrl+Alt+K: the 2-D barcode reader
    Action generalLookup; ///< F2: the general lookup, whose answer goes into the active control
    Action speak;         ///< Ctrl+S: reads the active control's text aloud
    Action calculator;    ///< F4: the desktop's calculator
    Action help;          ///< F1
    /// Ctrl+B, "ShowCAltkodRehber": the master-data code chosen for the typed one in the module; empty for none.
    std::function<QString(TBasisKavForm&, int module, const QString& code)> codeLookup;
    /// "OpenDesigner": mode 1 opens the form designer over the form, 0 applies the design saved for the user.
    std::function<void(TBasisKavForm&, int mode)> formDesigner;
    /// "OpenScriptDesigner": true when the person saved the form's scripts.
    std::function<bool(TBasisKavForm&)> scriptDesigner;
    /// Wraps a date edit of the form in the Persian date input.
    std::function<void(TBasisKavForm&, QWidget& dateEdit)> persianDateInput;
    /// "ChartHazirlaGriddan": a chart drawn from a grid of the form.
    std::function<void(TBasisKavForm&, QObject& grid)> gridChart;
    /// An entry of a sibling library: "SelectGridComponent", "TriggerSpeedButton", "OpenRuntime", "EntegreTarihi",
    /// "SetKavrinThemeSettings", "SetRunTimeScriptEngine", "RemoveRunTimeScriptEngine".
    std::function<void(TBasisKavForm&, const std::string& entry)> siblingEntry;
    /// Ctrl+Down in a bound edit: the quick view.
    std::function<void(TBasisKavForm&, const QuickViewRequest&)> quickView;
    /// The script object of a component.
    std::function<QVariant(TBasisKavForm&, QObject&)> scriptObject;
    /// The single-value lookup window over a table (`ShowRehberSingle`): the chosen key, empty when the person cancels.
    std::function<QString(TBasisKavForm&, const LookupRequest&)> singleLookup;
    /// The generic lookup (`ShowRehber`) that answers the row chosen: a text for each column shown, in the order of
    /// the request's columns; none when the person cancels.
    std::function<QStringList(TBasisKavForm&, const LookupRequest&)> rowLookup;
    /// The lookup library's selection of several values for a button: the chosen values as one text.
    std::function<QString(TBasisKavForm&, QObject& button)> multipleLookup;
    /// A bitmap of the graphics resource library; a null one for a name it does not have.
    std::function<QPixmap(const QString& name)> resourceBitmap;

    /// The office-export library as a grid's send-to menu finds it: its file, and its entry that sends a grid to an
    /// office program (1 Excel, 2 Word, 3 Calculator, 4 Writer), empty when the file lacks it.
    struct OfficeExport {
        QString file;
        std::function<void(QObject& grid, int target)> GridAktar;
    };
    /// Nothing where the library cannot be loaded.
    std::function<std::optional<OfficeExport>(TBasisKavForm&)> officeExport;

    static FormHooks standard();
};

/// The chart of a string grid's cells, its fixed row and column naming the series and the categories.
void chartOfGrid(TBasisKavForm& form, QObject& grid);

} // namespace talvoren::ui
