#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {

/// The right of an APPLY. If it uses the columns of the tables on its left, it becomes a statement of its own, run for
/// each of their rows, as SQLite has no lateral join but lets a table function take those columns.
std::string Binder::applied(const ast::TableSource& table) {
    if (std::holds_alternative<ast::JoinedTables>(table.node)) failUnsupported(table.position, "APPLY of a join");
    std::vector<std::string> captured;
    Scope boundary{.outer = scope_, .captured = &captured};
    Scope inside{.outer = &boundary};
    {
        const ScopedValue within{scope_, &inside};
        source(table);
    }
    auto bound = std::move(inside.sources.front());
    if (!captured.empty()) bound = lateral(std::move(bound), std::move(captured));
    auto sql = bound.sql;
    scope_->add(std::move(bound));
    return sql;
}

Source Binder::lateral(Source rows, std::vector<std::string> captured) {
    const Selection selection{.columns = rows.columns, .rest = " FROM " + rows.sql};
    Lateral lateral{selection.sql()};
    for (const auto& column : rows.columns) lateral.families.push_back(column.value.type.family());
    const auto index = plan_.laterals.size();
    plan_.laterals.push_back(std::move(lateral));

    const auto alias = newAlias();
    captured.insert(captured.begin(), std::to_string(index));
    Source source{.name = std::move(rows.name),
                  .sql = fmt::format("main.{}({}({})) AS {}", rowTable, applyFunction, join(captured, ", "), alias)};
    for (std::size_t i = 0; i < rows.columns.size(); ++i) {
        auto& column = source.columns.emplace_back(std::move(rows.columns[i]));
        column.value.sql = columnSql(alias, i);
        column.table = nullptr;
    }
    return source;
}

} // namespace talvoren::tsql
