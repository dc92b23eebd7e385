#include "platform/db/result_set.hpp"

#include "platform/base/errors.hpp"

namespace talvoren::db {

Columns::Columns(std::vector<Column> columns) : columns_{std::move(columns)} {
    for (std::size_t index = 0; index < columns_.size(); ++index) indexes_.emplace(columns_[index].name, index);
}

std::optional<std::size_t> Columns::find(std::string_view name) const {
    const auto found = indexes_.find(name);
    return found == indexes_.end() ? std::nullopt : std::optional{found->second};
}

ResultSet::ResultSet(std::shared_ptr<const Columns> columns, std::vector<Value> cells)
    : columns_{std::move(columns)}, cells_{std::move(cells)} {}

std::span<const Value> ResultSet::row(std::size_t index) const {
    if (index >= rowCount()) throw EListError{static_cast<std::int64_t>(index)};
    return std::span{cells_}.subspan(index * columns_->size(), columns_->size());
}

} // namespace talvoren::db
