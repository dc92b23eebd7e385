#include "platform/base/secrets.hpp"

#include <string.h> // NOLINT(modernize-deprecated-headers): explicit_bzero is POSIX's, not C++'s
#include <sys/prctl.h>

namespace talvoren {

void wipe(std::string& secret) noexcept {
    // The bytes past the size may hold an earlier, longer content.
    explicit_bzero(secret.data(), secret.capacity());
    secret.clear();
}

void keepOutOfCoreDumps(bool allowed) {
    if (!allowed) ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace talvoren
