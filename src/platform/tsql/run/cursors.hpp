#pragma once

#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/compile/plan.hpp"

namespace talvoren::tsql {

/// Its query was bound when it was declared, with the values that its variables had then. While it is open it holds
/// the rows, which it read all when it was opened, as a STATIC cursor does.
struct Cursor {
    std::unique_ptr<Plan> plan;
    std::optional<std::vector<db::Value>> rows;
    bool scroll = false;
    /// The row fetched last: -1 before the first, the count of rows after the last.
    std::int64_t current = -1;
    /// The table that WHERE CURRENT OF writes, whose row ids end each row; null for a cursor that cannot write.
    ObjectPtr table;

    /// Of each row in `rows`.
    std::size_t width() const { return plan->families.size(); }
};

using Cursors = ByName<Cursor>;

} // namespace talvoren::tsql
