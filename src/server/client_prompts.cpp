#include "server/client_prompts.hpp"

namespace talvoren {

Ref<Object> ClientPrompts::handler() const {
    const std::scoped_lock lock{mutex_};
    return handler_;
}

void ClientPrompts::setHandler(Ref<Object> handler) {
    // The old one is released outside the lock, since that may run the client's code.
    const std::scoped_lock lock{mutex_};
    std::swap(handler_, handler);
}

MessageAnswer ClientPrompts::ShowKavMesaj(const std::string& text, MessageKind kind) {
    const auto client = handler();
    if (!client) return usual_->get<PromptPort>().ShowKavMesaj(text, kind);

    const auto given = client->callMethod("ShowKavMesaj", {text, static_cast<int>(kind)});
    if (!isQuestion(kind)) return MessageAnswer::ok;
    // Some callers go on unless the answer is no or cancel, so an unknown one must not reach them.
    const auto answer = static_cast<MessageAnswer>(given.toInt32());
    return answer == MessageAnswer::yes || answer == MessageAnswer::cancel ? answer : MessageAnswer::no;
}

} // namespace talvoren
