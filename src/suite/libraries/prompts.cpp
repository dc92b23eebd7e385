#include "suite/libraries/prompts.hpp"

#include "core/services/message_log.hpp"
#include "core/session/context.hpp"

#include <cstdlib>

namespace talvoren {

MessageAnswer UnattendedPrompts::answerOfProcess() {
    const char* answer = std::getenv(answerVariable);
    return answer && sameText(answer, "yes") ? MessageAnswer::yes : MessageAnswer::no;
}

MessageAnswer UnattendedPrompts::ShowKavMesaj(const std::string& text, MessageKind kind) {
    if (!isQuestion(kind)) {
        appendToMessageLog(session(), "notice", text);
        return MessageAnswer::ok;
    }
    appendToMessageLog(session(), answer_ == MessageAnswer::yes ? "answered yes" : "answered no", text);
    return answer_;
}

} // namespace talvoren
