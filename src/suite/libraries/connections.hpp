#pragma once

#include "core/ports.hpp"

#include <mutex>
#include <set>

namespace talvoren {

class DatabaseServer;

/// Connects to the embedded engine, or through ODBC when the session names a server.
class Connections final : public ConnectionPort {
public:
    std::unique_ptr<db::Connection> GetKavrinDBX(const ConnectionRequest& request) override;
    std::string GetSessInitInstructionSet(const ConnectionRequest& request) override;

private:
    void checkSchemaOnce(const DatabaseServer& server, const ConnectionRequest& request, db::Connection& connection);

    std::mutex mutex_;
    std::set<std::string> checked_;
};

} // namespace talvoren
