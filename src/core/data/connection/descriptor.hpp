#pragma once

#include "core/session/session_values.hpp"

#include <memory>
#include <string>

namespace talvoren {

namespace db {
class Connection;
}

/// A share in a connection slot. The slot is free again when its last share is gone; a transaction that is still open
/// then is rolled back.
using ConnectionRef = std::shared_ptr<db::Connection>;

inline constexpr const char* systemDatabase = "KAVRIN";

struct TConnectionDescriptor {
    TDataBaseType type = dtMsSQL;
    std::string database;
    std::string server;
    std::string user;
    SecretText password; ///< As the login really has it.
    std::string sessionId;

    /// Whether one connection can serve both. On Oracle the user selects the schema, so the database does not count.
    bool matches(const TConnectionDescriptor& other) const {
        return type == other.type && (type == dtOracle || database == other.database) && server == other.server &&
               user == other.user && password == other.password && sessionId == other.sessionId;
    }
};

} // namespace talvoren
