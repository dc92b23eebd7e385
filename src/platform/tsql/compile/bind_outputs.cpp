#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

namespace talvoren::tsql {
namespace {

/// `first` is the column of RowSource::output where the table's columns begin.
Source changedRows(const Object& table, std::string name, const std::string& alias, std::size_t first) {
    Source rows{.name = std::move(name)};
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const auto& column = table.columns[i];
        rows.columns.push_back({column.name, readSql({columnSql(alias, first + i), column.type})});
    }
    return rows;
}

} // namespace

/// `kind` is none for a MERGE, which writes rows of each kind. `joined` are the other tables of the statement's FROM,
/// whose rows RowSource::joined has, each with the id of the row written last.
Plan Binder::planOutput(const ast::Output& output, const Object& table, std::optional<WriteKind> kind,
                        std::span<const Source> joined) {
    typing_ = Typing::exact;
    const auto alias = newAlias();
    const auto width = table.columns.size();
    if (kind != WriteKind::insert) scope_->add(changedRows(table, "deleted", alias, 0));
    if (kind != WriteKind::remove) scope_->add(changedRows(table, "inserted", alias, width));
    if (!kind) mergeAction_ = columnSql(alias, 2 * width);

    Selection rows{.rest =
                       fmt::format(" FROM main.{}({}) AS {}", rowTable, static_cast<int>(RowSource::output), alias)};
    if (!joined.empty()) rows.rest += joinedOutput(joined, columnSql(alias, 2 * width + 1));
    rows.columns = selectList(output.items);
    if (!output.into) return finishQuery(rows);
    auto into = planInsertOf(*output.into, output.columns, rows);
    if (!into.write->firings.empty()) fail(failure::outputIntoTriggers, into.write->table->name);
    return into;
}

/// A written row may have been joined to none of the other tables' rows, where an outer join kept it.
std::string Binder::joinedOutput(std::span<const Source> joined, const std::string& rowId) {
    const auto alias = newAlias();
    std::size_t column = 0;
    for (auto source : joined) {
        for (auto& bound : source.columns) {
            bound.value.sql = columnSql(alias, column++);
            bound.nullable = true;
        }
        scope_->add(std::move(source));
    }
    return fmt::format(" LEFT JOIN main.{}({}) AS {} ON {} = {}", rowTable, static_cast<int>(RowSource::joined), alias,
                       columnSql(alias, column), rowId);
}

TypedSql Binder::bind(const ast::MergeActionName&) {
    if (mergeAction_.empty()) fail(failure::invalidColumn, "$action");
    return {mergeAction_, {TypeKind::nVarChar, 10}};
}

} // namespace talvoren::tsql
