#include "server/client_prompts.hpp"

#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/windows/window_library.hpp"

namespace talvoren {
namespace {

MessageDialog dialogOf(const std::string& text, MessageKind kind) {
    MessageDialog dialog{.text = text, .title = session().FormBasligi};
    switch (kind) {
    case MessageKind::question:
    case MessageKind::confirmation:
        dialog.buttons = DialogButtons::yesNo;
        dialog.icon = DialogIcon::question;
        break;
    case MessageKind::information: dialog.icon = DialogIcon::information; break;
    case MessageKind::warning: dialog.icon = DialogIcon::warning; break;
    case MessageKind::warningQuestion:
        dialog.buttons = DialogButtons::yesNoCancel;
        dialog.icon = DialogIcon::warning;
        break;
    case MessageKind::error:
    case MessageKind::refusal: dialog.icon = DialogIcon::critical; break;
    }
    return dialog;
}

MessageAnswer answerOf(DialogAnswer answer) {
    switch (answer) {
    case DialogAnswer::yes: return MessageAnswer::yes;
    case DialogAnswer::no: return MessageAnswer::no;
    case DialogAnswer::cancel: return MessageAnswer::cancel;
    default: return MessageAnswer::ok;
    }
}

} // namespace

MessageAnswer ClientPrompts::ShowKavMesaj(const std::string& text, MessageKind kind) {
    const auto client = handler.get();
    if (!client) {
        // A person at the session's own display answers in a message box; elsewhere the usual port answers.
        if (auto* windows = sessionWindows()) return answerOf(windows->show(dialogOf(text, kind)));
        return usual_->get<PromptPort>().ShowKavMesaj(text, kind);
    }

    const auto given = client->callMethod("ShowKavMesaj", {text, static_cast<int>(kind)});
    if (!isQuestion(kind)) return MessageAnswer::ok;
    // Some callers go on unless the answer is no or cancel, so an unknown one must not reach them.
    const auto answer = static_cast<MessageAnswer>(given.toInt32());
    return answer == MessageAnswer::yes || answer == MessageAnswer::cancel ? answer : MessageAnswer::no;
}

} // namespace talvoren
