#include "ui/controls/date_mask_edit.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/warning.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace talvoren::ui {
namespace {

constexpr int persianCulture = 2;
constexpr int unreadableDate = -2577;

} // namespace

bool TKavMaskEdit::isDateEdit() const {
    const auto* owner = form();
    if (owner != nullptr && owner->host().session().culture == persianCulture) return false;
    return !inputMask().isEmpty() && EditMask() == BuildDateEditMask(shortDateFormat());
}

bool TKavMaskEdit::blankDate() const {
    return QString{text()}.replace(dateSeparator(), ' ').trimmed().isEmpty();
}

void TKavMaskEdit::showLastValue(const QString& text) {
    // The last value is an edit text, blanks and all: the mask reads it back as it was typed.
    setText(QString{text}.replace('_', ' '));
}

void TKavMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Right && event->modifiers() == Qt::ControlModifier) {
        giveBackLastValue();
        return;
    }
    TCustomMaskEdit::keyPressEvent(event);
}

bool TKavMaskEdit::leave() {
    if (isDateEdit() && (!blankDate() || !allowNullDate_)) {
        const auto completed = completedDate();
        auto date = readDate(completed);
        if (!date) {
            if (auto* owner = form()) owner->showFailure(EKavrinWarning{owner->tagText(unreadableDate).toStdString()});
            return false;
        }
        setText(FixTwoDigitYear(*date) ? dateText(*date) : completed);
    }
    emit OnExit(this);
    if (!blankDate() || !isDateEdit()) rememberUnlessBlank(editText());
    return true;
}

} // namespace talvoren::ui
