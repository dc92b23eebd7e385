#include "platform/tsql/locks/write_lock.hpp"

#include "platform/base/scope.hpp"

namespace talvoren::tsql {

// Shared::lease holds the ticket of a parked holder, its negative once that is evicted, and else 0.

LockResult WriteLock::acquire(std::chrono::milliseconds timeout) {
    if (held() || resume()) return LockResult::granted;

    auto& shared = file_.shared();
    const auto thread = threadMark();
    drawTicket();
    ScopeExit leaveQueue{[this] { dropTicket(); }};
    if (othersAhead()) {
        // Read in the opposite order to their writing below, so that an evicted holder is never taken for a working
        // one.
        const bool working = shared.lease == 0;
        const bool ownThread = shared.holderThread == thread;
        if (ownThread && working) return LockResult::deadlock;
        if (ownThread) evictParked(true);
        const auto turnHasCome = [this] {
            evictParked(false);
            return !othersAhead();
        };
        if (!file_.waitUntil(deadlineAfter(timeout), turnHasCome)) return LockResult::timedOut;
    }
    leaveQueue.dismiss();
    shared.holderThread = thread;
    shared.lease = 0;
    return LockResult::granted;
}

void WriteLock::release() noexcept {
    if (!held() && !resume()) return;
    file_.shared().holderThread = 0;
    dropTicket();
}

void WriteLock::park() noexcept {
    if (!held()) return;
    const auto now = LockClock::now();
    if (!leaseEnd_) leaseEnd_ = now + leaseTime;
    if (now >= leaseEnd_) return release();
    file_.shared().leaseEnd = leaseEnd_->time_since_epoch().count();
    file_.shared().lease = ticket_;
    parked_ = true;
}

bool WriteLock::resume() noexcept {
    if (!std::exchange(parked_, false)) return false;
    if (auto mine = ticket_; file_.shared().lease.compare_exchange_strong(mine, 0)) return true;
    dropTicket();
    return false;
}

void WriteLock::drawTicket() {
    // The byte is locked before the ticket counts as drawn, so no later writer can overlook it.
    auto& lastTicket = file_.shared().lastTicket;
    while (ticket_ == 0) {
        auto last = lastTicket.load();
        const auto next = last + 1;
        const bool locked = file_.tryLock(next);
        const bool drawn = lastTicket.compare_exchange_strong(last, next);
        if (locked && drawn) ticket_ = next;
        if (locked && !drawn) {
            file_.unlock(next);
            file_.announceRelease();
        }
    }
}

void WriteLock::dropTicket() noexcept {
    file_.unlock(ticket_);
    if (file_.shared().lastTicket != ticket_) file_.announceRelease();
    ticket_ = 0;
    leaseEnd_.reset();
}

bool WriteLock::othersAhead() const {
    const auto first = file_.shared().lastEvicted + 1;
    return file_.lockedByOthers(first, ticket_ - first);
}

void WriteLock::evictParked(bool evenInLease) {
    auto& shared = file_.shared();
    auto lease = shared.lease.load();
    const bool due = evenInLease || LockClock::now().time_since_epoch().count() >= shared.leaseEnd;
    if (lease > 0 && due && shared.lease.compare_exchange_strong(lease, -lease)) lease = -lease;
    if (lease >= 0) return;
    // Every waiter does this, in case the one that evicted has died since.
    auto last = shared.lastEvicted.load();
    while (last < -lease && !shared.lastEvicted.compare_exchange_weak(last, -lease)) {
    }
}

} // namespace talvoren::tsql
