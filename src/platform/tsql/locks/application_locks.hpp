#pragma once

#include "platform/tsql/locks/lock_file.hpp"
#include "platform/tsql/storage/lock_mode.hpp"

#include <functional>
#include <vector>

namespace talvoren::tsql {

/// The application locks that one session has in one database. They never conflict with one another.
class ApplicationLocks {
public:
    /// Who asked for a lock, and so when it ends.
    struct Holder {
        int link;
        LockOwner owner;
        bool operator==(const Holder&) const = default;
    };

    explicit ApplicationLocks(LockFile& file) : file_{file} {}

    /// LockResult::deadlock, at once, if another session of the calling thread is in the way.
    LockResult acquire(std::string_view resource, LockMode mode, Holder holder, LockClock::time_point deadline);
    /// Takes back one acquire(); false if there was none.
    bool release(std::string_view resource, Holder holder);
    void releaseAll(const std::function<bool(Holder)>& ends) noexcept;
    bool anyExclusive() const;

private:
    struct Grant {
        std::string resource;
        LockMode mode;
        Holder holder;
        std::int64_t modeByte;
        std::int64_t threadByte;
    };

    bool tryGrant(const Grant& grant);
    bool conflicts(std::string_view resource, LockMode mode, std::uint64_t thread) const;
    void remove(std::size_t index) noexcept;

    LockFile& file_;
    std::vector<Grant> grants_;
};

} // namespace talvoren::tsql
