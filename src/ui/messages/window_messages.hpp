#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace talvoren::ui {

/// The private messages by which forms, controls, the main form and the host program talk.
enum class Msg : std::uint32_t {
    hostClose = 1025,          ///< main form → host window, posted
    focusQuietly = 1028,       ///< give the focus to the control in wParam without the focus-change event
    recordCommand = 1030,      ///< wParam a RecordCommand
    macro = 1031,              ///< → macro window, posted: 0 record, 1 stop, 2 play the digit in lParam
    specialLookup = 1032,      ///< Ctrl+digit → main form, posted: wParam the key, lParam the form
    buildSystemMenu = 1036,    ///< posted by a form to itself when it is first shown
    formCodes = 1042,          ///< wParam 0 has codes, 1 program, 2 module, 3 own numeric display, 4 fill it
    reformatNumber = 1074,     ///< the own number edits reformat
    layoutRightToLeft = 1075,  ///< 1 when a form turns right-to-left by its window layout
    modalClosed = 1076,        ///< → main form, posted
    macroWindow = 1078,        ///< main form → macro window
    moduleForm = 1080,         ///< → main form: wParam a ModuleFormNotice
    processControl = 1084,     ///< main form → process control
    handOver = 1099,           ///< main form → another module's main form
    columnSecurity = 1101,     ///< → grid: a column's security state
    reformatEdit = 1124,       ///< the own edit reformats: 0 now, 1 or 2 after a key
    formatCellsToFront = 1174, ///< posted by the report's main form to itself: bring the cell format dialog in front
    runLater = 1480,           ///< posted by a form to itself: run what SonraCalistir kept
};

enum class RecordCommand : std::int32_t { first, last, next, prior, insert, cancel, post, remove };

/// Sub-codes of Msg::moduleForm.
enum class ModuleFormNotice : std::int32_t {
    opened = 1,
    closed = 2,
    refreshProcess = 6,
    closing = 1081,
    gone = 1096,
    takesPart = 1097,
};

/// A handle that clients and scripts see in place of a window's address: a number from a table, never reused.
using WindowHandle = std::uint32_t;

struct WindowMessage {
    Msg id;
    std::int32_t wParam = 0;
    std::int32_t lParam = 0;
};

/// The handle of a window, given on first request; 0 for none.
WindowHandle handleOf(const QWidget* window);
/// The living window of a handle; null for 0, an unknown handle or a window that is gone.
QWidget* windowOf(WindowHandle handle);

/// Runs the receiver's handler at once and gives its answer. A dead or unknown handle answers 0, as does a window that
/// does not handle the message.
std::int32_t sendMessage(WindowHandle to, WindowMessage message);
std::int32_t sendMessage(QWidget* to, WindowMessage message);
/// Queues the message for the event loop; false when the handle is dead. A window that dies before the loop reaches
/// the message never gets it.
bool postMessage(WindowHandle to, WindowMessage message);
bool postMessage(QWidget* to, WindowMessage message);

/// A text that a message carries by number, as the desktop's global atoms do: the same text has one atom, counted by
/// its additions, until as many deletions let it go. 0 is no atom, and names nothing.
std::int32_t AddAtom(const QString& text);
QString GetAtomName(std::int32_t atom);
void DeleteAtom(std::int32_t atom);

/// How a message travels: as an event of the toolkit, so that event filters see it before the receiver does.
class WindowMessageEvent final : public QEvent {
public:
    static QEvent::Type eventType();

    explicit WindowMessageEvent(WindowMessage message) : QEvent{eventType()}, message_{message} {}

    const WindowMessage& message() const { return message_; }
    void answer(std::int32_t value) {
        answer_ = value;
        setAccepted(true);
    }
    std::int32_t answered() const { return answer_; }

private:
    WindowMessage message_;
    std::int32_t answer_ = 0;
};

/// For a receiver's event(): the message that the event carries, or null for any other event.
WindowMessageEvent* windowMessageIn(QEvent* event);

/// Watches one window's messages before the window gets them. The hook holds the window weakly: once either is gone
/// the hook does nothing, and releasing the hook removes it from the window.
class MessageHook {
public:
    /// An answer stops the message there; nothing lets it go on to the window.
    using Handler = std::function<std::optional<std::int32_t>(const WindowMessage&)>;

    MessageHook(WindowHandle window, Handler handler);
    ~MessageHook();
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

    /// False once the window is gone, or when the handle was unknown to begin with.
    bool attached() const { return !filter_.isNull(); }

private:
    QPointer<QObject> filter_;
};

} // namespace talvoren::ui
