#pragma once

// Mutexes that Clang's thread-safety analysis knows (-Wthread-safety): what a mutex guards says so with GUARDED_BY,
// and a function that expects it held with REQUIRES. Other compilers see plain mutexes.

#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define TALVOREN_THREADS(attribute) __attribute__((attribute))
#else
#define TALVOREN_THREADS(attribute)
#endif

#define CAPABILITY(name) TALVOREN_THREADS(capability(name))
#define SCOPED_CAPABILITY TALVOREN_THREADS(scoped_lockable)
#define GUARDED_BY(mutex) TALVOREN_THREADS(guarded_by(mutex))
#define PT_GUARDED_BY(mutex) TALVOREN_THREADS(pt_guarded_by(mutex))
#define REQUIRES(...) TALVOREN_THREADS(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) TALVOREN_THREADS(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TALVOREN_THREADS(release_capability(__VA_ARGS__))
#define EXCLUDES(...) TALVOREN_THREADS(locks_excluded(__VA_ARGS__))
#define RETURN_CAPABILITY(mutex) TALVOREN_THREADS(lock_returned(mutex))

namespace talvoren {

class CAPABILITY("mutex") Mutex {
public:
    void lock() ACQUIRE() { mutex_.lock(); }
    void unlock() RELEASE() { mutex_.unlock(); }

private:
    friend class MutexLock;
    std::mutex mutex_;
};

/// Holds a mutex for its scope, and may wait on a condition with it released meanwhile.
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : lock_{mutex.mutex_} {}
    ~MutexLock() RELEASE() {}
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    /// For work that must not hold it, such as loading what a cache misses.
    void unlock() RELEASE() { lock_.unlock(); }
    void lock() ACQUIRE() { lock_.lock(); }

    /// The predicate runs with the mutex held; the analysis cannot see that inside a lambda, so a predicate that
    /// reads guarded members says REQUIRES of the mutex.
    template <typename Predicate>
    void wait(std::condition_variable& condition, Predicate done) {
        condition.wait(lock_, done);
    }
    template <typename Predicate>
    bool waitFor(std::condition_variable& condition, std::chrono::milliseconds most, Predicate done) {
        return condition.wait_for(lock_, most, done);
    }

private:
    std::unique_lock<std::mutex> lock_;
};

} // namespace talvoren
