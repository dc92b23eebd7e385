/*
 * Builds the restriction page of the query form and runs its row list and the condition panel
 * under it. Changes to the rows go to desk_ and are followed by refresh(). The panel travels as a
 * PreQueryPanel value: showPanel() writes one to the widgets and panel() reads one back.
 * conditionOpen_ and conditionRow_ tell whether a row is being edited and which one;
 * editCondition() sets them, closeConditionPanel() ends the edit, and until then rowSelected()
 * leaves the panel alone.
 */
#include "ui/controls/mask_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/reports/pre_query_layout.hpp"
#include "ui/windows/guarded.hpp"

#include <QHBoxLayout>
#include <QTimer>
#include <algorithm>

namespace talvoren::ui {

// The restriction page: the rows built from the fields and the panel that edits a condition.

using namespace pre_query;

void TOnSorguForm::buildRestrictionPage(const PreQuerySheet& sheet) {
    KisitTabSheet_.setObjectName("KisitTabSheet");
    PageControl_.addTab(&KisitTabSheet_, qt(label(sheet, "KisitTabSheet", "Kısıtlar")));
    nameAll({{&SahaLB_, "SahaLB"},
             {&IncBtn1_, "IncBtn1"},
             {&ExcBtn1_, "ExcBtn1"},
             {&KisitLB_, "KisitLB"},
             {&tbParBasla_, "tbParBasla", "("},
             {&tbParBitir_, "tbParBitir", ")"}});
    for (const auto& field : sheet.fields) SahaLB_.addItem(qt(field));
    for (auto* list : {&SahaLB_, &KisitLB_}) list->installEventFilter(this);

    tbParBasla_.setMenu(&pmParantez_);
    tbParBasla_.setPopupMode(QToolButton::MenuButtonPopup);
    pmParantez_.setObjectName("pmParantez");
    const std::pair<QAction**, std::pair<const char*, const char*>> items[] = {
        {&mnParAc_, {"mnParAc", "("}},
        {&mnAndParAc_, {"mnAndParAc", "And ("}},
        {&mnOrParAc_, {"mnOrParAc", "Or ("}},
        {&mnNotParAc_, {"mnNotParAc", "Not ("}},
        {&mnNotParKapat_, {"mnNotParKapat", ")"}},
    };
    // Item n of the menu stands for row code 254 - n.
    for (int position = 0; const auto& [action, names] : items) {
        *action = pmParantez_.addAction(names.second);
        (*action)->setObjectName(names.first);
        // position++ yields the old value, so "(" gets open itself, "And (" open - 1, "Or (" open
        // - 2, "Not (" open - 3 and the last ")" open - 4. Moving an entry in items[] therefore
        // changes the code that its action adds.
        const auto code = static_cast<PreQueryRowCode>(static_cast<int>(PreQueryRowCode::open) - position++);
        // The lambda copies the address of the member pointer, not a reference into items[], so it
        // still works after that local array is gone.
        connect(*action, &QAction::triggered, this, guarded(*this, [this, action, code] {
            if (!(*action)->isEnabled()) return;
            desk_->addParenthesis(code);
            refresh();
        }));
    }
    mnNotParKapat_->setVisible(false);
    // The button's main part triggers the "(" action rather than calling the desk, so it runs the
    // same guarded handler as the menu item.
    connect(&tbParBasla_, &QToolButton::clicked, this, [this] {
        if (mnParAc_->isEnabled()) mnParAc_->trigger();
    });
    connect(&tbParBitir_, &QToolButton::clicked, this, guarded(*this, [this] {
        desk_->addParenthesis(PreQueryRowCode::close);
        refresh();
    }));

    connect(&IncBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { IncBtn1Click(); }));
    connect(&ExcBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { ExcBtn1Click(); }));
    connect(&SahaLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { IncBtn1Click(); }));
    connect(&KisitLB_, &QListWidget::itemDoubleClicked, this, guarded(*this, [this] { editCondition(); }));
    connect(&KisitLB_, &QListWidget::currentRowChanged, this, [this](int row) { rowSelected(row); });

    buildConditionPanel(sheet);

    auto* buttons = column();
    buttons->addStretch();
    buttons->addWidget(&IncBtn1_);
    buttons->addWidget(&ExcBtn1_);
    buttons->addStretch();
    auto* parentheses = new QHBoxLayout;
    parentheses->addWidget(&tbParBasla_);
    parentheses->addWidget(&tbParBitir_);
    parentheses->addStretch();
    auto* rows = column();
    rows->addLayout(parentheses);
    rows->addWidget(&KisitLB_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(&SahaLB_);
    lists->addLayout(buttons);
    lists->addLayout(rows);
    auto* page = column(&KisitTabSheet_);
    // The stretch of 1 gives spare height to the lists, while the panel below has none.
    page->addLayout(lists, 1);
    page->addWidget(&KisitPanel_);
}

void TOnSorguForm::buildConditionPanel(const PreQuerySheet& sheet) {
    nameAll({{&KisitPanel_, "KisitPanel"},
             {&KisitTurCombo_, "KisitTurCombo"},
             {&Value1Edit_, "Value1Edit"},
             {&Value2Edit_, "Value2Edit"},
             {&Tarih1_, "Tarih1"},
             {&Tarih2_, "Tarih2"},
             {&VeLabel_, "VeLabel"},
             {&ButtonTamam_, "ButtonTamam", "Tamam"},
             {&ButtonIpt_, "ButtonIpt", "İptal"}});
    for (const auto& kind : sheet.kinds) KisitTurCombo_.addItem(qt(kind));
    KisitTurCombo_.installEventFilter(this);
    // Both date editors share one mask, built from the session's short date format.
    const auto dateMask = BuildDateEditMask(host().session().shortDateFormat);
    for (auto* date : {&Tarih1_, &Tarih2_}) date->setEditMask(dateMask);
    VeLabel_.setText(qt(sheet.andOr[0]));
    AndOrRG_ = new TRadioGroup{"AndOrRG", {}, listOf(sheet.andOr), 1, &KisitPanel_};
    NotRG_ = new TRadioGroup{"NotRG", {}, listOf(sheet.negation), 1, &KisitPanel_};
    connect(&ButtonTamam_, &QPushButton::clicked, this, guarded(*this, [this] { ButtonTamamClick(); }));
    connect(&ButtonIpt_, &QPushButton::clicked, this, guarded(*this, [this] { ButtonIptClick(); }));

    auto* values = new QHBoxLayout;
    values->addWidget(&KisitTurCombo_);
    values->addWidget(&Value1Edit_);
    values->addWidget(&Tarih1_);
    values->addWidget(&VeLabel_);
    values->addWidget(&Value2Edit_);
    values->addWidget(&Tarih2_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(AndOrRG_);
    choices->addWidget(NotRG_);
    choices->addStretch();
    choices->addWidget(&ButtonTamam_);
    choices->addWidget(&ButtonIpt_);
    auto* panel = column(&KisitPanel_);
    panel->addLayout(values);
    panel->addLayout(choices);
    // Must come last: it writes to AndOrRG_ and NotRG_, which are created only above.
    closeConditionPanel();
}

// Restrictions.

void TOnSorguForm::IncBtn1Click() {
    // A double click on a field also ends here without passing through the button, so the button's
    // enabled state has to be tested again.
    if (!IncBtn1_.isEnabled() || SahaLB_.currentRow() < 0) return;
    // The list row serves as the field index, because SahaLB_ was filled in the order of
    // sheet.fields; sorting the list would break that match.
    desk_->addCondition(SahaLB_.currentRow());
    refresh();
    KisitLB_.setCurrentRow(KisitLB_.count() - 1);
}

// Keeps the selection at the same position after a removal. When the last of 5 rows (row 4) goes,
// 4 remain and min(4, 3) selects row 3; when the only row goes, min(0, -1) gives -1, which means
// no selection.
void TOnSorguForm::ExcBtn1Click() {
    const int row = KisitLB_.currentRow();
    if (row < 0) return;
    desk_->removeRow(row);
    refresh();
    KisitLB_.setCurrentRow(std::min(row, KisitLB_.count() - 1));
}

// Opens the panel for the selected row. Parenthesis rows have no condition to edit, so any code
// other than condition is ignored, and the row is checked against the desk's rows before it is
// used as an index.
void TOnSorguForm::editCondition() {
    const int row = KisitLB_.currentRow();
    const auto rows = desk_->rows();
    if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].code != PreQueryRowCode::condition) return;
    conditionRow_ = row;
    conditionOpen_ = true;
    showPanel(desk_->editCondition(row), true);
    updateState();
    KisitTurCombo_.setFocus();
}

// Runs the step after a kind has been picked: the panel is read, passed to the desk with the row
// being edited, and written back. The focus then goes to the negation choice for a kind without a
// value, otherwise to the first date or value editor. Without a kind the focus returns to the
// combo box.
void TOnSorguForm::KisitTurComboExit() {
    if (KisitTurCombo_.currentIndex() < 0) {
        // The zero timer sets the focus once the current focus change is over; a direct call could
        // be undone by that change. The combo box as context drops the call if it is destroyed
        // first.
        QTimer::singleShot(0, &KisitTurCombo_, [this] { KisitTurCombo_.setFocus(); });
        return;
    }
    auto shown = panel();
    desk_->chooseKind(conditionRow_, shown);
    showPanel(shown, true);
    QWidget* next = shown.kind == kindWithoutValue ? &itemOf(*NotRG_, NotRG_->ItemIndex())
                    : shown.dateEditors            ? static_cast<QWidget*>(&Tarih1_)
                                                   : &Value1Edit_;
    QTimer::singleShot(0, next, [next] { next->setFocus(); });
}

// Reads the panel back from the widgets, using their visibility as the record of which editors are
// in use. isVisible() is true only while the parents are shown too, so this needs the page on
// screen.
PreQueryPanel TOnSorguForm::panel() const {
    PreQueryPanel shown;
    shown.kind = KisitTurCombo_.currentIndex();
    shown.dateEditors = Tarih1_.isVisible() || Tarih2_.isVisible();
    shown.value1 = shown.dateEditors ? textOf(Tarih1_) : textOf(Value1Edit_);
    shown.value2 = shown.dateEditors ? textOf(Tarih2_) : textOf(Value2Edit_);
    shown.andOrEnabled = AndOrRG_->isEnabled();
    // ItemIndex() may be -1 when nothing is chosen; this and the next line then take the first
    // choice, 0.
    shown.andOr = std::max(AndOrRG_->ItemIndex(), 0);
    shown.negation = std::max(NotRG_->ItemIndex(), 0);
    shown.firstEditor = Value1Edit_.isVisible() || Tarih1_.isVisible();
    shown.secondEditor = Value2Edit_.isVisible() || Tarih2_.isVisible();
    // showPanel() gives both value editors the same type, so the first one answers for both. Any
    // type other than integer or double reads as text.
    switch (Value1Edit_.TypeOfField()) {
    case TTypeOfField::taInteger: shown.valueKind = PreQueryValueKind::integer; break;
    case TTypeOfField::taDouble: shown.valueKind = PreQueryValueKind::floating; break;
    default: shown.valueKind = PreQueryValueKind::text; break;
    }
    return shown;
}

void TOnSorguForm::showPanel(const PreQueryPanel& shown, bool editing) {
    KisitTurCombo_.setCurrentIndex(shown.kind);
    const auto kind = shown.valueKind == PreQueryValueKind::integer    ? TTypeOfField::taInteger
                      : shown.valueKind == PreQueryValueKind::floating ? TTypeOfField::taDouble
                                                                       : TTypeOfField::taString;
    Value1Edit_.setTypeOfField(kind);
    Value2Edit_.setTypeOfField(kind);
    // A negative kind means none is chosen, and then no first editor is shown. With a kind chosen,
    // dateEditors and secondEditor set, Tarih1_, VeLabel_ and Tarih2_ appear and both value
    // editors are hidden.
    const bool first = shown.kind >= 0 && shown.firstEditor;
    Value1Edit_.setVisible(first && !shown.dateEditors);
    Tarih1_.setVisible(first && shown.dateEditors);
    Value2Edit_.setVisible(shown.secondEditor && !shown.dateEditors);
    Tarih2_.setVisible(shown.secondEditor && shown.dateEditors);
    VeLabel_.setVisible(shown.secondEditor);
    auto& value1 = shown.dateEditors ? Tarih1_ : Value1Edit_;
    auto& value2 = shown.dateEditors ? Tarih2_ : Value2Edit_;
    // All four editors are cleared before the pair in use is filled, so a hidden editor keeps no
    // text from an earlier condition.
    for (auto* edit : {&Value1Edit_, &Value2Edit_, &Tarih1_, &Tarih2_}) edit->clear();
    value1.setText(qt(shown.value1));
    value2.setText(qt(shown.value2));
    AndOrRG_->setItemIndex(shown.andOr);
    NotRG_->setItemIndex(shown.negation);
    // While only viewing, the and/or choice is hidden for row 0, which has no row before it to
    // join. During an edit it is visible, but can be changed only if andOrEnabled is set.
    AndOrRG_->setVisible(editing || KisitLB_.currentRow() != 0);
    AndOrRG_->setEnabled(editing && shown.andOrEnabled);
    for (QWidget* control : std::initializer_list<QWidget*>{&KisitTurCombo_, &Value1Edit_, &Value2Edit_, &Tarih1_,
                                                            &Tarih2_, NotRG_, &ButtonTamam_, &ButtonIpt_})
        control->setEnabled(editing);
}

// If the desk refuses the condition, the panel stays open with its input and the first editor in
// use gets the focus.
void TOnSorguForm::ButtonTamamClick() {
    const auto shown = panel();
    if (!desk_->acceptCondition(conditionRow_, shown)) {
        auto& editor = shown.dateEditors ? Tarih1_ : Value1Edit_;
        editor.setFocus();
        return;
    }
    // Closing comes before the row is selected again: while conditionOpen_ is set, rowSelected()
    // would return without showing the accepted condition.
    closeConditionPanel();
    refresh();
    KisitLB_.setCurrentRow(conditionRow_);
    KisitLB_.setFocus();
}

void TOnSorguForm::ButtonIptClick() {
    closeConditionPanel();
    KisitLB_.setFocus();
}

// Leaves an empty, disabled panel with both radio groups on their first choice. The builder uses
// it for the starting state, OK and cancel for the end of an edit.
void TOnSorguForm::closeConditionPanel() {
    conditionOpen_ = false;
    showPanel({}, false);
    AndOrRG_->setItemIndex(0);
    NotRG_->setItemIndex(0);
    updateState();
}

// Shows the selected row for viewing only. During an edit it does nothing, since a change of
// selection would overwrite the input. Row -1, as when the list is emptied, blanks the panel.
void TOnSorguForm::rowSelected(int row) {
    if (conditionOpen_) return;
    const auto rows = desk_->rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return showPanel({}, false);
    showPanel(desk_->showCondition(row), false);
}

} // namespace talvoren::ui
