/*
 * Reads the text of the focused control aloud where the session allows it. speakActiveControl asks
 * speaksAloud first, takes the text with spokenText and passes it to speakAloud, which fetches the
 * one engine and starts it on first need. Trouble with the engine comes out as EKavrinWarning, so
 * callers must be ready for it.
 */
#include "ui/desktop/speech.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/warning.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextToSpeech>

namespace talvoren::ui {
namespace {

/// One engine for the process: it is slow to start, and a second one would talk over the first.
QTextToSpeech& engine() {
    // The check comes before the static engine, so a machine without one gets the warning and
    // constructs nothing; the next call asks again.
    if (QTextToSpeech::availableEngines().isEmpty())
        throw EKavrinWarning{"Metin seslendirilemiyor: bu makinede konuşma motoru kurulu değil (flite veya speechd)"};
    static auto* const speech = new QTextToSpeech{qApp};
    if (speech->state() == QTextToSpeech::Error)
        throw EKavrinWarning{"Metin seslendirilemiyor: " + speech->errorString().toStdString()};
    return *speech;
}

} // namespace

void speakAloud(const QString& text) {
    // Blank text leaves before engine(), so it raises no warning even where no engine is
    // installed.
    if (text.trimmed().isEmpty()) return;
    engine().say(text);
}

QString spokenText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    // The '&' that marks a shortcut key is dropped: "&Tamam" is read as "Tamam".
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text().remove('&');
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(control)) return rich->toPlainText();
    return {};
}

bool speaksAloud(const FormSession& session) {
    return session.speech && session.speechSwitch && session.culture == 0 && session.language == 0;
}

void speakActiveControl(TBasisKavForm& form) {
    if (!speaksAloud(form.host().session())) return;
    auto* active = QApplication::focusWidget();
    if (active == nullptr || active->window() != form.window()) return;
    speakAloud(spokenText(active));
}

} // namespace talvoren::ui
