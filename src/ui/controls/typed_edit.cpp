#include "ui/controls/typed_edit.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/numeric_display.hpp"

#include <QKeyEvent>
#include <QTimer>

namespace talvoren::ui {
namespace {

constexpr char16_t backspaceKey = 8, pasteKey = 22, cutKey = 24, escapeKey = 27;
constexpr int maxByte = 255;
/// What the toolkit's edit holds when no length was given.
constexpr int unlimitedLength = 32767;

enum Reformat : std::int32_t { now = 0, leftOfSeparator = 1, rightOfSeparator = 2 };

int maxLengthOf(TTypeOfField kind) {
    switch (kind) {
    case TTypeOfField::taByte: return 3;
    case TTypeOfField::taChar: return 1;
    case TTypeOfField::taDouble: return 24;
    case TTypeOfField::taInteger: return 7;
    case TTypeOfField::taString: return 0;
    }
    return 0;
}

TTypeOfField typeOfFieldFor(BoundFieldKind kind) {
    switch (kind) {
    case BoundFieldKind::smallInt:
    case BoundFieldKind::integer: return TTypeOfField::taInteger;
    case BoundFieldKind::floating: return TTypeOfField::taDouble;
    default: return TTypeOfField::taString;
    }
}

bool isDateKind(BoundFieldKind kind) {
    return kind == BoundFieldKind::date || kind == BoundFieldKind::dateTime;
}

} // namespace

TKavEdit::TKavEdit(QWidget* parent) : TCustomMaskEdit{parent} {}

TKavEdit::~TKavEdit() = default;

void TKavEdit::setDecimal(int decimals) {
    if (decimals < 0 || decimals > maxByte) throw std::range_error{"Range check error"};
    decimal_ = decimals;
}

void TKavEdit::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    switch (alignment) {
    case TAlignment::taLeftJustify: QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    case TAlignment::taRightJustify: QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case TAlignment::taCenter: QLineEdit::setAlignment(Qt::AlignCenter); break;
    }
}

bool TKavEdit::numeric() const {
    return typeOfField_ == TTypeOfField::taByte || typeOfField_ == TTypeOfField::taDouble ||
           typeOfField_ == TTypeOfField::taInteger;
}

bool TKavEdit::decimalsAllowed() const {
    return typeOfField_ == TTypeOfField::taDouble && !(ndsType_ != TNDSType::ndstNone && decimal_ == 0);
}

void TKavEdit::loaded() {
    loaded_ = true;
    if (typeOfField_ != TTypeOfField::taDouble) decimal_ = 0;
    if (!numeric() || typeOfField_ == TTypeOfField::taByte) comma_ = false;
    if (const int length = maxLengthOf(typeOfField_); maxLength() == unlimitedLength && length > 0)
        setMaxLength(length);
    readNdsDecimalType();
    if (ndsType_ == TNDSType::ndstNone) return;
    if (const auto counts = GetFormNdsValues(*this)) setDecimal((*counts)[static_cast<std::size_t>(ndsType_)]);
}

void TKavEdit::SetText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    if (!text.trimmed().isEmpty() && numeric() && comma_) reformat(now);
}

void TKavEdit::reformat(int when) {
    const auto before = text();
    if (before.isEmpty()) return;
    try {
        if (when != rightOfSeparator) {
            setText(numberShown(readNumber(before), decimal_, false, focused_));
        }
        setCursorPosition(int(text().size()));
    } catch (const std::exception&) {
        setText(before);
    }
}

bool TKavEdit::keyPress(QChar key) {
    const auto current = text();
    const QChar separator = decimalSeparator();
    const char16_t code = key.unicode();
    if (numeric() && !(code == backspaceKey || code == pasteKey || code == cutKey || key == '+' || key == '-' ||
                       key.isDigit() || key == separator))
        return true;
    if (code == escapeKey) {
        if (lastValue().isValid()) SetText(lastValue().toString());
        selectAll();
        return true;
    }
    if (numeric()) {
        if (key == separator && !decimalsAllowed()) return true;
        if (key == '-' && (cursorPosition() != 0 || current.contains('-'))) return true;
        if (key == '+') {
            if (typeOfField_ == TTypeOfField::taDouble) {
                SetText(current + "000");
                setCursorPosition(int(text().size()));
            }
            return true;
        }
    }
    if (decimalsAllowed()) {
        if (const auto at = current.indexOf(separator); at >= 0) {
            if (key == separator) return true;
            const bool afterSeparator = cursorPosition() >= at + 1;
            if (key.isDigit() && decimal_ > 0 && afterSeparator && current.size() - at - 1 >= decimal_) return true;
        }
    }
    return false;
}

void TKavEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Right && event->modifiers() == Qt::ControlModifier) {
        giveBackLastValue();
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::ControlModifier) {
        openQuickView(*this, quickView_, field_.get(), text());
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        TCustomMaskEdit::keyPressEvent(event);
        // A pasted number loses its grouping, which the next reformat gives back in the session's form.
        if (numeric()) setText(plainNumber(readNumber(text())));
        return;
    }
    const auto typed = event->text();
    const auto code = typed.size() == 1 ? typed.front().unicode() : char16_t{0};
    if (code == 0 || (code < ' ' && code != backspaceKey && code != pasteKey && code != cutKey && code != escapeKey)) {
        TCustomMaskEdit::keyPressEvent(event);
        return;
    }
    const QChar key = typed.front();
    if (isReadOnly() || keyPress(key)) return;
    TCustomMaskEdit::keyPressEvent(event);
    if (!comma_ || !numeric()) return;
    const auto at = text().indexOf(decimalSeparator());
    const bool right = key == decimalSeparator() || key == '-' || (at >= 0 && at + 1 <= cursorPosition());
    postMessage(this, {Msg::reformatEdit, right ? rightOfSeparator : leftOfSeparator});
}

bool TKavEdit::event(QEvent* event) {
    if (auto* carried = windowMessageIn(event)) {
        if (carried->message().id == Msg::reformatEdit) reformat(carried->message().wParam);
        carried->answer(0);
        return true;
    }
    if (event->type() == QEvent::Polish && !loaded_) loaded();
    return TCustomMaskEdit::event(event);
}

void TKavEdit::focusInEvent(QFocusEvent* event) {
    focused_ = true;
    TCustomMaskEdit::focusInEvent(event);
}

/// False when the person must stay in the edit.
bool TKavEdit::leave() {
    DoBeforeExit();
    const auto current = text();
    rememberUnlessBlank(current);
    if (typeOfField_ == TTypeOfField::taByte && !current.trimmed().isEmpty()) {
        bool read = false;
        const int value = current.trimmed().toInt(&read);
        if (!read || value < 0 || value > maxByte) return false;
    }
    focused_ = false;
    if (!current.trimmed().isEmpty() && numeric() && comma_) reformat(now);
    if (!writeField()) return false;
    emit OnExit(this);
    DoAfterExit();
    return true;
}

bool TKavEdit::writeField() {
    if (!field_) return true;
    auto value = text();
    // A date edit shows its separators even when nothing was typed: that is no date.
    if (isDateKind(field_->kind()) && QString{value}.remove(dateSeparator()).trimmed().isEmpty()) value.clear();
    try {
        field_->setText(value.toStdString());
        return true;
    } catch (const std::exception& failure) {
        if (auto* owner = form()) owner->showFailure(failure);
        return false;
    }
}

void TKavEdit::bind(std::unique_ptr<BoundField> field) {
    field_ = std::move(field);
    if (!field_) return;
    typeOfField_ = typeOfFieldFor(field_->kind());
    if (field_->kind() == BoundFieldKind::string && field_->size() > 0) setMaxLength(field_->size());
    if (isDateKind(field_->kind())) {
        const auto* owner = form();
        setEditMask(BuildDateEditMask(owner != nullptr ? owner->host().session().shortDateFormat : "dd.MM.yyyy"));
    }
    refreshFromField();
}

QString TKavEdit::DataField() const {
    return field_ ? QString::fromStdString(field_->name()) : QString{};
}

void TKavEdit::refreshFromField() {
    if (!field_) return;
    setText(QString::fromStdString(field_->text()));
    if (!text().trimmed().isEmpty() && numeric() && comma_) reformat(now);
}

QString TKavEdit::QuickViewFilter() const {
    return quickViewFilter(quickView_.suppState, field_.get(), text());
}

} // namespace talvoren::ui
