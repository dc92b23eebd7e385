/*
 * Puts a Persian face on a date control that itself keeps Gregorian text. Events of the target
 * reach WindowHook, which paints the converted date over an unfocused target and lays the editor
 * over it when it takes the focus. Leaving the editor runs TDateInput::leave, then EditorExit,
 * which converts the date back, writes it into the target and hands the tab order and exit event
 * back to it. Two flags keep this from feeding itself: busy_ for events caused by the hook's own
 * work, ignoreTargetChange_ for the input's own writes.
 */
#include "ui/controls/farsi_input.hpp"

#include "ui/controls/typed_edit.hpp"
#include "ui/forms/basis_form.hpp"

#include <QDateEdit>
#include <QPainter>
#include <QScopedValueRollback>

namespace talvoren::ui {
namespace {

constexpr int persianCulture = 2;
constexpr int pickerButtonWidth = 20;

// Null when there is no widget or it stands on no form; callers then fall back to a fixed date
// format or to showing the date unconverted.
const WindowHost* hostOf(const QWidget* widget) {
    const auto* form = widget != nullptr ? formHolding(*widget) : nullptr;
    return form != nullptr ? &form->host() : nullptr;
}

} // namespace

TDateInput::TDateInput(QWidget* parent) : TCustomMaskEdit{parent} {
    // An explicitly hidden child stays hidden when its parent is shown, so the editor appears only
    // through ShowEditor.
    hide();
    setFocusPolicy(Qt::ClickFocus);
}

// The date is handed over before OnExit is emitted, so its handlers already find it in the target.
// A failure is shown on the form and false keeps the person in the editor.
bool TDateInput::leave() {
    if (OnDateExit) {
        try {
            OnDateExit(*this);
        } catch (const std::exception& failure) {
            if (auto* owner = form()) owner->showFailure(failure);
            return false;
        }
    }
    emit OnExit(this);
    return true;
}

bool TFarsiInput::IsDateControl(const QObject& component) {
    // A TKavEdit is decided here for good: it needs a string field besides the slash in its mask,
    // and does not get to the looser test below.
    if (const auto* edit = qobject_cast<const TKavEdit*>(&component))
        return edit->TypeOfField() == TTypeOfField::taString && edit->EditMask().contains('/');
    if (const auto* edit = qobject_cast<const TCustomMaskEdit*>(&component)) return edit->EditMask().contains('/');
    return qobject_cast<const QDateEdit*>(&component) != nullptr;
}

// The input and its editor belong to the target's parent where there is one, so that the editor
// can lie over the target as a sibling; otherwise both belong to the target itself.
TFarsiInput::TFarsiInput(QWidget& target, bool watch)
    : QObject{target.parentWidget() != nullptr ? static_cast<QObject*>(target.parentWidget()) : &target},
      target_{&target},
      watching_{watch} {
    if (watch) target.installEventFilter(this);
    editor_ = new TDateInput{target.parentWidget() != nullptr ? target.parentWidget() : &target};
    editor_->setObjectName(target.objectName() + "_FarsiInput");
    const auto* host = hostOf(&target);
    editor_->setEditMask(BuildDateEditMask(host != nullptr ? host->session().shortDateFormat : "dd.MM.yyyy"));
    editor_->OnDateExit = [this](TDateInput& editor) { EditorExit(editor); };
    if (target.isVisible() && !editor_->hasFocus()) {
        if (target.hasFocus())
            ShowEditor();
        else
            target.update();
    }
}

TFarsiInput::~TFarsiInput() {
    // Set first, so that events arriving while the editor is torn down are ignored. The editor may
    // already be gone with its parent; its QPointer is then null and the delete does nothing.
    busy_ = true;
    if (watching_ && target_) target_->removeEventFilter(this);
    delete editor_;
}

bool TFarsiInput::persianSession() const {
    const auto* host = hostOf(target_);
    if (host == nullptr) return false;
    const auto session = host->session();
    return session.present && session.rightToLeft && session.culture == persianCulture;
}

QString TFarsiInput::shownDate(const QString& gregorian) const {
    const auto* host = hostOf(target_);
    if (host == nullptr || !persianSession()) return gregorian;
    return QString::fromStdString(host->dateToPersian(gregorian.toStdString()));
}

bool TFarsiInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != target_ || busy_) return false;
    // The target handles its event first, as its own window procedure would; the input then does its part.
    if (event->type() == QEvent::Paint || event->type() == QEvent::FocusIn) {
        // Calling event() directly passes by the event filters, so this does not come back here. A
        // true result stops Qt from delivering the event a second time, which would paint the
        // target's own text over the converted date.
        const bool handled = static_cast<QObject*>(target_.data())->event(event);
        WindowHook(*event);
        return handled;
    }
    WindowHook(*event);
    return false;
}

void TFarsiInput::WindowHook(QEvent& event) {
    if (busy_ || !target_ || !target_->isVisible()) return;
    // ShowEditor moves the focus, and the FocusOut this sends to the target arrives while the hook
    // is still running; the flag makes the filter let it pass untouched.
    const QScopedValueRollback guard{busy_, true};
    switch (event.type()) {
    case QEvent::Resize:
    case QEvent::Move:
        if (editor_->isVisible()) editor_->setGeometry(target_->geometry());
        break;
    case QEvent::Paint: PaintTarget(); break;
    case QEvent::FocusIn: ShowEditor(); break;
    case QEvent::FocusOut: target_->update(); break;
    default: break;
    }
}

QString TFarsiInput::GetTargetDateText() const {
    if (OnGetDateText) return OnGetDateText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(target_.data())) {
        // A masked date counts only once every place of it is typed.
        if (edit->inputMask().isEmpty()) return edit->text();
        // text() drops the unfilled places of a mask while displayText() keeps them, so the two
        // differ while a place is open, and the date then counts as empty.
        return QString{edit->text()}.replace(' ', '_') == edit->displayText() ? edit->text() : QString{};
    }
    if (const auto* picker = qobject_cast<const QDateEdit*>(target_.data());
        picker != nullptr && picker->date().isValid()) {
        const auto* host = hostOf(target_);
        return picker->date().toString(
            QString::fromStdString(host != nullptr ? host->session().shortDateFormat : "dd.MM.yyyy"));
    }
    return {};
}

void TFarsiInput::PaintTarget() {
    if (target_->hasFocus() || !target_->isVisible()) return;
    const auto dateText = GetTargetDateText();
    const auto* host = hostOf(target_);
    // In a Persian session, a text that the host does not accept as a date leaves the target's own
    // painting in sight.
    if (persianSession() && (host == nullptr || !host->isPersianDate(dateText.toStdString()))) return;
    QPainter canvas{target_};
    const auto& palette = target_->palette();
    // One pixel is left on each side for the frame, and in a picker 20 more at the right for its
    // button: in one 120 pixels wide the fill runs from x 1 to 98.
    auto area = target_->rect().adjusted(1, 1, -1, -1);
    if (qobject_cast<QDateEdit*>(target_.data()) != nullptr) area.setRight(area.right() - pickerButtonWidth);
    canvas.fillRect(area, palette.color(QPalette::Base));
    canvas.setFont(target_->font());
    canvas.setPen(target_->isEnabled() ? palette.color(QPalette::Text)
                                       : palette.color(QPalette::Disabled, QPalette::Text));
    canvas.drawText(area, Qt::AlignRight | Qt::AlignVCenter, " " + shownDate(dateText));
}

void TFarsiInput::ShowEditor() {
    if (editor_->isVisible()) return;
    // Saved only while the editor is hidden; a second call would otherwise save the ClickFocus set
    // below and EditorExit would restore that. ClickFocus takes the target out of the Tab chain
    // while the editor stands in for it.
    savedFocusPolicy_ = target_->focusPolicy();
    target_->setFocusPolicy(Qt::ClickFocus);
    if (auto* edit = qobject_cast<TCustomMaskEdit*>(target_.data())) edit->holdExit(true);
    watchChanges(true);
    editor_->setFont(target_->font());
    editor_->setPalette(target_->palette());
    editor_->setText(shownDate(GetTargetDateText()));
    const auto* edit = qobject_cast<const QLineEdit*>(target_.data());
    editor_->setFrame(edit == nullptr || edit->hasFrame());
    editor_->setReadOnly(edit != nullptr && edit->isReadOnly());
    editor_->setGeometry(target_->parentWidget() != nullptr ? target_->geometry() : target_->rect());
    QWidget::setTabOrder(target_, editor_);
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
}

void TFarsiInput::ApplyEditorDate() {
    const auto text = editor_->text();
    QString gregorian;
    if (persianSession()) {
        const auto* host = hostOf(target_);
        if (host == nullptr) throw std::runtime_error{"The Persian calendar is not available"};
        // A Persian session hands even a blank entry to the host. In other sessions a text of
        // separators and spaces alone gives an empty date, and an unreadable one raises before
        // anything is written.
        gregorian = QString::fromStdString(host->dateFromPersian(editor_->editText().toStdString()));
    } else if (!QString{text}.remove(editor_->dateSeparator()).trimmed().isEmpty()) {
        const auto date = editor_->readDate(text);
        if (!date) throw std::runtime_error{"'" + text.toStdString() + "' is not a valid date"};
        gregorian = editor_->dateText(*date);
    }
    // Writing the date changes the target's text, which would otherwise come back through
    // WinControlChange into the editor.
    const QScopedValueRollback quiet{ignoreTargetChange_, true};
    if (OnSetDate)
        OnSetDate(gregorian);
    else if (auto* edit = qobject_cast<QLineEdit*>(target_.data()))
        edit->setText(gregorian);
    else if (auto* picker = qobject_cast<QDateEdit*>(target_.data()))
        picker->setDate(editor_->readDate(gregorian).value_or(QDate{}));
}

void TFarsiInput::EditorExit(TDateInput& editor) {
    // Comes first because it may raise: the editor then stays visible, with the target's focus
    // policy and held exit as they were.
    ApplyEditorDate();
    editor.hide();
    target_->setFocusPolicy(savedFocusPolicy_);
    QWidget::setTabOrder(&editor, target_);
    if (auto* edit = qobject_cast<TCustomMaskEdit*>(target_.data())) {
        edit->holdExit(false);
        edit->fireExit();
    }
    target_->update();
    watchChanges(false);
}

void TFarsiInput::WinControlChange() {
    if (ignoreTargetChange_ || !editor_->isVisible()) return;
    editor_->setText(shownDate(GetTargetDateText()));
    // Once: from here the target's text is its own again.
    watchChanges(false);
}

// The target's own change handlers keep running: the toolkit has no handler to save, only the input's watch to add.
void TFarsiInput::watchChanges(bool watch) {
    // Dropping the old connection first means there is at most one, however often watching is
    // switched on.
    disconnect(changeWatch_);
    if (!watch) return;
    if (auto* edit = qobject_cast<QLineEdit*>(target_.data()))
        changeWatch_ = connect(edit, &QLineEdit::textChanged, this, &TFarsiInput::WinControlChange);
    else if (auto* picker = qobject_cast<QDateEdit*>(target_.data()))
        changeWatch_ = connect(picker, &QDateEdit::dateChanged, this, &TFarsiInput::WinControlChange);
}

void attachPersianDateInput(QWidget& dateControl) {
    // Nobody keeps the pointer: the input lives as long as its QObject parent, which is the
    // control's parent widget or the control itself.
    new TFarsiInput{dateControl, true};
}

} // namespace talvoren::ui
