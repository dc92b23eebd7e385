#include "ui/barcode/key_sequence.hpp"

#include "ui/forms/warning.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

namespace talvoren::ui {
namespace {

struct Stroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

struct NamedKey {
    const char* name;
    Qt::Key key;
};

constexpr std::array namedKeys{
    NamedKey{"ENTER", Qt::Key_Return},   NamedKey{"ESC", Qt::Key_Escape},          NamedKey{"ESCAPE", Qt::Key_Escape},
    NamedKey{"TAB", Qt::Key_Tab},        NamedKey{"BACKSPACE", Qt::Key_Backspace}, NamedKey{"BS", Qt::Key_Backspace},
    NamedKey{"BKSP", Qt::Key_Backspace}, NamedKey{"DELETE", Qt::Key_Delete},       NamedKey{"DEL", Qt::Key_Delete},
    NamedKey{"INSERT", Qt::Key_Insert},  NamedKey{"INS", Qt::Key_Insert},          NamedKey{"HOME", Qt::Key_Home},
    NamedKey{"END", Qt::Key_End},        NamedKey{"PGUP", Qt::Key_PageUp},         NamedKey{"PGDN", Qt::Key_PageDown},
    NamedKey{"UP", Qt::Key_Up},          NamedKey{"DOWN", Qt::Key_Down},           NamedKey{"LEFT", Qt::Key_Left},
    NamedKey{"RIGHT", Qt::Key_Right},
};

[[noreturn]] void unknownKey(const QString& keys) {
    throw EKavrinWarning{"The keys \"" + keys.toStdString() + "\" cannot be sent"};
}

Stroke characterStroke(QChar character, Qt::KeyboardModifiers modifiers) {
    const auto upper = character.toUpper();
    const bool plain = upper.unicode() < 0x80 && (upper.isLetterOrNumber() || upper.isPunct() || upper.isSpace());
    const int key = plain ? int{upper.unicode()} : int{Qt::Key_unknown};
    // With Ctrl or Alt the key is a command, not text.
    const bool typed = !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (!typed) return {key, modifiers, {}};
    return {key, modifiers, QString{modifiers.testFlag(Qt::ShiftModifier) ? upper : character}};
}

/// The strokes of "{NAME}" or "{NAME count}".
std::vector<Stroke> namedStrokes(const QString& inside, Qt::KeyboardModifiers modifiers, const QString& keys) {
    auto name = inside;
    int count = 1;
    if (const auto blank = inside.lastIndexOf(' '); blank > 0) {
        bool read = false;
        count = inside.mid(blank + 1).toInt(&read);
        if (!read || count < 0) unknownKey(keys);
        name = inside.left(blank);
    }
    Stroke stroke;
    if (name.size() == 1) {
        stroke = characterStroke(name[0], modifiers);
    } else {
        const auto upper = name.toUpper();
        bool found = false;
        for (const auto& named : namedKeys)
            if (upper == QLatin1String{named.name}) {
                stroke = {named.key, modifiers, named.key == Qt::Key_Return ? QStringLiteral("\r") : QString{}};
                found = true;
            }
        bool read = false;
        const int function = upper.startsWith('F') ? upper.mid(1).toInt(&read) : 0;
        if (read && function >= 1 && function <= 12) {
            stroke = {Qt::Key_F1 + function - 1, modifiers, {}};
            found = true;
        }
        if (!found) unknownKey(keys);
    }
    return std::vector<Stroke>(static_cast<std::size_t>(count), stroke);
}

std::vector<Stroke> strokesOf(const QString& keys) {
    std::vector<Stroke> strokes;
    Qt::KeyboardModifiers held;
    bool group = false;
    for (qsizetype at = 0; at < keys.size(); ++at) {
        const auto character = keys[at];
        if (character == '+' || character == '^' || character == '%') {
            held |= character == '+' ? Qt::ShiftModifier : character == '^' ? Qt::ControlModifier : Qt::AltModifier;
            continue;
        }
        if (character == '(' && held != Qt::NoModifier && !group) {
            group = true;
            continue;
        }
        if (character == ')' && group) {
            group = false;
            held = {};
            continue;
        }
        if (character == '{') {
            // "{}}" is the brace itself.
            const auto close = keys.indexOf('}', at + 2);
            if (close < 0) unknownKey(keys);
            const auto named = namedStrokes(keys.mid(at + 1, close - at - 1), held, keys);
            strokes.insert(strokes.end(), named.begin(), named.end());
            at = close;
        } else if (character == '~') {
            strokes.push_back({Qt::Key_Return, held, QStringLiteral("\r")});
        } else {
            strokes.push_back(characterStroke(character, held));
        }
        if (!group) held = {};
    }
    if (group) unknownKey(keys);
    return strokes;
}

} // namespace

void sendKeySequence(QWidget& target, const QString& keys) {
    const auto strokes = strokesOf(keys);
    QPointer<QWidget> receiver = &target;
    for (const auto& stroke : strokes) {
        // A key may move the focus, or close the window it was sent to.
        if (auto* focused = QApplication::focusWidget()) receiver = focused;
        if (receiver == nullptr) return;
        QKeyEvent press{QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text};
        QApplication::sendEvent(receiver, &press);
        if (receiver == nullptr) continue;
        QKeyEvent release{QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text};
        QApplication::sendEvent(receiver, &release);
    }
}

} // namespace talvoren::ui
