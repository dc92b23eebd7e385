#pragma once

#include "core/data/connection/descriptor.hpp"
#include "platform/base/mutex.hpp"
#include "platform/db/connection.hpp"

#include <thread>
#include <vector>

namespace talvoren {

/// What the connections of one session have in common, on whichever threads they work. It also keeps those that no
/// dataset uses at the moment, so that the next one need not open the database again.
class SessionConnections {
public:
    SessionConnections();

    /// Unique in the process. Sessions never share a connection.
    const std::string& key() const { return key_; }

    bool readOnly() const { return readOnly_; }
    /// From their next statement on, the session's datasets run on connections that cannot write.
    void makeReadOnly() { readOnly_ = true; }

    /// For all connections of the session, open or still to come. Set it while no statement runs.
    void setTrace(db::Trace trace) { trace_ = std::move(trace); }
    void trace(std::string_view statement) const;

    struct Held {
        TConnectionDescriptor descriptor;
        std::thread::id owner;
        bool readOnly = false;
        std::unique_ptr<db::Connection> connection;
    };

    void keepIdle(Held held);
    /// Null unless one is kept for the calling thread.
    std::unique_ptr<db::Connection> takeIdle(const TConnectionDescriptor& descriptor);

private:
    std::string key_;
    bool readOnly_ = false;
    db::Trace trace_;
    Mutex mutex_;
    std::vector<Held> idle_ GUARDED_BY(mutex_); ///< The oldest first.
};

} // namespace talvoren
