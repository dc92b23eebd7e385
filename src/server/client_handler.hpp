#pragma once

#include "platform/automation/object.hpp"
#include "platform/base/mutex.hpp"

namespace talvoren {

/// An object that a client may give at any time, and take back, while other threads use it.
class ClientHandler {
public:
    Ref<Object> get() const {
        const MutexLock lock{mutex_};
        return handler_;
    }

    void set(Ref<Object> handler) {
        // The old one is released outside the lock, since that may run the client's code.
        const MutexLock lock{mutex_};
        std::swap(handler_, handler);
    }

private:
    mutable Mutex mutex_;
    Ref<Object> handler_ GUARDED_BY(mutex_);
};

} // namespace talvoren
