#pragma once

#include "platform/db/result_set.hpp"

namespace talvoren::test {

/// For each row a text such as "1 | 'x' | 2.0 | 2024-01-31 13:05:09 | 0x1F | NULL", which shows the values' types.
std::vector<std::string> rowTexts(const db::ResultSet& set);
/// "A integer, B text(5), ? decimal(9,2)"
std::string columnsText(const db::Columns& columns);

} // namespace talvoren::test
