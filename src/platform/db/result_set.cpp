#include "platform/db/result_set.hpp"

#include "platform/base/errors.hpp"

#include <algorithm>

namespace talvoren::db {

Columns::Columns(std::vector<Column> columns) : columns_{std::move(columns)} {
    for (std::size_t index = 0; index < columns_.size(); ++index) indexes_.emplace(columns_[index].name, index);
}

std::optional<std::size_t> Columns::find(std::string_view name) const {
    const auto found = indexes_.find(name);
    return found == indexes_.end() ? std::nullopt : std::optional{found->second};
}

ResultSet::ResultSet(std::shared_ptr<const Columns> columns, std::vector<Value> cells, std::vector<ExactDecimal> exact)
    : columns_{std::move(columns)}, cells_{std::move(cells)}, exact_{std::move(exact)} {}

std::span<const Value> ResultSet::row(std::size_t index) const {
    if (index >= rowCount()) throw EListError{static_cast<std::int64_t>(index)};
    return std::span{cells_}.subspan(index * columns_->size(), columns_->size());
}

std::optional<std::string_view> ResultSet::exactDecimal(std::size_t row, std::size_t column) const {
    if (row >= rowCount() || column >= columns_->size()) return {};
    const auto cell = row * columns_->size() + column;
    const auto found = std::ranges::lower_bound(exact_, cell, {}, &ExactDecimal::cell);
    if (found == exact_.end() || found->cell != cell) return {};
    return found->digits;
}

} // namespace talvoren::db
