#pragma once

#include "platform/db/connection.hpp"

#include <chrono>
#include <filesystem>
#include <memory>

namespace talvoren::tsql {

struct EmbeddedOptions {
    /// Holds one file for each database.
    std::filesystem::path folder;
    /// Empty for none, as for CREATE DATABASE. A missing database is an error, never a new file.
    std::string database;
    /// Connections opened on one thread with the same folder and the same non-empty key share one handle, and with it
    /// the transaction and the session context. A company session gives all its connections one key.
    std::string sessionKey;
    bool readOnly = false;
    /// How long a writer waits for its turn.
    std::chrono::milliseconds lockTimeout{30'000};
};

/// A connection that runs SQL Server's dialect on SQLite.
std::unique_ptr<db::Connection> connect(const EmbeddedOptions& options);

} // namespace talvoren::tsql
