#pragma once

#include <string>
#include <vector>

namespace talvoren {

class TXQuery;

/// The values of `column` that `table` holds (empty: the query's own table), not NULL, each once and in order, where
/// the program's `filter` holds; at most `most` when above 0, on SQL Server also asked of the server. Nothing for a
/// query without a table. EConvertError for a table or column that is not a name.
std::vector<std::string> distinctColumnValues(const TXQuery& query, const std::string& column, const std::string& table,
                                              const std::string& filter, int most);

} // namespace talvoren
