#pragma once

#include "platform/db/value.hpp"
#include "platform/tsql/storage/sqlite.hpp"

#include <span>
#include <string>

struct sqlite3_value;

namespace talvoren::tsql {

/// A private database of the handle's for rows that would take too much memory; its page cache is small and it spills
/// to an unnamed file. It is a handle of its own, as SQLite may not be written from its own preupdate hook.
class Scratch {
public:
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    /// A new table of that many columns; its rows stay in one transaction until the last table is dropped.
    int createTable(std::size_t width);
    void dropTable(int table);
    SqliteStatement prepare(const std::string& sql);
    sqlite3* native() const { return sqlite_.get(); }

private:
    void open();

    SqliteHandle sqlite_;
    int lastTable_ = 0;
    int liveTables_ = 0;
};

/// Rows of one width in a table of the scratch database, in the order they were given.
class SpilledRows {
public:
    SpilledRows(std::shared_ptr<Scratch> scratch, std::size_t width);
    ~SpilledRows();
    SpilledRows(const SpilledRows&) = delete;
    SpilledRows& operator=(const SpilledRows&) = delete;

    void append(std::span<const db::Value> row);
    /// A row given a value at a time, from the first column on, and then written.
    void bind(std::size_t column, sqlite3_value* value);
    void bind(std::size_t column, const db::Value& value);
    void insertBound();
    /// Gives the rowid and then the columns of every row, or of those whose `column` equals the first parameter by a
    /// collation that takes as equal all that any of ours does.
    SqliteStatement select(std::optional<std::size_t> column);
    std::size_t width() const { return width_; }
    /// Unique within the scratch database.
    int table() const { return table_; }

private:
    std::shared_ptr<Scratch> scratch_;
    std::size_t width_;
    int table_;
    SqliteStatement insert_;
    std::vector<bool> indexed_;
};

} // namespace talvoren::tsql
