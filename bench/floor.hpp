#pragma once

// The floor of a benchmark: the least that SQLite must do for the rows that the work writes. Prepared statements,
// no reads and no rules, with the embedded provider's journal and durability (WAL, synchronous=FULL, 8 MiB of cache).

#include "platform/base/errors.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren::bench {

class FloorDatabase {
public:
    explicit FloorDatabase(const std::filesystem::path& file) {
        std::filesystem::remove(file);
        std::ofstream{file};
        expect(sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr));
        run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-8192");
        begin_ = prepare("BEGIN IMMEDIATE");
        commit_ = prepare("COMMIT");
    }
    ~FloorDatabase() {
        for (auto* statement : prepared_) sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }
    FloorDatabase(const FloorDatabase&) = delete;
    FloorDatabase& operator=(const FloorDatabase&) = delete;

    /// A table whose first column is a text key, then texts, whole numbers and amounts in turn, with its insert.
    void create(const std::string& name, int columns) {
        std::string definition = fmt::format("CREATE TABLE {} (C0 TEXT", name);
        std::string values = "?";
        for (int column = 1; column < columns; ++column) {
            definition += fmt::format(", C{} {}", column, column % 3 == 0 ? "REAL" : column % 3 == 1 ? "TEXT" : "INT");
            values += ",?";
        }
        run(definition + ")");
        inserts_.emplace(name, Insert{prepare(fmt::format("INSERT INTO {} VALUES ({})", name, values)), columns});
    }
    /// A table of the balances 0 to `count` - 1, which `addToBalance` updates.
    void balances(int count) {
        run("CREATE TABLE BALANCE (C0 TEXT PRIMARY KEY, C1 REAL, C2 REAL, C3 REAL)");
        for (int key = 0; key < count; ++key) run(fmt::format("INSERT INTO BALANCE VALUES ('{}', 0, 0, 0)", key));
        balance_ = prepare("UPDATE BALANCE SET C1 = C1 + ?, C2 = C2 + ? WHERE C0 = ?");
    }

    void run(const std::string& sql) const { expect(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr)); }
    void begin() const { step(begin_); }
    void commit() const { step(commit_); }
    /// Finalized with the database.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        expect(sqlite3_prepare_v3(handle_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        prepared_.push_back(statement);
        return statement;
    }
    void step(sqlite3_stmt* statement) const {
        const int status = sqlite3_step(statement);
        sqlite3_reset(statement);
        expect(status);
    }

    /// Calls `row` with the statement at each row of the query.
    void each(const std::string& sql, const auto& row) const {
        sqlite3_stmt* statement = nullptr;
        expect(sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr));
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
        expect(status);
    }

    /// A row of the table under the key, its values made from `seed` and the column.
    void insert(const std::string& table, const std::string& key, std::int64_t seed) {
        const auto& [statement, columns] = inserts_.at(table);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        for (int column = 1; column < columns; ++column) {
            const auto value = seed + column;
            if (column % 3 == 0)
                sqlite3_bind_double(statement, column + 1, static_cast<double>(value % 100'000) + 0.25);
            else if (column % 3 == 1)
                sqlite3_bind_text(statement, column + 1, texts_.at(value % texts_.size()).c_str(), 10, SQLITE_STATIC);
            else
                sqlite3_bind_int64(statement, column + 1, value % 1000);
        }
        step(statement);
    }
    void addToBalance(std::int64_t key, double first, double second) const {
        sqlite3_bind_double(balance_, 1, first);
        sqlite3_bind_double(balance_, 2, second);
        const auto text = std::to_string(key);
        sqlite3_bind_text(balance_, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        step(balance_);
    }

private:
    struct Insert {
        sqlite3_stmt* statement;
        int columns;
    };

    void expect(int status) const {
        if (status != SQLITE_OK && status != SQLITE_DONE) throw Exception{sqlite3_errmsg(handle_)};
    }

    /// Made beforehand, as a client's values are.
    const std::vector<std::string> texts_ = [] {
        std::vector<std::string> texts;
        for (int text = 0; text < 5000; ++text) texts.push_back(fmt::format("T{:09}", text));
        return texts;
    }();
    sqlite3* handle_ = nullptr;
    std::vector<sqlite3_stmt*> prepared_;
    std::map<std::string, Insert> inserts_;
    sqlite3_stmt* balance_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

} // namespace talvoren::bench
