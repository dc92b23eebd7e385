#pragma once

#include <cstdint>

namespace talvoren::vbscript {

/// Tells when recursion has used as much of the constructing thread's stack as it may. Measuring the stack itself,
/// and not a count of levels, holds for small thread stacks and for the large frames of instrumented builds alike.
class StackLimit {
public:
    StackLimit();

    bool reached() const { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < lowest_; }

private:
    std::uintptr_t lowest_;
};

} // namespace talvoren::vbscript
