#pragma once

#include "platform/base/secrets.hpp"
#include "platform/db/connection.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace talvoren::odbc {

/// One pair of a connection string. The value may hold any character but NUL.
struct Attribute {
    std::string key;
    std::string value;
};

struct Options {
    /// DRIVER or DSN, and whatever that driver takes: SERVER, DATABASE, DBQ...
    std::vector<Attribute> attributes;
    /// Left out when empty. The password is blotted out of what the driver says of a failed login.
    std::string user;
    SecretText password;
    /// How the server's errors are marked.
    db::ErrorSource server = db::ErrorSource::sqlServer;
    /// A request to the driver, which not all of them enforce; only the login's rights do.
    bool readOnly = false;
    std::chrono::seconds loginTimeout{15};
};

/// A connection through unixODBC. Statements reach the server as they are, but for ":name", which becomes a marker.
std::unique_ptr<db::Connection> connect(const Options& options);

} // namespace talvoren::odbc
