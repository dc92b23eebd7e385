#pragma once

#include "platform/tsql/locks/lock_file.hpp"
#include "platform/tsql/storage/lock_mode.hpp"

namespace talvoren::tsql {

/// The right to write one database, given strictly in the order of asking. Each writer draws a ticket and locks the
/// byte of that number; its turn has come when no lower byte is locked. One that gives up or dies just drops out.
class WriteLock {
public:
    /// How long a parked lock keeps others waiting.
    static constexpr std::chrono::seconds leaseTime{2};

    explicit WriteLock(LockFile& file) : file_{file} {}
    ~WriteLock() { release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    /// LockResult::deadlock, at once, if another session of the calling thread has it.
    LockResult acquire(std::chrono::milliseconds timeout);
    void release() noexcept;
    /// Keeps the turn between two writes, for the next acquire(). Once the lease is over, a waiter may take it away.
    void park() noexcept;
    bool held() const { return ticket_ != 0 && !parked_; }

private:
    bool resume() noexcept;
    void drawTicket();
    void dropTicket() noexcept;
    bool othersAhead() const;
    void evictParked(bool evenInLease);

    LockFile& file_;
    std::int64_t ticket_ = 0;
    bool parked_ = false;
    std::optional<LockClock::time_point> leaseEnd_;
};

} // namespace talvoren::tsql
