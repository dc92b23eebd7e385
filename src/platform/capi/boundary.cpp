#include "platform/capi/boundary.hpp"

namespace talvoren {

std::string& lastErrorText() {
    thread_local std::string text;
    return text;
}

talvoren_result reportFailure(Failure failure) noexcept {
    lastErrorText() = std::move(failure.description);
    return static_cast<talvoren_result>(failure.code);
}

} // namespace talvoren
