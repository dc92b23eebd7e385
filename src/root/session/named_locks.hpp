#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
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

    std::mutex mutex_;
    std::condition_variable freed_;
    std::map<int, Holder> held_;
};

} // namespace talvoren
