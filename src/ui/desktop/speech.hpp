#pragma once

#include "platform/windows/window_host.hpp"

#include <QString>

class QWidget;

namespace talvoren::ui {

class TBasisKavForm;

/// Reads the text aloud with the system's speech engine, without waiting for the end. Raises a warning that says why
/// where no engine is installed or the engine cannot start; an empty text says nothing.
void speakAloud(const QString& text);

/// What a person hears of a control: an edit's or a button's text, a combo box's choice, a label.
QString spokenText(const QWidget* control);

/// Forms read aloud when the program was started with the switch "SES" in a session of culture and language 0 whose
/// speech setting is on.
bool speaksAloud(const FormSession& session);

/// Ctrl+S of a form and the main form's "Seslendir": reads the active control's text where the session speaks aloud.
void speakActiveControl(TBasisKavForm& form);

} // namespace talvoren::ui
