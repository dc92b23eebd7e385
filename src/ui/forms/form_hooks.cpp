#include "ui/forms/form_hooks.hpp"

#include "platform/base/errors.hpp"
#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/controls/farsi_input.hpp"
#include "ui/desktop/speech.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/resources/resource_library.hpp"
#include "ui/scripting/script_components.hpp"
#include "ui/windows/lookup_form.hpp"

#include <QProcess>
#include <QStandardPaths>

namespace talvoren::ui {
namespace {

/// The desktop's own calculator, the first that is installed.
void startCalculator(TBasisKavForm&) {
    for (const auto* program : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
        const auto path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
    }
    throw EKavrinWarning{"No calculator is installed on this computer"};
}

} // namespace

void chartOfGrid(TBasisKavForm& form, QObject& grid) {
    const auto* cells = qobject_cast<const TStrGrid*>(&grid);
    if (cells == nullptr) return;
    std::vector<std::vector<std::string>> table(cells->RowCount());
    for (int row = 0; row < cells->RowCount(); ++row)
        for (int column = 0; column < cells->ColCount(); ++column)
            table[row].push_back(cells->Cells(column, row).toStdString());
    form.host().chartOfCells(table);
}

FormHooks FormHooks::standard() {
    return {
        .barcodeReader = readDataMatrixFor,
        .generalLookup = lookUpFocusedControl,
        .speak = speakActiveControl,
        .calculator = startCalculator,
        // The shared library's help entry is not there: the warning its callers give for that.
        .help =
            [](TBasisKavForm&) {
                throw EKavrinWarning{"Ondradll.dll dosyasından yardım sistemi fonksiyonu alınamadı"};
            },
        .codeLookup = [](TBasisKavForm&, int, const QString&) -> QString {
            throw ENotAvailable{"The master-data code lookup"};
        },
        .formDesigner =
            [](TBasisKavForm&, int mode) {
                // Without the designer no design was saved, so there is none to apply.
                if (mode != 0) throw ENotAvailable{"The form designer"};
            },
        .scriptDesigner = [](TBasisKavForm&) -> bool { throw ENotAvailable{"The script designer"}; },
        .persianDateInput = [](TBasisKavForm&, QWidget& dateEdit) { attachPersianDateInput(dateEdit); },
        .gridChart = chartOfGrid,
        .siblingEntry = [](TBasisKavForm&, const std::string&) {},
        .quickView = [](TBasisKavForm&, const QuickViewRequest&) { throw ENotAvailable{"The quick view"}; },
        .scriptObject = scriptObjectOf,
        .singleLookup = lookUpFor,
        .rowLookup = lookUpRowFor,
        .multipleLookup = lookUpMultipleFor,
        .resourceBitmap = [](const QString& name) { return TKavrinResourceObj::instance().GetBitmap(name); },
        .officeExport = [](TBasisKavForm&) -> std::optional<OfficeExport> { return std::nullopt; },
    };
}

} // namespace talvoren::ui
