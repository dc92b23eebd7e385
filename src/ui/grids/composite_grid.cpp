/*
 * Edits grid cells through separate controls, one open at a time. ShowCellEditor places and fills
 * the control and installs an application-wide event filter; close reads the control back, hides
 * it and removes the filter. Enter, Escape, focus changes, header changes and a new current cell
 * all end in close. The editor_, showing_ and pending_ fields tie these paths together: which
 * control is open, whether it is just being opened, and which text should replace the cell's own.
 */
#include "ui/grids/composite_grid.hpp"

#include "ui/forms/basis_form.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <stdexcept>

namespace talvoren::ui {
namespace {

// Combo boxes and line edits are read directly; other controls exchange their content through a
// "Text" property, which setTextOf writes.
QString textOf(const QWidget& control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    return control.property("Text").toString();
}

void setTextOf(QWidget& control, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(&control)) return combo->setCurrentText(text);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->setText(text);
    control.setProperty("Text", text);
}

} // namespace

TKavCompGrid::TKavCompGrid(QWidget* parent) : TStrGrid{parent} {
    setProperty("OddRowColor", palette().color(QPalette::Inactive, QPalette::Highlight).lighter(180));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // The editor is placed only once, when it opens, so a changed section size would leave it
        // beside its cell. The edit is stored instead.
        if (editor_) close(false, true);
    });
    for (auto* header : {horizontalHeader(), verticalHeader()})
        connect(header, &QHeaderView::sectionDoubleClicked, this, [this] {
            if (editor_) close(false, true);
        });
}

TKavCompGrid::~TKavCompGrid() {
    // An editor freed while open empties editor_ without passing through close, so the filter may
    // still be installed here.
    if (hooked_) qApp->removeEventFilter(this);
}

void TKavCompGrid::setColumnControl(int index, QWidget* control) {
    if (control == this) throw std::invalid_argument{"Cannot set circular reference object"};
    if (index < 0) throw std::out_of_range{"List index out of bounds"};
    if (index >= int(controls_.size())) controls_.resize(static_cast<std::size_t>(index) + 1);
    controls_[static_cast<std::size_t>(index)] = control;
    // Before the grid is polished the control stays as it is; event() then hides the whole list at
    // once.
    if (control != nullptr && loaded_) control->hide();
}

QWidget* TKavCompGrid::columnControl(int index) const {
    return index >= 0 && index < int(controls_.size()) ? controls_[static_cast<std::size_t>(index)].data() : nullptr;
}

bool TKavCompGrid::event(QEvent* event) {
    // Polish comes before the grid is first shown; loaded_ makes this happen once.
    if (event->type() == QEvent::Polish && !loaded_) {
        loaded_ = true;
        for (const auto& control : controls_)
            if (control) control->hide();
    }
    return TStrGrid::event(event);
}

QWidget* TKavCompGrid::FindCellEditor(int column) {
    QWidget* found = nullptr;
    emit OnFindControl(this, column, &found);
    // Definitions do not count fixed columns: with one fixed column, grid column 3 uses slot 2.
    return found != nullptr ? found : columnControl(column - FixedCols());
}

void TKavCompGrid::ShowCellEditor(QWidget* control, int column, int row) {
    if (control == nullptr) return;
    bool allowed = true;
    // A listener may forbid the edit here, before any state has changed.
    emit OnCheckDataValue(this, column, row, &allowed);
    if (!allowed) return;
    // The destructor lowers the flag on every way out, exceptions included. If it stayed up, focus
    // changes would no longer end an edit.
    struct Showing {
        bool& flag;
        ~Showing() { flag = false; }
    } showing{showing_};
    // Raised before focus moves: setFocus below takes the focus from the grid, and focusOutEvent
    // would otherwise close the editor being opened.
    showing_ = true;
    editor_ = control;
    editorColumn_ = column;
    editorRow_ = row;
    control->show();
    control->update();
    layOverCell(*control, column, row);
    // Before the editor's own handling and the form's: Enter and Escape end the edit, losing the focus closes it.
    if (!std::exchange(hooked_, true)) qApp->installEventFilter(this);
    // A connected listener fills the editor itself; without one the cell's text is copied in.
    if (isSignalConnected(QMetaMethod::fromSignal(&TKavCompGrid::OnGetDataValue)))
        emit OnGetDataValue(this, column, row, Cells(column, row));
    else
        setTextOf(*control, Cells(column, row));
    if (control->focusPolicy() != Qt::NoFocus) control->setFocus();
    control->raise();
    // Comes last so that a pending text replaces what the cell or the listener put in.
    if (!pending_.isEmpty()) {
        setTextOf(*control, pending_);
        pending_.clear();
    }
}

void TKavCompGrid::layOverCell(QWidget& control, int column, int row) {
    auto cell = visualRect(model()->index(row - FixedRows(), column - FixedCols()));
    // The cell is measured in viewport coordinates but the control may belong to another parent,
    // so the position goes through global coordinates. A control with no parent keeps the global
    // position.
    const auto topLeft = viewport()->mapToGlobal(cell.topLeft());
    const auto* parent = control.parentWidget();
    control.setGeometry(QRect{parent != nullptr ? parent->mapFromGlobal(topLeft) : topLeft, cell.size()});
}

void TKavCompGrid::ShowEditorForCurrentCell() {
    if (!currentIndex().isValid()) return;
    ShowCellEditor(FindCellEditor(Col()), Col(), Row());
}

void TKavCompGrid::HideCellEditor(bool cancel) {
    close(cancel, true);
}

void TKavCompGrid::close(bool cancel, bool moveOn) {
    if (!editor_) return;
    // While an editor is open through ShowCellEditor the filter is installed; finding it off
    // breaks that rule and raises.
    if (!std::exchange(hooked_, false)) throw std::logic_error{"There is no valid client handle number"};
    qApp->removeEventFilter(this);
    auto* control = editor_.data();
    auto text = textOf(*control);
    const int column = editorColumn_, row = editorRow_;
    // Forgotten before hiding and refocusing, because both can send focus events that would lead
    // back into close.
    editor_ = nullptr;
    // Must be read before hide(), which takes the focus away from the control.
    const bool hadFocus = control->hasFocus() || control->isAncestorOf(QApplication::focusWidget());
    control->hide();
    if (!cancel) {
        // A listener may rewrite the text before it is stored, for example turning a shown name
        // into a code.
        emit OnSetDataValue(this, column, row, &text);
        setCells(column, row, text);
    }
    // After a cancel the grid takes the focus only if the editor had it, so a control the person
    // has moved to keeps it.
    if (!cancel || hadFocus) setFocus();
    if (!cancel && moveOn) MoveToNextEditableCell(column, row);
    editorColumn_ = editorRow_ = -1;
}

void TKavCompGrid::MoveToNextEditableCell(int column, int row) {
    const int columns = ColCount() - FixedCols(), rows = RowCount() - FixedRows();
    // One round over every cell at most: a grid with no editor anywhere ends where it began.
    for (int step = 0; step < columns * rows; ++step) {
        ++column;
        if (column >= ColCount()) {
            column = FixedCols();
            // Past the last row the walk wraps to the first data row. With 4 columns and 3 rows,
            // one of each fixed, it leaves (3, 2) for (1, 1) and takes at most 6 steps.
            row = row + 1 < RowCount() ? row + 1 : FixedRows();
        }
        if (const auto* definition = columnOf(column);
            definition != nullptr &&
            (!definition->ColVisible() || !definition->ColEnabled() || definition->Width() <= 0))
            continue;
        // Made current before the editor is looked up: OnFindControl carries only the column, so a
        // listener that needs the row can read it from the grid.
        setCurrentIndex(model()->index(row - FixedRows(), column - FixedCols()));
        if (FindCellEditor(column) != nullptr) return;
    }
}

// Opens the editor with the text and leaves it open for the person, whereas setWindowText stores
// at once.
void TKavCompGrid::MetinIleGuncelle(const QString& text) {
    pending_ = text;
    ShowEditorForCurrentCell();
    // ShowCellEditor may return early without using the text, which must not turn up in the next
    // cell opened.
    pending_.clear();
}

bool TKavCompGrid::setWindowText(const QString& text) {
    if (!currentIndex().isValid() || FindCellEditor(Col()) == nullptr) return false;
    // An edit already open is dropped, not stored, before the new text goes in.
    close(true, false);
    pending_ = text;
    ShowEditorForCurrentCell();
    pending_.clear();
    close(false, true);
    return true;
}

bool TKavCompGrid::inEditor(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    // Children count as the editor too, such as the line edit inside an editable combo box.
    return editor_ && widget != nullptr && (widget == editor_ || editor_->isAncestorOf(widget));
}

bool TKavCompGrid::eventFilter(QObject* watched, QEvent* event) {
    if (!editor_ || !inEditor(watched)) return TStrGrid::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
        // A key travels up from the focused control to its parents: it ends the edit once.
        if (watched != QApplication::focusWidget()) return true;
        close(key == Qt::Key_Escape, true);
        return true;
    }
    if (event->type() == QEvent::FocusOut && !showing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A drop-down list or a switch to another window takes the focus only for a while; the
        // edit stays open.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        auto* next = QApplication::focusWidget();
        if (next != nullptr && inEditor(next)) return false;
        // Focus going to the grid stores the edit; focus going anywhere else cancels it.
        close(next != this, true);
        return false;
    }
    return false;
}

void TKavCompGrid::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    auto* editor = currentIndex().isValid() ? FindCellEditor(Col()) : nullptr;
    if (editor != nullptr && plain && (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space)) {
        ShowEditorForCurrentCell();
        return;
    }
    if (editor != nullptr && event->matches(QKeySequence::Paste)) {
        pending_ = QApplication::clipboard()->text().trimmed();
        ShowEditorForCurrentCell();
        pending_.clear();
        return;
    }
    // Characters up to the space are left out, so Enter, Tab and Escape reach the base grid.
    if (editor != nullptr && plain && !event->text().isEmpty() && event->text().front() > QChar{' '}) {
        ShowEditorForCurrentCell();
        if (editor_) {
            auto* target = editor_->focusProxy() != nullptr ? editor_->focusProxy() : editor_.data();
            // The typed key is sent again to the editor, or to its focus proxy, so the first
            // character is not lost. Posting delivers it after this handler has returned, and the
            // event queue owns the event.
            QApplication::postEvent(target,
                                    new QKeyEvent{QEvent::KeyPress, event->key(), event->modifiers(), event->text()});
        }
        return;
    }
    TStrGrid::keyPressEvent(event);
}

void TKavCompGrid::focusOutEvent(QFocusEvent* event) {
    TStrGrid::focusOutEvent(event);
    if (editor_ && !showing_ && !inEditor(QApplication::focusWidget())) close(false, true);
}

void TKavCompGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    TStrGrid::currentChanged(current, previous);
    // Another cell was chosen: the edit is kept and the chosen cell stays current.
    if (editor_ && !showing_ && current != previous) close(false, false);
}

void TKavCompGrid::DblClick() {
    TStrGrid::DblClick();
    ShowEditorForCurrentCell();
}

} // namespace talvoren::ui
