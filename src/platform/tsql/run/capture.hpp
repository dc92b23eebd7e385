#pragma once

#include "platform/tsql/run/row_table.hpp"

#include <exception>

namespace talvoren::tsql {

/// The rows that one write changed.
struct Changes {
    explicit Changes(const Write& write) : write{write}, rows(write.firings.size()) {}

    void clear() {
        rows.assign(rows.size(), {});
        rowIds.clear();
        output.reset();
    }

    const Write& write;
    /// For each of the write's firings; null where it has none.
    std::vector<RowSources> rows;
    /// Of the rows that a view's CHECK OPTION must see.
    std::vector<std::int64_t> rowIds;
    /// For the OUTPUT clause, as RowSource::output has them.
    std::shared_ptr<MemoryRows> output;
    std::exception_ptr failure;
};

/// Watches what a handle's statements change.
class Capture {
public:
    explicit Capture(Handle& handle);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// Runs the statement of `changes.write`, and gives the number of rows.
    std::int64_t run(Statement& statement, Changes& changes);

    /// What the hook sees.
    struct Watched {
        Handle* handle = nullptr;
        Changes* changes = nullptr;
        std::shared_ptr<Scratch> scratch = std::make_shared<Scratch>();
    };

private:
    Handle& handle_;
    Watched watched_;
};

} // namespace talvoren::tsql
