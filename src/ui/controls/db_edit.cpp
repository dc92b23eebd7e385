#include "ui/controls/db_edit.hpp"

#include "ui/controls/farsi_input.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace talvoren::ui {
namespace {

constexpr int persianCulture = 2;
constexpr int smallIntLength = 6, floatLength = 28;

bool isDateKind(BoundFieldKind kind) {
    return kind == BoundFieldKind::date || kind == BoundFieldKind::dateTime;
}

} // namespace

TDBNEdit::TDBNEdit(QWidget* parent) : TCustomMaskEdit{parent} {
    connect(this, &QLineEdit::textChanged, this, [this] { changed(); });
}

TDBNEdit::~TDBNEdit() = default;

bool TDBNEdit::numericField() const {
    if (!field_) return false;
    const auto kind = field_->kind();
    return kind == BoundFieldKind::smallInt || kind == BoundFieldKind::integer || kind == BoundFieldKind::floating;
}

bool TDBNEdit::dateField() const {
    if (!field_ || !isDateKind(field_->kind())) return false;
    const auto* owner = form();
    return owner == nullptr || owner->host().session().culture != persianCulture;
}

void TDBNEdit::bind(std::unique_ptr<BoundField> field) {
    field_ = std::move(field);
    if (!field_) return;
    if (isDateKind(field_->kind())) setEditMask(BuildDateEditMask(shortDateFormat()));
    fieldLength();
    refreshFromField();
}

QString TDBNEdit::DataField() const {
    return field_ ? QString::fromStdString(field_->name()) : QString{};
}

void TDBNEdit::refreshFromField() {
    setText(field_ ? QString::fromStdString(field_->text()) : QString{});
}

void TDBNEdit::loaded() {
    loaded_ = true;
    if (const auto* owner = form()) {
        const auto session = owner->host().session();
        // The Persian date input sees this edit's events from its hand, while its field holds dates.
        if (session.present && session.rightToLeft && (session.culture == 2 || session.culture == 6)) {
            persianInput_ = std::make_unique<TFarsiInput>(*this, false);
            persianInput_->setParent(nullptr); // the edit's own, freed with it
            persianInput_->OnGetDateText = [this] {
                return field_ ? QString::fromStdString(field_->text()) : QString{};
            };
            persianInput_->OnSetDate = [this](const QString& date) {
                if (field_) field_->setText(date.toStdString());
                refreshFromField();
            };
        }
    }
    readNdsDecimalType();
    if (ndsType_ != TNDSType::ndstNone) ndsDecimals_ = GetFormNdsValues(*this);
}

QString TDBNEdit::displayed(double number) const {
    if (ndsType_ != TNDSType::ndstNone) {
        const int decimals = ndsDecimals_ ? (*ndsDecimals_)[static_cast<std::size_t>(ndsType_)] : 0;
        return formatNumber(decimals, ndsDecimalType() == TNDSOndalikTipi::notSifirGosterme, number);
    }
    if (const auto* owner = form(); owner != nullptr && !displayPattern_.isEmpty())
        return maskedNumber(owner->host(), displayPattern_, number);
    return formatNumber(-1, false, number);
}

// A number that the field shows while the person is elsewhere is written as the form shows numbers.
void TDBNEdit::changed() {
    if (rewriting_ || hasFocus() || !numericField() || text().trimmed().isEmpty()) return;
    rewriting_ = true;
    setText(displayed(readNumber(text())));
    rewriting_ = false;
}

void TDBNEdit::fieldLength() {
    if (maxLength() != 32767 || (isDateKind(field_->kind()) && !inputMask().isEmpty())) return;
    switch (field_->kind()) {
    case BoundFieldKind::smallInt: setMaxLength(smallIntLength); break;
    case BoundFieldKind::floating: setMaxLength(floatLength); break;
    case BoundFieldKind::date:
    case BoundFieldKind::dateTime: setMaxLength(int(shortDateFormat().size())); break;
    default:
        if (field_->size() > 0) setMaxLength(field_->size());
    }
}

bool TDBNEdit::keyPress(QChar key) {
    if (!numericField()) return false;
    const auto kind = field_->kind();
    if (key == '-') return caretOffset() != 0;
    if (key != '+') return false;
    if (kind == BoundFieldKind::floating && !isReadOnly()) {
        setText(text() + "000");
        setCursorPosition(int(text().size()));
    }
    return true;
}

void TDBNEdit::keyPressEvent(QKeyEvent* event) {
    if (!field_) {
        TCustomMaskEdit::keyPressEvent(event);
        return;
    }
    const auto control = event->modifiers() == Qt::ControlModifier;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        field_->kind() == BoundFieldKind::dateTime) {
        field_->setText({});
        refreshFromField();
        return;
    }
    if (control && event->key() == Qt::Key_Down) {
        openQuickView(*this, quickView_, field_.get(), text());
        return;
    }
    if (control && event->key() == Qt::Key_Right) {
        giveBackLastValue();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        TCustomMaskEdit::keyPressEvent(event);
        if (numericField()) setText(plainNumber(readNumber(text())));
        return;
    }
    const auto typed = event->text();
    if (typed.size() == 1 && keyPress(typed.front())) return;
    TCustomMaskEdit::keyPressEvent(event);
}

bool TDBNEdit::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !loaded_) loaded();
    const bool handled = TCustomMaskEdit::event(event);
    if (persianInput_ && field_ && isDateKind(field_->kind())) persianInput_->WindowHook(*event);
    return handled;
}

void TDBNEdit::focusInEvent(QFocusEvent* event) {
    TCustomMaskEdit::focusInEvent(event);
    if (!field_ || field_->kind() != BoundFieldKind::dateTime) return;
    // A moment of the day is not the edit's to show: the date alone stays.
    const auto shown = QString::fromStdString(field_->text());
    if (const auto at = shown.indexOf(' '); at > 0) {
        field_->setText(shown.left(at).toStdString());
        refreshFromField();
    }
}

/// False when the person must stay in the edit; the failure itself is not shown.
bool TDBNEdit::leave() {
    DoBeforeExit();
    if (!field_) {
        emit OnExit(this);
        rememberUnlessBlank(text());
        DoAfterExit();
        return true;
    }
    try {
        auto typed = text();
        if (dateField()) {
            const bool blank = QString{typed}.remove(dateSeparator()).trimmed().isEmpty();
            typed = blank ? QString{} : completedDate();
        }
        field_->setText(typed.toStdString());
        emit OnExit(this);
        rememberUnlessBlank(text());
        if (numericField()) setText(plainNumber(readNumber(text())));
        if (dateField() && !typed.isEmpty()) {
            if (auto date = readDate(typed); date && FixTwoDigitYear(*date))
                field_->setText(dateText(*date).toStdString());
        }
        refreshFromField();
        changed();
        DoAfterExit();
        return true;
    } catch (const std::exception&) {
        selectAll();
        return false;
    }
}

} // namespace talvoren::ui
