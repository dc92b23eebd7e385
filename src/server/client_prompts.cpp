#include "server/client_prompts.hpp"

namespace talvoren {

MessageAnswer ClientPrompts::ShowKavMesaj(const std::string& text, MessageKind kind) {
    const auto client = handler.get();
    if (!client) return usual_->get<PromptPort>().ShowKavMesaj(text, kind);

    const auto given = client->callMethod("ShowKavMesaj", {text, static_cast<int>(kind)});
    if (!isQuestion(kind)) return MessageAnswer::ok;
    // Some callers go on unless the answer is no or cancel, so an unknown one must not reach them.
    const auto answer = static_cast<MessageAnswer>(given.toInt32());
    return answer == MessageAnswer::yes || answer == MessageAnswer::cancel ? answer : MessageAnswer::no;
}

} // namespace talvoren
