#pragma once

#include "platform/odbc/connect.hpp"
#include "support/temporary_folder.hpp"

#include <sys/types.h>

namespace talvoren::test {

/// A new PostgreSQL that listens only on a socket in a temporary folder. It ends with this object, or with the process.
class PostgresServer {
public:
    /// Full of what a connection string must escape.
    static constexpr const char* password = "gizli;UID=x}{ şifre'";

    PostgresServer();
    ~PostgresServer() { stop(); }

    odbc::Options options() const;
    /// At once, as in a crash.
    void stop();

private:
    pid_t start(const std::string& program, std::vector<std::string> arguments) const;
    void waitUntilReady();
    [[noreturn]] void fail(std::string_view what) const;

    TemporaryFolder folder_;
    pid_t server_ = 0;
};

} // namespace talvoren::test
