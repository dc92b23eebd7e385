#include "root/session/named_locks.hpp"

namespace talvoren {

void NamedLocks::enter(int number) {
    const auto self = std::this_thread::get_id();
    std::unique_lock lock{mutex_};
    freed_.wait(lock, [&] { return held_.try_emplace(number, Holder{self}).first->second.thread == self; });
    ++held_.at(number).depth;
}

bool NamedLocks::leave(int number) {
    const std::lock_guard lock{mutex_};
    const auto found = held_.find(number);
    if (found == held_.end() || found->second.thread != std::this_thread::get_id()) return false;
    if (--found->second.depth == 0) {
        held_.erase(found);
        freed_.notify_all();
    }
    return true;
}

} // namespace talvoren
