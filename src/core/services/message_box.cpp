#include "core/services/message_box.hpp"

#include "core/ports.hpp"

#include <utility>

namespace talvoren {
namespace {

thread_local std::string lastPrompt;

} // namespace

MessageAnswer ShowMessageBox(const std::string& text, MessageKind kind) {
    const auto answer = askLibrary(&PromptPort::ShowKavMesaj, text, kind).value_or(MessageAnswer::notShown);
    lastPrompt = answer == MessageAnswer::yes ? std::string{} : text;
    return answer;
}

bool askUser(const std::string& question, MessageKind kind) {
    return ShowMessageBox(question, kind) == MessageAnswer::yes;
}

void tellUser(const std::string& text) {
    askLibrary(&PromptPort::ShowKavMesaj, text, MessageKind::information);
}

std::string takeLastPrompt() {
    return std::exchange(lastPrompt, {});
}

void abortAfterPrompt() {
    const auto text = takeLastPrompt();
    throw text.empty() ? EAbort{} : EAbort{text};
}

} // namespace talvoren
