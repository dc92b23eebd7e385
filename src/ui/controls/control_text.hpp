#pragma once

#include <QString>

class QWidget;

namespace talvoren::ui {

/// A control that takes a text written into it from outside as the person's input for its current place.
class ITextTarget {
public:
    virtual void MetinIleGuncelle(const QString& text) = 0;

protected:
    ~ITextTarget() = default;
};

/// Writes a text into a control as a lookup or a scan would: a text target takes it as input, an edit bound to a field
/// sets the field and shows it, any other control takes it as its text. Nothing happens for no control, a hidden or
/// disabled one, or an empty text, and the answer is then false.
bool SetControlText(QWidget* control, const QString& text);

} // namespace talvoren::ui
