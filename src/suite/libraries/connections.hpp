#pragma once

#include "core/ports.hpp"
#include "platform/base/mutex.hpp"

#include <set>

namespace talvoren {

class DatabaseServer;

/// Connects to the embedded engine, or through ODBC when the session names a server. One serves every thread.
class Connections final : public ConnectionPort {
public:
    std::unique_ptr<db::Connection> GetKavrinDBX(const ConnectionRequest& request) override;
    std::string GetSessInitInstructionSet(const ConnectionRequest& request) override;

private:
    void checkSchemaOnce(const DatabaseServer& server, const ConnectionRequest& request, db::Connection& connection);

    Mutex mutex_;
    std::set<std::string> checked_ GUARDED_BY(mutex_);
};

} // namespace talvoren
