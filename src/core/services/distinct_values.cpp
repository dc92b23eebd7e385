#include "core/services/distinct_values.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

std::vector<std::string> distinctColumnValues(const TXQuery& query, const std::string& column, const std::string& table,
                                              const std::string& filter, int most) {
    if (trim(query.TableName).empty()) return {};
    const auto field = clientName(column);
    const auto source = clientName(trim(table).empty() ? query.TableName : table);
    SqlText text{"Select "};
    if (session().VeriTabaniTipi == TDataBaseType::dtMsSQL && most > 0) text += sql("Top {} ", most);
    text += field + "\n From " + source + "\nWhere (" + field + " IS NOT NULL)\n";
    if (!trim(filter).empty()) text += "AND (" + clientSql(filter) + ")\n";
    text += "Group By " + field + "\nOrder By " + field;

    TXQuery distinct;
    distinct.OpenSQL(text);
    std::vector<std::string> values;
    int read = 0;
    for (auto& row : distinct) {
        // Databases without "Top" are limited here.
        if (most > 0 && read++ == most) break;
        if (row.Fields(0).IsNull()) continue;
        auto value = row.Fields(0).DisplayText();
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(std::move(value));
    }
    return values;
}

} // namespace talvoren
