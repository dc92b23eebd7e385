/*
 * Locks single bytes of a file between sessions and lets waiters sleep until a lock is released.
 * The locks belong to the open file description, so two LockFile objects exclude each other even
 * within one process. A counter in memory mapped from the same file tells waiters in every process
 * of releases.
 */
#include "platform/tsql/locks/lock_file.hpp"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <random>

namespace talvoren::tsql {
namespace {

using namespace std::chrono_literals;

/// A holder that dies announces nothing, so waiters look again this often.
constexpr std::chrono::nanoseconds longestSleep = 20ms;

int setLock(const Descriptor& descriptor, int command, short type, std::int64_t byte) {
    // The fields left out are zero, as the F_OFD commands require of l_pid.
    struct flock range{.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
    return ::fcntl(descriptor.get(), command, &range);
}

LockFile::Shared* mapShared(const Descriptor& descriptor) {
    // With its space taken now, a full disk cannot fault a write to the memory later.
    constexpr auto size = sizeof(LockFile::Shared);
    // posix_fallocate returns its error and does not set errno.
    if (const int error = ::posix_fallocate(descriptor.get(), 0, size)) descriptor.fail(error);
    auto* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor.get(), 0);
    if (memory == MAP_FAILED) descriptor.fail(errno);
    return static_cast<LockFile::Shared*>(memory);
}

} // namespace

LockClock::time_point deadlineAfter(std::chrono::milliseconds timeout) {
    // A negative timeout waits without end. So does one beyond a year, which keeps the addition
    // from overflowing.
    return timeout < 0ms || timeout > std::chrono::years{1} ? LockClock::time_point::max() : LockClock::now() + timeout;
}

std::uint64_t threadMark() {
    // Thread ids repeat between containers, and the random half between a process and its fork.
    thread_local const std::uint64_t random = std::random_device{}();
    return random << 32 | static_cast<std::uint32_t>(::gettid());
}

LockFile::LockFile(const std::filesystem::path& file)
    : descriptor_{file, O_RDWR | O_CREAT}, shared_{mapShared(descriptor_)} {}

LockFile::~LockFile() {
    ::munmap(shared_, sizeof(Shared));
}

bool LockFile::tryLock(std::int64_t byte) {
    if (setLock(descriptor_, F_OFD_SETLK, F_WRLCK, byte) == 0) return true;
    // These two mean that another holds the byte; anything else is a failure.
    if (errno != EAGAIN && errno != EACCES) descriptor_.fail(errno);
    return false;
}

void LockFile::lock(std::int64_t byte) {
    descriptor_.require([&] { return setLock(descriptor_, F_OFD_SETLKW, F_WRLCK, byte); });
}

void LockFile::lockShared(std::int64_t byte) {
    // Does not wait, unlike lock(): a byte locked exclusively by another is an error here.
    descriptor_.require([&] { return setLock(descriptor_, F_OFD_SETLK, F_RDLCK, byte); });
}

void LockFile::unlock(std::int64_t byte) noexcept {
    setLock(descriptor_, F_OFD_SETLK, F_UNLCK, byte);
}

bool LockFile::lockedByOthers(std::int64_t firstByte, std::int64_t count) const {
    // To fcntl a length of 0 means up to the end of the file, and a negative one the bytes before
    // the start.
    if (count <= 0) return false;
    // Asks as a writer would, so shared locks count too. Locks of this description do not.
    struct flock range{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = firstByte, .l_len = count};
    descriptor_.require([&] { return ::fcntl(descriptor_.get(), F_OFD_GETLK, &range); });
    return range.l_type != F_UNLCK;
}

void LockFile::announceRelease() noexcept {
    // Raised before the wake: a waiter about to sleep with the old number is then turned back by
    // the kernel and misses nothing.
    ++shared_->releases;
    ::syscall(SYS_futex, &shared_->releases, FUTEX_WAKE, INT_MAX);
}

void LockFile::sleep(std::uint32_t releases, LockClock::time_point deadline) {
    // A deadline already past gives 0, and 20 ms keeps tv_nsec below a full second.
    const timespec limit{.tv_nsec = std::clamp(deadline - LockClock::now(), 0ns, longestSleep).count()};
    ::syscall(SYS_futex, &shared_->releases, FUTEX_WAIT, releases, &limit);
}

} // namespace talvoren::tsql
