#pragma once

#include <string>

namespace talvoren {

enum class MessageKind {
    question = 1,
    information = 2,
    confirmation = 4, ///< Yes or no, like `question`.
    warning = 8,
    warningQuestion = 9, ///< Yes, no or cancel.
    error = 32,
    refusal = 64,
};

enum class MessageAnswer { notShown = -1, ok = 1, cancel = 2, yes = 6, no = 7 };

constexpr bool isQuestion(MessageKind kind) {
    return kind == MessageKind::question || kind == MessageKind::confirmation || kind == MessageKind::warningQuestion;
}

/// Tells or asks the user through the session's prompt port.
MessageAnswer ShowMessageBox(const std::string& text, MessageKind kind = MessageKind::information);
/// True for a yes.
bool askUser(const std::string& question, MessageKind kind = MessageKind::question);
/// Tells the user what a call that succeeds leaves undone. Nothing fails for it, so no error that follows repeats it.
void tellUser(const std::string& text);

/// The calling thread's last notice or declined question since the previous call, or an empty text. Nobody may have
/// seen it, so whoever reports the failure that follows from it puts it into the error.
std::string takeLastPrompt();
/// The silent abort after a notice or a declined question: an EAbort that carries the prompt's text.
[[noreturn]] void abortAfterPrompt();

} // namespace talvoren
