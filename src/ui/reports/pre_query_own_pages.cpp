/*
 * Turns a report's description of extra pages into widgets and keeps them in step with the desk.
 * buildOwnPages places the controls and records each in own_, which every later step walks
 * through. When a control that notifies changes, ownEvent sends all current values to the desk,
 * and showOwnState applies the values, visibility and focus it answers with. Controls are matched
 * by name, so the names in the description have to be unique across all own pages.
 */
#include "ui/controls/mask_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/reports/pre_query_layout.hpp"
#include "ui/windows/guarded.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTimer>

namespace talvoren::ui {

// A report's own pages, built from their description and read back control by control.

using namespace pre_query;

// The order of the description matters: a group has to come before its members, an edit before the
// lookup that fills it, and a lookup right after the row it belongs to.
void TOnSorguForm::buildOwnPages(const PreQuerySheet& sheet) {
    for (const auto& described : sheet.pages) {
        auto* page = new QWidget;
        page->setObjectName(qt(described.name));
        PageControl_.addTab(page, qt(described.caption));
        // Two grids side by side with equal stretch. Side 1 goes to the right one, and any other
        // value to the left.
        std::array<QGridLayout*, 2> sides{new QGridLayout, new QGridLayout};
        auto* whole = new QHBoxLayout{page};
        for (auto* side : sides) whole->addLayout(side, 1);
        // Rows of the sides, and of each group.
        std::vector<std::pair<QWidget*, QGridLayout*>> groups;
        // The line that a following control may join. It starts empty on each page, so nothing
        // joins a line of the page before.
        QHBoxLayout* row = nullptr;
        for (const auto& control : described.controls) {
            auto* grid = sides[control.side == 1 ? 1 : 0];
            QWidget* parent = page;
            // A control that names a group built earlier on this page goes into that box and its
            // grid. Without a match it stays directly on its side of the page.
            for (const auto& [box, layout] : groups)
                if (box->objectName() == qt(control.group)) parent = box, grid = layout;
            auto* widget = buildOwnControl(control, parent);
            own_.emplace_back(control, widget);
            const bool labelled =
                control.kind == PreQueryControlKind::edit || control.kind == PreQueryControlKind::combo;
            // Lookups, and edits or combos without a caption, continue the current line. A
            // captioned edit followed by a lookup and an uncaptioned edit therefore gives one line
            // of three controls.
            const bool joins = control.kind == PreQueryControlKind::lookup || (labelled && control.caption.empty());
            if (joins && row != nullptr) {
                // The last item of the line is its stretch, so the new control goes just before
                // it. With an edit and the stretch the count is 2 and the control goes in at 1,
                // between them.
                row->insertWidget(row->count() - 1, widget);
                continue;
            }
            // rowCount() lies past the rows in use, so each new line gets a row of its own.
            const int at = grid->rowCount();
            if (labelled) {
                auto* name = new QLabel{qt(control.caption), parent};
                // showOwnState finds the caption by this suffix, to hide or disable it together
                // with its control.
                name->setObjectName(widget->objectName() + "_L");
                name->setBuddy(widget);
                grid->addWidget(name, at, 0);
                row = new QHBoxLayout;
                row->addWidget(widget);
                row->addStretch(1);
                grid->addLayout(row, at, 1);
                continue;
            }
            // A control over the full width ends the line, so a lookup after it does not join an
            // edit further up.
            row = nullptr;
            grid->addWidget(widget, at, 0, 1, 2);
            if (control.kind == PreQueryControlKind::group) groups.emplace_back(widget, new QGridLayout{widget});
        }
        // Rows and edits keep their size; what is left goes below and to the right.
        for (auto* side : sides) {
            // Asked for after the last control has been placed, so the stretch falls on an empty
            // row below them all.
            side->setRowStretch(side->rowCount(), 1);
            side->setColumnStretch(2, 1);
        }
        for (auto& [box, layout] : groups) layout->setColumnStretch(2, 1);
    }
}

// Edits and radio groups return early because they have their names already. The other kinds are
// named once at the end.
QWidget* TOnSorguForm::buildOwnControl(const PreQueryControl& control, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case PreQueryControlKind::edit: {
        auto* edit = new TKavEdit{parent};
        edit->setObjectName(qt(control.name));
        if (!control.mask.empty()) edit->setEditMask(qt(control.mask));
        if (control.maxLength > 0) edit->setMaxLength(control.maxLength);
        edit->setFixedWidth(control.mask.empty() ? 110 : 90);
        if (control.notifies) edit->installEventFilter(this);
        return edit;
    }
    case PreQueryControlKind::check: {
        auto* box = new QCheckBox{qt(control.caption), parent};
        // clicked comes only from the person, not from setChecked(), so showing the desk's state
        // does not raise another event. The name is copied into the handler, which outlives this
        // call.
        if (control.notifies) connect(box, &QCheckBox::clicked, this, [this, name = control.name] { ownEvent(name); });
        widget = box;
        break;
    }
    case PreQueryControlKind::radio: {
        QStringList items;
        for (const auto& item : control.items) items.append(qt(item));
        auto* group = new TRadioGroup{qt(control.name), qt(control.caption), items, control.columns, parent};
        if (control.notifies)
            connect(group, &TRadioGroup::OnClick, this, [this, name = control.name] { ownEvent(name); });
        return group;
    }
    case PreQueryControlKind::lookup: {
        // With a table the button runs the lookup itself and fills its target edit. Without one, a
        // click goes to the desk as an event under the button's name.
        if (control.table) {
            const auto& lookup = *control.table;
            auto* button = new TRehberBtn{parent};
            button->setProperty("LUTableName", qt(lookup.table));
            button->setColumn(1, qt(lookup.keyCaption), 1, qt(lookup.keyField));
            button->setColumn(2, qt(lookup.nameCaption), 1, qt(lookup.nameField));
            button->setLUFormCaption(qt(lookup.caption));
            // Only controls built so far are searched, and the cast is unchecked, so the target
            // has to be an edit described before this button.
            for (const auto& [other, otherWidget] : own_)
                if (other.name == control.target) button->setLUCustomEdit(static_cast<QLineEdit*>(otherWidget));
            widget = button;
            break;
        }
        auto* button = new QToolButton{parent};
        button->setText("...");
        // The button takes no focus, so pressing it does not make the edit lose its own.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, name = control.name] { ownEvent(name); });
        widget = button;
        break;
    }
    case PreQueryControlKind::group: widget = new QGroupBox{qt(control.caption), parent}; break;
    case PreQueryControlKind::combo: {
        auto* list = new QComboBox{parent};
        for (const auto& item : control.items) list->addItem(qt(item));
        if (control.notifies)
            connect(list, &QComboBox::activated, this, [this, name = control.name] { ownEvent(name); });
        widget = list;
        break;
    }
    case PreQueryControlKind::projectRange: {
        // If the desk has no project range, a hidden empty widget stands in, and the name still
        // has its entry in own_.
        if (auto* range = desk_->projectRange()) {
            widget = new TProjeRehber{*range, parent};
            break;
        }
        widget = new QWidget{parent};
        widget->hide();
        break;
    }
    }
    widget->setObjectName(qt(control.name));
    return widget;
}

// Gives one value for each control in the order of own_, including groups and buttons, which carry
// only their name. The fields that do not apply to a kind keep their defaults.
std::vector<PreQueryValue> TOnSorguForm::ownValues() const {
    std::vector<PreQueryValue> values;
    for (const auto& [control, widget] : own_) {
        PreQueryValue value{.name = control.name};
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) value.text = textOf(*edit);
        if (auto* box = qobject_cast<QCheckBox*>(widget)) value.checked = box->isChecked();
        if (auto* group = qobject_cast<TRadioGroup*>(widget)) value.index = group->ItemIndex();
        if (auto* list = qobject_cast<QComboBox*>(widget)) value.index = list->currentIndex();
        values.push_back(std::move(value));
    }
    return values;
}

// Controls that the state does not mention stay as they are, and names that no control has are
// passed over.
void TOnSorguForm::showOwnState(const PreQueryPageState& state) {
    for (const auto& value : state.values)
        for (const auto& [control, widget] : own_) {
            if (control.name != value.name) continue;
            // Blocks the control's signals while it is being set, for the rest of this turn of the
            // loop. Otherwise a change made here could come back as an event.
            const QSignalBlocker quiet{widget};
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(qt(value.text));
            if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(value.checked);
            if (auto* group = qobject_cast<TRadioGroup*>(widget)) group->setItemIndex(value.index);
            if (auto* list = qobject_cast<QComboBox*>(widget)) list->setCurrentIndex(value.index);
            // The range shows its desk's state; its own visibility is the desk's too.
            if (auto* range = qobject_cast<TProjeRehber*>(widget)) {
                range->refresh();
                continue;
            }
            // The second entry is the caption made in buildOwnPages. It is null for controls
            // without one, such as a check box or a lookup.
            for (auto* shown : {widget, widget->parentWidget()->findChild<QWidget*>(widget->objectName() + "_L")}) {
                if (shown == nullptr) continue;
                shown->setEnabled(value.enabled);
                // Hidden before the window shows, a control would otherwise appear with it.
                shown->setVisible(value.visible);
            }
        }
    // An empty name means that the desk leaves the focus where it is.
    if (state.focus.empty()) return;
    for (const auto& [control, widget] : own_) {
        if (control.name != state.focus) continue;
        // Brings the page with the control to the front first, since a widget on a hidden page
        // cannot show the focus. isAncestorOf also finds controls inside a group box.
        for (int page = 0; page < PageControl_.count(); ++page)
            if (PageControl_.widget(page)->isAncestorOf(widget)) PageControl_.setCurrentIndex(page);
        // The edit being left keeps the focus only once the person's move has ended; its leaving is no exit.
        refocusing_ = true;
        // A delay of 0 runs this once the events now pending have been handled. The widget is the
        // timer's context, so the call is dropped if the widget is destroyed before then.
        QTimer::singleShot(0, widget, [this, widget] {
            widget->setFocus();
            refocusing_ = false;
        });
    }
}

void TOnSorguForm::ownEvent(const std::string& control) {
    // The trailing parentheses run the wrapped call at once, so capturing the name by reference is
    // enough. The values are read before the desk is asked, so it decides on what the controls
    // show now.
    guarded(*this, [this, &control] { showOwnState(desk_->pageEvent(control, ownValues())); })();
}

} // namespace talvoren::ui
