/*
 * Answers prompts without waiting for anyone: the text is recorded, a notice returns ok, and a
 * question returns the answer fixed when the object was built.
 */
#include "suite/libraries/prompts.hpp"

#include "core/services/message_log.hpp"
#include "core/session/context.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace talvoren {
namespace {

/// A prompt that cannot be kept must still be seen by someone.
void record(std::string_view label, const std::string& text) {
    if (!appendToMessageLog(session(), label, text)) std::fputs(fmt::format("{}: {}\n", label, text).c_str(), stderr);
}

} // namespace

MessageAnswer UnattendedPrompts::answerOfProcess() {
    const char* answer = std::getenv(answerVariable);
    // An unset variable, or one whose text sameText does not match with "yes", gives no, so
    // agreement has to be explicit.
    return answer && sameText(answer, "yes") ? MessageAnswer::yes : MessageAnswer::no;
}

MessageAnswer UnattendedPrompts::ShowKavMesaj(const std::string& text, MessageKind kind) {
    if (!isQuestion(kind)) {
        record("notice", text);
        return MessageAnswer::ok;
    }
    record(answer_ == MessageAnswer::yes ? "answered yes" : "answered no", text);
    return answer_;
}

} // namespace talvoren
