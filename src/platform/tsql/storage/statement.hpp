#pragma once

#include "platform/base/scope.hpp"
#include "platform/tsql/storage/sqlite.hpp"
#include "platform/tsql/values/sql_type.hpp"

#include <span>
#include <vector>

namespace talvoren::tsql {

class Handle;
struct Database;

/// One prepared SQLite statement; it must not outlive its handle. It knows which files it writes and takes their write
/// locks as it starts. If it fails it is undone whole, and reset.
class Statement {
public:
    Statement(Handle& handle, std::string sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::string& sql() const { return sql_; }
    int parameterCount() const;
    /// Parameters count from 1. The value is copied.
    void bind(int parameter, const db::Value& value);
    /// Without a copy: the value must stay as it is until the statement has ended.
    void bindBorrowed(int parameter, const db::Value& value);
    /// From parameter 1 on, copied.
    void bindAll(std::span<const db::Value> values);

    /// True for a row. At its end the statement is ready to run again; one that is left earlier needs reset().
    bool step();
    void reset() noexcept;
    auto resetOnExit() {
        return ScopeExit{[this] { reset(); }};
    }
    /// Between its first step and its end. A call that comes back to a running statement needs another one.
    bool running() const { return running_; }

    /// Steps to the end. The rows that it inserted, changed or deleted itself.
    std::int64_t run();
    /// Steps to the end, or through `limit` rows, and appends the cells. `families` has one entry for each column.
    void fetch(std::span<const Family> families, std::vector<db::Value>& cells, std::size_t limit = SIZE_MAX);

    /// Columns count from 0.
    db::Value value(int column, Family family) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    void prepare();
    void start();
    void bindValue(int parameter, const db::Value& value, bool copy);
    [[noreturn]] void fail();
    /// The machine's steps since the last call, which starts the count anew.
    std::int64_t takeSteps() const;

    Handle& handle_;
    std::string sql_;
    SqliteStatement statement_;
    std::vector<Database*> used_;
    std::vector<Database*> written_;
    std::uint64_t layout_ = 0;
    bool changesSchema_ = false;
    bool running_ = false;
};

} // namespace talvoren::tsql
