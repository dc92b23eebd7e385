#pragma once

#include "platform/db/error.hpp"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace talvoren::tsql {

/// A failure of SQLite's own, for which the engine may know better words: a broken constraint, or SQL that it refused.
class SqliteError : public db::Error {
public:
    enum class Kind { primaryKey, unique, foreignKey, notNull, check, other };

    SqliteError(Kind kind, db::Diagnostic diagnostic, std::string detail)
        : Error{std::move(diagnostic)}, kind_{kind}, detail_{std::move(detail)} {}

    /// Of the handle's last call.
    static SqliteError last(sqlite3* handle);

    Kind kind() const { return kind_; }
    /// SQLite's message: "UNIQUE constraint failed: T.A".
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::string detail_;
};

struct SqliteCloser {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

/// For one thread at a time. Neither this nor an ATTACH on it ever creates a database file. An empty name gives
/// SQLite's private database, which has an unnamed file of its own.
SqliteHandle openSqlite(const std::string& file);
SqliteStatement prepareDirectly(sqlite3* handle, const std::string& sql);
/// Past all locks and bookkeeping.
void executeDirectly(sqlite3* handle, const std::string& sql);

} // namespace talvoren::tsql
