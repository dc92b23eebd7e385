#include "suite/libraries/prompts.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace talvoren {
namespace {

/// Appended in one write, so that the lines of several processes do not mix.
void log(std::string_view label, std::string_view text) {
    const auto line = fmt::format("{} {} {}: {}\n", formatDateTime("yyyy-mm-dd hh:nn:ss", now()),
                                  session().VeriTabaniAdi, label, replaceAll(replaceAll(text, "\r", ""), "\n", " "));
    const auto path = session().installation()->home / "messages.log";
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0 || write(file, line.data(), line.size()) < 0) std::fputs(line.c_str(), stderr);
    if (file >= 0) close(file);
}

} // namespace

MessageAnswer UnattendedPrompts::answerOfProcess() {
    const char* answer = std::getenv(answerVariable);
    return answer && sameText(answer, "yes") ? MessageAnswer::yes : MessageAnswer::no;
}

MessageAnswer UnattendedPrompts::ShowKavMesaj(const std::string& text, MessageKind kind) {
    if (!isQuestion(kind)) {
        log("notice", text);
        return MessageAnswer::ok;
    }
    log(answer_ == MessageAnswer::yes ? "answered yes" : "answered no", text);
    return answer_;
}

} // namespace talvoren
