#pragma once

#include "platform/tsql/storage/descriptor.hpp"

#include <atomic>
#include <chrono>

namespace talvoren::tsql {

using LockClock = std::chrono::steady_clock;

/// The moment at which a wait ends; a negative time-out never does.
LockClock::time_point deadlineAfter(std::chrono::milliseconds timeout);
/// Tells the calling thread from every other, in any process.
std::uint64_t threadMark();

/// The file NAME.lock beside a database. Locks are the kernel's locks on its bytes, which belong to this object and
/// end with its process, however that ends. Its content is memory that all its users share; none of it has to last.
class LockFile {
public:
    struct Shared {
        std::atomic<std::uint32_t> releases;
        std::atomic<std::int64_t> lastTicket;
        std::atomic<std::int64_t> lastEvicted;
        std::atomic<std::int64_t> lease;
        std::atomic<LockClock::rep> leaseEnd;
        std::atomic<std::uint64_t> holderThread;
    };

    explicit LockFile(const std::filesystem::path& file);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    Shared& shared() const { return *shared_; }

    bool tryLock(std::int64_t byte);
    /// Waits without limit: only for a byte that nobody holds for long.
    void lock(std::int64_t byte);
    void lockShared(std::int64_t byte);
    void unlock(std::int64_t byte) noexcept;
    bool lockedByOthers(std::int64_t firstByte, std::int64_t count = 1) const;

    /// Wakes everyone in waitUntil.
    void announceRelease() noexcept;

    /// False if the deadline comes before the condition holds.
    bool waitUntil(LockClock::time_point deadline, const auto& condition) {
        for (;;) {
            const auto releases = shared_->releases.load();
            if (condition()) return true;
            if (LockClock::now() >= deadline) return false;
            sleep(releases, deadline);
        }
    }

private:
    void sleep(std::uint32_t releases, LockClock::time_point deadline);

    Descriptor descriptor_;
    Shared* shared_;
};

} // namespace talvoren::tsql
