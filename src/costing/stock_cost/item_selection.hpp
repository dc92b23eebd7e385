#pragma once

#include "core/sql/sql_text.hpp"

#include <cstdint>
#include <string_view>

namespace talvoren {

class TKavXStokMaliyet;

/// The pieces of SQL that every statement of a stock cost run shares: which items, which days, which branch.
class ItemSelection {
public:
    ItemSelection(const TKavXStokMaliyet& run, const SqlText& extraCondition);

    /// The items, as a sub-select in parentheses.
    const SqlText& selection() const { return selection_; }
    /// The period, on the movements of the alias, or of the statement's table without one.
    SqlText dateRange(std::string_view alias = {}) const;
    /// A blank when all branches are costed together.
    SqlText branchCondition(std::int16_t branch, std::string_view alias = {}) const;
    /// Under the switch that costs only the items that have returns, the condition that keeps those; else empty.
    SqlText returnsOnly() const;

private:
    const TKavXStokMaliyet& run_;
    SqlText selection_;
};

} // namespace talvoren
