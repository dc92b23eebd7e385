/*
 * Shows a bound field's number and lets it be typed over key by key. A key first passes the
 * keyPress filter, startEditing then lifts the edit's read-only state, the base edit applies the
 * key, and a posted reformatNumber message has the text written anew. Leaving puts the number into
 * the field through updateRecord and shows the field's text again. The text last taken from the
 * field is kept, so that a refresh that brings nothing new leaves the typing alone.
 */
#include "ui/controls/db_number.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/numeric_display.hpp"

#include <QFocusEvent>
#include <QKeyEvent>

namespace talvoren::ui {
namespace {

constexpr char16_t backspaceKey = 8, pasteKey = 22, cutKey = 24, escapeKey = 27;
constexpr int maxByte = 255;
// keyPressEvent adds these up: 1 when the key edits, and 1 more for a separator, a minus or a
// caret behind the separator. A digit typed into 1234 posts 1 and the text is rewritten; one typed
// into the decimals posts 2, which leaves the text as typed and only moves the caret to the end.
enum Reformat : std::int32_t { now = 0, editingWhole = 1, fraction = 2 };

bool numericKind(BoundFieldKind kind) {
    return kind == BoundFieldKind::smallInt || kind == BoundFieldKind::integer || kind == BoundFieldKind::floating;
}

} // namespace

TDBNumber::TDBNumber(QWidget* parent) : TCustomMaskEdit{parent} {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

TDBNumber::~TDBNumber() = default;

void TDBNumber::bind(std::unique_ptr<BoundField> field) {
    field_ = std::move(field);
    // A length limit equal to the string field's size is lifted to QLineEdit's default, as the
    // thousand separators would otherwise count against it.
    if (field_ && maxLength() > 0 && field_->kind() == BoundFieldKind::string && field_->size() == maxLength())
        setMaxLength(32767);
    shownField_.clear();
    refreshFromField();
}

QString TDBNumber::DataField() const {
    return field_ ? QString::fromStdString(field_->name()) : QString{};
}

void TDBNumber::refreshFromField() {
    if (!field_) {
        shownField_.clear();
        setText({});
        return;
    }
    const auto shown = QString::fromStdString(field_->text());
    // A refresh during typing must not wipe the text, so the same field text is put in again only
    // when the edit is blank.
    if (shown == shownField_ && !text().isEmpty()) return;
    shownField_ = shown;
    setText(shown);
    reformat(now);
}

void TDBNumber::setReadOnlyLink(bool readOnly) {
    readOnly_ = readOnly;
    if (readOnly) setEditing(false);
}

void TDBNumber::setDecimal(int decimals) {
    if (decimals < 0 || decimals > maxByte) throw std::range_error{"Range check error"};
    decimal_ = decimals;
}

// Decimals are refused only when a numeric display type is set and its count is 0; without a type,
// a count of 0 still lets the separator through.
bool TDBNumber::decimalsAllowed() const {
    return !(ndsType_ != TNDSType::ndstNone && decimal_ == 0);
}

void TDBNumber::setEditing(bool editing) {
    editing_ = editing;
    setReadOnly(!editing);
}

// The field takes edits while the link is not read-only; a key that edits starts it.
bool TDBNumber::startEditing() {
    if (!field_ || readOnly_) return false;
    if (!editing_) setEditing(true);
    return true;
}

// Runs once, at the first polish, when the edit can find its form. A count found there replaces
// one given earlier through setDecimal.
void TDBNumber::loaded() {
    loaded_ = true;
    readNdsDecimalType();
    if (ndsType_ == TNDSType::ndstNone) return;
    if (const auto counts = GetFormNdsValues(*this)) setDecimal((*counts)[static_cast<std::size_t>(ndsType_)]);
}

void TDBNumber::reformat(int when) {
    const auto before = text();
    if (before.isEmpty()) return;
    try {
        if (when != fraction) {
            setText(numberShown(readNumber(before), decimal_, ndsType_ != TNDSType::ndstNone, focused_));
        }
        setCursorPosition(int(text().size()));
    } catch (const std::exception&) {
        setText(before);
    }
}

bool TDBNumber::keyPress(QChar key) {
    const auto current = text();
    const QChar separator = decimalSeparator();
    if (key.unicode() >= ' ' && field_ && numericKind(field_->kind()) &&
        !(key.isDigit() || key == '+' || key == '-' || key == separator))
        return true;
    if (key == '-' && (caretOffset() != 0 || current.contains('-'))) return true;
    // Plus is swallowed in any case; with a number above zero it appends three zeros, so 12
    // becomes 12000.
    if (key == '+') {
        if (!readOnly_ && readNumber(current) > 0 && startEditing()) setText(current + "000");
        return true;
    }
    const auto at = current.indexOf(separator);
    if (at >= 0 || !decimalsAllowed()) {
        if (key == separator) return true;
        // With two decimals, 12.34 takes no further digit behind the separator, while digits
        // before it still pass.
        if (key.isDigit() && decimal_ > 0 && at >= 0 && caretOffset() >= at + 1 && current.size() - at - 1 >= decimal_)
            return true;
    }
    return false;
}

void TDBNumber::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Right && event->modifiers() == Qt::ControlModifier) {
        giveBackLastValue();
        return;
    }
    if (event->key() == Qt::Key_Delete || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier))
        startEditing();
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        startEditing();
        TCustomMaskEdit::keyPressEvent(event);
        reformat(now);
        return;
    }
    const auto typed = event->text();
    const char16_t code = typed.size() == 1 ? typed.front().unicode() : char16_t{0};
    if (code == 0 || (code < ' ' && code != backspaceKey && code != pasteKey && code != cutKey && code != escapeKey)) {
        TCustomMaskEdit::keyPressEvent(event);
        return;
    }
    const QChar key = typed.front();
    if (keyPress(key)) return;
    int editingNow = 0;
    if (code == escapeKey) {
        // The field's value comes back.
        shownField_.clear();
        setEditing(false);
        refreshFromField();
        return;
    }
    // Editing has to start before the base class sees the key, because a read-only QLineEdit
    // ignores typed characters.
    if (code == backspaceKey || code >= ' ') editingNow = startEditing() ? 1 : 0;
    TCustomMaskEdit::keyPressEvent(event);
    const auto at = text().indexOf(decimalSeparator());
    const bool inFraction = key == decimalSeparator() || key == '-' || (at >= 0 && at <= cursorPosition());
    postMessage(this, {Msg::reformatNumber, editingNow + (inFraction ? 1 : 0)});
}

bool TDBNumber::event(QEvent* event) {
    if (auto* carried = windowMessageIn(event)) {
        if (carried->message().id == Msg::reformatNumber) reformat(carried->message().wParam);
        carried->answer(0);
        return true;
    }
    if (event->type() == QEvent::Polish && !loaded_) loaded();
    return TCustomMaskEdit::event(event);
}

void TDBNumber::focusInEvent(QFocusEvent* event) {
    focused_ = true;
    TCustomMaskEdit::focusInEvent(event);
}

void TDBNumber::showLastValue(const QString& text) {
    if (!startEditing()) return;
    setText(text);
}

// When the text is no number or the field refuses it, the exception leaves before
// setEditing(false), so the edit is still editing and leaving can be tried again.
void TDBNumber::updateRecord() {
    if (!field_ || !editing_) return;
    field_->setText(plainNumber(readNumber(text())).toStdString());
    setEditing(false);
    shownField_.clear();
    refreshFromField();
}

/// False when the record could not take the number: the person stays, without a message.
bool TDBNumber::leave() {
    // Cleared before the record is updated, because the refresh in there already formats the
    // number for an edit without focus.
    focused_ = false;
    try {
        updateRecord();
    } catch (const std::exception&) {
        return false;
    }
    reformat(now);
    emit OnExit(this);
    rememberUnlessBlank(text());
    return true;
}

} // namespace talvoren::ui
