#include "root/session/named_locks.hpp"

namespace talvoren {

void NamedLocks::enter(int number) {
    const auto self = std::this_thread::get_id();
    MutexLock lock{mutex_};
    lock.wait(freed_,
              [&]() REQUIRES(mutex_) { return held_.try_emplace(number, Holder{self}).first->second.thread == self; });
    ++held_.at(number).depth;
}

bool NamedLocks::leave(int number) {
    const MutexLock lock{mutex_};
    const auto found = held_.find(number);
    if (found == held_.end() || found->second.thread != std::this_thread::get_id()) return false;
    if (--found->second.depth == 0) {
        held_.erase(found);
        freed_.notify_all();
    }
    return true;
}

} // namespace talvoren
