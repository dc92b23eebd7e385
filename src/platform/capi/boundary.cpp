/*
 * Keeps one last error for each thread, which reportFailure overwrites and which lasts until the
 * next change.
 */
#include "platform/capi/boundary.hpp"

namespace talvoren {

LastError& lastError() {
    thread_local LastError last;
    return last;
}

talvoren_result reportFailure(Failure failure) noexcept {
    lastError() = {std::move(failure.description), std::move(failure.report)};
    return static_cast<talvoren_result>(failure.code);
}

} // namespace talvoren
