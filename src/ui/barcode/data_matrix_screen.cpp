/*
 * Carries out what a barcode script does on the screen: it sends keys, writes controls and grid
 * cells, and reads captions, focus and row counts. The form is looked up anew for each call that
 * needs one, so a script follows the form that is active at that moment. Controls and grids are
 * found by number or by name, and one that cannot be found raises EKavrinWarning, which ends the
 * call before anything is written.
 */
#include "ui/barcode/data_matrix_screen.hpp"

#include "ui/barcode/key_sequence.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace talvoren::ui {
namespace {

const QString compositeGrid = QStringLiteral("TKavCompGrid");

std::string describe(const ComponentId& id) {
    if (const auto* index = std::get_if<std::int32_t>(&id)) return std::to_string(*index);
    return std::get<std::string>(id);
}

} // namespace

// A combo box that is not editable only selects an item with this text and otherwise keeps its
// choice. Other kinds of widget get the "text" property; where the class declares none, Qt merely
// stores the value on the object.
void SetControlText(QWidget& control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        memo->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(&control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(&control))
        combo->setCurrentText(text);
    else
        control.setProperty("text", text);
}

TBasisKavForm& DataMatrixFormScreen::activeForm() const {
    // The active form comes before the target, so a script can work in a form opened after the
    // scan. The target serves when the active window is of another kind or there is none.
    if (auto* active = qobject_cast<TBasisKavForm*>(QApplication::activeWindow())) return *active;
    if (targetForm_ != nullptr) return *targetForm_;
    throw EKavrinWarning{"There is no active form"};
}

void DataMatrixFormScreen::sendKeys(const std::string& keys) {
    sendKeySequence(activeForm(), QString::fromStdString(keys));
}

std::string DataMatrixFormScreen::activeFormCaption() const {
    return activeForm().windowTitle().toStdString();
}

std::string DataMatrixFormScreen::activeControlName() const {
    const auto* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName().toStdString() : std::string{};
}

void DataMatrixFormScreen::writeControl(const ComponentId& control, const std::string& value) {
    auto& form = activeForm();
    QWidget* found = nullptr;
    if (const auto* index = std::get_if<std::int32_t>(&control)) {
        // A number counts from 0 through the form's direct children, labels and other widgets
        // included, so adding a child can shift it. A name is matched exactly and at any depth.
        const auto children = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (*index >= 0 && *index < children.size()) found = children[*index];
    } else {
        found = form.findChild<QWidget*>(QString::fromStdString(std::get<std::string>(control)));
    }
    if (found == nullptr)
        throw EKavrinWarning{"Datamatrix kod ayrıştırma dinamik kodu çalıştırılırken hata oluştu.\r\n\"" +
                             describe(control) + "\"kodlu/indisli bileşen bulunamadı."};
    SetControlText(*found, QString::fromStdString(value));
}

TStrGrid& DataMatrixFormScreen::grid(const GridId& id) const {
    auto& form = activeForm();
    QList<TStrGrid*> grids;
    for (auto* candidate : form.findChildren<TStrGrid*>())
        if (inheritsFromClassName(*candidate, compositeGrid)) grids << candidate;
    if (grids.isEmpty()) throw EKavrinWarning{"There is no grid"};
    // Sorted by name, so that a number does not depend on the order of creation: with "grdB" made
    // before "grdA", 0 still means "grdA". Without an id the first by name is taken.
    std::ranges::sort(grids, {}, [](const TStrGrid* grid) { return grid->objectName(); });
    if (std::holds_alternative<std::monostate>(id)) return *grids.front();
    if (const auto* index = std::get_if<std::int32_t>(&id)) {
        if (*index >= 0 && *index < grids.size()) return *grids[*index];
    } else {
        const auto name = QString::fromStdString(std::get<std::string>(id));
        // Unlike the names of controls in writeControl, a grid's name matches in any case.
        for (auto* candidate : grids)
            if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0) return *candidate;
    }
    throw EKavrinWarning{"Grid id invalid"};
}

void DataMatrixFormScreen::writeGridCell(const GridId& id, std::optional<std::int32_t> column,
                                         std::optional<std::int32_t> row, const std::string& value) {
    auto& target = grid(id);
    // A missing column or row is taken from the grid's current cell: column 3 without a row writes
    // to column 3 of the current row.
    target.setCells(column.value_or(target.Col()), row.value_or(target.Row()), QString::fromStdString(value));
}

std::int32_t DataMatrixFormScreen::gridRowCount(const GridId& id) const {
    return grid(id).RowCount();
}

void DataMatrixFormScreen::processMessages() {
    QApplication::processEvents();
}

} // namespace talvoren::ui
