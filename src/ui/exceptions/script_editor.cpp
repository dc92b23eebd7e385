/*
 * Builds a script editor on the toolkit's plain text edit, with captions from the session's
 * messages and a list of named script objects that starts with the script root. Keys pass through
 * keyPressEvent, which keeps F3 for Find and leaves the other function keys to the parent. Find
 * remembers its text in lastFound_, so a search can go on after the selection is gone.
 */
#include "ui/exceptions/script_editor.hpp"

#include "ui/forms/basis_form.hpp"

#include <QFontDatabase>
#include <QKeyEvent>
#include <array>

namespace talvoren::ui {
namespace {

/// The general messages that caption the editor, in the order the editor takes them; 25 and 1947 serve twice.
constexpr std::array captionMessages{1923, 1924, 1925, 1926, 1762, 1927, 1928, 1929, 1936, 1937, 1938, 1939, 1940, 1941,
                                     1942, 1943, 1944, 1945, 1946, 1947, 344,  1948, 1949, 346,  1950, 364,  9,    2064,
                                     2065, 1977, 2417, 2418, 2419, 2431, 2429, 25,   1558, 1559, 2430, 2432, 2420, 2428,
                                     114,  2427, 2426, 2425, 2424, 2421, 2422, 2423, 44,   25,   1947, 2442};

} // namespace

TKVCEXP::TKVCEXP(TBasisKavForm& owner) : QPlainTextEdit{&owner} {
    auto& host = owner.host();
    const auto root = host.scripts().newScriptRoot();
    // A negative number with module -1 asks for a general message, the same form that
    // TBasisKavForm::tagText uses for negative tags.
    for (const int number : captionMessages) captions_ << QString::fromStdString(host.messageText(-number, -1));
    AddNamedObject("KavrinCore", root);
}

void TKVCEXP::Prepare() {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The tab width of four spaces is measured in the current font, so the font must be set first.
    setTabStopDistance(fontMetrics().horizontalAdvance(' ') * 4);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    prepared_ = true;
}

void TKVCEXP::AddNamedObject(const QString& name, std::shared_ptr<ScriptObjectHandle> object) {
    // Names are unique without regard to case: adding "kavrincore" replaces "KavrinCore" and moves
    // it to the end of the list.
    std::erase_if(objects_, [&](const auto& named) { return named.first.compare(name, Qt::CaseInsensitive) == 0; });
    objects_.emplace_back(name, std::move(object));
}

QStringList TKVCEXP::namedObjects() const {
    QStringList names;
    for (const auto& named : objects_) names << named.first;
    return names;
}

bool TKVCEXP::Find(bool backwards) {
    if (textCursor().hasSelection()) lastFound_ = textCursor().selectedText();
    if (lastFound_.isEmpty()) return false;
    const auto flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags{};
    if (find(lastFound_, flags)) return true;
    // From the other end once more, as an editor's search goes round.
    auto cursor = textCursor();
    // Keeps the user's place and selection, to be put back if the search from the other end fails
    // too.
    const auto selected = cursor;
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(cursor);
    if (find(lastFound_, flags)) return true;
    setTextCursor(selected);
    return false;
}

void TKVCEXP::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so that it does not count as a modifier held with F3.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F3 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        Find(modifiers == Qt::ShiftModifier);
        return;
    }
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
        // An ignored key event travels on to the parent widget, where the form can use it; F3 with
        // Ctrl or Alt goes this way too.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace talvoren::ui
