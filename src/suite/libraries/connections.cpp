#include "suite/libraries/connections.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "suite/database/database_server.hpp"
#include "suite/database/schema.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

bool isSqlServer(const ConnectionRequest& request) {
    return static_cast<TDataBaseType>(request.databaseType) == dtMsSQL;
}

} // namespace

std::unique_ptr<db::Connection> Connections::GetKavrinDBX(const ConnectionRequest& request) {
    const auto server = DatabaseServer::of(session().settings(), session().installation()->home, request);
    auto connection = server->connect(request.database);
    // Our scripts set up SQL Server alone; other servers hold schemas that come from elsewhere.
    if (isSqlServer(request)) checkSchemaOnce(*server, request, *connection);
    return connection;
}

void Connections::checkSchemaOnce(const DatabaseServer& server, const ConnectionRequest& request,
                                  db::Connection& connection) {
    auto place = fmt::format("{}/{}", server.place(), upperAscii(request.database));
    if (const MutexLock lock{mutex_}; checked_.contains(place)) return;

    checkSchemaVersion(connection, request.database);
    // A company's statements reach into the system database without ever connecting to it.
    if (!isSystemDatabase(request.database)) checkSchemaVersion(connection, systemDatabase);

    const MutexLock lock{mutex_};
    checked_.insert(std::move(place));
}

std::string Connections::GetSessInitInstructionSet(const ConnectionRequest& request) {
    // Date literals are written in one order, whatever the login's language.
    if (static_cast<TDataBaseType>(request.databaseType) == dtOracle)
        return "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD' NLS_NUMERIC_CHARACTERS = '.,'";
    if (!isSqlServer(request)) return "VALUES 1";

    std::string statement = "SET DATEFORMAT mdy";
    const auto branch = session().GetSubeKoduMetni();
    if (!branch.empty() && sameText(request.database, session().VeriTabaniAdi) && !isSystemDatabase(request.database))
        statement += fmt::format("\nEXEC KVP_KAVSESBAGLAN {}", branch);
    return statement;
}

} // namespace talvoren
