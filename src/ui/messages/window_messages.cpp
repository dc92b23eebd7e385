/*
 * Carries the private window messages as toolkit events, and keeps the two process-wide tables
 * that let a message refer to a window or a text by number. A number is looked up at the moment of
 * the call, so a stale one ends in a null window or an empty text. Sending delivers the event
 * synchronously and returns the answer left in it; posting leaves the event to the queue, where
 * its answer has no reader. A hook is an event filter on the target window and so gets the message
 * before the window's own event().
 */
#include "ui/messages/window_messages.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QVariant>
#include <QWidget>

namespace talvoren::ui {
namespace {

constexpr const char* handleProperty = "talvorenWindowHandle";

/// The windows of the toolkit's thread by handle. Like the system's own window list it belongs to the process; a handle
/// leaves it when its window is destroyed, and is never given again.
class HandleTable {
public:
    static HandleTable& instance() {
        static HandleTable table;
        return table;
    }

    WindowHandle handleOf(const QWidget* window) {
        if (window == nullptr) return 0;
        // The handle is stored on the window itself, so a second request returns the same number:
        // the first window gets 65536, the next 65537, and asking again for the first gives 65536.
        if (const auto given = window->property(handleProperty); given.isValid()) return given.value<WindowHandle>();
        auto* target = const_cast<QWidget*>(window);
        const WindowHandle handle = next_++;
        target->setProperty(handleProperty, QVariant::fromValue(handle));
        windows_.insert(handle, target);
        QObject::connect(target, &QObject::destroyed, [this, handle] { windows_.remove(handle); });
        return handle;
    }

    QWidget* windowOf(WindowHandle handle) const { return windows_.value(handle).data(); }

private:
    // Small numbers look like mistakes, so the first handle is not one.
    WindowHandle next_ = 0x10000;
    QHash<WindowHandle, QPointer<QWidget>> windows_;
};

/// The texts that messages carry by number; like the handles, they belong to the process.
class AtomTable {
public:
    static AtomTable& instance() {
        static AtomTable table;
        return table;
    }

    std::int32_t add(const QString& text) {
        auto atom = atoms_.value(text);
        if (atom == 0) {
            atom = next_++;
            atoms_.insert(text, atom);
            texts_.insert(atom, {text, 0});
        }
        // Counts both a new entry, inserted with 0, and a repeated one. Adding the first text
        // twice gives 49152 both times with a count of 2, so it takes two removals to drop it.
        ++texts_[atom].count;
        return atom;
    }

    QString name(std::int32_t atom) const { return texts_.value(atom).text; }

    void remove(std::int32_t atom) {
        const auto found = texts_.find(atom);
        // The count falls only for an atom that exists, because the first test ends the condition.
        if (found == texts_.end() || --found->count > 0) return;
        atoms_.remove(found->text);
        texts_.erase(found);
    }

private:
    struct Entry {
        QString text;
        int count = 0;
    };
    // The system's string atoms start here too.
    std::int32_t next_ = 0xC000;
    QHash<QString, std::int32_t> atoms_;
    QHash<std::int32_t, Entry> texts_;
};

/// Installed on the hooked window; it dies with the window or with its hook.
class HookFilter final : public QObject {
public:
    HookFilter(QWidget& window, MessageHook::Handler handler) : QObject{&window}, handler_{std::move(handler)} {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* carried = windowMessageIn(event);
        if (carried == nullptr || watched != parent()) return false;
        const auto answer = handler_(carried->message());
        if (!answer) return false;
        carried->answer(*answer);
        return true;
    }

private:
    MessageHook::Handler handler_;
};

} // namespace

WindowHandle handleOf(const QWidget* window) {
    return HandleTable::instance().handleOf(window);
}

QWidget* windowOf(WindowHandle handle) {
    return handle == 0 ? nullptr : HandleTable::instance().windowOf(handle);
}

std::int32_t AddAtom(const QString& text) {
    return text.isEmpty() ? 0 : AtomTable::instance().add(text);
}

QString GetAtomName(std::int32_t atom) {
    return atom == 0 ? QString{} : AtomTable::instance().name(atom);
}

void DeleteAtom(std::int32_t atom) {
    if (atom != 0) AtomTable::instance().remove(atom);
}

QEvent::Type WindowMessageEvent::eventType() {
    // Registered once: a second registration would give another number, and windowMessageIn()
    // would no longer recognise the events.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

WindowMessageEvent* windowMessageIn(QEvent* event) {
    return event->type() == WindowMessageEvent::eventType() ? static_cast<WindowMessageEvent*>(event) : nullptr;
}

std::int32_t sendMessage(QWidget* to, WindowMessage message) {
    if (to == nullptr) return 0;
    WindowMessageEvent event{message};
    // A new event starts out accepted; this clears the flag so that answer() can set it.
    event.setAccepted(false);
    QCoreApplication::sendEvent(to, &event);
    return event.answered();
}

std::int32_t sendMessage(WindowHandle to, WindowMessage message) {
    return sendMessage(windowOf(to), message);
}

bool postMessage(QWidget* to, WindowMessage message) {
    if (to == nullptr) return false;
    // The event must be on the heap, since the queue takes ownership and deletes it after
    // delivery.
    QCoreApplication::postEvent(to, new WindowMessageEvent{message});
    return true;
}

bool postMessage(WindowHandle to, WindowMessage message) {
    return postMessage(windowOf(to), message);
}

MessageHook::MessageHook(WindowHandle window, Handler handler) {
    if (auto* target = windowOf(window)) filter_ = new HookFilter{*target, std::move(handler)};
}

MessageHook::~MessageHook() {
    // Null if the window went first and took its child filter along; otherwise deleting the filter
    // also uninstalls it.
    delete filter_.data();
}

} // namespace talvoren::ui
