#pragma once

#include "platform/tsql/compile/plan.hpp"
#include "platform/tsql/run/spilled_rows.hpp"

namespace talvoren::tsql {

/// Rows in memory, with their values as SQLite stores them.
struct MemoryRows {
    std::size_t width = 0;
    std::size_t count = 0;
    std::vector<db::Value> cells;
    /// For the columns that have been searched: the rows' numbers in the order of that column.
    std::map<std::size_t, std::vector<std::size_t>> orders;
    /// Where the rows are instead of `cells`, once a statement has changed too many for memory.
    std::unique_ptr<SpilledRows> spilled;

    const db::Value& at(std::size_t row, std::size_t column) const { return cells[row * width + column]; }
};

/// The family in which a value of that type goes into MemoryRows.
Family storedFamily(SqlType type);

/// What each RowSource stands for at the moment.
struct RowSources {
    std::shared_ptr<MemoryRows> inserted;
    std::shared_ptr<MemoryRows> deleted;
    /// Of the table function that was called last.
    std::shared_ptr<MemoryRows> returned;
    std::shared_ptr<MemoryRows> output;
    std::shared_ptr<MemoryRows> merged;
    std::shared_ptr<MemoryRows> joined;
};

/// Gives the handle `rowTable`. The sources must outlive the statements that use it.
void defineRowTable(Handle& handle, RowSources& sources);

} // namespace talvoren::tsql
