#pragma once

#include "platform/base/mutex.hpp"

#include <condition_variable>
#include <map>
#include <thread>

namespace talvoren {

/// Locks that threads take by number. A thread may take its own lock again, and must leave it as often.
class NamedLocks {
public:
    void enter(int number);
    /// False, and no change, unless the calling thread holds the lock.
    bool leave(int number);

private:
    struct Holder {
        std::thread::id thread;
        int depth = 0;
    };

    Mutex mutex_;
    std::condition_variable freed_;
    std::map<int, Holder> held_ GUARDED_BY(mutex_);
};

} // namespace talvoren
