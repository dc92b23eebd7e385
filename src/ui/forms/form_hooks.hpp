#pragma once

#include <QVariant>
#include <functional>
#include <string>

class QObject;
class QWidget;

namespace talvoren::ui {

class TBasisKavForm;

/// What a form's keys and services reach beyond the form. Each hook has one name, and the code that builds the thing
/// fills it in `standard()`; until then the hook says plainly that the thing is not available. A sibling library
/// that is missing does nothing, as the suite's forms behave without it.
struct FormHooks {
    using Action = std::function<void(TBasisKavForm&)>;

    Action barcodeReader;   ///< Ctrl+Alt+K: the 2-D barcode reader
    Action generalLookup;   ///< F2: the general lookup, whose answer goes into the active control
    Action openCard;        ///< Ctrl+K in an MDI child: the card of the active control's code
    Action referenceLookup; ///< Ctrl+R: the integration reference lookup
    Action codeLookup;      ///< Ctrl+B: the master-data code lookup
    Action speak;           ///< Ctrl+S: reads the active control's text aloud
    Action calculator;      ///< F4
    Action help;            ///< F1
    /// Wraps a date edit of the form in the Persian date input.
    std::function<void(TBasisKavForm&, QWidget& dateEdit)> persianDateInput;
    /// A chart drawn from a grid of the form.
    std::function<void(TBasisKavForm&, QObject& grid)> gridChart;
    /// An entry of a sibling library: "SelectGridComponent", "TriggerSpeedButton", "OpenRuntime", "EntegreTarihi",
    /// "SetKavrinThemeSettings", "SetRunTimeScriptEngine", "RemoveRunTimeScriptEngine".
    std::function<void(TBasisKavForm&, const std::string& entry)> siblingEntry;
    /// Ctrl+Down in a bound edit: the quick view of `fields` of `tables` where `filter` holds.
    std::function<void(TBasisKavForm&, const QString& tables, const QString& fields, const QString& filter)> quickView;
    /// The script object of a component.
    std::function<QVariant(TBasisKavForm&, QObject&)> scriptObject;

    static FormHooks standard();
};

} // namespace talvoren::ui
