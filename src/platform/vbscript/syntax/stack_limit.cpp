#include "platform/vbscript/syntax/stack_limit.hpp"

#include <pthread.h>

#include <algorithm>

namespace talvoren::vbscript {
namespace {

constexpr std::size_t kibibyte = 1024;
/// A stack without a limit would let runaway recursion fill the memory.
constexpr std::size_t mebibyte = 1024 * kibibyte;
constexpr std::size_t largestStack = 16 * mebibyte;
/// Left for the objects that the innermost script code calls, and for unwinding.
constexpr std::size_t reserve = 512 * kibibyte;

std::uintptr_t lowestUsableAddress() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) - reserve;
    void* bottom = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &bottom, &size);
    pthread_attr_destroy(&attributes);

    const auto top = reinterpret_cast<std::uintptr_t>(bottom) + size;
    const auto usable = std::min(size, largestStack);
    return top - usable + std::min(reserve, usable / 2);
}

std::uintptr_t limitOfThisThread() {
    thread_local const std::uintptr_t limit = lowestUsableAddress();
    return limit;
}

} // namespace

StackLimit::StackLimit() : lowest_{limitOfThisThread()} {}

} // namespace talvoren::vbscript
