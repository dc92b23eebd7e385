#pragma once

#include "core/sql/sql_text.hpp"

namespace talvoren {

/// The first row of a query that begins with SELECT, in the current session's dialect: TOP 1 on SQL Server; on Oracle,
/// which counts ROWNUM before it sorts, the query framed and cut behind its first row. EConvertError for a text that
/// is no query.
SqlText SqlFirstRowOnly(const SqlText& query);

} // namespace talvoren
