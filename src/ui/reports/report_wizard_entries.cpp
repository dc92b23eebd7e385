/*
 * Carries the entries of the four lists between the desk and the panels that edit them. Each edit
 * method reads the selected row from the desk, fills the controls and opens the panel, and the
 * matching store method reads the controls back, hands them to the desk and closes the panel. The
 * row number is the key on both ways, which holds because the list is disabled while its panel is
 * open. restriction_ and showTotal_ carry between the two steps what has no control in the panel.
 */
#include "ui/dialogs/file_dialog.hpp"
#include "ui/reports/report_wizard_form.hpp"
#include "ui/reports/report_wizard_parts.hpp"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace talvoren::ui {

// Editing the chosen fields, totals, sort levels and restrictions in their panels.

using namespace wizard;

// Without a selected row no panel opens. The heading is selected at the end, so typing replaces
// it.
void TSihirbaz_Form::editField() {
    const auto entry = currentEntry(fields_);
    if (!entry) return;
    const auto heading = desk_.fieldHeading(*entry);
    SahaBas_->setText(qt(heading.heading));
    seOndalik_->setValue(heading.decimals);
    cbSifirGoster_->setChecked(heading.showZeros);
    openPanel(fields_);
    SahaBas_->setFocus();
    SahaBas_->selectAll();
}

void TSihirbaz_Form::storeField() {
    if (const auto entry = currentEntry(fields_))
        desk_.storeFieldHeading(*entry, {str(SahaBas_->text()), seOndalik_->value(), cbSifirGoster_->isChecked()});
    closePanel(fields_);
}

void TSihirbaz_Form::editTotal() {
    const auto entry = currentEntry(totals_);
    if (!entry) return;
    const auto total = desk_.total(*entry);
    const auto lists = desk_.lists();
    // Both operand boxes start with an empty line, which stands for no operand, followed by the
    // captions of the chosen totals.
    for (auto* combo : {Bolunen_, Bolen_}) {
        combo->clear();
        combo->addItem({});
        combo->addItems(texts(lists.totals));
    }
    // Places count in the list of chosen fields. A missing place, or one past the end such as 3 in
    // a list of three, gives an empty caption instead of reading outside the list.
    const auto fieldCaption = [&](const std::optional<std::size_t>& place) {
        return place && *place < lists.fields.size() ? qt(lists.fields[*place]) : QString{};
    };
    Bolunen_->setCurrentText(fieldCaption(total.dividend));
    Bolen_->setCurrentText(fieldCaption(total.divisor));
    Ortalama_->setChecked(total.average);
    OrtalamaYer_->setCurrentIndex(total.averageNewRow ? 1 : 0);
    Bolme_->setChecked(total.division);
    BolmeYeri_->setCurrentIndex(total.divisionNewRow ? 1 : 0);
    Olcek_->setValue(total.scale);
    // No control shows this flag, so it is kept here for shownTotal to hand back.
    showTotal_ = total.showTotal;
    enableTotalPanel();
    openPanel(totals_);
    Ortalama_->setFocus();
}

WizardTotal TSihirbaz_Form::shownTotal() const {
    const auto lists = desk_.lists();
    // Looks the caption up among the chosen fields, because its row in the box is a different
    // number. With fields A, B, C, D and totals B, D, choosing D is row 2 of the box but place 3.
    // An empty or unknown caption gives no place.
    const auto place = [&](const QComboBox& combo) -> std::optional<std::size_t> {
        const auto found = std::ranges::find(lists.fields, str(combo.currentText()));
        if (combo.currentText().isEmpty() || found == lists.fields.end()) return std::nullopt;
        return static_cast<std::size_t>(found - lists.fields.begin());
    };
    return {.average = Ortalama_->isChecked(),
            .averageNewRow = OrtalamaYer_->currentIndex() == 1,
            .division = Bolme_->isChecked(),
            .divisionNewRow = BolmeYeri_->currentIndex() == 1,
            .dividend = place(*Bolunen_),
            .divisor = place(*Bolen_),
            .scale = Olcek_->value(),
            .showTotal = showTotal_};
}

void TSihirbaz_Form::storeTotal() {
    const auto entry = currentEntry(totals_);
    if (!entry) return;
    // The desk says which operand is missing. The panel then stays open with the focus on that
    // box, and it closes only when there is no gap.
    switch (desk_.storeTotal(*entry, shownTotal())) {
    case WizardTotalGap::dividend: Bolunen_->setFocus(); return;
    case WizardTotalGap::divisor: Bolen_->setFocus(); return;
    case WizardTotalGap::none: closePanel(totals_); return;
    }
}

// Runs when one of the two place boxes loses the focus. The desk may adjust the local total, so
// both boxes and showTotal_ are set again from it, though the entry itself is not stored here.
void TSihirbaz_Form::leaveTotalPlace(bool averagePlace) {
    const auto entry = currentEntry(totals_);
    if (!entry) return;
    auto total = shownTotal();
    desk_.leaveTotalPlace(*entry, total, averagePlace);
    OrtalamaYer_->setCurrentIndex(total.averageNewRow ? 1 : 0);
    BolmeYeri_->setCurrentIndex(total.divisionNewRow ? 1 : 0);
    showTotal_ = total.showTotal;
}

void TSihirbaz_Form::enableTotalPanel() {
    OrtalamaYer_->setEnabled(Ortalama_->isChecked());
    for (QWidget* control :
         {static_cast<QWidget*>(BolmeYeri_), static_cast<QWidget*>(Bolunen_), static_cast<QWidget*>(Bolen_)})
        control->setEnabled(Bolme_->isChecked());
}

void TSihirbaz_Form::editSort() {
    const auto entry = currentEntry(sorts_);
    if (!entry) return;
    const auto sort = desk_.sort(*entry);
    SiralamaRG_->setItemIndex(sort.ascending ? 0 : 1);
    DegisTopCB_->setChecked(sort.subTotals);
    openPanel(sorts_);
    SiralamaRG_->setFocus();
}

void TSihirbaz_Form::storeSort() {
    if (const auto entry = currentEntry(sorts_))
        desk_.storeSort(*entry, {SiralamaRG_->ItemIndex() == 0, DegisTopCB_->isChecked()});
    closePanel(sorts_);
}

void TSihirbaz_Form::editRestriction() {
    const auto entry = currentEntry(restrictions_);
    if (!entry) return;
    // Kept until the panel is stored, because showValueEditors, lookUpValue and storeRestriction
    // choose between the date and the text editors by its kind.
    restriction_ = desk_.restriction(*entry);
    const bool date = restriction_.kind == WizardValueKind::date;
    (date ? Tarih1_ : Value1Edit_)->setText(qt(restriction_.value1));
    (date ? Tarih2_ : Value2Edit_)->setText(qt(restriction_.value2));
    (date ? Value1Edit_ : Tarih1_)->clear();
    (date ? Value2Edit_ : Tarih2_)->clear();
    // An integer accepts -12 but not 1.5, and a number accepts 1.5 as well as 1,5. For the other
    // kinds the null pointer takes away a validator left by an earlier restriction.
    QValidator* validator = nullptr;
    if (restriction_.kind == WizardValueKind::integer)
        validator = new QRegularExpressionValidator{QRegularExpression{"-?\\d*"}, this};
    else if (restriction_.kind == WizardValueKind::number)
        validator = new QRegularExpressionValidator{QRegularExpression{"-?\\d*[.,]?\\d*"}, this};
    Value1Edit_->setValidator(validator);
    Value2Edit_->setValidator(validator);
    AndOrRG_->setItemIndex(restriction_.andJoin ? 0 : 1);
    NotRG_->setItemIndex(restriction_.negated ? 1 : 0);
    {
        // Keeps the combo quiet while it is filled; the editors are brought in line by the direct
        // call to showValueEditors below.
        const QSignalBlocker quiet{KisitTurCombo_};
        KisitTurCombo_->setCurrentIndex(restriction_.op);
    }
    openPanel(restrictions_);
    showValueEditors();
    KisitTurCombo_->setFocus();
}

// isNull needs no value, between needs two and the other operators one. A combo without a choice
// has index -1, which counts as operator 0.
void TSihirbaz_Form::showValueEditors() {
    const int op = std::max(0, KisitTurCombo_->currentIndex());
    const bool date = restriction_.kind == WizardValueKind::date;
    const bool first = op != isNull;
    const bool second = op == between;
    Value1Edit_->setVisible(first && !date);
    Tarih1_->setVisible(first && date);
    Value2Edit_->setVisible(second && !date);
    Tarih2_->setVisible(second && date);
    RehBtn1_->setVisible(first);
    RehBtn2_->setVisible(second);
}

void TSihirbaz_Form::lookUpValue(bool second) {
    const auto entry = currentEntry(restrictions_);
    if (!entry) return;
    const auto value = desk_.lookUpValue(*entry);
    // An empty answer leaves what was typed in the editor untouched.
    if (value.empty()) return;
    auto* target = restriction_.kind == WizardValueKind::date ? (second ? Tarih2_ : Tarih1_)
                                                              : (second ? Value2Edit_ : Value1Edit_);
    target->setText(qt(value));
}

// Reads the pair of editors that the kind selects, as editRestriction filled it; the kind itself
// goes back unchanged.
void TSihirbaz_Form::storeRestriction() {
    const auto entry = currentEntry(restrictions_);
    if (!entry) return;
    const bool date = restriction_.kind == WizardValueKind::date;
    desk_.storeRestriction(*entry, {.op = std::max(0, KisitTurCombo_->currentIndex()),
                                    .value1 = str((date ? Tarih1_ : Value1Edit_)->text()),
                                    .value2 = str((date ? Tarih2_ : Value2Edit_)->text()),
                                    .andJoin = AndOrRG_->ItemIndex() == 0,
                                    .negated = NotRG_->ItemIndex() == 1,
                                    .kind = restriction_.kind});
    closePanel(restrictions_);
}

} // namespace talvoren::ui
