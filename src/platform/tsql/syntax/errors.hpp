#pragma once

#include "platform/tsql/syntax/names.hpp"

#include <string_view>

namespace talvoren::tsql {

/// Throws a db::Error of state 42000 whose text ends in the line and column.
[[noreturn]] void failAt(ast::Position position, int number, std::string_view text);

/// Refuses what SQL Server would take and we do not: "MERGE is not supported (line 1, column 1)."
[[noreturn]] void failUnsupported(ast::Position position, std::string_view construct);

} // namespace talvoren::tsql
