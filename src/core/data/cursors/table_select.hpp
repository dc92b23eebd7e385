#pragma once

#include "core/session/session_values.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/db/value.hpp"

namespace talvoren {

struct IndexField {
    std::string name; ///< COLUMN or TABLE.COLUMN.
    bool descending = false;

    std::string_view column() const { return std::string_view{name}.substr(name.rfind('.') + 1); }
};

/// What the table cursor reads, and the statements by which it does.
struct TableSelect {
    TDataBaseType type = dtMsSQL;
    std::string TableName; ///< One, or several parted by commas.
    std::vector<IndexField> IndexFieldNames;
    SqlText Filter;
    SqlText SelectedFields; ///< Empty for all.
    int MaxRecord = -1;     ///< Rows per packet; -1 for no limit.

    enum class Order { forwards, backwards, none };

    /// One packet of the rows that pass the filter and the condition, if there is one.
    SqlText statement(const SqlText& condition, Order order) const;
    /// The rows that come after these key values when reading in that order. NULL sorts first.
    SqlText beyond(std::span<const db::Value> keys, Order order) const;
    /// The rows whose leading key fields have these values.
    SqlText matching(std::span<const db::Value> keys) const;
    /// The limit is a setting of the connection, which a failed statement leaves in force.
    bool setsRowCount() const { return MaxRecord >= 0 && type == dtMsSQL; }
};

} // namespace talvoren
