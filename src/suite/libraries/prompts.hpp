#pragma once

#include "core/ports.hpp"

namespace talvoren {

/// Prompts for a process without windows, in which nothing may block: each goes to messages.log in the data folder,
/// and every question gets the same answer.
class UnattendedPrompts final : public PromptPort {
public:
    /// The environment variable that makes the answer yes when it holds "yes".
    static constexpr const char* answerVariable = "TALVOREN_ANSWER";
    static MessageAnswer answerOfProcess();

    explicit UnattendedPrompts(MessageAnswer answer) : answer_{answer} {}

    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind kind) override;

private:
    MessageAnswer answer_;
};

} // namespace talvoren
