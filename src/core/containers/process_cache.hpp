#pragma once

#include "platform/base/mutex.hpp"

#include <map>
#include <string>

namespace talvoren {

/// The key of something that the current session's company has for each branch, or for each plant.
std::string companyKey(int branchOrPlant);

/// What all sessions share, on any thread, and read from the database once.
template <typename Value>
class ProcessCache {
public:
    /// No statement runs under the lock: that could wait for a writer that waits for the cache. Of two threads that
    /// load at once, both get the first one's answer.
    Value findOrLoad(const std::string& key, auto load) {
        MutexLock lock{mutex_};
        if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
        lock.unlock();
        Value loaded = load();
        lock.lock();
        return entries_.try_emplace(key, std::move(loaded)).first->second;
    }

    void clear() {
        const MutexLock lock{mutex_};
        entries_.clear();
    }

private:
    Mutex mutex_;
    std::map<std::string, Value> entries_ GUARDED_BY(mutex_);
};

} // namespace talvoren
