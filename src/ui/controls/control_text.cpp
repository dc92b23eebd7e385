#include "ui/controls/control_text.hpp"

#include "ui/controls/typed_edit.hpp"

#include <QComboBox>
#include <QLineEdit>

namespace talvoren::ui {

bool SetControlText(QWidget* control, const QString& text) {
    if (control == nullptr || !control->isEnabled() || !control->isVisible() || text.isEmpty()) return false;
    if (control->focusPolicy() != Qt::NoFocus) control->setFocus();
    if (auto* target = dynamic_cast<ITextTarget*>(control)) {
        target->MetinIleGuncelle(text);
    } else if (auto* edit = qobject_cast<TKavEdit*>(control)) {
        if (auto* field = edit->boundField()) field->setText(text.toStdString());
        edit->SetText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else {
        control->setProperty("Text", text);
    }
    return true;
}

} // namespace talvoren::ui
