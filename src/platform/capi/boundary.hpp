#pragma once

#include "platform/automation/failure.hpp"
#include "talvoren.h"

#include <span>
#include <type_traits>

// What every function of the C interface does on the way in and out.

namespace talvoren {

struct LastError {
    std::string text;
    ErrorReport report;
};

/// Keeps the failure as the thread's last error, and returns its code.
talvoren_result reportFailure(Failure failure) noexcept;
LastError& lastError();

/// No exception may cross into C. A body that returns nothing has succeeded.
template <typename Body>
talvoren_result guarded(Body body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return TALVOREN_OK;
        } else {
            return body();
        }
    } catch (...) {
        return reportFailure(currentFailure());
    }
}

template <typename T>
T* required(T* pointer) {
    if (!pointer) throw AutomationError{ResultCode::NullPointer};
    return pointer;
}

/// Emptied first, so that a failure hands nothing back.
template <typename T>
T& output(T* pointer) {
    return *required(pointer) = T{};
}

template <typename T>
std::span<T> clientSpan(T* items, std::size_t count) {
    return {count == 0 ? nullptr : required(items), count};
}

} // namespace talvoren
