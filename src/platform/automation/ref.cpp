#include "platform/automation/ref.hpp"

#include "platform/automation/failure.hpp"

#include <vector>

namespace talvoren {
namespace {

/// The count during destruction: far from zero, and recognisable.
constexpr std::uint32_t dying = 0x8000'0000;

// A long chain of owners would overflow the stack if each link destroyed the next. Beyond this depth the
// outermost release takes the work over.
constexpr int deepestDisposal = 200;
thread_local int disposalDepth = 0;
thread_local std::vector<RefCounted*>* postponed = nullptr;

} // namespace

bool RefCounted::tryAddRef() noexcept {
    auto count = references_.load(std::memory_order_relaxed);
    while (count != 0 && count < dying)
        if (references_.compare_exchange_weak(count, count + 1, std::memory_order_acquire)) return true;
    return false;
}

void RefCounted::dispose() noexcept {
    if (disposalDepth >= deepestDisposal) return postponed->push_back(this);
    if (disposalDepth > 0) return destroy();

    std::vector<RefCounted*> waiting;
    postponed = &waiting;
    destroy();
    while (!waiting.empty()) {
        auto* next = waiting.back();
        waiting.pop_back();
        next->destroy();
    }
    postponed = nullptr;
}

void RefCounted::destroy() noexcept {
    ++disposalDepth;
    references_.store(1, std::memory_order_relaxed);
    if (!std::exchange(finalised_, true)) finalRelease();
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        references_.store(dying, std::memory_order_relaxed);
        delete this;
    }
    --disposalDepth;
}

void raiseObjectRequired() {
    throw AutomationError{ResultCode::ObjectRequired};
}

} // namespace talvoren
