#include "ui/desktop/speech.hpp"
#include "ui/forms/warning.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/windows/server_windows.hpp"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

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

void ServerWindows::openDocument(const std::string& path) {
    onTheWindowsThread();
    // The toolkit's own way does not work on every platform plugin; the desktop's opener does. As a URL, a path that
    // begins with "-" is no option of it.
    const auto url = QUrl::fromUserInput(QString::fromStdString(path), QDir::currentPath(), QUrl::AssumeLocalFile);
    const auto opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) throw EKavrinWarning{"bu masaüstünde xdg-open yok"};
    if (!url.isValid()) throw EKavrinWarning{"bir dosya ya da adres değil"};
    if (!QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)}))
        throw EKavrinWarning{"xdg-open başlatılamadı"};
}

} // namespace talvoren::ui
