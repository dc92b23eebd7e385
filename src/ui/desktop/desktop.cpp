#include "ui/desktop/speech.hpp"
#include "ui/forms/warning.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/windows/server_windows.hpp"

#include <QApplication>
#include <QThread>

// The server's scripts address windows by the handles of the message bus. A number that is no living window's is
// refused, so that a script never reaches a window it was not given.

namespace talvoren::ui {
namespace {

/// The windows and their table of handles belong to the toolkit's thread.
void onTheWindowsThread() {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        throw EKavrinWarning{"Pencerelere yalnızca pencerelerin iş parçacığından ulaşılabilir"};
}

WindowMessage busMessage(const AddressedMessage& message) {
    return {static_cast<Msg>(message.message), message.wParam, message.lParam};
}

} // namespace

std::optional<std::int32_t> ServerWindows::sendMessage(const AddressedMessage& message) {
    onTheWindowsThread();
    auto* window = windowOf(message.window);
    if (window == nullptr) return std::nullopt;
    return ui::sendMessage(window, busMessage(message));
}

bool ServerWindows::postMessage(const AddressedMessage& message) {
    onTheWindowsThread();
    return ui::postMessage(message.window, busMessage(message));
}

void ServerWindows::processMessages() {
    onTheWindowsThread();
    QApplication::processEvents();
}

void ServerWindows::speak(const std::string& text) {
    onTheWindowsThread();
    speakAloud(QString::fromStdString(text));
}

} // namespace talvoren::ui
