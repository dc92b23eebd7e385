#include "core/services/message_log.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace talvoren {

bool appendToMessageLog(const TBasisClass& environment, std::string_view label, std::string_view text) {
    const auto& installation = environment.installation();
    if (!installation) return false;
    const int file = open((installation->home / "messages.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const auto line = fmt::format("{} {} {}: {}\n", formatDateTime("yyyy-mm-dd hh:nn:ss", now()),
                                  environment.VeriTabaniAdi, label, replaceAll(replaceAll(text, "\r", ""), "\n", " "));
    // One write, so that the lines of several processes do not mix.
    const bool written = write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(file);
    return written;
}

} // namespace talvoren
