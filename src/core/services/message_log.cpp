#include "core/services/message_log.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

namespace talvoren {

void appendToMessageLog(const TBasisClass& environment, std::string_view label, std::string_view text) {
    const auto line = fmt::format("{} {} {}: {}\n", formatDateTime("yyyy-mm-dd hh:nn:ss", now()),
                                  environment.VeriTabaniAdi, label, replaceAll(replaceAll(text, "\r", ""), "\n", " "));
    const auto& installation = environment.installation();
    const int file = installation ? open((installation->home / "messages.log").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR)
                                  : -1;
    // One write, so that the lines of several processes do not mix.
    if (file < 0 || write(file, line.data(), line.size()) < 0) std::fputs(line.c_str(), stderr);
    if (file >= 0) close(file);
}

} // namespace talvoren
