#pragma once

#include "core/sql/sql_text.hpp"
#include "platform/db/connection.hpp"

// The statements that a TXQuery generates. Values and keys are named by their columns.

namespace talvoren {

struct WriteStatement {
    SqlText text;
    std::vector<db::Parameter> parameters;
};

WriteStatement insertStatement(const SqlText& table, std::vector<db::Parameter> values);
WriteStatement updateStatement(const SqlText& table, std::vector<db::Parameter> values,
                               std::span<const db::Parameter> keys);
WriteStatement supplementUpdateStatement(const SqlText& table, std::vector<db::Parameter> values,
                                         const db::Parameter& key);
WriteStatement deleteStatement(const SqlText& table, std::span<const db::Parameter> keys);

/// Tells the change log who writes, in the session's dialect. A statement given with it is run by the database.
SqlText QueryInfoCall(const SqlText& statement, bool inBatch, bool logged);

} // namespace talvoren
