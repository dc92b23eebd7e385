#include "core/data/connection/session_connections.hpp"

#include <algorithm>
#include <atomic>

namespace talvoren {
namespace {

/// Threads come and go; what they leave behind must not pile up.
constexpr std::size_t mostIdleConnections = 16;

std::string nextKey() {
    static std::atomic<std::uint64_t> sessions{0};
    return "session " + std::to_string(++sessions);
}

} // namespace

SessionConnections::SessionConnections() : key_{nextKey()} {}

void SessionConnections::trace(std::string_view statement) const {
    if (trace_) trace_(statement);
}

void SessionConnections::keepIdle(Held held) {
    const MutexLock lock{mutex_};
    if (idle_.size() == mostIdleConnections) idle_.erase(idle_.begin());
    idle_.push_back(std::move(held));
}

std::unique_ptr<db::Connection> SessionConnections::takeIdle(const TConnectionDescriptor& descriptor) {
    const MutexLock lock{mutex_};
    const auto found = std::ranges::find_if(idle_, [&](const Held& held) {
        return held.owner == std::this_thread::get_id() && held.readOnly == readOnly_ &&
               held.descriptor.matches(descriptor);
    });
    if (found == idle_.end()) return nullptr;
    auto connection = std::move(found->connection);
    idle_.erase(found);
    return connection;
}

} // namespace talvoren
