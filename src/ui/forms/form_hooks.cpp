#include "ui/forms/form_hooks.hpp"

#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/controls/farsi_input.hpp"
#include "ui/forms/warning.hpp"

namespace talvoren::ui {
namespace {

FormHooks::Action notAvailable(std::string what) {
    return [what = std::move(what)](TBasisKavForm&) { throw ENotAvailable{what}; };
}

} // namespace

FormHooks FormHooks::standard() {
    return {
        .barcodeReader = readDataMatrixFor,
        .generalLookup = notAvailable("The general lookup"),
        .openCard = notAvailable("Opening a card from its code"),
        .referenceLookup = notAvailable("The integration reference lookup"),
        .codeLookup = notAvailable("The master-data code lookup"),
        .speak = notAvailable("Reading aloud"),
        .calculator = notAvailable("The calculator"),
        .help = notAvailable("The help"),
        .persianDateInput = [](TBasisKavForm&, QWidget& dateEdit) { attachPersianDateInput(dateEdit); },
        .gridChart = [](TBasisKavForm&, QObject&) { throw ENotAvailable{"Drawing a chart of a grid"}; },
        .siblingEntry = [](TBasisKavForm&, const std::string&) {},
        .quickView = [](TBasisKavForm&, const QuickViewRequest&) { throw ENotAvailable{"The quick view"}; },
        .scriptObject = [](TBasisKavForm&, QObject&) -> QVariant { throw ENotAvailable{"The script wrappers"}; },
        .singleLookup = [](TBasisKavForm&, const LookupRequest&) -> QString {
            throw ENotAvailable{"The lookup window"};
        },
        .multipleLookup = [](TBasisKavForm&, QObject&) -> QString {
            throw EKavrinWarning{"OndraDB.DLL - SelectMultipleValueFromLookUp yöntemi bulunamadı"};
        },
        .resourceBitmap = [](const QString&) { return QPixmap{}; },
    };
}

} // namespace talvoren::ui
